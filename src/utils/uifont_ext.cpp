/*
 * Maps the app's font names to bundled faces and builds QFont objects from them. The presets and
 * the custom functions all end in fontWithName, which looks the name up, has the face loaded and
 * then sets weight, slant and pixel size. The only state here is the name table, built on first
 * use and not changed afterwards.
 */
#include "utils/uifont_ext.h"

#include "platform/fonts.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace UIFontExt {

namespace {

// Every named face and how it is drawn.
const QHash<QString, Face>& faces()
{
    // A static local is initialised once, at the first call, even when several threads arrive
    // together.
    static const QHash<QString, Face> table = [] {
        const QString text = QStringLiteral("Inter");
        const QString display = QStringLiteral("Inter Display");
        return QHash<QString, Face>{
            {Constants::FontName::sFProTextLight, {text, QFont::Light, false}},
            {Constants::FontName::sFProTextRegular, {text, QFont::Normal, false}},
            {Constants::FontName::sFProTextMedium, {text, QFont::Medium, false}},
            {Constants::FontName::sFProTextSemibold, {text, QFont::DemiBold, false}},
            {Constants::FontName::sFProTextBold, {text, QFont::Bold, false}},
            {Constants::FontName::sFProDisplayBold, {display, QFont::Bold, false}},
            {Constants::FontName::sFProTextItalic, {text, QFont::Normal, true}},
            {Constants::FontName::sFProTextBoldItalic, {text, QFont::Bold, true}},
        };
    }();
    return table;
}

}  // namespace

// Returns a copy of the entry, so a caller may change it without touching the table.
std::optional<Face> faceNamed(const QString& name)
{
    const auto it = faces().constFind(name);
    if (it == faces().constEnd())
        return std::nullopt;
    return *it;
}

QFont fontWithName(const QString& name, double points)
{
    // The fallback is looked up and dereferenced on every call, even when the name is found, so
    // the regular face must stay in the table.
    const Face face = faceNamed(name).value_or(*faceNamed(Constants::FontName::sFProTextRegular));
    // The face is registered before the first font that names it is made.
    platform::loadBundledFace(face.family, face.weight, face.italic);
    // The family alone does not tell the faces apart: light, regular and bold text share "Inter",
    // so weight and slant must be set too. Sizes are cut to 1 to 1000 and rounded to whole pixels:
    // 14.5 gives 15, and 0 gives 1, because QFont needs a pixel size above zero.
    QFont font(face.family);
    font.setWeight(face.weight);
    font.setItalic(face.italic);
    // One point is one logical pixel; a size that is no number keeps the default size.
    if (std::isfinite(points))
        font.setPixelSize(static_cast<int>(std::lround(std::clamp(points, 1.0, 1000.0))));
    return font;
}

QFont smallFont()
{
    return customRegularFont(kLabelSizeSmall);
}

QFont normalFont()
{
    return customRegularFont(kLabelSize);
}

QFont mediumFont()
{
    return customRegularFont(kLabelSizeMedium);
}

QFont bigFont()
{
    return customRegularFont(kLabelSizeBig);
}

QFont smallBoldFont()
{
    return fontWithName(Constants::FontName::sFProTextBold, kLabelSizeSmall);
}

QFont normalBoldFont()
{
    return fontWithName(Constants::FontName::sFProTextBold, kLabelSize);
}

QFont mediumBoldFont()
{
    return fontWithName(Constants::FontName::sFProTextBold, kLabelSizeMedium);
}

QFont bigBoldFont()
{
    return fontWithName(Constants::FontName::sFProTextBold, kLabelSizeBig);
}

QFont customRegularFont(double points)
{
    return fontWithName(Constants::FontName::sFProTextRegular, points);
}

QFont customMediumFont(double points)
{
    return fontWithName(Constants::FontName::sFProTextMedium, points);
}

QFont customSemiBoldFont(double points)
{
    return fontWithName(Constants::FontName::sFProTextSemibold, points);
}

QFont customBoldFont(double points)
{
    // Code that needs the real bold face gets it from the bold presets or from fontWithName with
    // the bold name.
    return customMediumFont(points);
}

}  // namespace UIFontExt
