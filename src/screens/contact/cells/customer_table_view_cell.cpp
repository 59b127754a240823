#include "screens/contact/cells/customer_table_view_cell.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

CustomerTableViewCell::CustomerTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CustomerTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall + 2, 0, 0);
    column->setSpacing(2);
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    emailLabel_ =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    emailLabel_->setObjectName(QStringLiteral("emailLabel"));
    // The e-mail line keeps its height while empty, so every row is as tall as the next.
    emailLabel_->setMinimumHeight(emailLabel_->fontMetrics().height());
    lineView_ = new QWidget(this);
    lineView_->setObjectName(QStringLiteral("lineView"));
    lineView_->setFixedHeight(1);
    platform::ui::setBackgroundColor(lineView_, Constants::Color::borderColor());
    column->addWidget(titleLabel_);
    column->addWidget(emailLabel_);
    column->addSpacing(kPaddingSmall);
    column->addWidget(lineView_);
}

void CustomerTableViewCell::loadData(const std::shared_ptr<Contact>& contact, bool isShowLine)
{
    titleLabel_->setText(contact ? contact->displayName : QString());
    emailLabel_->setText(contact ? contact->email : QString());
    lineView_->setVisible(isShowLine);
}
