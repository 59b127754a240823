/*
 * Puts the shared line picker into its classic form and reports the picked line through the
 * classic delegate interface instead of the base one.
 */
#include "screens/transaction/lines/select_production_list_view_controller.h"

SelectProductionListViewController::SelectProductionListViewController(QWidget* parent)
    : SelectProductListController(parent)
{
    setClassic(true);
}

void SelectProductionListViewController::handBack(QObject* delegate, const std::shared_ptr<TransItem>& item,
                                                  const std::shared_ptr<Warehouse>& warehouse)
{
    // A null delegate, or one that does not list this interface in Q_INTERFACES, is skipped.
    if (auto* target = qobject_cast<SelectProductionListViewControllerDelegate*>(delegate))
        target->selectedProductAndWarehouse(item, warehouse);
}
