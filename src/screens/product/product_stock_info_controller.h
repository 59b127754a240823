#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_view_model.h"
#include "screens/product/zero_height_constraint.h"

#include <memory>

class LKLabel;
class Product;
class QLabel;

// How much of one product lies in each warehouse: a header (name, code, archive mark, total stock
// with its unit) over one row per warehouse, "<quantity> <unit>" with the product's unit. The stock
// answer refills the very product the opener shows; only the rows follow it, the header stays as
// it was handed over. One request at a time; a failure keeps the rows and offers the retry.
class ProductStockInfoController : public BaseViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedRowHeight = 44;

    explicit ProductStockInfoController(QWidget* parent = nullptr);
    ~ProductStockInfoController() override;

    // Set by the opener before the screen loads: its own record, which the stock answer refills.
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    bool isCallingApi() const { return isCallingApi_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    bool isCodeCollapsed() const { return codeZero_.isInstalled(); }
    bool isStatusCollapsed() const { return statusZero_.isInstalled(); }

    // The rows, read from the product.
    int numberOfWarehouses() const;
    QString nameOfWarehouseAtIndex(int index) const;
    QString stockOfWarehouseAtIndex(int index) const;

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void setupData();
    void setupDetailWithName(const QString& name, const QString& code, const QString& status, const QString& stock);
    void configTableView();
    void getProductStockInfoWithProduct();

    std::shared_ptr<Product> product_;
    std::unique_ptr<ProductViewModel> productVM_;
    bool isCallingApi_ = false;

    LKLabel* lblName_ = nullptr;
    QWidget* containerCode_ = nullptr;
    LKLabel* lblCode_ = nullptr;
    QWidget* containerStatus_ = nullptr;
    LKLabel* lblStatus_ = nullptr;
    LKLabel* lblStockInfoTitle_ = nullptr;
    LKLabel* lblStockInfo_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    ZeroHeightConstraint codeZero_;
    ZeroHeightConstraint statusZero_;
};
