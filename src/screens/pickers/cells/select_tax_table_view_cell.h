#pragma once

#include "screens/pickers/cells/new_select_tax_table_cell.h"

// The radio row of the older forms' tax and term pickers: the same row as the pull-up sheets',
// its radio mark known as the active icon.
class SelectTaxTableViewCell : public NewSelectTaxTableCell {
    Q_OBJECT
public:
    explicit SelectTaxTableViewCell(QWidget* parent = nullptr) : NewSelectTaxTableCell(parent) {}

    platform::ui::ImageView* activeIcon() const { return actionIcon(); }
};
