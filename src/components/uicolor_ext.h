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
// length gives an invalid colour.
QColor colorWithHexString(const QString& text);

QColor lightOrangeColor();  // #FFB700
QColor mediumGreyColor();   // #808285
QColor greenColor();        // #A4D55D, used wherever a plain green is meant

}  // namespace UIColorExt
