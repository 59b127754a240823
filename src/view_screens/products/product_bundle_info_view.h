#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

#include <optional>

class LKLabel;

// What the bundle view asks its owner about the components; an owner that leaves an operation
// out answers no rows, empty texts and no links, and leaves the quantity line as the row has it.
class ProductBundleInfoViewDataSource {
public:
    virtual ~ProductBundleInfoViewDataSource() = default;
    virtual int numberOfProducts() { return 0; }
    virtual QString nameOfProductAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual QString quantityOfProductAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual QString amountOfProductAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual std::optional<bool> shouldShowQtyOfProductAtIndex(int index) { Q_UNUSED(index); return std::nullopt; }
    virtual bool shouldEnableSeeDetailOfProductAtIndex(int index) { Q_UNUSED(index); return false; }
};

// Told of a tapped component row; the owner decides whether it opens anything.
class ProductBundleInfoViewDelegate {
public:
    virtual ~ProductBundleInfoViewDelegate() = default;
    virtual void shouldOpenProductDetailOfItemAtIndex(int index) { Q_UNUSED(index); }
};

// What a bundle product is made of: a header with its name, code (collapsed when empty) and total
// bundle cost over its components, products (links) then cost accounts, each with its amount. The
// table does not scroll: it is as tall as its rows, and the page scrolls.
class ProductBundleInfoView : public BaseScreenView,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ProductBundleInfoView(QWidget* parent = nullptr);

    ProductBundleInfoViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ProductBundleInfoViewDataSource* dataSource) { dataSource_ = dataSource; }
    ProductBundleInfoViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductBundleInfoViewDelegate* delegate) { delegate_ = delegate; }

    void setupLocalization() override;
    void setupDetailWithName(const QString& name, const QString& code, const QString& bundleCost);
    // Reloads the rows and fits the table's height to them.
    void reloadData();

    bool isCodeVisible() const { return !heightCode_.isInstalled(); }

    LKLabel* lblName = nullptr;
    QWidget* containerCode = nullptr;
    LKLabel* lblCode = nullptr;
    LKLabel* lblBundleCostTitle = nullptr;
    LKLabel* lblBundleCost = nullptr;
    platform::ui::TableView* tableView = nullptr;

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* table, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<ProductBundleInfoViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ProductBundleInfoViewDelegate> delegate_;
    ZeroHeightConstraint heightCode_;
};
