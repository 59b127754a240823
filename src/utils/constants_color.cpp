/*
 * Defines the colour accessors declared in the header by expanding one macro per name. Each
 * expansion turns its argument into both the function's name and the text looked up in the
 * palette, so the lookup runs during compilation and only the QColor is left to build at run time.
 * The function-local static makes that first build thread-safe and lets callers keep the returned
 * reference.
 */
#include "utils/constants_color.h"

#include "utils/palette.h"

#include <QColor>

#include <string_view>

namespace Constants::Color {

namespace {

// Being consteval, this cannot fall back to a run-time lookup.
consteval QRgb constantColor(std::string_view name)
{
    // value() throws on an empty result, and a throw cannot be part of a constant expression, so a
    // misspelt name stops the build here.
    return Palette::constantsArgb(name).value();
}

}  // namespace

// A colour of the group by name, built once; a name the group lacks does not compile.
#define LEKORA_CONSTANT_COLOR(name)                                        \
    const QColor& name()                                                   \
    {                                                                      \
        static const QColor color = QColor::fromRgba(constantColor(#name)); \
        return color;                                                      \
    }

// Spelling and case must match the header and the palette entry: orangeredColor and orangeRedColor
// are two separate lookups. fromRgba keeps the alpha byte, so 0x80000000 stays half transparent.
LEKORA_CONSTANT_COLOR(darkGreyColor)
LEKORA_CONSTANT_COLOR(mediumGreyColor)
LEKORA_CONSTANT_COLOR(lightGreyColor)
LEKORA_CONSTANT_COLOR(navyBlueColor)
LEKORA_CONSTANT_COLOR(blueColor)
LEKORA_CONSTANT_COLOR(defaultGrayColor)
LEKORA_CONSTANT_COLOR(defaultDetailTextColor)
LEKORA_CONSTANT_COLOR(defaultTableHeaderBackgroundColor)
LEKORA_CONSTANT_COLOR(defaultTableHeaderTextColor)
LEKORA_CONSTANT_COLOR(dodgerBlueColor)
LEKORA_CONSTANT_COLOR(greenColor)
LEKORA_CONSTANT_COLOR(lightOrangeColor)
LEKORA_CONSTANT_COLOR(orangeredColor)
LEKORA_CONSTANT_COLOR(lightWarningRedColor)
LEKORA_CONSTANT_COLOR(lightWarningPinkColor)
LEKORA_CONSTANT_COLOR(lightEmptyBlueColor)
LEKORA_CONSTANT_COLOR(detailBlueColor)
LEKORA_CONSTANT_COLOR(clickableButtonTextColor)
LEKORA_CONSTANT_COLOR(sidemenuSeparatorColor)
LEKORA_CONSTANT_COLOR(lightMediumGreyColor)
LEKORA_CONSTANT_COLOR(lightBlueColor)
LEKORA_CONSTANT_COLOR(orangeRedColor)
LEKORA_CONSTANT_COLOR(whiteGrayColor)
LEKORA_CONSTANT_COLOR(lightWhiteColor)
LEKORA_CONSTANT_COLOR(lightBlackOverlayColor)
LEKORA_CONSTANT_COLOR(blackOverlayColor)
LEKORA_CONSTANT_COLOR(darkBlackOverlayColor)
LEKORA_CONSTANT_COLOR(lightGrayOverlayColor)
LEKORA_CONSTANT_COLOR(solitudeBlueColor)
LEKORA_CONSTANT_COLOR(boticelliBlueColor)
LEKORA_CONSTANT_COLOR(lightSlateGreyColor)
LEKORA_CONSTANT_COLOR(lightTransparentWhiteColor)
LEKORA_CONSTANT_COLOR(commonParentColor)
LEKORA_CONSTANT_COLOR(borderColor)

#undef LEKORA_CONSTANT_COLOR

}  // namespace Constants::Color
