#pragma once

#include "components/base_view_controller.h"
#include "view_screens/products/product_bundle_info_view.h"

#include <memory>

class Product;
class ProductBundle;

// What a bundle product is made of, from the detail the opener has loaded: its product
// components (each opens that product's own detail) followed by its cost accounts (plain text).
// It sends no request.
class ProductBundleInfoViewController : public BaseViewController,
                                        public ProductBundleInfoViewDataSource,
                                        public ProductBundleInfoViewDelegate {
    Q_OBJECT
public:
    explicit ProductBundleInfoViewController(QWidget* parent = nullptr);
    ~ProductBundleInfoViewController() override;

    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }
    ProductBundleInfoView* mView() const { return mView_; }

    // ProductBundleInfoViewDataSource.
    int numberOfProducts() override;
    QString nameOfProductAtIndex(int index) override;
    QString quantityOfProductAtIndex(int index) override;
    QString amountOfProductAtIndex(int index) override;
    std::optional<bool> shouldShowQtyOfProductAtIndex(int index) override;
    bool shouldEnableSeeDetailOfProductAtIndex(int index) override;

    // ProductBundleInfoViewDelegate: a product component opens its own detail.
    void shouldOpenProductDetailOfItemAtIndex(int index) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<ProductBundle> componentAt(int index) const;

    std::shared_ptr<Product> product_;
    ProductBundleInfoView* mView_ = nullptr;
};
