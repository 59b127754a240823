#pragma once

#include "components/base_view_controller.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/table_view.h"
#include "screens/product/product_view_model.h"

#include <memory>

class BaseScreenView;
class QPushButton;
class Warehouse;

namespace platform::ui {
class ActivityIndicator;
}

// One warehouse of the company as a card (name, code, address, description) under a "DETAIL"
// header, read afresh from the service into the very record the opener holds. The card shows
// once a read has succeeded; pull-to-refresh reads it again. The header is the kit's tab bar with
// its one tab, as the warehouse's other detail screen shows it.
class WarehouseDetailController : public BaseViewController,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  public LKTabBarViewDataSource {
    Q_OBJECT
public:
    explicit WarehouseDetailController(QWidget* parent = nullptr);
    ~WarehouseDetailController() override;

    // Set by the opener before the screen loads; the detail answer refills this same object.
    void setWarehouse(const std::shared_ptr<Warehouse>& warehouse) { warehouse_ = warehouse; }
    const std::shared_ptr<Warehouse>& warehouse() const { return warehouse_; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    bool isCallingApi() const { return isCallingApi_; }
    // The header's one tab; it has no action.
    QPushButton* detailButton() const;
    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    platform::ui::ActivityIndicator* loadingIcon() const { return loadingIcon_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

    // LKTabBarViewDataSource: the one tab, "DETAIL".
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void setupNavi();
    void setupUI();
    void configTableView();
    void getWarehouseDetail();
    void setActivityIndicatorVisible(bool visible);

    std::shared_ptr<Warehouse> warehouse_;
    std::unique_ptr<ProductViewModel> productVM_;
    bool isCallingApi_ = false;
    BaseScreenView* mainView_ = nullptr;
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::ActivityIndicator* loadingIcon_ = nullptr;
};
