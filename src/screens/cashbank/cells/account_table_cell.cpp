#include "screens/cashbank/cells/account_table_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>

AccountTableCell::AccountTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountTableCell::initialization()
{
    BaseTableViewCell::initialization();
    const DocumentRow row(this,
                          DocumentRowStyle::account(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    lblName_ = row.label("lblName", LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblBalance_ = row.label("lblBalance", LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                    Qt::AlignRight));
    lblNumber_ = row.label("lblNumber", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblNumber_->setWordWrap(true);
    lblTotal_ = row.label("lblTotal", LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));

    QGridLayout* grid = row.grid();
    grid->addWidget(lblName_, 0, 0);
    grid->addWidget(lblBalance_, 0, 1);
    grid->addWidget(lblNumber_, 1, 0);
    grid->addWidget(lblTotal_, 1, 1);
}

void AccountTableCell::loadData(const TransInvoice& document)
{
    const QColor nameColor =
        document.isSupportedTransaction() ? UIColorExt::dodgerBlueColor() : UIColorExt::darkGreyColor();
    lblName_->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, nameColor));
    lblName_->setText(document.typeStr.isEmpty() ? document.displayTypeTransactionNumber() : document.typeStr);
    lblNumber_->setText(document.memo);
    lblBalance_->setText(platform::Localization::shared().localized(QStringLiteral("Common-Total")));
    lblTotal_->setText(document.totalStr);
}
