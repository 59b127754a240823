#include "screens/product/cells/new_product_cell.h"

#include "components/figure_column.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

NewProductCell::NewProductCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewProductCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall + 2, kPadding, kPaddingSmall + 2);
    row->setSpacing(kPaddingSmall);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(0);
    lblProductName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblProductName_->setObjectName(QStringLiteral("lblProductName"));
    lblProductName_->setWordWrap(true);
    bundleGap_ = new QWidget(this);
    bundleGap_->setFixedSize(0, 0);
    imgBundleStock_ = new platform::ui::ImageView(this);
    imgBundleStock_->setObjectName(QStringLiteral("imgBundleStock"));
    imgBundleStock_->setContentMode(platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgBundleStock_->setImage(UIImageExt::imageNamedWithColor(QStringLiteral("Products"), UIColorExt::mediumGreyColor()));
    imgBundleStock_->setFixedSize(0, kBundleWidth);
    nameLine->addWidget(lblProductName_, 1);
    nameLine->addWidget(bundleGap_);
    nameLine->addWidget(imgBundleStock_, 0, Qt::AlignVCenter);
    left->addLayout(nameLine);
    const LKLabelStyle small = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    lblBuyingPrice_ = new LKLabel(this, small);
    lblBuyingPrice_->setObjectName(QStringLiteral("lblBuyingPrice"));
    lblSellingPrice_ = new LKLabel(this, small);
    lblSellingPrice_->setObjectName(QStringLiteral("lblSellingPrice"));
    left->addWidget(lblBuyingPrice_);
    left->addWidget(lblSellingPrice_);
    row->addLayout(left, 1);

    const FigureColumn right =
        makeFigureColumn(this, small, QStringLiteral("lblStockTitle"), QStringLiteral("lblStock"));
    lblStockTitle_ = right.caption;
    lblStock_ = right.figure;
    row->addLayout(right.layout);
}

NewProductCell::StockTexts NewProductCell::stockTexts() const
{
    return {platform::localized("Stock", "Product"), platform::localized("Out of Stock", "Product"),
            platform::localized("Archived", "Product"), UIColorExt::orangeredColor()};
}

void NewProductCell::configure(const ProductRow& row)
{
    const StockTexts texts = stockTexts();
    if (row.hasStock) {
        platform::ui::setTextColor(lblStock_, UIColorExt::darkGreyColor());
        platform::ui::setTextColor(lblStockTitle_, UIColorExt::mediumGreyColor());
        lblStockTitle_->setText(texts.inStock);
    } else {
        platform::ui::setTextColor(lblStock_, UIColorExt::systemRedColor());
        platform::ui::setTextColor(lblStockTitle_, UIColorExt::systemRedColor());
        lblStockTitle_->setText(texts.outOfStock);
    }
    lblStockTitle_->setVisible(!row.stock.isEmpty());
    if (row.isArchived) {
        platform::ui::setTextColor(lblStock_, texts.archivedColor);
        lblStock_->setText(texts.archived);
        lblStockTitle_->setText(QString());
    } else {
        lblStock_->setText(row.stock);
    }
    widthBundleStock_ = row.isBundle ? kBundleWidth : 0;
    leadingBundleStock_ = row.isBundle ? kBundleLeading : 0;
    imgBundleStock_->setFixedSize(widthBundleStock_, kBundleWidth);
    bundleGap_->setFixedSize(leadingBundleStock_, 0);
    lblProductName_->setText(row.name);
    lblBuyingPrice_->setText(row.buyingPrice);
    lblSellingPrice_->setText(row.sellingPrice);
}
