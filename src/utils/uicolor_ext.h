#pragma once

#include <QtGlobal>

class QColor;
class QString;

// Colours of the app palette and the ways of making one from a number or a hexadecimal text.
namespace UIColorExt {

// A colour from 0xRRGGBB (higher bits are ignored) and an alpha from 0.0 to 1.0 (clamped).
QColor colorWithHex(qint64 hex, double alpha = 1.0);

// A colour from a hexadecimal text: every "#" is removed, then the length chooses the form
// RGB, ARGB, RRGGBB or AARRGGBB (a single digit counts twice: "F" is "FF"). Letters may be
// in either case; a pair that does not begin with a hexadecimal digit reads as 0. Any other
// length gives an invalid colour and the warning "Invalid color value" naming the text.
QColor colorWithHexString(const QString& text);
// The same with a given alpha (0.0 to 1.0): the forms RGB, ARGB and RRGGBB take it (the ARGB
// form's own alpha digit is skipped), AARRGGBB keeps the alpha of its first pair.
QColor colorWithHexString(const QString& text, double alpha);

// A colour from three components of 0 to 255, opaque. A component outside that range gives no
// colour (an invalid one) and a warning naming the first one that is out.
QColor colorWithRed(int red, int green, int blue);
// An opaque colour from 0xRRGGBB (higher bits are ignored), through colorWithRed.
QColor colorWithRgb(qint64 rgb);
// A colour from a text of six hexadecimal digits: blanks and line breaks at the ends are trimmed
// and one leading "#" is dropped; the digits are read as one number up to the first character
// that is not one of them. Any other length gives opaque white, whatever the alpha.
QColor colorWithHexStringAlphaColor(const QString& text, double alpha = 1.0);

// The colour moved towards black by `amount` (0.0 to 1.0): each of red, green and blue becomes
// c * (1 - amount); the alpha stays. Pressed buttons are drawn with it.
QColor darkerColorWithValue(const QColor& color, double amount);
// The colour moved towards white by `amount`: each of red, green and blue becomes
// c + (1 - c) * amount; the alpha stays. The amount is not clamped.
QColor lighterColorWithValue(const QColor& color, double amount);

// The named colours of the palette (values in utils/palette.h), a new colour on every call.
QColor darkGreyColor();
QColor mediumGreyColor();
QColor lightGreyColor();
QColor navyBlueColor();
QColor blueColor();
QColor defaultGrayColor();
QColor defaultDetailTextColor();
QColor defaultTableHeaderBackgroundColor();
QColor defaultTableHeaderTextColor();
QColor dodgerBlueColor();
QColor greenColor();
QColor lightOrangeColor();
QColor orangeredColor();
QColor lightWarningRedColor();
QColor lightWarningPinkColor();
QColor lightEmptyBlueColor();
QColor detailBlueColor();
QColor clickableButtonTextColor();
QColor sidemenuSeparatorColor();
QColor lightMediumGreyColor();
QColor lightBlueColor();
QColor orangeRedColor();
QColor whiteGrayColor();
QColor lightWhiteColor();
QColor lightBlackOverlayColor();
QColor blackOverlayColor();
QColor darkBlackOverlayColor();
QColor lightGrayOverlayColor();
QColor solitudeBlueColor();
QColor boticelliBlueColor();
QColor lightSlateGreyColor();
QColor lightTransparentWhiteColor();

// The design's colours given by value (utils/palette.h, kDesignColors), a new colour on every call.
QColor darkTextColor();
QColor greyTextColor();
QColor pageGroundColor();
QColor paleGroundColor();
QColor lightSmokeColor();
QColor searchGreyColor();
QColor whiteSmokeColor();
QColor fieldGroundColor();
QColor lineGreyColor();
QColor rowLineColor();
QColor dividerGreyColor();
QColor cardFrameColor();
QColor pressedGreyColor();
QColor placeholderGreyColor();
QColor fieldPlaceholderColor();
QColor disabledTextColor();
QColor disabledFillColor();
QColor captionGreyColor();
QColor separatorGreyColor();
QColor chartLabelColor();
QColor chartValueColor();
QColor outlineTealColor();
QColor outlineBlueColor();
QColor tourPlaceholderColor();
QColor approvedGreenColor();
QColor notificationHeaderBlueColor();
QColor popoverBorderColor();
QColor tableGroundColor();
QColor documentsGroundColor();
QColor systemRedColor();
QColor pureRedColor();
QColor titleWhiteColor();
QColor pressedWhiteColor();
QColor dimBlackColor();
QColor inkOverlayColor();
QColor coverWhiteColor();
QColor settingsGroundColor();

}  // namespace UIColorExt

// The survey screens' colour reader.
namespace ColorUtil {

// An opaque colour from a text "#RRGGBB": the first character is skipped whatever it is, and the
// rest is read as one hexadecimal number up to the first character that is not a digit of it
// (red from bits 16-23, green 8-15, blue 0-7). "E2E2E2" (no "#") thus loses its first digit.
QColor colorFromHexString(const QString& text);

}  // namespace ColorUtil
