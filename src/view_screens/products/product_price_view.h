#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

class LKLabel;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// Told when the price pop-up should close.
class ProductPriceViewDelegate {
public:
    virtual ~ProductPriceViewDelegate() = default;
    virtual void productPriceShouldDismiss() {}
};

// A card on a dimmed ground that explains one price of a product: the price, the account it is
// booked to and, while shown, the inventory account. Any tap on it, the card included, and its
// close button ask the delegate to close it.
class ProductPriceView : public BaseScreenView {
    Q_OBJECT
public:
    explicit ProductPriceView(QWidget* parent = nullptr);

    ProductPriceViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductPriceViewDelegate* delegate) { delegate_ = delegate; }

    void setBuyingProductWithPrice(const QString& price, const QString& account, const QString& trackAccount);
    void setSellingProductWithPrice(const QString& price, const QString& account, const QString& trackAccount);
    void setTrackVisible(bool visible);
    bool isTrackVisible() const { return !heightContainerTrack_.isInstalled(); }

    void dismissView();
    void btnCloseDidClick();

    QWidget* card = nullptr;
    platform::ui::ImageView* imgItemTitle = nullptr;
    LKLabel* lblItemTitle = nullptr;
    QPushButton* btnClose = nullptr;
    LKLabel* lblPriceTitle = nullptr;
    LKLabel* lblPrice = nullptr;
    LKLabel* lblAccountTitle = nullptr;
    LKLabel* lblAccount = nullptr;
    QWidget* separator = nullptr;
    QWidget* containerTrack = nullptr;
    platform::ui::ImageView* imgTrackTitle = nullptr;
    LKLabel* lblTrackTitle = nullptr;
    LKLabel* lblTrackAccountTitle = nullptr;
    LKLabel* lblTrackAccount = nullptr;

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setProductWithPrice(bool buying, const QString& price, const QString& account, const QString& trackAccount);

    platform::ui::WeakDelegate<ProductPriceViewDelegate> delegate_;
    ZeroHeightConstraint heightContainerTrack_;
};
