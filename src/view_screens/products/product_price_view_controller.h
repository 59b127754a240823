#pragma once

#include "components/base_view_controller.h"
#include "view_screens/products/product_price_view.h"

#include <QtGlobal>

#include <memory>

class Product;

// The pop-up over the product detail that explains one price of a product: 0 the buying price
// (with the purchase account), 1 the selling price (with the sales account); both with the
// inventory account for a product that tracks its stock. It sends nothing; it closes on any tap.
class ProductPriceViewController : public BaseViewController, public ProductPriceViewDelegate {
    Q_OBJECT
public:
    static constexpr qint64 kBuyingPrice = 0;
    static constexpr qint64 kSellingPrice = 1;

    explicit ProductPriceViewController(QWidget* parent = nullptr);
    ~ProductPriceViewController() override;

    // Set once, before the pop-up is shown.
    void initWithProduct(const std::shared_ptr<Product>& product, qint64 productPrice);

    const std::shared_ptr<Product>& product() const { return product_; }
    qint64 productPrice() const { return productPrice_; }
    ProductPriceView* mView() const { return mView_; }

    // ProductPriceViewDelegate.
    void productPriceShouldDismiss() override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<Product> product_;
    qint64 productPrice_ = -1;
    ProductPriceView* mView_ = nullptr;
};
