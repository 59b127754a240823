/*
 * Holds the table of screens that routes can open, as pairs of storyboard and identifier, and the
 * maker for routes whose screen may not exist. The two lists are built on their first use and then
 * stay unchanged for the rest of the run, so references to them remain valid. The table only names
 * screens: makeNotBuilt does not look into it but asks the screen factory, which alone decides
 * whether a screen can be made. Adding a pair here therefore does not make its route work; the
 * screen must also be registered with the factory under the same two strings.
 */
#include "screens/shell/route_targets.h"

#include "platform/log.h"
#include "platform/ui/screen_factory.h"
#include "screens/cashbank/cashbank_storyboard.h"
#include "screens/company/company_storyboard.h"
#include "screens/csat/csat_storyboard.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/login/sign_in_routes.h"
#include "screens/expenses/expenses_storyboard.h"
#include "view_screens/detail/detail_transaction_storyboard.h"
#include "view_screens/detail/payment/payment_detail_storyboard.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/product/product_storyboard.h"
#include "screens/purchase/purchase_storyboard.h"
#include "screens/reports/menu/report_menu_storyboard.h"
#include "screens/reports/sales_customer/sales_customer_storyboard.h"
#include "screens/reports/filter/report_filter_storyboard.h"
#include "screens/reports/cash_flow/cash_flow_storyboard.h"
#include "screens/reports/detail/report_detail_storyboard.h"
#include "screens/sales/sales_storyboard.h"
#include "screens/setting/setting_storyboard.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/transaction/fieldlist/fieldlist_storyboard.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/table/table_storyboard.h"
#include "screens/transaction/transaction_storyboard.h"
#include "view_screens/reports/report_views_storyboard.h"

namespace RouteTargets {

// The list is empty at present, so callers must cope with a list that has no first element. It is
// still a separate function because all() appends whatever it holds: a screen added here shows up
// in both lists without a second edit. It must not call all() in turn, since all() calls it while
// its own list is still being built.
const QList<ScreenIdentifier>& notBuiltYet()
{
    // A const static without an initializer uses QList's default constructor and so holds no
    // entries. Being static, it outlives the call, which is what allows a reference to be
    // returned.
    static const QList<ScreenIdentifier> screens;
    return screens;
}

// A screen is named by both halves of its pair, because many share a storyboard:
// kCashBankController and kCashBankListController both sit under CashBankStoryboard::kName and
// differ only in the identifier. Where a storyboard holds a screen of the same name, the pair
// repeats one constant, as with ShellStoryboard::kLoginSSOController. That is the form
// Router::instantiateFromInterfaceFile asks for, as it passes its one name as storyboard and
// identifier alike.
const QList<ScreenIdentifier>& all()
{
    // The lambda is called on the spot, by the `()` after its body, so the list can be put
    // together in two steps and still be const afterwards. C++ runs the initializer of a local
    // static once, on the first call, even when several threads arrive together; later calls only
    // return the finished list.
    static const QList<ScreenIdentifier> screens = [] {
        // The entries keep the order written here, under headings by area. QList does not drop
        // repeats, so a pair entered twice would be met twice by code that walks the list. Before
        // adding one, search for both of its constants: the screens of one area are not always
        // next to each other, as the contact screens show, which stand under more than one
        // heading.
        QList<ScreenIdentifier> list = {
            // The shell and the sign-in.
            {ShellStoryboard::kMain, ShellStoryboard::kStartUpController},
            {ShellStoryboard::kDashboard, ShellStoryboard::kDashboardController},
            {ShellStoryboard::kLoginSSOController, ShellStoryboard::kLoginSSOController},
            {SignInRoutes::kStoryboard, SignInRoutes::kSignInController},
            // The sections.
            {SalesStoryboard::kName, SalesStoryboard::kSalesController},
            {PurchaseStoryboard::kName, PurchaseStoryboard::kPurchaseController},
            {ExpensesStoryboard::kName, ExpensesStoryboard::kExpensesController},
            {ExpensesStoryboard::kTransactionExpensesDetailVC, ExpensesStoryboard::kTransactionExpensesDetailVC},
            {ExpensesStoryboard::kCreateExpensesVC, ExpensesStoryboard::kCreateExpensesVC},
            {ExpensesStoryboard::kWithholdingViewController, ExpensesStoryboard::kWithholdingViewController},
            {PaymentDetailStoryboard::kPaymentTransactionDetailViewController,
             PaymentDetailStoryboard::kPaymentTransactionDetailViewController},
            {DetailTransactionStoryboard::kDetailTransactionViewController,
             DetailTransactionStoryboard::kDetailTransactionViewController},
            {CashBankStoryboard::kName, CashBankStoryboard::kCashBankController},
            {CashBankStoryboard::kName, CashBankStoryboard::kCashBankOverviewController},
            {CashBankStoryboard::kName, CashBankStoryboard::kCashBankListController},
            {CashBankStoryboard::kName, CashBankStoryboard::kCashBankTransactionListController},
            {CashBankStoryboard::kCreateBankTransferViewController, CashBankStoryboard::kCreateBankTransferViewController},
            {CashBankStoryboard::kCreateBankDepositViewController, CashBankStoryboard::kCreateBankDepositViewController},
            {CashBankStoryboard::kCreateBankWithdrawalViewController,
             CashBankStoryboard::kCreateBankWithdrawalViewController},
            // The documents.
            {TransactionStoryboard::kName, TransactionStoryboard::kTransactionDetailController},
            {TransactionStoryboard::kCreateTransaction, TransactionStoryboard::kCreateTransactionController},
            {TransactionStoryboard::kName, TransactionStoryboard::kHistoryOrderController},
            {TransactionStoryboard::kName, TransactionStoryboard::kHistoryOtherController},
            {TransactionStoryboard::kNewSendEmail, TransactionStoryboard::kNewSendEmailController},
            {TransactionStoryboard::kOpenDocumentWebController, TransactionStoryboard::kOpenDocumentWebController},
            {LinesStoryboard::kProduct, LinesStoryboard::kSelectProductListController},
            {LinesStoryboard::kSelectEditProductViewController, LinesStoryboard::kSelectEditProductViewController},
            {LinesStoryboard::kEditExpensesItemViewController, LinesStoryboard::kEditExpensesItemViewController},
            {LinesStoryboard::kSelectProductionListViewController, LinesStoryboard::kSelectProductionListViewController},
            // The field-list entry forms.
            {FieldListStoryboard::kCreateExpenseViewController, FieldListStoryboard::kCreateExpenseViewController},
            {FieldListStoryboard::kCreatePaymentViewController, FieldListStoryboard::kCreatePaymentViewController},
            {FieldListStoryboard::kCreatePurchaseViewController, FieldListStoryboard::kCreatePurchaseViewController},
            // Settings.
            {SettingStoryboard::kName, SettingStoryboard::kSecurityController},
            {SettingStoryboard::kFeedbackViewController, SettingStoryboard::kFeedbackViewController},
            {SettingStoryboard::kName, SettingStoryboard::kSettingController},
            {SettingStoryboard::kName, SettingStoryboard::kPushNotificationController},
            {SettingStoryboard::kName, SettingStoryboard::kAppInfoController},
            {SettingStoryboard::kOpenWebController, SettingStoryboard::kOpenWebController},
            // The company screens.
            {CompanyStoryboard::kName, CompanyStoryboard::kListOfCompanyController},
            {CompanyStoryboard::kName, CompanyStoryboard::kCompanyController},
            {CompanyStoryboard::kName, CompanyStoryboard::kCompanyNameController},
            {CompanyStoryboard::kName, CompanyStoryboard::kCompanyTransactionController},
            // The inbox.
            {InboxStoryboard::kName, InboxStoryboard::kInboxController},
            {InboxStoryboard::kName, InboxStoryboard::kRequireApprovalController},
            {InboxStoryboard::kApprovalLogController, InboxStoryboard::kApprovalLogController},
            // The pickers.
            {PickersStoryboard::kName, PickersStoryboard::kTableSelectViewController},
            {PickersStoryboard::kName, PickersStoryboard::kSelectedItemPopupController},
            {PickersStoryboard::kName, PickersStoryboard::kNewSelectTermController},
            {PickersStoryboard::kName, PickersStoryboard::kSelectedItemPopupViewController},
            {PickersStoryboard::kName, PickersStoryboard::kSelectTaxViewController},
            {PickersStoryboard::kName, PickersStoryboard::kSelectTermViewController},
            {PickersStoryboard::kName, PickersStoryboard::kCustomerListViewController},
            {PickersStoryboard::kName, PickersStoryboard::kSelectCustomerViewController},
            {ProductStoryboard::kNewProduct, ProductStoryboard::kProductController},
            {ProductStoryboard::kNewProduct, ProductStoryboard::kProductListController},
            {ProductStoryboard::kProductCreate, ProductStoryboard::kTokenSelectViewController},
            {ProductStoryboard::kProductCreate, ProductStoryboard::kProductCreateController},
            {ProductStoryboard::kNewProduct, ProductStoryboard::kWarehouseListController},
            {ProductStoryboard::kNewProduct, ProductStoryboard::kWarehouseDetailController},
            {ProductStoryboard::kNewProduct, ProductStoryboard::kProductDetailController},
            {OtherInfoStoryboard::kTransaction, OtherInfoStoryboard::kSelectPaymentController},
            // The contact sheet of the entry form and the view-based contact form.
            {ContactStoryboard::kContact, ContactStoryboard::kSelectEditPersonController},
            {ContactStoryboard::kContactCreateViewController, ContactStoryboard::kContactCreateViewController},
            // The satisfaction surveys.
            {CSATStoryboard::kCSATSpecialViewController, CSATStoryboard::kCSATSpecialViewController},
            {CSATStoryboard::kCSATFeedbackViewController, CSATStoryboard::kCSATFeedbackViewController},
            {ContactStoryboard::kContact, ContactStoryboard::kSelectPersonListController},
            {ReportMenuStoryboard::kReports, ReportMenuStoryboard::kReportsController},
            // The contacts.
            {ContactStoryboard::kContact, ContactStoryboard::kContactController},
            {ContactStoryboard::kContact, ContactStoryboard::kContactListController},
            {ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailController},
            {ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailInfoViewController},
            {ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailTransactionViewController},
            // Sales by customer.
            {SalesCustomerStoryboard::kReports, SalesCustomerStoryboard::kSalesByCustomerController},
            {SalesCustomerStoryboard::kSalesByCustomerDetail, SalesCustomerStoryboard::kSalesByCustomerDetailController},
            // The report filters.
            {ReportFilterStoryboard::kReports, ReportFilterStoryboard::kReportFilterController},
            {ReportFilterStoryboard::kReportFilterTagViewController, ReportFilterStoryboard::kReportFilterTagViewController},
            {ReportFilterStoryboard::kReportCashFlowFilter, ReportFilterStoryboard::kReportCashFlowFilterController},
            {ReportFilterStoryboard::kReports, ReportFilterStoryboard::kReportCustomerFilterController},
            // The cash flow and the report drill-downs.
            {CashFlowStoryboard::kReportDataDetailViewController, CashFlowStoryboard::kReportDataDetailViewController},
            {CashFlowStoryboard::kReportAccountDetailViewController,
             CashFlowStoryboard::kReportAccountDetailViewController},
            // The balance sheet and profit and loss.
            {ReportDetailStoryboard::kName, ReportDetailStoryboard::kReportDetailController},
            // The view-based report screens.
            {ReportViewsStoryboard::kReportDetailViewController, ReportViewsStoryboard::kReportDetailViewController},
            {ReportViewsStoryboard::kReportCashFlowDetailViewController,
             ReportViewsStoryboard::kReportCashFlowDetailViewController},
            {ReportViewsStoryboard::kSalesByCustomerViewController,
             ReportViewsStoryboard::kSalesByCustomerViewController},
            {ReportViewsStoryboard::kSalesByCustomerDetailViewController,
             ReportViewsStoryboard::kSalesByCustomerDetailViewController},
            {ReportViewsStoryboard::kReportCustomerFilterViewController,
             ReportViewsStoryboard::kReportCustomerFilterViewController},
            // The guided tours.
            {TourStoryboard::kTour, TourStoryboard::kTourApprovalController},
            {TourStoryboard::kCustomerReportTour, TourStoryboard::kTourCustomerReport1Controller},
            {TourStoryboard::kCustomerReportTour, TourStoryboard::kTourCustomerReport2Controller},
            {TourStoryboard::kTourCustomerReportStep1VC, TourStoryboard::kTourCustomerReportStep1VC},
            {TourStoryboard::kTourApprovalStep2ViewController, TourStoryboard::kTourApprovalStep2ViewController},
            {TourStoryboard::kTourQuote, TourStoryboard::kTourQuotation1Controller},
            {TourStoryboard::kTourQuote, TourStoryboard::kTourQuotation2Controller},
            {TourStoryboard::kTourQuote, TourStoryboard::kTourQuotation3Controller},
            {TourStoryboard::kTourFeature, TourStoryboard::kTourFeatureController},
            // The field sub-editors and pickers the routes open.
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTMemoViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTTagListViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTContactDetailViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTAccountDetailViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTWithholdingViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseListViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseDetailViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTProductListViewController},
            {CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTProductDetailViewController},
            {TourStoryboard::kSaleExpensesTour, TourStoryboard::kTourExpenseStep1Controller},
            {TourStoryboard::kSaleExpensesTour, TourStoryboard::kTourExpenseStep2Controller},
            {TourStoryboard::kTourExpenseStep1ViewController, TourStoryboard::kTourExpenseStep1ViewController},
            {TourStoryboard::kTourExpenseStep2ViewController, TourStoryboard::kTourExpenseStep2ViewController},
            // The table forms' sub-forms.
            {TableStoryboard::kTableForms, TableStoryboard::kOtherInfoViewController},
            {TableStoryboard::kTableForms, TableStoryboard::kOtherInfoPaymentViewController},
            // The sales and purchase table forms and the discount and deposit sheets of the table forms.
            {TableStoryboard::kTableForms, TableStoryboard::kCreateSaleQuoteViewController},
            {TableStoryboard::kTableForms, TableStoryboard::kCreateNewPurchaseViewController},
            {TableStoryboard::kTableForms, TableStoryboard::kDiscountViewController},
            {TableStoryboard::kTableForms, TableStoryboard::kDepositViewController},
            {TableStoryboard::kCreateSalesReceiveViewController, TableStoryboard::kCreateSalesReceiveViewController},
        };
        // Adds the screens not built yet at the end, after the ones written out above. With that
        // list empty nothing is added, and the result is exactly the entries above. A screen that
        // gets built has to move from there to the list above, not be copied, or it would appear
        // twice here.
        list += notBuiltYet();
        return list;
    }();
    // A reference to the one shared list, so callers do not pay for a copy and cannot change it.
    return screens;
}

// Both RouterSupport::make and Router::instantiate(const ScreenIdentifier&) end here. The request
// is logged first, then the factory is asked, and the result is either a screen or null. Callers
// have to allow for null; RouterSupport::push and RouterSupport::wrapped do, so a result can be
// passed straight to them. Whether `screen` is in notBuiltYet() is not checked: a pair that the
// factory knows is made like any other, without inputs being set on it here.
platform::ui::ViewController* makeNotBuilt(const ScreenIdentifier& screen)
{
    // Logged before the factory is asked, so a route that opens nothing still leaves a trace. The
    // line is written for a screen that does get made as well, so its presence alone does not show
    // that the route failed. `noquote` prints the two strings without quotation marks: storyboard
    // "A" and identifier "B" give: Not built yet: A B.
    qCInfo(platform::lcApp).noquote() << "Not built yet:" << screen.storyboard << screen.identifier;
    auto& factory = platform::ui::ScreenFactory::shared();
    // Asking `contains` first turns an unknown pair into a plain null, and `instantiate` is
    // reached only for pairs the factory has. Router::instantiate with two strings makes the same
    // check, without the log line.
    if (!factory.contains(screen.storyboard, screen.identifier))
        return nullptr;
    return factory.instantiate(screen.storyboard, screen.identifier);
}

}  // namespace RouteTargets
