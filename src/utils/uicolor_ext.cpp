/*
 * Turns numbers, hexadecimal texts and table names into QColor values, and shades existing
 * colours. The text readers share one digit parser that stops at the first foreign character; they
 * differ in the lengths they accept, in what a wrong length gives and in where the alpha comes
 * from. Numeric input becomes fractions from 0.0 to 1.0 before QColor::fromRgbF builds the result.
 * Named colours are looked up while compiling, so a call only wraps a ready constant. Nothing here
 * keeps state between calls.
 */
#include "utils/uicolor_ext.h"

#include "platform/log.h"
#include "utils/palette.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <string_view>

namespace UIColorExt {

namespace {

// The value of a hexadecimal digit in either case, or -1.
int hexDigit(QChar c)
{
    // Only the ASCII ranges count, so a digit of another script gives -1 although QChar::isDigit
    // would accept it. A letter adds ten to its distance from "A" or "a": "C" gives 2 + 10 = 12.
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// The number that the leading hexadecimal digits of `text` make, up to the first character that
// is not one (0 without any); a longer number keeps its low 32 bits.
quint32 leadingHexValue(QStringView text)
{
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        // Each digit moves the earlier ones up four bits: "E2" makes 0xE, then 0xE0 | 2 = 226.
        // From the ninth digit on, the oldest bits fall off the top, which is well defined because
        // the type is unsigned.
        value = (value << 4) | quint32(digit);
    }
    return value;
}

// One component of a hexadecimal text: `length` characters from `start` (a single character
// counts twice), read up to the first character that is not a hexadecimal digit.
double colorComponent(const QString& text, qsizetype start, qsizetype length)
{
    // A bad second digit does not leave the first one in the high place: "8G" reads as 8 and gives
    // 8/255, while "G8" stops at once and gives 0.
    QString piece = text.mid(start, length);
    // Doubling lets one digit span the whole range: "F" becomes "FF" and gives 1.0, "8" becomes
    // "88" and gives 136/255.
    if (length != 2)
        piece += piece;
    return leadingHexValue(piece) / 255.0;
}

// Being consteval, this runs during compilation, so the search through the table costs nothing
// when the colour is asked for.
consteval QRgb paletteColor(std::string_view name)
{
    return Palette::paletteArgb(name).value();
}

// The same lookup in the other table; a name has to be used with the macro of the table that holds
// it.
consteval QRgb designColor(std::string_view name)
{
    return Palette::designArgb(name).value();
}

}  // namespace

QColor colorWithHex(qint64 hex, double alpha)
{
    // 0x336699 splits into 51, 102 and 153, which gives 0.2, 0.4 and 0.6.
    const double red = static_cast<double>((hex & 0xFF0000) >> 16) / 255.0;
    const double green = static_cast<double>((hex & 0xFF00) >> 8) / 255.0;
    const double blue = static_cast<double>(hex & 0xFF) / 255.0;
    // QColor::fromRgbF gives an invalid colour for an alpha outside 0.0 to 1.0, so an alpha of 1.2
    // is cut to 1.0 first.
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

QColor darkerColorWithValue(const QColor& color, double amount)
{
    // Converting once up front lets an HSV or CMYK colour be shaded by its RGB components; the
    // result is an RGB colour.
    const QColor rgb = color.toRgb();
    // With an amount of 0.25 a component of 0.8 becomes 0.6; 0 changes nothing and 1 gives black.
    const auto scaled = [amount](float component) { return static_cast<float>(component * (1.0 - amount)); };
    return QColor::fromRgbF(scaled(rgb.redF()), scaled(rgb.greenF()), scaled(rgb.blueF()), rgb.alphaF());
}

QColor lighterColorWithValue(const QColor& color, double amount)
{
    const QColor rgb = color.toRgb();
    // The amount is the share of the remaining distance to 1.0: with 0.25 a component of 0.2 gains
    // 0.8 * 0.25 and becomes 0.4, while 1.0 stays where it is.
    const auto raised = [amount](float component) {
        return static_cast<float>(component + (1.0 - component) * amount);
    };
    return QColor::fromRgbF(raised(rgb.redF()), raised(rgb.greenF()), raised(rgb.blueF()), rgb.alphaF());
}

namespace {

// The forms of colorWithHexString: with `given` the alpha of the RGB, ARGB (whose own alpha digit
// is skipped) and RRGGBB forms; the AARRGGBB form always keeps its first pair.
QColor colorFromHexForms(const QString& text, std::optional<double> given)
{
    const QString hex = QString(text).remove(u'#').toUpper();
    // Without a given alpha the forms that carry none of their own, RGB and RRGGBB, come out
    // opaque.
    double alpha = given.value_or(1.0);
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    switch (hex.size()) {
    case 3:
        red = colorComponent(hex, 0, 1);
        green = colorComponent(hex, 1, 1);
        blue = colorComponent(hex, 2, 1);
        break;
    case 4:
        // "#8F00" without a given alpha takes 0x88/255 from its first digit and is pure red; with
        // 0.5 given, the "8" is ignored and the red has alpha 0.5.
        if (!given)
            alpha = colorComponent(hex, 0, 1);
        red = colorComponent(hex, 1, 1);
        green = colorComponent(hex, 2, 1);
        blue = colorComponent(hex, 3, 1);
        break;
    case 6:
        red = colorComponent(hex, 0, 2);
        green = colorComponent(hex, 2, 2);
        blue = colorComponent(hex, 4, 2);
        break;
    case 8:
        // Overwrites whatever alpha was set above, so a given one has no effect on this form.
        alpha = colorComponent(hex, 0, 2);
        red = colorComponent(hex, 2, 2);
        green = colorComponent(hex, 4, 2);
        blue = colorComponent(hex, 6, 2);
        break;
    default:
        // No colour, told on the console with the text as the caller gave it; the app goes on.
        qCWarning(platform::lcApp, "Invalid color value: Color value %s is invalid.  It should be a hex value of the "
                                   "form #RBG, #ARGB, #RRGGBB, or #AARRGGBB",
                  qUtf8Printable(text));
        return {};
    }
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

}  // namespace

QColor colorWithHexString(const QString& text)
{
    // An empty optional, not 1.0, marks the missing alpha: 1.0 would count as given and override
    // the ARGB form's own digit.
    return colorFromHexForms(text, std::nullopt);
}

QColor colorWithHexString(const QString& text, double alpha)
{
    return colorFromHexForms(text, alpha);
}

QColor colorWithRed(int red, int green, int blue)
{
    // The order of the entries decides which message appears when several components are out of
    // range, since the loop returns at the first.
    const std::pair<int, const char*> components[] = {
        {red, "Invalid red component"}, {green, "Invalid green component"}, {blue, "Invalid blue component"}};
    for (const auto& [value, message] : components) {
        if (value < 0 || value > 255) {
            qCWarning(platform::lcApp, "%s", message);
            return {};
        }
    }
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), 1.0f);
}

QColor colorWithRgb(qint64 rgb)
{
    // The masks keep each component within 0 to 255, so the range check in colorWithRed cannot
    // reject it.
    return colorWithRed(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QColor colorWithHexStringAlphaColor(const QString& text, double alpha)
{
    QString hex = text.trimmed().toUpper();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    if (hex.size() != 6)
        return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 1.0f);
    // Only the length has been checked so far, so bad digits still give a colour: "12G456" reads
    // as 0x12, which is red 0, green 0 and blue 18.
    return colorWithHex(leadingHexValue(hex), alpha);
}

// A named colour of one of the tables; a name the table lacks does not compile.
#define LEKORA_NAMED_COLOR(lookup, name)                                               \
    QColor name()                                                                      \
    {                                                                                  \
        constexpr QRgb argb = lookup(#name);                                           \
        return QColor::fromRgba(argb);                                                 \
    }
// The function's name doubles as the key of the lookup, so renaming a colour means changing its
// table entry and its declaration together.
#define LEKORA_PALETTE_COLOR(name) LEKORA_NAMED_COLOR(paletteColor, name)
#define LEKORA_DESIGN_COLOR(name) LEKORA_NAMED_COLOR(designColor, name)

LEKORA_PALETTE_COLOR(darkGreyColor)
LEKORA_PALETTE_COLOR(mediumGreyColor)
LEKORA_PALETTE_COLOR(lightGreyColor)
LEKORA_PALETTE_COLOR(navyBlueColor)
LEKORA_PALETTE_COLOR(blueColor)
LEKORA_PALETTE_COLOR(defaultGrayColor)
LEKORA_PALETTE_COLOR(defaultDetailTextColor)
LEKORA_PALETTE_COLOR(defaultTableHeaderBackgroundColor)
LEKORA_PALETTE_COLOR(defaultTableHeaderTextColor)
LEKORA_PALETTE_COLOR(dodgerBlueColor)
LEKORA_PALETTE_COLOR(greenColor)
LEKORA_PALETTE_COLOR(lightOrangeColor)
LEKORA_PALETTE_COLOR(orangeredColor)
LEKORA_PALETTE_COLOR(lightWarningRedColor)
LEKORA_PALETTE_COLOR(lightWarningPinkColor)
LEKORA_PALETTE_COLOR(lightEmptyBlueColor)
LEKORA_PALETTE_COLOR(detailBlueColor)
LEKORA_PALETTE_COLOR(clickableButtonTextColor)
LEKORA_PALETTE_COLOR(sidemenuSeparatorColor)
LEKORA_PALETTE_COLOR(lightMediumGreyColor)
LEKORA_PALETTE_COLOR(lightBlueColor)
LEKORA_PALETTE_COLOR(orangeRedColor)
LEKORA_PALETTE_COLOR(whiteGrayColor)
LEKORA_PALETTE_COLOR(lightWhiteColor)
LEKORA_PALETTE_COLOR(lightBlackOverlayColor)
LEKORA_PALETTE_COLOR(blackOverlayColor)
LEKORA_PALETTE_COLOR(darkBlackOverlayColor)
LEKORA_PALETTE_COLOR(lightGrayOverlayColor)
LEKORA_PALETTE_COLOR(solitudeBlueColor)
LEKORA_PALETTE_COLOR(boticelliBlueColor)
LEKORA_PALETTE_COLOR(lightSlateGreyColor)
LEKORA_PALETTE_COLOR(lightTransparentWhiteColor)


LEKORA_DESIGN_COLOR(darkTextColor)
LEKORA_DESIGN_COLOR(greyTextColor)
LEKORA_DESIGN_COLOR(pageGroundColor)
LEKORA_DESIGN_COLOR(paleGroundColor)
LEKORA_DESIGN_COLOR(lightSmokeColor)
LEKORA_DESIGN_COLOR(searchGreyColor)
LEKORA_DESIGN_COLOR(whiteSmokeColor)
LEKORA_DESIGN_COLOR(fieldGroundColor)
LEKORA_DESIGN_COLOR(lineGreyColor)
LEKORA_DESIGN_COLOR(rowLineColor)
LEKORA_DESIGN_COLOR(dividerGreyColor)
LEKORA_DESIGN_COLOR(cardFrameColor)
LEKORA_DESIGN_COLOR(pressedGreyColor)
LEKORA_DESIGN_COLOR(placeholderGreyColor)
LEKORA_DESIGN_COLOR(fieldPlaceholderColor)
LEKORA_DESIGN_COLOR(disabledTextColor)
LEKORA_DESIGN_COLOR(disabledFillColor)
LEKORA_DESIGN_COLOR(captionGreyColor)
LEKORA_DESIGN_COLOR(separatorGreyColor)
LEKORA_DESIGN_COLOR(chartLabelColor)
LEKORA_DESIGN_COLOR(chartValueColor)
LEKORA_DESIGN_COLOR(outlineTealColor)
LEKORA_DESIGN_COLOR(outlineBlueColor)
LEKORA_DESIGN_COLOR(tourPlaceholderColor)
LEKORA_DESIGN_COLOR(approvedGreenColor)
LEKORA_DESIGN_COLOR(notificationHeaderBlueColor)
LEKORA_DESIGN_COLOR(popoverBorderColor)
LEKORA_DESIGN_COLOR(tableGroundColor)
LEKORA_DESIGN_COLOR(documentsGroundColor)
LEKORA_DESIGN_COLOR(systemRedColor)
LEKORA_DESIGN_COLOR(pureRedColor)
LEKORA_DESIGN_COLOR(titleWhiteColor)
LEKORA_DESIGN_COLOR(pressedWhiteColor)
LEKORA_DESIGN_COLOR(dimBlackColor)
LEKORA_DESIGN_COLOR(inkOverlayColor)
LEKORA_DESIGN_COLOR(coverWhiteColor)
LEKORA_DESIGN_COLOR(settingsGroundColor)

#undef LEKORA_DESIGN_COLOR
#undef LEKORA_PALETTE_COLOR
#undef LEKORA_NAMED_COLOR

}  // namespace UIColorExt

namespace ColorUtil {

// Short forms are not expanded here: "#FFF" reads as 0x000FFF, which is red 0, green 15 and blue
// 255. A text of one character or none leaves no digits and gives opaque black.
QColor colorFromHexString(const QString& text)
{
    // A longer text keeps its last 24 bits.
    return UIColorExt::colorWithHex(UIColorExt::leadingHexValue(QStringView(text).mid(1)) & 0xFFFFFF);
}

}  // namespace ColorUtil
