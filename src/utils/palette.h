#pragma once

#include <QtGlobal>
#include <QRgb>

#include <optional>
#include <span>
#include <string_view>

// The app's one table of named colours (0xAARRGGBB). Both colour groups read it: `UIColorExt`
// gives the palette as it is, `Constants::Color` the palette with its own entries laid over it.
namespace Palette {

struct Entry {
    std::string_view name;
    QRgb argb;
};

// The named colours, in the order the screens were designed with.
inline constexpr Entry kColors[] = {
    {"darkGreyColor", 0xFF414042},
    {"mediumGreyColor", 0xFF808285},
    {"lightGreyColor", 0xFFBCBEC0},
    {"navyBlueColor", 0xFF00303C},
    {"blueColor", 0xFF57C1E8},  // also wherever a plain blue is meant
    {"defaultGrayColor", 0xFFE0E0E0},
    {"defaultDetailTextColor", 0xFF8E8E93},
    {"defaultTableHeaderBackgroundColor", 0xFFE2F1F8},
    {"defaultTableHeaderTextColor", 0xFF414042},
    {"dodgerBlueColor", 0xFF009BDE},
    {"greenColor", 0xFFA4D55D},  // also wherever a plain green is meant
    {"lightOrangeColor", 0xFFFFB700},
    {"orangeredColor", 0xFFD74022},  // a red; not orangeRedColor
    {"lightWarningRedColor", 0xFFCC003D},
    {"lightWarningPinkColor", 0xFFF7D9D3},
    {"lightEmptyBlueColor", 0xFFDDF3FA},
    {"detailBlueColor", 0xFFC5E7F7},
    {"clickableButtonTextColor", 0xFF039BDE},
    {"sidemenuSeparatorColor", 0xFF66828A},
    {"lightMediumGreyColor", 0xFF818082},
    {"lightBlueColor", 0xFFD4E3F5},
    {"orangeRedColor", 0xFFE58B6A},  // a salmon; not orangeredColor
    {"whiteGrayColor", 0xFFF2F2F7},
    {"lightWhiteColor", 0xB3FFFFFF},
    // Black and mid grey with an alpha of 0.3, 0.5, 0.7 and 0.2 (rounded to whole steps of 1/255).
    {"lightBlackOverlayColor", 0x4D000000},
    {"blackOverlayColor", 0x80000000},
    {"darkBlackOverlayColor", 0xB3000000},
    {"lightGrayOverlayColor", 0x33808080},
    {"solitudeBlueColor", 0xFFEFEFF4},
    {"boticelliBlueColor", 0xFF90A4AE},
    {"lightSlateGreyColor", 0xFF78909C},
    {"lightTransparentWhiteColor", 0x20FFFFFF},
};

// What `Constants::Color` has in place of the table above: two values of its own and two names
// the palette lacks.
inline constexpr Entry kConstantsOverrides[] = {
    {"defaultTableHeaderTextColor", 0xFF666A70},
    {"lightWhiteColor", 0xADFFFFFF},
    {"commonParentColor", 0xFFEDEDF2},
    {"borderColor", 0xFFE2E2E2},
};

// The colours the screens' designs give by value rather than by a palette name, named once here
// so that no screen spells one. They are not part of either colour group above.
inline constexpr Entry kDesignColors[] = {
    {"darkTextColor", 0xFF212121},         // the forms' and lists' dark text
    {"greyTextColor", 0xFF777777},         // their second lines and captions
    {"pageGroundColor", 0xFFF3F4F7},       // behind the document cards and forms
    {"paleGroundColor", 0xFFF2F4F7},       // behind the history pages
    {"lightSmokeColor", 0xFFF4F4F4},       // headers and boxes of the document's other information
    {"searchGreyColor", 0xFFE9E9E9},       // the account search box, the other-information lines
    {"whiteSmokeColor", 0xFFF5F5F5},       // behind the product list
    {"fieldGroundColor", 0xFFFAFAFA},      // inside boxed fields
    {"lineGreyColor", 0xFFE5E5E5},         // behind the line editors, around the type filter
    {"rowLineColor", 0xFFEEEEEE},          // under the account rows
    {"dividerGreyColor", 0xFFBDBDBD},      // dividers of the product rows, the chart's axes
    {"cardFrameColor", 0xFFBEBEC0},        // the frame of the detail screen's line cards
    {"pressedGreyColor", 0xFFD9D9D9},      // a pressed list row
    {"placeholderGreyColor", 0xFFB4B4B4},  // placeholders of the pickers' search fields
    {"fieldPlaceholderColor", 0xFFC4C4C7}, // the toolkit's placeholder of a text field (its grey at 0.3)
    {"disabledTextColor", 0xFF9E9E9E},     // the text of a field that cannot be edited
    {"disabledFillColor", 0xFFB0BEC5},     // a filled button that cannot be pressed
    {"captionGreyColor", 0xFF555555},      // the toolkit's dark grey (one third white)
    {"separatorGreyColor", 0xFFAAAAAA},    // the toolkit's light grey
    {"chartLabelColor", 0xFF757575},       // the chart's axis and value labels
    {"chartValueColor", 0xFF616161},       // the chart's point labels
    {"outlineTealColor", 0xFF84B4C0},      // the dashed outlines of the document forms
    {"outlineBlueColor", 0xFF005FBF},      // the dashed outline of the tours' product and expense fields
    {"tourPlaceholderColor", 0xFF80FFFF},  // the expense tour's mock number placeholder (a light cyan)
    {"approvedGreenColor", 0xFF009F61},    // "Approved" and the approved states
    {"notificationHeaderBlueColor", 0xFFD9E7F5},
    {"popoverBorderColor", 0xFFE1E2E3},
    {"tableGroundColor", 0xFFE8E6F1},      // behind the transaction tables
    {"documentsGroundColor", 0xFFF0EFF5},  // behind a product's documents page
    {"systemRedColor", 0xFFFF3B30},        // the toolkit's system red: errors, out of stock, delete
    // The toolkit's plain red. Its plain green and blue are the palette's greenColor and blueColor.
    {"pureRedColor", 0xFFFF0000},
    {"titleWhiteColor", 0xC8FFFFFF},       // white at 0.78: the subtitle of a navy bar
    {"pressedWhiteColor", 0x3CFFFFFF},     // white at 0.24: a pressed key of the keypad
    {"dimBlackColor", 0x66000000},         // black at 0.4: behind a small dialog
    {"inkOverlayColor", 0xAA212121},       // the dark text at 0.67: a button over a photo
    {"coverWhiteColor", 0xAAFFFFFF},       // white at 0.67: covers a part that is switched off
    {"settingsGroundColor", 0xFFF2F2F2},   // behind the settings groups and their titles
};

constexpr std::optional<QRgb> find(std::span<const Entry> table, std::string_view name)
{
    for (const Entry& entry : table) {
        if (entry.name == name)
            return entry.argb;
    }
    return std::nullopt;
}

// A palette colour by name; nothing for a name the palette lacks.
constexpr std::optional<QRgb> paletteArgb(std::string_view name)
{
    return find(kColors, name);
}

// A design colour by name; nothing for a name the design table lacks.
constexpr std::optional<QRgb> designArgb(std::string_view name)
{
    return find(kDesignColors, name);
}

// A colour of the `Constants::Color` group by name: its own entry, else the palette's.
constexpr std::optional<QRgb> constantsArgb(std::string_view name)
{
    const std::optional<QRgb> own = find(kConstantsOverrides, name);
    return own ? own : paletteArgb(name);
}

}  // namespace Palette
