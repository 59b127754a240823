#pragma once

#include <QString>

class LKLabel;
class QBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

// The parts the contact sheets share (the document contact sheet and the contact confirmation
// popup): the bar of close button, title and select button, the captioned fields with their
// clear buttons, and the address box that grows with its text.
namespace ContactSheetParts {

// An icon button that empties its field.
QToolButton* clearButton(QWidget* parent, const char* name);
// The close button, the centred title and the select button ("Common-Select") in one row of
// `column`; each is answered through its pointer.
void addHeader(QBoxLayout* column, QWidget* panel, QToolButton*& close, LKLabel*& title, QPushButton*& select);
// A caption above `input`, with `clear` beside the input, at the end of `column`; answers the caption.
LKLabel* addField(QBoxLayout* column, QWidget* panel, const QString& caption, QWidget* input, QToolButton* clear);

// The address box's height for an address whose measured height is `measured` points: 30 below
// 20, 88 above 76, else 12 more than measured.
double addressHeightForMeasuredText(double measured);
// The same for `address` laid out `width` points wide in the body face of 16 points (30 when empty).
double addressHeight(const QString& address, int width);

}  // namespace ContactSheetParts
