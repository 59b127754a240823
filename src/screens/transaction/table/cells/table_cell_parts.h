#pragma once

#include "components/lk_label.h"

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

// The parts the rows of the table entry forms share: named labels, title-and-amount rows and
// flat tap targets that lie over a whole row.
namespace TableCellParts {

// A label named `name`.
LKLabel* label(QWidget* parent, const char* name, const LKLabelStyle& style);

// A row named `name` added to `column`: the title (wrapping, taking the room) at the left, the
// value (on one line, right-aligned) at the right.
QWidget* amountRow(QWidget* parent, QBoxLayout* column, const char* name, const char* titleName, LKLabel** title,
                   const char* valueName, LKLabel** value);

// A flat, transparent button named `name` over the whole of `row`, running `action` when tapped.
QPushButton* tapTarget(QWidget* row, const char* name, std::function<void()> action);

// The grey of the extra amounts, at half strength when `dimmed`.
void setAmountGrey(LKLabel* label, bool dimmed);

// The styles of the rows' titles and values.
LKLabelStyle titleStyle();
LKLabelStyle valueStyle();

}  // namespace TableCellParts
