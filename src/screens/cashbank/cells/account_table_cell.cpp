#include "screens/cashbank/cells/account_table_cell.h"

#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

AccountTableCell::AccountTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(kPaddingTiny);

    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblBalance_ = new LKLabel(
        this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight));
    lblBalance_->setObjectName(QStringLiteral("lblBalance"));
    lblNumber_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblNumber_->setObjectName(QStringLiteral("lblNumber"));
    lblNumber_->setWordWrap(true);
    lblTotal_ =
        new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));

    grid->addWidget(lblName_, 0, 0);
    grid->addWidget(lblBalance_, 0, 1);
    grid->addWidget(lblNumber_, 1, 0);
    grid->addWidget(lblTotal_, 1, 1);
    // The name takes the room the amounts leave.
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("vBottomLine"));
    line->setFixedHeight(1);
    platform::ui::Layer::of(line)->setBackgroundColor(UIColorExt::sidemenuSeparatorColor());
    column->addWidget(line);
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
