#pragma once

#include "components/base_view_controller.h"
#include "screens/product/product_view_model.h"
#include "view_screens/products/warehouse_detail_info_view.h"

#include <memory>

class Warehouse;
class WarehouseDetailView;

// The view-based warehouse detail: it loads the warehouse it is given (the answer refills that
// same record, so the opener's list shows the fresh values at its next reload) and shows its
// name, code, address and description; pull to refresh loads it again. Without a connection the
// no-connection panel covers the screen until its retry starts.
class WarehouseDetailViewController : public BaseViewController, public WarehouseDetailInfoViewDelegate {
    Q_OBJECT
public:
    explicit WarehouseDetailViewController(QWidget* parent = nullptr);
    ~WarehouseDetailViewController() override;

    // Set before the screen loads.
    void setWarehouse(const std::shared_ptr<Warehouse>& warehouse) { warehouse_ = warehouse; }
    const std::shared_ptr<Warehouse>& warehouse() const { return warehouse_; }
    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    WarehouseDetailView* mView() const { return mView_; }

    void getWarehouseDetail();
    void setupWarehouseDetail();

    // WarehouseDetailInfoViewDelegate.
    void warehouseDetailShouldRefresh() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    std::unique_ptr<ProductViewModel> viewModel_;
    std::shared_ptr<Warehouse> warehouse_;
    WarehouseDetailView* mView_ = nullptr;
};
