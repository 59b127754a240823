#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class QVBoxLayout;

// The placeholder row of an empty quotation list: a title and a line of explanation, centred,
// below a top space the list chooses.
class EmptySaleQuotationItemCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit EmptySaleQuotationItemCell(QWidget* parent = nullptr);

    LKLabel* emptyTitleLabel = nullptr;
    LKLabel* emptyContentLabel = nullptr;

    // The top space of the title.
    void updateContraint(int top);
    int constraintTopOfTitle() const;

protected:
    void initialization() override;

private:
    QVBoxLayout* column_ = nullptr;
};
