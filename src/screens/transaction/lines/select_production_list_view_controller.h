#pragma once

#include "screens/transaction/lines/select_product_list_controller.h"

// Told of the line picked in the classic line picker, after the picker has closed.
class SelectProductionListViewControllerDelegate {
public:
    virtual ~SelectProductionListViewControllerDelegate() = default;
    virtual void selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                             const std::shared_ptr<Warehouse>& warehouse) = 0;
};
#define SelectProductionListViewControllerDelegate_iid "SelectProductionListViewControllerDelegate"
Q_DECLARE_INTERFACE(SelectProductionListViewControllerDelegate, SelectProductionListViewControllerDelegate_iid)

// The line picker the line editors open to add a line: the line picker in its classic form
// (see SelectProductListController::setClassic), working on a copy of the opener's warehouse.
class SelectProductionListViewController : public SelectProductListController {
    Q_OBJECT
public:
    explicit SelectProductionListViewController(QWidget* parent = nullptr);

    // The classic actions of the controls, those of the line picker.
    void closeScreenAction() { closeScreenButtonTouchUpInside(); }
    void edidtingChangeValue() { searchTextfieldEditingChanged(); }
    void cancelTextfieldAction() { cancelButtonTouchUpInside(); }
    void selectedWarehouse() { selectedWarehouseButtonTouchUpInside(); }
    void createNewProductAction() { createNewProductTouchUpInside(); }

protected:
    void handBack(QObject* delegate, const std::shared_ptr<TransItem>& item,
                  const std::shared_ptr<Warehouse>& warehouse) override;
};
