#include "screens/product/cells/new_product_bundle_info_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFrame>
#include <QVBoxLayout>

NewProductBundleInfoCell::NewProductBundleInfoCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewProductBundleInfoCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    column->setSpacing(kPaddingTiny);
    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    lblQuantity_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblQuantity_->setObjectName(QStringLiteral("lblQuantity"));
    lblAmount_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblAmount_->setObjectName(QStringLiteral("lblAmount"));
    column->addWidget(lblName_);
    column->addWidget(lblQuantity_);
    column->addWidget(lblAmount_);
    column->addSpacing(kPaddingSmall - 1);
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("vBottomLine"));
    rule->setFixedHeight(1);
    platform::ui::setBackgroundColor(rule, UIColorExt::sidemenuSeparatorColor());
    column->addWidget(rule);
}

void NewProductBundleInfoCell::configureCellWithName(const QString& name, const QString& quantity,
                                                     const QString& amount, bool isClickable)
{
    // A product component is a link; a cost account's name is plain black.
    lblName_->applyStyle(LKLabelStyle::forSizeCode(
        2, LabelWeight::Medium, isClickable ? UIColorExt::dodgerBlueColor() : QColor(Qt::black)));
    lblName_->setText(name);
    lblQuantity_->setText(quantity);
    lblAmount_->setText(amount);
}

void NewProductBundleInfoCell::setQtyVisible(bool isVisible)
{
    lblQuantity_->setHidden(!isVisible);
    lblQtyHeight_ = isVisible ? kQuantityHeight : 0;
    lblQuantity_->setFixedHeight(lblQtyHeight_);
}
