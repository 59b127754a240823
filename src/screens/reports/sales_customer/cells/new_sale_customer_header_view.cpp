#include "screens/reports/sales_customer/cells/new_sale_customer_header_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

NewSaleCustomerHeaderView::NewSaleCustomerHeaderView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("grandTotalHeader"));
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    grandTotalLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkTextColor()));
    grandTotalLabel_->setObjectName(QStringLiteral("grandTotalLabel"));
    totalLabel_ = new LKLabel(
        this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkTextColor(), Qt::AlignRight | Qt::AlignVCenter));
    totalLabel_->setObjectName(QStringLiteral("totalLabel"));
    row->addWidget(grandTotalLabel_);
    row->addWidget(totalLabel_, 1);
}

void NewSaleCustomerHeaderView::configure(const QString& grandTotal)
{
    totalLabel_->setText(grandTotal);
    grandTotalLabel_->setText(platform::localized("Grand Total", "Reports"));
}
