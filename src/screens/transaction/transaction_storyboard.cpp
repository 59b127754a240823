#include "screens/transaction/transaction_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/history/order/history_order_container_controller.h"
#include "screens/transaction/history/order/history_order_controller.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/history/other/history_other_item_controller.h"
#include "screens/transaction/history/transaction_history_controller.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "view_screens/expenses/expense_view_controller.h"
#include "view_screens/purchase/purchase_view_controller.h"
#include "view_screens/quotation/sale_quotation_list_by_status_view_controller.h"
#include "view_screens/quotation/sales_quotation_list_first_vc.h"

namespace TransactionStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The view-based expenses and purchases sections (no menu opens them).
    if (!factory.contains(kName, QStringLiteral("ExpenseViewController")))
        factory.registerScreen(kName, QStringLiteral("ExpenseViewController"), [] { return new ExpenseViewController; });
    if (!factory.contains(kName, QStringLiteral("PurchaseViewController")))
        factory.registerScreen(kName, QStringLiteral("PurchaseViewController"),
                               [] { return new PurchaseViewController; });
    // The history screens, containers and pages.
    if (!factory.contains(kName, QStringLiteral("HistoryOrderContainerController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOrderContainerController"),
                               [] { return new HistoryOrderContainerController; });
    if (!factory.contains(kName, QStringLiteral("HistoryOrderController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOrderController"), [] { return new HistoryOrderController; });
    if (!factory.contains(kName, QStringLiteral("HistoryOtherController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOtherController"),
                               [] { return new HistoryOtherController; });
    if (!factory.contains(kName, QStringLiteral("HistoryOtherItemController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOtherItemController"),
                               [] { return new HistoryOtherItemController; });
    // The view-based quotation lists.
    if (!factory.contains(kName, QStringLiteral("SaleQuotationListByStatusViewController")))
        factory.registerScreen(kName, QStringLiteral("SaleQuotationListByStatusViewController"),
                               [] { return new SaleQuotationListByStatusViewController; });
    if (!factory.contains(kName, QStringLiteral("SalesQuotationListFirstVC")))
        factory.registerScreen(kName, QStringLiteral("SalesQuotationListFirstVC"),
                               [] { return new SalesQuotationListFirstVC; });
    if (!factory.contains(kName, QStringLiteral("TransactionHistoryController")))
        factory.registerScreen(kName, QStringLiteral("TransactionHistoryController"),
                               [] { return new TransactionHistoryController; });
    if (!factory.contains(kName, QStringLiteral("TransactionDetailController")))
        factory.registerScreen(kName, QStringLiteral("TransactionDetailController"),
                               [] { return new TransactionDetailController; });
    if (!factory.contains(kName, QStringLiteral("TransactionListController")))
        factory.registerScreen(kName, QStringLiteral("TransactionListController"),
                               [] { return new TransactionListController; });
    if (!factory.contains(kName, QStringLiteral("TransactionOverviewController")))
        factory.registerScreen(kName, QStringLiteral("TransactionOverviewController"),
                               [] { return new TransactionOverviewController; });
    if (!factory.contains(kCreateTransaction, QStringLiteral("CreateTransactionController")))
        factory.registerScreen(kCreateTransaction, QStringLiteral("CreateTransactionController"),
                               [] { return new CreateTransactionController; });
    if (!factory.contains(kNewSendEmail, QStringLiteral("NewSendEmailController")))
        factory.registerScreen(kNewSendEmail, QStringLiteral("NewSendEmailController"),
                               [] { return new NewSendEmailController; });
    if (!factory.contains(kOpenDocumentWebController, kOpenDocumentWebController))
        factory.registerScreen(kOpenDocumentWebController, kOpenDocumentWebController,
                               [] { return new OpenDocumentWebController; });
}

}  // namespace TransactionStoryboard
