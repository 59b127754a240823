#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QtPlugin>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

struct ScreenIdentifier;
class Account;
class Contact;
class LKNavigationViewController;
class TRXCreateNormal;
class TRXDeposit;
class TRXPurchase;
class TRXPayment;
class TRXTransfer;
class TRXInvoiceSales;
class TRXExpense;
class TransMoreAmount;
class TRXPurchase;
class WithholdingViewControllerDelegate;
class TransactionTag;
class TRXWithdrawal;
class TransInvoice;
class TransItem;
class Term;
class TransTax;
class Product;
class ProductViewModel;
class Report;
class Warehouse;
class TableSelectViewController;
class OtherInforClass;
class DepositViewControllerDelegate;
class DiscountViewControllerDelegate;
class OtherInfoPaymentViewController;
class OtherInfoPaymentViewControllerDelegate;
class OtherInfoViewController;
class OtherInfoViewControllerDelegate;
class Transaction;
class TokenSelectViewController;
class SelectPaymentControllerDelegate;
class OtherFieldViewControllerDelegate;
class SelectTermViewControllerDelegate;
class SelectTaxViewControllerDelegate;
class SelectedItemPopupViewControllerDelegate;
class CustomerListViewControllerDelegate;
class SelectCustomerViewControllerDelegate;
struct CTProductLineSettings;
struct SelectResourceOptions;
struct TableSelectViewControllerDelegate;

namespace platform::ui {
class NavigationController;
class ViewController;
class Window;
}  // namespace platform::ui

// How each button of the router's confirmation alert looks: the plain look, the cancel look
// (drawn heavier, on the left) or the destructive look (in red); the plain look unless the
// confirmation asks for another.
enum class ConfirmationButtonStyle { Default, Cancel, Destructive };
struct ConfirmationButtonStyles {
    ConfirmationButtonStyle positive = ConfirmationButtonStyle::Default;
    ConfirmationButtonStyle negative = ConfirmationButtonStyle::Default;
};

// The screen router: every screen opens every other through these operations, never by making
// it itself. Each route calls a typed maker that the target's area exports (`<area>_routes.h`:
// TransactionRoutes, LinesRoutes, InboxRoutes, SettingRoutes, ShellRoutes, PickersRoutes,
// ReportRoutes), which makes the screen through platform::ui::ScreenFactory under the identifier constants of
// the area's storyboard header and gives it its inputs through its typed setters. Every
// storyboard is registered once at start (AppStoryboards::registerAll). A route to a screen no
// area has built yet (NotBuiltScreens in route_targets.h) makes it through
// RouteTargets::makeNotBuilt without inputs: nothing is registered there, so it opens nothing.
// A section's refresh after a section switch is its `SideMenuSection::reloadDataFromLeftMenu()`.
// Where a route sets a delegate, it is the caller when the caller adopts the screen's delegate
// interface (declared with Q_DECLARE_INTERFACE and listed in the caller's Q_INTERFACES), else
// null.
//
// The routes live in one file per area group: router.cpp (making, roots, the alert),
// router_sections.cpp, router_reports.cpp, router_documents.cpp, router_pickers.cpp,
// router_settings.cpp, router_inbox.cpp and router_table_forms.cpp.
//
// Push routes push onto the caller's navigation stack, animated, and do nothing when the caller
// has none. Deferred presentations are queued on platform::MainQueue and run on its next turn.
class Router {
public:
    using ViewController = platform::ui::ViewController;
    using NavigationController = platform::ui::NavigationController;

    Router() = delete;

    // --- Making and presenting ---

    // The screen of `storyboard` under `identifier`, or null when none is registered there.
    static ViewController* instantiate(const QString& storyboard, const QString& identifier);
    // A screen made from the interface file of its own class name.
    static ViewController* instantiateFromInterfaceFile(const QString& className);
    // The screen registered under `screen` (one of the NotBuiltScreens), or null.
    static ViewController* instantiate(const ScreenIdentifier& screen);
    // The caller when it adopts the delegate interface `Interface`, else null.
    template <class Interface>
    static QObject* adoptingDelegate(QObject* caller)
    {
        return caller && caller->qt_metacast(qobject_interface_iid<Interface*>()) ? caller : nullptr;
    }

    // Makes the signed-in shell's container around its root navigation stack: the side-menu
    // container unless another maker is installed; an empty maker puts the side-menu container back.
    using ContainerMaker = std::function<ViewController*(ViewController* rootViewController)>;
    static void setContainerMaker(ContainerMaker maker);

    // --- Children, roots and the confirmation alert ---

    // Makes `child` a child screen of `parent`, its view on top of the parent's, with `frame`
    // (in the parent's coordinates) when one is given.
    static void add(ViewController* parent, ViewController* child, std::optional<QRect> frame = std::nullopt);
    // Takes the screen's view out of its parent; a screen without a parent stays as it is.
    static void remove(ViewController* child);
    // The dashboard in a navigation stack inside the shell's container, fading in over the caller.
    static void gotoContainerDashboard(ViewController* caller);
    // The e-mail sign-in screen ("Main", "SignInController"), presented over the caller.
    static void gotoSignIn(ViewController* caller);
    // The single-sign-on page over the caller, full screen, at once.
    static void gotoLoginSSO(ViewController* caller);
    // The single-sign-on page as the root of `window`, or of the first window when none is given.
    static void gotoLoginSSOFromWalkthroght(platform::ui::Window* window = nullptr);
    // Presents `target`, already set up, over the caller on the main queue's next turn (over full
    // screen unless told otherwise); a target whose caller has gone by then is dropped.
    static void presentDeferred(ViewController* caller, ViewController* target, bool overFullScreen = true);
    using AlertButtonStyle = ConfirmationButtonStyle;
    using AlertButtonStyles = ConfirmationButtonStyles;
    // A delete whose "Yes" is destructive and whose "No" is the cancel button.
    static AlertButtonStyles destructiveConfirmation()
    {
        return {AlertButtonStyle::Destructive, AlertButtonStyle::Cancel};
    }

    // A two-button alert, deferred, the negative button first and the positive one second as the
    // preferred (emphasised) action; the completion gets true for the positive button. Null
    // button titles take the texts of "Common-Yes" and "Common-No". The positive button may be
    // given an accessible name.
    static void showAlert(ViewController* caller, const QString& title, const QString& message,
                          const QString& positiveTitle, const QString& negativeTitle,
                          std::function<void(bool)> completion, AlertButtonStyles styles = {},
                          const QString& positiveAccessibleName = QString());

    // --- Section switches: bring the section's screen to the top of the given stack ---

    static void gotoDashboardVC(NavigationController* navController);
    static void gotoSalesVC(NavigationController* navController);
    static void gotoPurchaseVC(NavigationController* navController);
    static void gotoExpensesVC(NavigationController* navController, bool canShowOverview);
    static void gotoCashBankVC(NavigationController* navController);
    static void gotoContactVC(NavigationController* navController);
    static void gotoProductVC(NavigationController* navController);
    static void gotoReportVC(bool isOpenTour, NavigationController* navController);
    // Always a new settings screen, pushed animated.
    static void gotoSetting(NavigationController* navigation);

    // --- Reports: what the report menus open, pushed (ReportRoutes) ---

    // The cash-flow screen ("ReportCashFlowDetailController"); it builds its own report.
    static void gotoCashFlowDetail(ViewController* caller);
    // The sales by customer of the type-3 `report` ("SalesByCustomerController"); `isOpenTour`
    // runs the customer-report tour's second step.
    static void gotoSalesByCustomer(ViewController* caller, const std::shared_ptr<Report>& report, bool isOpenTour);
    // The balance sheet or profit and loss of `report` ("ReportDetailController"), sharing the
    // record and its filter with the caller.
    static void gotoReportDetailController(ViewController* caller, const std::shared_ptr<Report>& report);
    // The view-based twins of the three ("ReportCashFlowDetailViewController",
    // "SalesByCustomerViewController", "ReportDetailViewController").
    static void gotoCashFlowDetailView(ViewController* caller);
    static void gotoSalesByCustomerView(ViewController* caller, const std::shared_ptr<Report>& report, bool isOpenTour);
    static void gotoReportDetail(ViewController* caller, const std::shared_ptr<Report>& report);

    // --- Documents ---

    static void gotoTransactionDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                      bool isReloadPageParent = false);
    static void gotoTransactionDetailFromDraft(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                               bool isReloadPageParent = false, bool isFromDraft = false);
    static void gotoCreateTransaction(ViewController* caller, bool isFromTour, qint64 type);
    // The detail of a sales quote, order or invoice or a purchase order or invoice
    // ("DetailTransactionViewController", its own interface file), pushed; a caller that adopts
    // DetailTransactionViewControllerDelegate hears of its delete and, when the user leaves after
    // a change, is asked to reload.
    static void gotoDetailTransactionView(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    static void gotoCreateTransactionUI(ViewController* caller, bool isFromTour,
                                        const std::shared_ptr<TRXCreateNormal>& transaction);
    static void gotoEdit(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    static void gotoHistory(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    static void gotoSendEmail(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    static void gotoCashBankDetailVC(ViewController* caller, const std::shared_ptr<Account>& account,
                                     bool canShowMainBalance);
    // The bank withdrawal form ("CreateBankWithdrawalViewController", its own interface file) on
    // the draft, pushed; the caller is told of a created withdrawal when it adopts
    // CreateBankWithdrawalViewControllerDelegate.
    static void gotoCreateBankWithdrawal(ViewController* caller, const std::shared_ptr<TRXWithdrawal>& draft);
    // The bank deposit form on the draft, pushed; the caller is told of a created deposit when it
    // adopts CreateBankDepositViewControllerDelegate.
    static void gotoCreateBankDeposit(ViewController* caller, const std::shared_ptr<TRXDeposit>& draft);
    // The table expense form ("CreateExpensesVC", its own interface file) on the draft (one with a
    // number edits its stored expense), pushed; the caller hears of saves when it adopts
    // CreateSaleQuoteViewControllerDelegate.
    static void gotoCreateExpenses(ViewController* caller, const std::shared_ptr<TRXExpense>& draft);
    // The table forms' withholding sheet ("WithholdingViewController", its own interface file) on
    // `withholding`, without its remove button when `isHiddenRecycle`, over the caller, animated;
    // `delegate` hears of Add.
    static void gotoWithholdingSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& withholding,
                                     bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate);
    // The bank transfer form on the draft (a new one, or one of a stored transfer), pushed; the
    // caller is told of a created transfer when it adopts CreateBankTransferViewControllerDelegate.
    static void gotoCreateBankTransfer(ViewController* caller, const std::shared_ptr<TRXTransfer>& draft);
    // The purchase field-list form ("CreatePurchaseViewController", its own interface file) on the
    // draft (a number: edit; none: create or convert), pushed; the caller is told of a created
    // document when it adopts CreatePurchaseViewControllerDelegate.
    static void gotoCreatePurchase(ViewController* caller, const std::shared_ptr<TRXPurchase>& draft);
    // The field-list expense form ("CreateExpenseViewController", its own interface file) on the
    // draft, pushed; the caller is told of a created expense when it adopts
    // CreateExpenseViewControllerDelegate.
    static void gotoCreateExpenseForm(ViewController* caller, const std::shared_ptr<TRXExpense>& draft);
    // The field-list payment form ("CreatePaymentViewController", its own interface file) on the
    // draft, pushed; the caller is told of a created payment when it adopts
    // CreatePaymentViewControllerDelegate.
    static void gotoCreatePaymentForm(ViewController* caller, const std::shared_ptr<TRXPayment>& draft);
    // The detail of the product `productID` (a record holding only its identifier), pushed; the
    // caller hears of an edit or a delete when it adopts ProductDetailControllerDelegate.
    static void gotoProductDetail(ViewController* caller, qint64 productID);
    // The same for a product record the caller holds, which the detail refills.
    static void gotoProductDetail(ViewController* caller, const std::shared_ptr<Product>& product);

    // --- Pop-ups over the entry form and the detail screen (deferred, over full screen) ---

    static void gotoSelectPersonEditPopup(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                          const std::shared_ptr<Contact>& contact, qint64 contactType,
                                          bool isDisableName);
    static void gotoCreateContact(ViewController* caller, qint64 contactType);
    static void gotoSelectProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft);
    // The product create screen for a new product the user sells (switch on and locked), in a
    // stack of its own over the caller; `created` gets the saved product once the stack has gone
    // (nothing when the user leaves it).
    static void gotoCreateProduct(ViewController* caller, std::function<void(const std::shared_ptr<Product>&)> created);
    // The product create screen, pushed: a new product for a null `product`, else an edit of a copy
    // of it; the caller hears of the created or updated product when it adopts
    // ProductCreateViewControllerDelegate.
    static void gotoProductCreateView(ViewController* caller, const std::shared_ptr<Product>& product);
    // The view-based detail of `warehouse`, pushed; the screen refills that same record. A test
    // hands in the screen's view model (null: the real one).
    static void gotoWarehouseDetailView(ViewController* caller, const std::shared_ptr<Warehouse>& warehouse,
                                        std::unique_ptr<ProductViewModel> viewModel = nullptr);
    // The view-based product detail of `product` (the caller's record, which the detail refills;
    // a record of only its identifier will do), pushed; the caller hears of an edit or a delete
    // when it adopts ProductDetailViewControllerDelegate.
    static void gotoProductDetailView(ViewController* caller, const std::shared_ptr<Product>& product);
    // The stock per warehouse of `product` (the caller's record, whose stock rows it refills), pushed.
    static void gotoProductStockInfoView(ViewController* caller, const std::shared_ptr<Product>& product);
    // The components of the bundle `product`, as its detail holds them, pushed.
    static void gotoProductBundleInfoView(ViewController* caller, const std::shared_ptr<Product>& product);
    // The pop-up of one price of `product` (ProductPriceViewController::kBuyingPrice or
    // kSellingPrice) over the caller, fading in.
    static void gotoProductPriceView(ViewController* caller, const std::shared_ptr<Product>& product,
                                     qint64 productPrice);
    // The product form for a new product named `name` (empty: no name yet) that the user sells
    // (`sells`) or buys, pushed on the caller's stack; `delegate` hears of the created product when
    // it adopts ProductCreateControllerDelegate.
    static void gotoNewProductForm(ViewController* caller, const QString& name, bool sells, QObject* delegate);

    // --- The product line of an entry form: its picker and its editor (pushed) ---

    // The product picker of warehouse `warehouseID` (none: every warehouse) for a form of `type`
    // (TransactionCreateType); the caller hears of the pick when it adopts
    // CTProductListViewControllerDelegate.
    static void gotoProductLinePicker(ViewController* caller, std::optional<qint64> warehouseID, qint64 type);
    // The product line editor on a copy of `line`, set up by `settings`; it answers `form` (the
    // entry form that edits the line) and goes back to it.
    static void gotoProductLineEditor(ViewController* caller, const std::shared_ptr<TransItem>& line,
                                      const CTProductLineSettings& settings, QObject* form);
    static void gotoSelectEditProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                      const QList<std::shared_ptr<TransItem>>& products);
    // The same two for the table forms, which give the document's kind (`variantType`), side
    // (`createType`: 0 sales, 1 purchase) and warehouse themselves; the caller hears of the pick
    // when it adopts SelectProductListControllerDelegate, of the edited lines when it adopts
    // SelectEditProductViewControllerDelegate. Both are presented on the next turn.
    static void gotoSelectProductLine(ViewController* caller, qint64 variantType,
                                      const std::shared_ptr<Warehouse>& warehouse, qint64 createType);
    static void gotoEditProductLines(ViewController* caller, qint64 variantType, qint64 createType,
                                     const std::shared_ptr<Warehouse>& warehouse,
                                     const QList<std::shared_ptr<TransItem>>& products, bool isHiddenSelectProduct);
    // The line picker of the table entry forms over the caller, on the next turn: products of
    // `createType`'s side for a document of `variantType`, from `warehouse`. The caller hears of the
    // line when it adopts SelectProductionListViewControllerDelegate.
    static void gotoProductionListPicker(ViewController* caller, qint64 variantType,
                                         const std::shared_ptr<Warehouse>& warehouse, qint64 createType);
    // The purchase order and invoice table form on `draft` (one with a number edits its stored
    // document), pushed; the caller hears of saves when it adopts CreateSaleQuoteViewControllerDelegate.
    static void gotoCreateNewPurchase(ViewController* caller, const std::shared_ptr<TRXPurchase>& draft);
    // The receive-payment table form ("CreateSalesReceiveViewController", its own interface file) on
    // `draft` (a payment of a sales or purchase document; one with a number edits the stored
    // payment), pushed; the caller hears of the stored payment when it adopts
    // CreatePaymentViewControllerDelegate.
    static void gotoCreateSalesReceive(ViewController* caller, const std::shared_ptr<TRXPayment>& draft);

    // --- Field sub-editors of the view-based entry forms ("CTDetail", pushed; not built yet):
    // each answers its form by its kNotificationSubmitCT... notification ---

    // The contact editor of a document's contact (create type 3 withdrawal, 4 deposit), answering
    // the caller; its change button lists contacts of `contactSelectType`.
    static void gotoContactDetailEditor(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                        qint64 createType, qint64 contactSelectType);
    // The account-line editor on a copy of `line`.
    static void gotoAccountDetailEditor(ViewController* caller, const std::shared_ptr<TransItem>& line);
    // The multi-line editor of a billing address ("CTMultilineMessageViewController") on `address`,
    // answering the caller by kNotificationSubmitCTBillingAddress.
    static void gotoBillingAddressEditor(ViewController* caller, const QString& address);
    // The memo editor ("CTMemoViewController") on `memo`, answering the caller.
    static void gotoMemoEditor(ViewController* caller, const QString& memo);
    // The tags editor ("CTTagListViewController") on a copy of `tags`, answering the caller.
    static void gotoTagListEditor(ViewController* caller, const QList<std::shared_ptr<TransactionTag>>& tags);
    // The account picker sheet ("SelectPaymentController") of a pay-from (`isPayFrom`) or deposit-to
    // field over the caller: accounts of `selectType` (1 cash and bank), `selectedID` shown as
    // chosen; `delegate` gets the pick once the sheet is gone.
    static void gotoAccountPickerSheet(ViewController* caller, qint64 selectType, qint64 selectedID, bool isPayFrom,
                                       SelectPaymentControllerDelegate* delegate);

    // The satisfaction prompt of a feature (CSATType) with the caller as its delegate; false when
    // no prompt could be made (the caller then goes on without one).
    static bool gotoCSAT(ViewController* caller, qint64 type);
    // The general satisfaction survey, over the caller.
    static void gotoCSATFeedback(ViewController* caller);
    // The feedback form, pushed onto `navigation` without animation.
    static void gotoFeedback(NavigationController* navigation);

    // --- Settings, company and web viewers ---

    static void gotoPushNotification(ViewController* caller);
    static void gotoSecurity(ViewController* caller);
    static void gotoAppInfo(ViewController* caller);
    static void gotoListOfCompany(ViewController* caller);
    static void gotoCompanyEdit(ViewController* caller);
    static void gotoCompanyName(ViewController* caller, const QString& name);
    static void gotoCompanyTransaction(ViewController* caller);
    static void gotoWebView(ViewController* caller, const QString& urlString, const QString& title = QString());
    static void gotoDocumentWebView(ViewController* caller, const QString& urlLocalLink,
                                    const QString& title = QString());
    // An exported file (`file`, in the documents folder) by the kind asked for (ReportExportType:
    // 0 CSV, 1 spreadsheet, 2 PDF), whatever the file is named: a PDF or a CSV file in the document
    // viewer titled with the file's name, a spreadsheet handed to the desktop's program, with a
    // toast over the caller when none opens it.
    static void gotoExportedFile(ViewController* caller, const QUrl& file, qint64 reportExportType);

    // --- Inbox and the approval tour ---

    static void gotoInbox(ViewController* caller, bool isOpenTour);
    static void gotoSalesApproval(ViewController* caller);
    static void gotoTourApprovalScreen(ViewController* caller, qint64 step);
    static void gotoTourApprovalStep2(ViewController* caller, const QRect& headerTabFrame);
    // The approval log of the document ("ApprovalLogController", its own interface file), pushed.
    static void gotoApprovalLog(ViewController* caller, const std::shared_ptr<TransInvoice>& document);

    // --- Selection pickers (storyboard "Pickers") ---

    // The resource picker of `selectType` (0 to 18): pushed onto the caller's stack, or, with
    // `options.popup`, presented over the caller in a navigation stack of its own. `answers` hear
    // of the choice. Answers the picker, or null when the caller cannot show it.
    static TableSelectViewController* gotoSelectResource(ViewController* caller, qint64 selectType,
                                                         const SelectResourceOptions& options,
                                                         const TableSelectViewControllerDelegate& answers);
    // The token picker of `type` (TokenSelectType) holding `tokens`, pushed; the caller hears of
    // every change when it adopts TokenSelectViewControllerDelegate. Answers the picker, or null
    // when the caller cannot show it.
    static TokenSelectViewController* gotoTokenSelect(ViewController* caller, qint64 type,
                                                      const QList<std::shared_ptr<TransactionTag>>& tokens);
    // The pull-up selection sheet of `selectType` (1 cash and bank accounts, 12 payment methods,
    // 20 report periods, 21 document types) over the caller, on the next turn; `current` is the
    // current choice (a std::shared_ptr<Account>, a std::shared_ptr<PaymentMethod> or the shown
    // text). `completion` gets the chosen item and the kind once the sheet is gone.
    static void gotoSelectedItemPopup(ViewController* caller, qint64 selectType, const QVariant& current,
                                      const QString& titleScreen,
                                      std::function<void(const QVariant& item, qint64 type)> completion);
    // The pull-up term picker over the caller; `completion` gets the chosen term once it is gone.
    static void gotoSelectTerm(ViewController* caller, const std::shared_ptr<Term>& current,
                               std::function<void(const std::shared_ptr<Term>& term)> completion);

    // The pull-up sheet of the older forms (0 all accounts, 1 cash and bank accounts, 11 terms,
    // 12 payment methods, 20 report periods, 21 document types) over the caller, at once; the
    // choice goes to `delegate`.
    static void gotoSelectedItemPopupView(ViewController* caller, qint64 selectType, const QVariant& current,
                                          const QString& titleScreen, SelectedItemPopupViewControllerDelegate* delegate);
    // The tax picker of a line: `delegate` hears of the chosen tax, or that no tax was chosen.
    static void gotoSelectTax(ViewController* caller, const std::shared_ptr<TransTax>& current,
                              SelectTaxViewControllerDelegate* delegate);
    // The other-field sheet of the table forms over the caller, for a document of the family (1
    // sales, 0 purchases) and variant, converting from an order or not; the choice goes to
    // `delegate` once the sheet has gone.
    static void gotoOtherField(ViewController* caller, qint64 overviewType, qint64 variantType,
                               bool isConvertFromOrder, OtherFieldViewControllerDelegate* delegate);
    // The term picker of the older forms; the chosen term goes to `delegate`.
    static void gotoSelectTermOlder(ViewController* caller, const std::shared_ptr<Term>& current,
                                    SelectTermViewControllerDelegate* delegate);
    // The contact list picker over the caller (16 customers, 17 vendors); with `confirm` a tapped
    // contact goes through the confirmation popup first. `delegate` gets the contact once the
    // picker is gone.
    static void gotoCustomerList(ViewController* caller, qint64 selectType, bool confirm,
                                 CustomerListViewControllerDelegate* delegate);
    // The contact confirmation popup over the caller: `delegate` gets the same contact with the
    // checked name, e-mail and billing address once the popup is gone.
    static void gotoSelectCustomerPopup(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                        qint64 selectType, bool isConvertFrom, qint64 currentTransaction,
                                        SelectCustomerViewControllerDelegate* delegate);
    // The bank withdrawal form's expense sub-editors (storyboard "CTDetail", pushed): the list of
    // a contact's unpaid expenses, which tells the caller the chosen one when it adopts
    // CTExpenseListViewControllerDelegate, and the editor of a line paying one expense, which
    // answers the caller by kNotificationSubmitCTContactDetail then kNotificationSubmitCTItemDetail.
    static void gotoExpenseListPicker(ViewController* caller, qint64 personID, qint64 relatedExpenseID,
                                      const QList<qint64>& excludedExpenseIDs);
    static void gotoExpenseDetailEditor(ViewController* caller, qint64 personID, qint64 relatedExpenseID,
                                        const QList<qint64>& excludedExpenseIDs, const std::shared_ptr<TransItem>& line);
    // The withholding editor (type 0 value, 1 percent); answers by kNotificationSubmitCTWithholding.
    static void gotoWithholdingEditor(ViewController* caller, qint64 withholdingType, const QString& amount,
                                      const std::shared_ptr<Account>& account);
    // The purchase field-list form's sub-editors (storyboard "CTDetail", pushed), each answering
    // the caller by its kNotificationSubmitCT... notification: the contact editor with the
    // form's locks (change of contact, e-mail, billing address; `hideRemove`), the message, the
    // customer's (`createType` 0) or vendor's reference, the shipping data (`amountLocked` locks
    // the fee and hides Remove), the document discount (type 0 value, 1 percent) and the deposit.
    static void gotoContactDetailEditor(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                        qint64 createType, qint64 contactSelectType, bool lockPerson, bool lockEmail,
                                        bool lockBillingAddress, bool hideRemove);
    static void gotoMessageEditor(ViewController* caller, const QString& message);
    static void gotoCustomerRefNoEditor(ViewController* caller, const QString& refNo, qint64 createType);
    static void gotoShippingFeeEditor(ViewController* caller, const QString& amount, const QString& shippingAddress,
                                      const QString& billingAddress, const QDateTime& shippingDate,
                                      const QString& shipVia, const QString& trackingNo, bool amountLocked);
    static void gotoDiscountEditor(ViewController* caller, qint64 discountType, const QString& amount,
                                   bool isTaxAfterDiscount);
    static void gotoDepositEditor(ViewController* caller, const QString& amount,
                                  const std::shared_ptr<Account>& account);

    // The detail screen of a document named by an opened push notification (only its ID and type
    // need be known), as the root of a new navigation controller that the caller presents and
    // owns: TransactionDetailController (storyboard "Transaction") for sales invoices, received
    // payments, sales orders, expenses, purchase invoices, purchase payments, purchase orders and
    // sales quotes; TransactionDetailViewController for every other kind.
    static LKNavigationViewController* gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice);

    // Makes a new start-up screen ("StartUpController") the root of `window` (the key window when
    // none is given), told whether it follows a walkthrough.
    static void gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window = nullptr);

    // --- Beside the document detail screens: the history tabs and the e-mail form (pushed) ---

    // The payments and returns of a sales invoice or quote or a purchase invoice, or the payments
    // of an expense, a tab per related kind.
    static void gotoTransactionHistoryView(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    // The invoices, payments and deliveries of a sales or purchase order, a tab each.
    static void gotoTransactionHistoryOrderView(ViewController* caller, const std::shared_ptr<TransInvoice>& document);
    // The detail of a stored payment (received, purchase or order payment), pushed; a caller
    // that adopts DetailTransactionViewControllerDelegate hears of its delete and, when the user
    // leaves after a change, is asked to reload.
    static void gotoPaymentTransactionDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& payment);
    // E-mails the document's PDF; the caller hears of the send or of Back when it adopts
    // SendEmailViewControllerDelegate.
    static void gotoSendEmailView(ViewController* caller, const std::shared_ptr<TransInvoice>& document);

    // --- The table forms' sub-forms (storyboard "TableForms", presented over full screen) ---

    // The other-info sub-form of a sales (`overviewType` 1) or purchase (0) table form on `info`,
    // in the form's mode (`isEdit`); `delegate` hears Save (and Close after files changed).
    static OtherInfoViewController* gotoOtherInfoSubForm(ViewController* caller, const std::shared_ptr<OtherInforClass>& info,
                                                         qint64 overviewType, bool isEdit,
                                                         OtherInfoViewControllerDelegate* delegate);
    // The payment other-info sub-form on a copy of `currentTrans` (a payment or an expense draft).
    // The sales quote, order or invoice table form on `draft` (a new one of `variantType` when
    // none), pushed; the caller hears of its saves when it adopts
    // CreateSaleQuoteViewControllerDelegate.
    static void gotoCreateSaleQuote(ViewController* caller, const std::shared_ptr<TRXInvoiceSales>& draft,
                                    qint64 variantType = 0, bool isFromTour = false);
    // The table forms' discount sheet on the document's own record and their deposit sheet, over
    // the caller, animated; `delegate` hears of Add or remove.
    static void gotoDiscountSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& discountTrans,
                                  DiscountViewControllerDelegate* delegate);
    static void gotoDepositSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& depositTrans,
                                 DepositViewControllerDelegate* delegate);
    static OtherInfoPaymentViewController* gotoOtherInfoPayment(ViewController* caller,
                                                                const std::shared_ptr<Transaction>& currentTrans,
                                                                OtherInfoPaymentViewControllerDelegate* delegate);
};
