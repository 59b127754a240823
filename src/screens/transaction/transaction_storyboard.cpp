/*
 * Fills the shared screen factory with a builder for each screen of the document area, keyed by
 * storyboard name and screen identifier. Nothing is built while load() runs; a screen comes into
 * being when the factory calls its builder, as the makers in TransactionRoutes cause it to. The
 * pair used here must match the pair asked for there, so load() has to run before the first screen
 * is opened.
 */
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
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "view_screens/expenses/expense_view_controller.h"
#include "view_screens/purchase/purchase_view_controller.h"
#include "view_screens/quotation/sale_quotation_list_by_status_view_controller.h"
#include "view_screens/quotation/sales_quotation_list_first_vc.h"

namespace TransactionStoryboard {

void load()
{
    // Taken by reference so that the registrations land in the shared factory and not in a copy.
    // The builders capture nothing and return a fresh object on each call, so two openings of one
    // screen do not share state.
    auto& factory = platform::ui::ScreenFactory::shared();
    // The view-based expenses and purchases sections (no menu opens them).
    factory.registerScreen(kName, kExpenseViewController, [] { return new ExpenseViewController; });
    factory.registerScreen(kName, kPurchaseViewController,
                               [] { return new PurchaseViewController; });
    // The history screens, containers and pages.
    factory.registerScreen(kName, kHistoryOrderContainerController,
                               [] { return new HistoryOrderContainerController; });
    // makeHistory asks for this one for sales and purchase orders, and for the next one for
    // invoices and expenses.
    factory.registerScreen(kName, kHistoryOrderController, [] { return new HistoryOrderController; });
    factory.registerScreen(kName, kHistoryOtherController,
                               [] { return new HistoryOtherController; });
    factory.registerScreen(kName, kHistoryOtherItemController,
                               [] { return new HistoryOtherItemController; });
    // The view-based quotation lists.
    factory.registerScreen(kName, kSaleQuotationListByStatusViewController,
                               [] { return new SaleQuotationListByStatusViewController; });
    factory.registerScreen(kName, kSalesQuotationListFirstVC,
                               [] { return new SalesQuotationListFirstVC; });
    factory.registerScreen(kName, kTransactionHistoryController,
                               [] { return new TransactionHistoryController; });
    // The class built here has to be the one makeDetail names in
    // make<TransactionDetailController>, since a maker gets null when the factory has no screen of
    // its class.
    factory.registerScreen(kName, kTransactionDetailController,
                               [] { return new TransactionDetailController; });
    factory.registerScreen(kName, kTransactionListController,
                               [] { return new TransactionListController; });
    factory.registerScreen(kName, kTransactionOverviewController,
                               [] { return new TransactionOverviewController; });
    // From here on the first argument is no longer kName: these screens live in storyboards of
    // their own, and looking them up under "Transaction" would not use the pair registered here.
    factory.registerScreen(kCreateTransaction, kCreateTransactionController,
                               [] { return new CreateTransactionController; });
    factory.registerScreen(kNewSendEmail, kNewSendEmailController,
                               [] { return new NewSendEmailController; });
    // One constant serves as both storyboard and identifier, here and for the sheet below; the
    // makers repeat it in both places.
    factory.registerScreen(kOpenDocumentWebController, kOpenDocumentWebController,
                               [] { return new OpenDocumentWebController; });
    factory.registerScreen(kOtherFieldViewController, kOtherFieldViewController,
                           [] { return new OtherFieldViewController; });
}

}  // namespace TransactionStoryboard
