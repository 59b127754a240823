/*
 * Describes the purchases section to the base container through two fixed tables, one of tabs and
 * one of creation items, and through conversions between transaction types and menu kinds. The
 * table rows pair a menu kind with a role check held as a function pointer, so eligibility is
 * worked out when the check is called, not when the table is built.
 */
#include "screens/purchase/purchases_container_controller.h"

#include "models/enum_util.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"

PurchasesContainerController::PurchasesContainerController(QWidget* parent) : SectionContainerController(parent) {}

const QList<SectionTab>& PurchasesContainerController::tabs() const
{
    return purchaseTabs();
}

const QList<SectionCreationItem>& PurchasesContainerController::creationItems() const
{
    return purchaseCreationItems();
}

const QList<SectionTab>& PurchasesContainerController::purchaseTabs()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The overview row has nullptr where the others point to a create event.
    static const QList<SectionTab> table = {
        {ModuleMenu::overview, &RoleUtil::isEligiblePurchaseOverview, "Overview", "Common", nullptr},
        {ModuleMenu::invoice, &RoleUtil::isEligiblePurchaseInvoiceRead, "Purchase-PurchaseInvoice", "Payment",
         &kAnalyticsCreatePurchaseInvoice},
        {ModuleMenu::order, &RoleUtil::isEligiblePurchaseOrderRead, "Purchase-PurchaseOrder", "Payment",
         &kAnalyticsCreatePurchaseOrder},
    };
    return table;
}

// The invoice item shows the order picture and the order item the invoice picture.
const QList<SectionCreationItem>& PurchasesContainerController::purchaseCreationItems()
{
    static const QList<SectionCreationItem> table = {
        {ModuleMenu::invoice, &RoleUtil::isEligiblePurchaseInvoiceCreate, "PurchaseCreate-Invoice", "Payment",
         "icon_purchase_order", TransactionTypePurchaseInvoice},
        {ModuleMenu::order, &RoleUtil::isEligiblePurchaseOrderCreate, "PurchaseCreate-Order", "Payment",
         "icon_purchase_invoice", TransactionTypePurchaseOrder},
    };
    return table;
}

bool PurchasesContainerController::overviewRule() const
{
    return RoleUtil::isEligiblePurchaseOverview();
}

ModuleMenu PurchasesContainerController::convertToMenu(qint64 type) const
{
    // Any type but the purchase invoice comes back as order.
    return type == TransactionTypePurchaseInvoice ? ModuleMenu::invoice : ModuleMenu::order;
}

qint64 PurchasesContainerController::getTransactionType(ModuleMenu kind) const
{
    return purchaseTransactionTypeForModuleMenu(kind);
}
