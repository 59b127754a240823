#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/zero_height_constraint.h"

class LKLabel;

// What the stock view asks its owner; an owner that leaves an operation out answers no rows
// and empty texts.
class ProductStockInfoViewDataSource {
public:
    virtual ~ProductStockInfoViewDataSource() = default;
    virtual int numberOfWarehouses() { return 0; }
    virtual QString nameOfWarehouseAtIndex(int index) { Q_UNUSED(index); return QString(); }
    virtual QString stockOfWarehouseAtIndex(int index) { Q_UNUSED(index); return QString(); }
};

// The stock per warehouse of one product: a header with its name, code and archive lines
// (collapsed when empty) and its total stock, over one row per warehouse with the stock held
// there. Rows cannot be selected.
class ProductStockInfoView : public BaseScreenView,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ProductStockInfoView(QWidget* parent = nullptr);

    ProductStockInfoViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ProductStockInfoViewDataSource* dataSource) { dataSource_ = dataSource; }

    void setupLocalization() override;
    void setupDetailWithName(const QString& name, const QString& code, const QString& status, const QString& stock);
    void reloadData();

    bool isCodeVisible() const { return !heightCode_.isInstalled(); }
    bool isStatusVisible() const { return !heightStatus_.isInstalled(); }

    LKLabel* lblName = nullptr;
    QWidget* containerCode = nullptr;
    LKLabel* lblCode = nullptr;
    QWidget* containerStatus = nullptr;
    LKLabel* lblStatus = nullptr;
    LKLabel* lblStockInfoTitle = nullptr;
    LKLabel* lblStockInfo = nullptr;
    platform::ui::TableView* tableView = nullptr;

    // TableViewDataSource.
    int numberOfRowsInSection(platform::ui::TableView* table, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<ProductStockInfoViewDataSource> dataSource_;
    ZeroHeightConstraint heightCode_;
    ZeroHeightConstraint heightStatus_;
};
