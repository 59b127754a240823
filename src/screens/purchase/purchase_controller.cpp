/*
 * Supplies what the base section host asks for: whether the overview may be shown, the overview's
 * type number, taken from the container's own constant, and a new container.
 */
#include "screens/purchase/purchase_controller.h"

#include "screens/purchase/purchases_container_controller.h"
#include "session/role_util.h"

PurchaseController::PurchaseController(QWidget* parent) : SectionHostController(parent) {}

bool PurchaseController::overviewRule() const
{
    return RoleUtil::isEligiblePurchaseOverview();
}

qint64 PurchaseController::overviewType() const
{
    return PurchasesContainerController::kPurchasesOverview;
}

SectionContainerController* PurchaseController::makeContainer() const
{
    return new PurchasesContainerController;
}
