#pragma once

#include "platform/ui/view_controller.h"
#include "screens/product/zero_height_constraint.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class LKLabel;
class Product;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// Which price of a product the pop-up explains.
enum class ProductPrice : qint64 { ProductPriceBuying = 0, ProductPriceSelling = 1 };

// A card over a dimmed backdrop that explains one price of a product: the price with the account
// it is booked to and, for a product that tracks its stock, the inventory account. It sends
// nothing and tells nobody; any tap on it, card included, closes it, and so does its close button.
class ProductPriceController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit ProductPriceController(QWidget* parent = nullptr);
    ~ProductPriceController() override;

    // Set once, before the pop-up is shown.
    void initWithProduct(const std::shared_ptr<Product>& product, std::optional<ProductPrice> productPrice);

    const std::shared_ptr<Product>& product() const { return product_; }
    std::optional<ProductPrice> productPrice() const { return productPrice_; }
    bool isTrackVisible() const { return !trackZero_.isInstalled(); }
    QWidget* card() const { return card_; }

    void productPriceShouldDismiss();
    void btnCloseAction();

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void setupData();
    void setProductWithPrice(bool buying, const QString& price, const QString& account, const QString& trackAccount);
    void setTrackVisible(bool isVisible);

    std::shared_ptr<Product> product_;
    std::optional<ProductPrice> productPrice_;

    QWidget* card_ = nullptr;
    platform::ui::ImageView* imgItemTitle_ = nullptr;
    LKLabel* lblItemTitle_ = nullptr;
    QPushButton* btnClose_ = nullptr;
    LKLabel* lblPriceTitle_ = nullptr;
    LKLabel* lblPrice_ = nullptr;
    LKLabel* lblAccountTitle_ = nullptr;
    LKLabel* lblAccount_ = nullptr;
    QWidget* separator_ = nullptr;
    QWidget* containerTrack_ = nullptr;
    platform::ui::ImageView* imgTrackTitle_ = nullptr;
    LKLabel* lblTrackTitle_ = nullptr;
    LKLabel* lblTrackAccountTitle_ = nullptr;
    LKLabel* lblTrackAccount_ = nullptr;
    ZeroHeightConstraint trackZero_;
};
