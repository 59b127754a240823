#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

#include <QUrl>

class LKLabel;
class ProductImageView;

// What the info tab of the product detail tells its owner: taps on the total quantity, the
// bundle link, either price and the picture. (Refreshing goes through the scroll delegate;
// productDetailShouldRefresh is never sent.)
class ProductDetailInfoViewDelegate {
public:
    virtual ~ProductDetailInfoViewDelegate() = default;
    virtual void productDetailInfoViewDidSelectStockInfo() {}
    virtual void productDetailInfoViewDidSelectBundleInfo() {}
    virtual void productDetailInfoViewDidSelectSellingPrice() {}
    virtual void productDetailInfoViewDidSelectBuyingPrice() {}
    virtual void productDetailInfoViewDidSelectImage() {}
    virtual void productDetailShouldRefresh() {}
};

// The info tab of the product detail: the round picture with the name, code and archive lines;
// a band with the total quantity and the average cost side by side; a band with the buying and
// the selling price; the unit, category and description; and the bundle link. It shows what its
// owner hands it and hides what the owner hides: a band holding one of its two values gives it
// the whole width. The total quantity (a number: it opens the stock per warehouse) and each
// price (not "-": it opens the price pop-up) are links in blue; the page scrolls with pull to
// refresh.
class ProductDetailInfoView : public BaseScrollScreenView {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 80;
    static constexpr int kCategoryHeight = 57;  // the category row's height while it shows (56.5 on the design's grid)

    explicit ProductDetailInfoView(QWidget* parent = nullptr);

    ProductDetailInfoViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductDetailInfoViewDelegate* delegate) { delegate_ = delegate; }

    void setupLocalization() override;
    void setupDetailWithName(const QString& name, const QString& code, const QString& status, const QString& totalQty,
                             const QString& unit, const QString& averageCost, const QString& buyingPrice,
                             const QString& sellingPrice, const QString& category, const QString& description,
                             const QUrl& image, bool shouldShowBundleInfo);

    void setCodeVisible(bool visible);
    void setStatusVisible(bool visible);
    void setBundleInfoVisible(bool visible);
    void setTotalQtyVisible(bool visible);
    void setAVGCostVisible(bool visible);
    void setBuyingPriceVisible(bool visible);
    void setSellingPriceVisible(bool visible);
    void setQtyCostVisible(bool visible);
    void setSellingBuyingPriceVisible(bool visible);
    void setQtyCostEqualWidth(bool equal) { qtyCostEqualWidth_ = equal; }
    void setSellingBuyingPriceEqualWidth(bool equal) { sellingBuyingEqualWidth_ = equal; }
    void setCategoryVisible(bool visible);

    bool isCodeVisible() const { return !heightCode_.isInstalled(); }
    bool isStatusVisible() const { return !heightStatus_.isInstalled(); }
    bool isQtyCostEqualWidth() const { return qtyCostEqualWidth_; }
    bool isSellingBuyingPriceEqualWidth() const { return sellingBuyingEqualWidth_; }
    bool isTotalQtyTappable() const { return totalQtyTappable_; }
    bool isBuyingPriceTappable() const { return buyingPriceTappable_; }
    bool isSellingPriceTappable() const { return sellingPriceTappable_; }

    // Tap handlers: each tells the delegate one thing (the quantity and prices only while they
    // are links).
    void stockInfoDidClick();
    void bundleInfoDidClick();
    void sellingPriceDidClick();
    void buyingPriceDidClick();
    void imageProductDidClick();

    ProductImageView* imgProduct = nullptr;
    LKLabel* lblName = nullptr;
    QWidget* containerCode = nullptr;
    LKLabel* lblCode = nullptr;
    QWidget* containerStatus = nullptr;
    LKLabel* lblStatus = nullptr;
    QWidget* containerQtyCost = nullptr;
    QWidget* containerTotalQty = nullptr;
    LKLabel* lblTotalQTYTitle = nullptr;
    LKLabel* lblTotalQTY = nullptr;
    QWidget* containerAVGCost = nullptr;
    LKLabel* lblAVGCostTitle = nullptr;
    LKLabel* lblAVGCost = nullptr;
    QWidget* containerPrices = nullptr;
    QWidget* containerBuyingPrice = nullptr;
    LKLabel* lblBuyingPriceTitle = nullptr;
    LKLabel* lblBuyingPrice = nullptr;
    QWidget* containerSellingPrice = nullptr;
    LKLabel* lblSellingPriceTitle = nullptr;
    LKLabel* lblSellingPrice = nullptr;
    LKLabel* lblUnitTitle = nullptr;
    LKLabel* lblUnit = nullptr;
    QWidget* containerCategory = nullptr;
    LKLabel* lblCategoryTitle = nullptr;
    LKLabel* lblCategory = nullptr;
    LKLabel* lblDescriptionTitle = nullptr;
    LKLabel* lblDescription = nullptr;
    QWidget* containerBundleInfo = nullptr;
    LKLabel* lblBundleInfo = nullptr;

protected:
    void initialization() override;

private:
    void build();

    platform::ui::WeakDelegate<ProductDetailInfoViewDelegate> delegate_;
    ZeroHeightConstraint heightCode_;
    ZeroHeightConstraint heightStatus_;
    bool qtyCostEqualWidth_ = true;
    bool sellingBuyingEqualWidth_ = true;
    bool totalQtyTappable_ = false;
    bool buyingPriceTappable_ = false;
    bool sellingPriceTappable_ = false;
};
