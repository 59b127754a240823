#include "screens/product/cells/new_product_transaction_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

NewProductTransactionCell::NewProductTransactionCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewProductTransactionCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, kPaddingSmall + 2, kPadding, kPaddingSmall + 2);
    row->setSpacing(kPaddingSmall);
    lblTransaction_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblTransaction_->setObjectName(QStringLiteral("lblTransaction"));
    lblTransaction_->setWordWrap(true);
    lblStock_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    lblStock_->setObjectName(QStringLiteral("lblStock"));
    lblStock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(lblTransaction_, 1);
    row->addWidget(lblStock_);
    column->addLayout(row);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("vBottomLine"));
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, UIColorExt::rowLineColor());
    column->addWidget(line);
}

void NewProductTransactionCell::configure(const QString& transaction, bool isAvailable, const QString& stock)
{
    lblTransaction_->applyStyle(LKLabelStyle::forSizeCode(
        2, LabelWeight::Medium, isAvailable ? UIColorExt::blueColor() : UIColorExt::captionGreyColor()));
    lblTransaction_->setText(transaction);
    lblStock_->setText(stock);
}
