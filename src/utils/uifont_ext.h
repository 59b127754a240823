#pragma once

#include <QFont>
#include <QString>

#include <optional>

// The app's fonts: every named face and size preset of the screens, drawn with the Inter family
// (platform::loadBundledFonts() registers its faces). Sizes are in points; one point is one
// logical pixel.
namespace UIFontExt {

// How a named face is drawn.
struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
};

// The face behind a name of Constants::FontName; nothing for any other name.
std::optional<Face> faceNamed(const QString& name);

// The named face at `points`; a name with no face gives the regular face.
QFont fontWithName(const QString& name, double points);

// Size presets: the regular and the bold face at the label sizes of utils/constants_layout.h.
QFont smallFont();       // kLabelSizeSmall
QFont normalFont();      // kLabelSize
QFont mediumFont();      // kLabelSizeMedium
QFont bigFont();         // kLabelSizeBig
QFont smallBoldFont();
QFont normalBoldFont();
QFont mediumBoldFont();
QFont bigBoldFont();

QFont customRegularFont(double points);
QFont customMediumFont(double points);
QFont customSemiBoldFont(double points);
QFont customBoldFont(double points);  // the medium face, as the screens were designed

}  // namespace UIFontExt
