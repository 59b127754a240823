#pragma once

#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "screens/product/zero_height_constraint.h"

#include <memory>

class LKLabel;
class Product;

// What a bundle product is made of: its name, code and total cost over its components, the
// products first (name in the link colour, "<quantity> x <unit price>", amount) and then the cost
// accounts (name and amount). The list is as tall as its rows. It shows the product its opener
// holds and sends nothing; a product component opens that product's own detail.
class ProductBundleInfoController : public platform::ui::ViewController,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedRowHeight = 44;

    explicit ProductBundleInfoController(QWidget* parent = nullptr);
    ~ProductBundleInfoController() override;

    // Set by the opener before the screen loads.
    void setProduct(const std::shared_ptr<Product>& product) { product_ = product; }
    const std::shared_ptr<Product>& product() const { return product_; }

    platform::ui::TableView* tableView() const { return tableView_; }
    // The list's height: its content's.
    int heightTableView() const;
    bool isCodeCollapsed() const { return codeZero_.isInstalled(); }

    // The rows, read afresh from the product on every call; out of range: "", false, 0.
    int numberOfProducts() const;
    QString nameOfProductAtIndex(int index) const;
    QString quantityOfProductAtIndex(int index) const;
    QString amountOfProductAtIndex(int index) const;
    bool shouldShowQtyOfProductAtIndex(int index) const;
    bool shouldEnableSeeDetailOfProductAtIndex(int index) const;
    void shouldOpenProductDetailOfItemAtIndex(int index);

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void configTableView();
    void setupData();
    void reloadData();
    void setupDetailWithName(const QString& name, const QString& code, const QString& bundleCost);

    std::shared_ptr<Product> product_;
    QWidget* containerCode_ = nullptr;
    LKLabel* lblBundleCostTitle_ = nullptr;
    LKLabel* lblBundleCost_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    LKLabel* lblFooter_ = nullptr;
    LKLabel* lblCode_ = nullptr;
    LKLabel* lblName_ = nullptr;
    ZeroHeightConstraint codeZero_;
};
