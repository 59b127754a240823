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

// A colour of the `Constants::Color` group by name: its own entry, else the palette's.
constexpr std::optional<QRgb> constantsArgb(std::string_view name)
{
    const std::optional<QRgb> own = find(kConstantsOverrides, name);
    return own ? own : paletteArgb(name);
}

}  // namespace Palette
