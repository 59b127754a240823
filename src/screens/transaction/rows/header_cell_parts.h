#pragma once

#include <QColor>
#include <QString>

class LKLabel;
struct LKLabelStyle;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The parts the document header cells of the table forms share: rows on the form's dark ground
// (a small title above a value, a faint line below), the number field with its "#Auto generate"
// placeholder, and the contact box drawn dashed while empty and with a solid border once a contact
// is chosen.
namespace HeaderCellParts {

inline constexpr int kContactBoxHeight = 64;
inline constexpr int kContactCornerRadius = 8;
inline constexpr double kDimmed = 0.5;

// White at `alpha`.
QColor white(double alpha);
// The label's text drawn in white at `alpha`.
void setTextAlpha(QLabel* label, double alpha);
// The text of `key`, first letter upper case and the rest lower case.
QString recased(const char* key);

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& style);
LKLabelStyle titleStyle();
LKLabelStyle valueStyle();

// A tappable row titled `title` above `value` (no value label when `valueName` is null); `trailing`,
// when given, sits at the row's right end.
QWidget* makeRow(QWidget* parent, const char* name, LKLabel** title, const char* titleName, LKLabel** value,
                 const char* valueName, QWidget* trailing = nullptr);
// The number field in white on the dark ground, its placeholder "#Auto generate" in the tour's
// half-transparent white.
QLineEdit* makeNumberField(QWidget* parent, const char* name);
// A button with no look of its own laid over the whole of `parent`.
QPushButton* makeCoverButton(QWidget* parent, const char* name);
// The contact box's outline: dashed (corner radius 8, screen width less 32 wide) while empty, a
// solid 1-point border once a contact is chosen.
void outlineEmptyBox(QWidget* box);
void outlineChosenBox(QWidget* box);
// The text of a number field trimmed of spaces and tabs at both ends (line breaks stay).
QString trimmedNumber(const QString& text);

}  // namespace HeaderCellParts
