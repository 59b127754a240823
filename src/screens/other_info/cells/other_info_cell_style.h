#pragma once

#include <QFont>
#include <QString>

class LKLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The looks shared by the other-info cells: the row title above its value, the value's face,
// the small clear button beside a value and the line under a row.
namespace OtherInfoCellStyle {

// The face the values are typed in ("SFProText-Regular" at 16 points); heights are measured in it.
QFont valueFont();
LKLabel* makeTitleLabel(QWidget* parent, const QString& objectName);
// A flat one-line field in the value face.
QLineEdit* makeLineEdit(QWidget* parent, const QString& objectName);
// A flat several-line field in the value face, without scroll bars (its height follows the text).
QPlainTextEdit* makeTextView(QWidget* parent, const QString& objectName);
// The round grey cross that empties a value.
QPushButton* makeClearButton(QWidget* parent, const QString& objectName);
// A hairline at the bottom of a row.
QWidget* makeSeparator(QWidget* parent);

}  // namespace OtherInfoCellStyle
