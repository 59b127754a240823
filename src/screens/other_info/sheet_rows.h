#pragma once

#include <QString>

class LKLabel;
class QPushButton;
class QWidget;

// Rows of the small bottom sheets: a title over a value with a chevron, the whole row tappable.
namespace SheetRows {

// A row in `parent` with its title and value labels (`valueName` names the value label) and a
// flat button over the row that takes the tap.
QWidget* makeChoiceRow(QWidget* parent, LKLabel*& title, LKLabel*& value, QPushButton*& tap, const QString& valueName);
// The filled blue button of a sheet, or the plain red one (`destructive`).
QPushButton* makeSheetButton(QWidget* parent, const QString& name, bool destructive);

}  // namespace SheetRows
