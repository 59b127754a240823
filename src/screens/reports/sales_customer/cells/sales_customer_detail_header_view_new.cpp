#include "screens/reports/sales_customer/cells/sales_customer_detail_header_view_new.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

SalesCustomerDetailHeaderViewNew::SalesCustomerDetailHeaderViewNew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sectionHeader"));
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    nameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::greyTextColor()));
    nameLabel_->setObjectName(QStringLiteral("nameLabel"));
    row->addWidget(nameLabel_);
}

void SalesCustomerDetailHeaderViewNew::loadData(const QString& text)
{
    nameLabel_->setText(text);
}
