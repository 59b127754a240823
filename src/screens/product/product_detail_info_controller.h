#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

#include <QUrl>

#include <memory>

class BaseScreenView;
class LKLabel;
class Product;
class QLabel;
namespace platform::ui {
class ImageView;
class ScrollView;
}  // namespace platform::ui

// Told that the user pulled the information tab down.
class ProductDetailInfoControllerDelegate {
public:
    virtual ~ProductDetailInfoControllerDelegate() = default;
    virtual void pullToRefresh() = 0;
};

// The first page of the product detail: the product's picture, name, code, archive mark, total
// stock and average cost, buying and selling prices, unit, categories, description and the link to
// its bundle. It sends no request: the container pushes the product and decides which blocks may
// show. A price opens the price pop-up, a stock figure the stock per warehouse, the bundle link the
// bundle screen and the picture the full-size picture in the document viewer (web addresses only).
//
// Each block that can be hidden keeps one zero-height constraint for the page's whole life, so
// that it can be hidden and shown again any number of times.
class ProductDetailInfoController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kCategoryHeight = 57;  // the category row's height while it shows
    static constexpr int kPictureSize = 96;

    explicit ProductDetailInfoController(QWidget* parent = nullptr);
    ~ProductDetailInfoController() override;

    const std::shared_ptr<Product>& product() const { return product_; }
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    void setDelegate(ProductDetailInfoControllerDelegate* delegate) { delegate_ = delegate; }
    bool isFirstLoading() const { return isFirstLoading_; }
    void setIsFirstLoading(bool first) { isFirstLoading_ = first; }

    // The overlay while the first product loads; later loads only stop the pull-to-refresh spinner.
    void showLoading();
    void hideLoading();

    void setupDetail(const QString& name, const QString& code, const QString& status, const QString& totalQTY,
                     const QString& unit, const QString& avgCost, const QString& buyingPrice,
                     const QString& sellingPrice, const QString& category, const QString& description,
                     const QUrl& imgURL, bool shouldShowBundleInfo);

    void setQtyCostVisible(bool isVisible);
    void setQtyCostEqualWidth(bool isEqualWidth);
    void setTotalQtyVisible(bool isVisible);
    void setAVGCostVisible(bool isVisible);
    void setSellingBuyingPriceVisible(bool isVisible);
    void setSellingBuyingPriceEqualWidth(bool isEqualWidth);
    void setBuyingPriceVisible(bool isVisible);
    void setSellingPriceVisible(bool isVisible);
    void setCategoryVisible(bool isVisible);

    // The tap actions; each does nothing without a product.
    void buyingPriceDidClick();
    void sellingPriceDidClick();
    void stockInfoDidClick();
    void bundleInfoDidClick();
    void imageProductDidClick();

    // What tests read.
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    BaseScreenView* loadingView() const { return loadingView_; }
    platform::ui::ImageView* imgProduct() const { return imgProduct_; }
    QWidget* box(const QString& name) const;
    bool isCollapsed(const QString& name) const;
    bool isQtyCostEqualWidth() const { return qtyCostEqualWidth_; }
    bool isSellingBuyingEqualWidth() const { return sellingBuyingEqualWidth_; }
    bool isStockLinked() const { return stockLinked_; }
    QUrl shownPictureURL() const { return shownPictureURL_; }

protected:
    void viewDidLoad() override;

private:
    void build();
    void setupData();
    void setupLocalization();
    void setBundleInfoVisible(bool isVisible);
    void setCodeVisible(bool isVisible);
    void setStatusVisible(bool isVisible);
    void placePairs();
    void showPicture(const QUrl& url);

    std::shared_ptr<Product> product_;
    platform::ui::WeakDelegate<ProductDetailInfoControllerDelegate> delegate_;
    bool isFirstLoading_ = true;
    bool qtyCostEqualWidth_ = true;
    bool sellingBuyingEqualWidth_ = true;
    bool stockLinked_ = false;
    QUrl shownPictureURL_;

    platform::ui::ScrollView* scrollView_ = nullptr;
    BaseScreenView* loadingView_ = nullptr;
    platform::ui::ImageView* imgProduct_ = nullptr;
    LKLabel* lblName_ = nullptr;
    QWidget* containerCode_ = nullptr;
    LKLabel* lblCode_ = nullptr;
    QWidget* containerStatus_ = nullptr;
    LKLabel* lblStatus_ = nullptr;
    QWidget* containerTotalQty_ = nullptr;
    LKLabel* lblTotalQTYTitle_ = nullptr;
    LKLabel* lblTotalQTY_ = nullptr;
    QWidget* containerAVGCost_ = nullptr;
    LKLabel* lblAVGCostTitle_ = nullptr;
    LKLabel* lblAVGCost_ = nullptr;
    QWidget* containerBuyingPrice_ = nullptr;
    LKLabel* lblBuyingPriceTitle_ = nullptr;
    LKLabel* lblBuyingPrice_ = nullptr;
    QWidget* containerSellingPrice_ = nullptr;
    LKLabel* lblSellingPriceTitle_ = nullptr;
    LKLabel* lblSellingPrice_ = nullptr;
    QWidget* containerUnit_ = nullptr;
    LKLabel* lblUnitTitle_ = nullptr;
    LKLabel* lblUnit_ = nullptr;
    QWidget* containerCategory_ = nullptr;
    LKLabel* lblCategoryTitle_ = nullptr;
    LKLabel* lblCategory_ = nullptr;
    LKLabel* lblDescriptionTitle_ = nullptr;
    LKLabel* lblDescription_ = nullptr;
    QWidget* containerBundleInfo_ = nullptr;
    QLabel* lblBundleInfo_ = nullptr;

    ZeroHeightConstraint codeZero_;
    ZeroHeightConstraint statusZero_;
    ZeroHeightConstraint totalQtyZero_;
    ZeroHeightConstraint avgCostZero_;
    ZeroHeightConstraint buyingZero_;
    ZeroHeightConstraint sellingZero_;
    ZeroHeightConstraint heightBundleInfo_;
};
