#include "screens/product/cells/new_warehouse_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFrame>
#include <QVBoxLayout>

NewWarehouseCell::NewWarehouseCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewWarehouseCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    column->setSpacing(4);
    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    lblAddress_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblAddress_->setObjectName(QStringLiteral("lblAddress"));
    lblAddress_->setWordWrap(true);
    column->addWidget(lblName_);
    column->addWidget(lblAddress_);
    column->addSpacing(kPaddingSmall - 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("vBottomLine"));
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, UIColorExt::sidemenuSeparatorColor());
    column->addWidget(line);
}

void NewWarehouseCell::configure(const QString& name, const QString& address, bool isClickable)
{
    lblName_->applyStyle(LKLabelStyle::forSizeCode(
        2, LabelWeight::Medium, isClickable ? UIColorExt::dodgerBlueColor() : UIColorExt::captionGreyColor()));
    lblName_->setText(name);
    lblAddress_->setText(address);
}
