/*
 * Lays out a heading row of four labels, two on the left and two on the right, and leaves them
 * without text. Whoever shows the row writes through the label accessors, which return null until
 * initialization() has run.
 */
#include "screens/cashbank/cells/cash_bank_detail_header_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>

CashBankDetailHeaderCell::CashBankDetailHeaderCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CashBankDetailHeaderCell::initialization()
{
    BaseTableViewCell::initialization();
    const DocumentRow row(this,
                          DocumentRowStyle::account(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    lblName_ = row.label("lblName", LKLabelStyle::forSizeCode(3, LabelWeight::Bold));
    // A long name breaks onto further lines in its own column instead of forcing the row wider.
    lblName_->setWordWrap(true);
    lblBalance_ = row.label("lblBalance", LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                    Qt::AlignRight));
    lblNumber_ = row.label("lblNumber", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    // Uses size code 3 and Bold like the name, so the two main texts match across the row.
    lblTotal_ = row.label("lblTotal", LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));

    QGridLayout* grid = row.grid();
    grid->addWidget(lblName_, 0, 0);
    grid->addWidget(lblBalance_, 0, 1);
    grid->addWidget(lblNumber_, 1, 0);
    grid->addWidget(lblTotal_, 1, 1);
}
