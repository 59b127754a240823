#include "screens/product/cells/new_product_stock_info_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

NewProductStockInfoCell::NewProductStockInfoCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewProductStockInfoCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, 0);
    column->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, kPaddingSmall + kPaddingTiny, 0, kPaddingSmall + kPaddingTiny);
    line->setSpacing(kPaddingSmall);
    lblWarehouseName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    lblWarehouseName_->setObjectName(QStringLiteral("lblWarehouseName"));
    lblWarehouseName_->setWordWrap(true);
    lblStock_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    lblStock_->setObjectName(QStringLiteral("lblStock"));
    lblStock_->setWordWrap(true);
    line->addWidget(lblWarehouseName_, 1);
    line->addWidget(lblStock_, 1);
    column->addLayout(line);
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("vBottomLine"));
    rule->setFixedHeight(1);
    platform::ui::setBackgroundColor(rule, UIColorExt::sidemenuSeparatorColor());
    column->addWidget(rule);
}

void NewProductStockInfoCell::configureCellWithWarehouse(const QString& warehouse, const QString& stock)
{
    lblWarehouseName_->setText(warehouse);
    lblStock_->setText(stock);
}
