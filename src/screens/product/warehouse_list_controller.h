#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_view_model.h"

#include <QList>

#include <memory>

class BaseScreenView;
class LKEmptyView;
class Warehouse;

namespace platform::ui {
class ActivityIndicator;
}

// The warehouse page of the products section: the company's first 100 warehouses, name over
// address, with pull-to-refresh. A row opens the warehouse's detail (with the row's own record,
// which the detail refills) for users who may read it; for others its name is grey and a tap
// does nothing. A company without warehouses gets the empty view for the life of the page.
class WarehouseListController : public BaseViewController,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit WarehouseListController(QWidget* parent = nullptr);
    ~WarehouseListController() override;

    // A test hands in a fake before the page loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    const QList<std::shared_ptr<Warehouse>>& warehouseList() const { return warehouseList_; }
    qint64 warehousePage() const { return warehousePage_; }
    bool isCallingApi() const { return isCallingApi_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    LKEmptyView* emptyView() const { return emptyView_; }
    platform::ui::ActivityIndicator* loadingIcon() const { return loadingIcon_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void initData();
    void configTableView();
    void getWarehouses();
    void showEmptyDataView();
    void setActivityIndicatorVisible(bool visible);
    void didSelectAtIndex(int row);
    void warehouseTableViewShouldRefresh();

    std::unique_ptr<ProductViewModel> productVM_;
    QList<std::shared_ptr<Warehouse>> warehouseList_;
    qint64 warehousePage_ = 1;
    bool isCallingApi_ = false;
    BaseScreenView* mainView_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    LKEmptyView* emptyView_ = nullptr;
    platform::ui::ActivityIndicator* loadingIcon_ = nullptr;
};
