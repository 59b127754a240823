#pragma once

#include <QString>

#include <functional>

class LKLabel;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The rows of the amount sheets: the title bar with its buttons, and caption-and-value rows.
namespace SheetRows {

// The title on the left, then `buttons` (delete, add) on the right.
QHBoxLayout* titleBar(QWidget* parent, LKLabel** title, const QString& titleName);
// A caption over `value`; a tap on the row runs `tapped` when given.
QWidget* captionRow(QWidget* parent, const QString& name, LKLabel** caption, const QString& captionName,
                    QWidget* value, std::function<void()> tapped = {});
// The small delete button of a sheet's title bar.
QPushButton* deleteButton(QWidget* parent, const QString& name, std::function<void()> action);

}  // namespace SheetRows
