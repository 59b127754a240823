#pragma once

#include "components/base_view_controller.h"
#include "view_screens/products/product_stock_info_view.h"

#include <memory>

class Product;
class ProductViewModel;

// How much of one product lies in each warehouse. The header shows what the product already
// holds; the list is asked for each time the screen opens and lands in the product record the
// opener handed over (the product detail's own). A failed load covers the view with the
// no-connection panel (gone once a new load starts), offers a retry after a time-out or shows a
// toast.
class ProductStockInfoViewController : public BaseViewController, public ProductStockInfoViewDataSource {
    Q_OBJECT
public:
    explicit ProductStockInfoViewController(QWidget* parent = nullptr);
    ~ProductStockInfoViewController() override;

    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }
    ProductStockInfoView* mView() const { return mView_; }

    void getProductStockInfo();

    // ProductStockInfoViewDataSource.
    int numberOfWarehouses() override;
    QString nameOfWarehouseAtIndex(int index) override;
    QString stockOfWarehouseAtIndex(int index) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ProductViewModel> viewModel_;
    std::shared_ptr<Product> product_;
    ProductStockInfoView* mView_ = nullptr;
};
