#include "screens/shell/router.h"

#include "components/kit_styles.h"
#include "components/lk_navigation_view_controller.h"
#include "components/uistoryboard_ext.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_convert_util.h"
#include "models/trx_create_normal.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/expenses/expenses_storyboard.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/purchase/purchase_storyboard.h"
#include "screens/sales/sales_storyboard.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/side_menu_section.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "utils/helpers.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QApplication>
#include <QPointer>

using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// The installed maker; none means the side-menu container.
Router::ContainerMaker& containerMaker()
{
    static Router::ContainerMaker maker;
    return maker;
}

template <class T>
QVariant record(const std::shared_ptr<T>& value)
{
    return QVariant::fromValue(value);
}

void setDelegate(ViewController* target, ViewController* caller, const char* interfaceName)
{
    target->setProperty("delegate", QVariant::fromValue(Router::adoptingDelegate(caller, interfaceName)));
}

// Pushes `target` onto the caller's stack, animated; without a stack the target is dropped.
void push(ViewController* caller, ViewController* target)
{
    if (!target)
        return;
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    if (!navigation) {
        delete target;
        return;
    }
    navigation->pushViewController(target, true);
}

// Makes the screen, sets its inputs and then its delegate, and pushes it.
void pushWithDelegate(ViewController* caller, const QString& storyboard, const QString& identifier,
                      const char* delegateInterface, const std::function<void(ViewController*)>& setInputs = {})
{
    ViewController* target = Router::instantiate(storyboard, identifier);
    if (!target)
        return;
    if (setInputs)
        setInputs(target);
    setDelegate(target, caller, delegateInterface);
    push(caller, target);
}

// Presents `target`, already set up, over the caller on the main queue's next turn.
void presentOnNextTurn(ViewController* caller, ViewController* target, bool overFullScreen)
{
    if (!caller || !target) {
        delete target;
        return;
    }
    if (overFullScreen)
        target->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    QPointer<ViewController> presented(target);
    QPointer<ViewController> presenter(caller);
    platform::MainQueue::after(0, [presenter, presented] {
        if (!presented)
            return;
        if (!presenter) {
            delete presented.data();
            return;
        }
        presenter->presentViewController(presented, true);
    });
}

ViewController* findInStack(NavigationController* navigation, const char* className)
{
    for (ViewController* screen : navigation->viewControllers())
        if (screen && screen->inherits(className))
            return screen;
    return nullptr;
}

void reloadFromLeftMenu(ViewController* screen)
{
    if (auto* section = dynamic_cast<SideMenuSection*>(screen))
        section->reloadDataFromLeftMenu();
}

// The section switch shared by every section but the dashboard and the reports: refresh a
// screen already in the stack and pop back to it, or push a new one without animation.
void switchSection(NavigationController* navigation, const QString& storyboard, const char* className,
                   const std::function<void(ViewController*)>& setInputs = {})
{
    if (!navigation)
        return;
    if (ViewController* found = findInStack(navigation, className)) {
        reloadFromLeftMenu(found);
        if (setInputs)
            setInputs(found);
        navigation->popToViewController(found, false);
        return;
    }
    ViewController* screen = Router::instantiate(storyboard, QString::fromLatin1(className));
    if (!screen)
        return;
    if (setInputs)
        setInputs(screen);
    navigation->pushViewController(screen, false);
}

// The kinds that the newer detail screen (storyboard "Transaction") shows.
bool servedByNewerDetail(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
    case TransactionTypeExpense:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchasePayment:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote:
        return true;
    default:
        return false;
    }
}

TransactionDetailController* newerDetail(const std::shared_ptr<TransInvoice>& document)
{
    TransactionStoryboard::load();
    auto* detail = UIStoryboardExt::instantiateViewController<TransactionDetailController>(TransactionStoryboard::kName);
    if (detail)
        detail->setDetail(document);
    return detail;
}

// The detail screen of a document's kind, its inputs set; null for kinds no detail serves.
ViewController* makeDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                           bool isReloadPageParent, bool fromDraft)
{
    if (!document || !document->isSupportedTransaction())
        return nullptr;
    if (servedByNewerDetail(document->type)) {
        TransactionDetailController* detail = newerDetail(nullptr);
        if (!detail)
            return nullptr;
        detail->setProperty("isReloadPageParent", isReloadPageParent);
        detail->setDetail(document);
        if (fromDraft)
            detail->setProperty("isFromDraftTransaction", true);
        setDelegate(detail, caller, "TransactionDetailControllerDelegate");
        return detail;
    }
    switch (document->type) {
    case TransactionTypeBankDeposit:
    case TransactionTypeBankTransfer:
    case TransactionTypeBankWithdrawal:
    case TransactionTypeJournalEntry:
    case TransactionTypeSalesOrderPayment:
    case TransactionTypeSalesReturn:
    case TransactionTypePurchaseOrderPayment:
    case TransactionTypePurchaseReturn:
    case TransactionTypePurchaseQuote: {
        auto* detail = new TransactionDetailViewController;
        detail->setInvoice(document);
        setDelegate(detail, caller, "TransactionDetailViewControllerDelegate");
        return detail;
    }
    default:
        return nullptr;
    }
}

void takeTermCustom(TRXCreateNormal& draft)
{
    if (draft.term)
        draft.isTermCustom = draft.term->isCustom();
}

LKNavigationViewController* wrapped(ViewController* target)
{
    return target ? new LKNavigationViewController(target) : nullptr;
}

void presentWebViewer(ViewController* caller, const QString& className, const char* addressInput,
                      const QString& address, const QString& title)
{
    ViewController* viewer = Router::instantiateFromInterfaceFile(className);
    if (!viewer || !caller) {
        delete viewer;
        return;
    }
    viewer->setProperty(addressInput, address);
    viewer->setProperty("titleLocal", title.isNull() ? QString(QLatin1String("")) : title);
    LKNavigationViewController* navigation = wrapped(viewer);
    navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(navigation, true);
}

template <class T>
T* makePicker(const QString& identifier)
{
    PickersStoryboard::load();
    auto* screen = Router::instantiate(PickersStoryboard::kName, identifier);
    auto* picker = qobject_cast<T*>(screen);
    if (!picker)
        delete screen;
    return picker;
}

}  // namespace

ViewController* Router::instantiate(const QString& storyboard, const QString& identifier)
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (ExpensesStoryboard::serves(storyboard))
        ExpensesStoryboard::load();
    if (TransactionStoryboard::owns(storyboard))
        TransactionStoryboard::load();
    if (InboxStoryboard::serves(storyboard))
        InboxStoryboard::load();
    if (PurchaseStoryboard::serves(storyboard))
        PurchaseStoryboard::load();
    if (SalesStoryboard::serves(storyboard))
        SalesStoryboard::load();
    if (!factory.contains(storyboard, identifier))
        return nullptr;
    return factory.instantiate(storyboard, identifier);
}

ViewController* Router::instantiateFromInterfaceFile(const QString& className)
{
    return instantiate(className, className);
}

QObject* Router::adoptingDelegate(ViewController* caller, const char* interfaceName)
{
    return caller && caller->qt_metacast(interfaceName) ? caller : nullptr;
}

void Router::setContainerMaker(ContainerMaker maker)
{
    containerMaker() = std::move(maker);
}

// --- Children, roots and the confirmation alert ---

void Router::presentDeferred(ViewController* caller, ViewController* target, bool overFullScreen)
{
    presentOnNextTurn(caller, target, overFullScreen);
}

void Router::add(ViewController* parent, ViewController* child, std::optional<QRect> frame)
{
    if (!parent || !child)
        return;
    child->setParent(parent);
    if (frame)
        child->setGeometry(*frame);
    child->show();
    child->raise();
}

void Router::remove(ViewController* child)
{
    if (!child || !child->parentWidget())
        return;
    child->hide();
    child->setParent(nullptr);
}

void Router::gotoContainerDashboard(ViewController* caller)
{
    ShellStoryboard::load();
    ViewController* dashboard = instantiate(ShellStoryboard::kDashboard, ShellStoryboard::kDashboardController);
    if (!dashboard || !caller) {
        delete dashboard;
        return;
    }
    dashboard->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    auto* centre = new LKNavigationViewController(dashboard);
    ViewController* shell = containerMaker() ? containerMaker()(centre) : new ContainerSideMenuController(centre);
    shell->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    shell->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(shell, true);
}

void Router::gotoSignIn(ViewController* caller)
{
    ViewController* signIn = instantiate(QStringLiteral("Main"), QStringLiteral("SignInController"));
    if (!signIn || !caller || !signIn->inherits("SignInController")) {
        delete signIn;
        return;
    }
    caller->presentViewController(signIn, true);
}

void Router::gotoLoginSSO(ViewController* caller)
{
    ShellStoryboard::load();
    ViewController* page = instantiateFromInterfaceFile(ShellStoryboard::kLoginSSOController);
    if (!page || !caller) {
        delete page;
        return;
    }
    page->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    page->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(page, false);
}

void Router::gotoLoginSSOFromWalkthroght(platform::ui::Window* window)
{
    platform::ui::Window* target = window;
    if (!target) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<platform::ui::Window*>(widget)) {
                target = candidate;
                break;
            }
        }
    }
    if (!target)
        return;
    ShellStoryboard::load();
    ViewController* page = instantiateFromInterfaceFile(ShellStoryboard::kLoginSSOController);
    if (!page)
        return;
    target->setRootViewController(page);
    if (!window) {
        target->show();
        target->activateWindow();
    }
}

void Router::showAlert(ViewController* caller, const QString& title, const QString& message,
                       const QString& positiveTitle, const QString& negativeTitle,
                       std::function<void(bool)> completion)
{
    if (!caller)
        return;
    auto& texts = platform::Localization::shared();
    const QString yes = positiveTitle.isNull() ? texts.localized(QStringLiteral("Common-Yes"), QStringLiteral("Common"))
                                               : positiveTitle;
    const QString no = negativeTitle.isNull() ? texts.localized(QStringLiteral("Common-No"), QStringLiteral("Common"))
                                              : negativeTitle;
    auto* alert = new platform::ui::AlertController(title, message, platform::ui::AlertController::Style::Alert,
                                                    KitStyles::alert());
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(completion));
    alert->addAction({no, platform::ui::AlertAction::Style::Default, [answer] {
                          if (*answer)
                              (*answer)(false);
                      }});
    alert->addAction({yes, platform::ui::AlertAction::Style::Default, [answer] {
                          if (*answer)
                              (*answer)(true);
                      }});
    presentDeferred(caller, alert, false);
}

// --- Section switches ---

void Router::gotoDashboardVC(NavigationController* navController)
{
    if (!navController)
        return;
    if (ViewController* found = findInStack(navController, "DashboardController")) {
        if (navController->viewControllers().size() == 1)
            reloadFromLeftMenu(found);
        else
            navController->popToViewController(found, false);
        return;
    }
    if (ViewController* dashboard = instantiate(QStringLiteral("Dashboard"), QStringLiteral("DashboardController")))
        navController->pushViewController(dashboard, false);
}

void Router::gotoSalesVC(NavigationController* navController)
{
    switchSection(navController, QStringLiteral("Sales"), "SalesController");
}

void Router::gotoPurchaseVC(NavigationController* navController)
{
    switchSection(navController, QStringLiteral("Purchases"), "PurchaseController");
}

void Router::gotoExpensesVC(NavigationController* navController, bool canShowOverview)
{
    switchSection(navController, QStringLiteral("Expenses"), "ExpensesController",
                  [canShowOverview](ViewController* screen) { screen->setProperty("canShowOverview", canShowOverview); });
}

void Router::gotoCashBankVC(NavigationController* navController)
{
    switchSection(navController, QStringLiteral("CashBank"), "CashBankController");
}

void Router::gotoContactVC(NavigationController* navController)
{
    switchSection(navController, QStringLiteral("Contact"), "ContactController");
}

void Router::gotoProductVC(NavigationController* navController)
{
    switchSection(navController, QStringLiteral("NewProduct"), "ProductController");
}

void Router::gotoReportVC(bool isOpenTour, NavigationController* navController)
{
    if (!navController)
        return;
    if (ViewController* found = findInStack(navController, "ReportsController")) {
        navController->popToViewController(found, false);
        return;
    }
    if (ViewController* reports = instantiate(QStringLiteral("Reports"), QStringLiteral("ReportsController"))) {
        reports->setProperty("isOpenTour", isOpenTour);
        navController->pushViewController(reports, false);
    }
}

void Router::gotoSetting(NavigationController* navigation)
{
    if (!navigation)
        return;
    if (ViewController* settings = instantiate(QStringLiteral("Setting"), QStringLiteral("SettingController")))
        navigation->pushViewController(settings, true);
}

// --- Documents ---

void Router::gotoTransactionDetail(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                   bool isReloadPageParent)
{
    push(caller, makeDetail(caller, document, isReloadPageParent, false));
}

void Router::gotoTransactionDetailFromDraft(ViewController* caller, const std::shared_ptr<TransInvoice>& document,
                                            bool isReloadPageParent, bool isFromDraft)
{
    Q_UNUSED(isFromDraft);  // its only caller opens drafts: the mark is always set
    push(caller, makeDetail(caller, document, isReloadPageParent, true));
}

void Router::gotoCreateTransaction(ViewController* caller, bool isFromTour, qint64 type)
{
    static const QHash<qint64, QString> events = {
        {TransactionTypeSalesInvoice, QStringLiteral("CREATE_SALES_INVOICE")},
        {TransactionTypeSalesOrder, QStringLiteral("CREATE_SALES_ORDER")},
        {TransactionTypeExpense, QStringLiteral("CREATE_EXPENSE")},
        {TransactionTypePurchaseInvoice, QStringLiteral("CREATE_PURCHASE_INVOICE")},
        {TransactionTypePurchaseOrder, QStringLiteral("CREATE_PURCHASE_ORDER")},
        {TransactionTypeSalesQuote, QStringLiteral("CREATE_SALES_QUOTE")},
    };
    if (events.contains(type))
        AnalyticsHelper::logEventWithMessage(events.value(type));
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = type;
    gotoCreateTransactionUI(caller, isFromTour, draft);
}

void Router::gotoCreateTransactionUI(ViewController* caller, bool isFromTour,
                                     const std::shared_ptr<TRXCreateNormal>& transaction)
{
    ViewController* form =
        instantiate(QStringLiteral("CreateTransaction"), QStringLiteral("CreateTransactionController"));
    if (!form)
        return;
    if (transaction)
        takeTermCustom(*transaction);
    form->setProperty("transaction", record(transaction));
    form->setProperty("isFromTour", isFromTour);
    setDelegate(form, caller, "CreateTransactionControllerDelegate");
    push(caller, form);
}

void Router::gotoDetailTransactionView(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    const QString name = QStringLiteral("DetailTransactionViewController");
    pushWithDelegate(caller, name, name, "DetailTransactionViewControllerDelegate",
                     [&document](ViewController* detail) { detail->setProperty("detailTransaction", record(document)); });
}

void Router::gotoEdit(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    if (!document)
        return;
    const bool payment =
        document->type == TransactionTypeReceivePayment || document->type == TransactionTypePurchasePayment;
    std::shared_ptr<TRXCreateNormal> draft = payment ? TransactionConvertUtil::convertToPayment(*document, true)
                                                     : TransactionConvertUtil::convertToUpdateTransaction(*document);
    if (!draft)
        return;
    takeTermCustom(*draft);
    gotoCreateTransactionUI(caller, false, draft);
}

void Router::gotoHistory(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    if (!document)
        return;
    QString screen;
    switch (document->type) {
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        screen = QStringLiteral("HistoryOrderController");
        break;
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
    case TransactionTypeExpense:
        screen = QStringLiteral("HistoryOtherController");
        break;
    default:
        return;
    }
    ViewController* history = instantiate(TransactionStoryboard::kName, screen);
    if (!history)
        return;
    history->setProperty("detail", record(document));
    push(caller, history);
}

void Router::gotoSendEmail(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    ViewController* email = instantiate(QStringLiteral("NewSendEmail"), QStringLiteral("NewSendEmailController"));
    if (!email)
        return;
    setDelegate(email, caller, "NewSendEmailControllerDelegate");
    email->setProperty("invoice", record(document));
    push(caller, email);
}

void Router::gotoCashBankDetailVC(ViewController* caller, const std::shared_ptr<Account>& account,
                                  bool canShowMainBalance)
{
    ViewController* list =
        instantiate(QStringLiteral("CashBank"), QStringLiteral("CashBankTransactionListController"));
    if (!list)
        return;
    list->setProperty("account", record(account));
    setDelegate(list, caller, "CashBankTransactionListControllerDelegate");
    list->setProperty("canShowMainBalance", canShowMainBalance);
    push(caller, list);
}

void Router::gotoCreateBankWithdrawal(ViewController* caller, const std::shared_ptr<TRXWithdrawal>& draft)
{
    ViewController* form = instantiateFromInterfaceFile(QStringLiteral("CreateBankWithdrawalViewController"));
    if (!form)
        return;
    form->setProperty("transaction", record(draft));
    setDelegate(form, caller, "CreateBankWithdrawalViewControllerDelegate");
    push(caller, form);
}

void Router::gotoProductDetail(ViewController* caller, qint64 productID)
{
    ViewController* detail = instantiate(QStringLiteral("NewProduct"), QStringLiteral("ProductDetailController"));
    if (!detail)
        return;
    detail->setProperty("product", record(Product::initWithID(productID)));
    push(caller, detail);
}

// --- Pop-ups ---

void Router::gotoSelectPersonEditPopup(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                       const std::shared_ptr<Contact>& contact, qint64 contactType,
                                       bool isDisableName)
{
    ViewController* editor = instantiate(QStringLiteral("Contact"), QStringLiteral("SelectEditPersonController"));
    if (!editor)
        return;
    setDelegate(editor, caller, "SelectEditPersonControllerDelegate");
    editor->setProperty("contact", record(contact));
    editor->setProperty("contactType", contactType);
    editor->setProperty("createTransaction", record(draft));
    editor->setProperty("isDisableName", isDisableName);
    presentDeferred(caller, editor);
}

void Router::gotoCreateContact(ViewController* caller, qint64 contactType)
{
    ViewController* form = instantiateFromInterfaceFile(QStringLiteral("ContactCreateViewController"));
    if (!form)
        return;
    form->setProperty("contactType", contactType);
    setDelegate(form, caller, "ContactCreateViewControllerDelegate");
    form->setProperty("fromPopupVC", true);
    presentDeferred(caller, new NavigationController(form));
}

void Router::gotoSelectProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft)
{
    ViewController* picker = instantiate(QStringLiteral("Product"), QStringLiteral("SelectProductListController"));
    if (!picker || !draft) {
        delete picker;
        return;
    }
    setDelegate(picker, caller, "SelectProductListControllerDelegate");
    if (draft->type == TransactionTypeExpense) {
        picker->setProperty("isExpenses", true);
    } else {
        if (draft->warehouse)
            picker->setProperty("warehouse", record(draft->warehouse));
        const auto [variant, createType] = Helper::getVariantType(draft->type);
        picker->setProperty("variantType", qint64(variant));
        picker->setProperty("createType", qint64(createType));
    }
    presentDeferred(caller, picker);
}

void Router::gotoSelectEditProduct(ViewController* caller, const std::shared_ptr<TRXCreateNormal>& draft,
                                   const QList<std::shared_ptr<TransItem>>& products)
{
    if (!draft)
        return;
    ViewController* editor = nullptr;
    if (draft->type == TransactionTypeExpense) {
        editor = instantiateFromInterfaceFile(QStringLiteral("EditExpensesItemViewController"));
        if (!editor)
            return;
        setDelegate(editor, caller, "EditExpensesItemViewControllerDelegate");
        editor->setProperty("products", QVariant::fromValue(products));
        editor->setProperty("isHiddenSelectAccount", false);
    } else {
        editor = instantiateFromInterfaceFile(QStringLiteral("SelectEditProductViewController"));
        if (!editor)
            return;
        setDelegate(editor, caller, "SelectEditProductViewControllerDelegate");
        if (draft->warehouse)
            editor->setProperty("warehouse", record(draft->warehouse));
        const auto [variant, createType] = Helper::getVariantType(draft->type);
        editor->setProperty("products", QVariant::fromValue(products));
        editor->setProperty("type", qint64(variant));
        editor->setProperty("createType", qint64(createType));
        editor->setProperty("isHiddenSelectProduct",
                            variant == TransactionVariantTypeInvoice && draft->isConvertFromOrder());
    }
    presentDeferred(caller, editor);
}

bool Router::gotoCSAT(ViewController* caller, qint64 type)
{
    ViewController* prompt = caller ? instantiateFromInterfaceFile(QStringLiteral("CSATSpecialViewController")) : nullptr;
    if (!prompt)
        return false;
    setDelegate(prompt, caller, "CSATSpecialViewControllerDelegate");
    prompt->setProperty("type", type);
    presentDeferred(caller, prompt);
    return true;
}

// --- Settings, company and web viewers ---

void Router::gotoPushNotification(ViewController* caller)
{
    push(caller, instantiate(QStringLiteral("Setting"), QStringLiteral("PushNotificationController")));
}

void Router::gotoSecurity(ViewController* caller)
{
    push(caller, instantiate(QStringLiteral("Setting"), QStringLiteral("SecurityController")));
}

void Router::gotoAppInfo(ViewController* caller)
{
    ViewController* info = instantiate(QStringLiteral("Setting"), QStringLiteral("AppInfoController"));
    if (!info || !caller) {
        delete info;
        return;
    }
    caller->presentViewController(wrapped(info), true);
}

void Router::gotoListOfCompany(ViewController* caller)
{
    pushWithDelegate(caller, QStringLiteral("Setting"), QStringLiteral("ListOfCompanyController"),
                     "ListOfCompanyControllerDelegate");
}

void Router::gotoCompanyEdit(ViewController* caller)
{
    pushWithDelegate(caller, QStringLiteral("Setting"), QStringLiteral("CompanyController"), "CompanyControllerDelegate");
}

void Router::gotoCompanyName(ViewController* caller, const QString& name)
{
    pushWithDelegate(caller, QStringLiteral("Setting"), QStringLiteral("CompanyNameController"),
                     "CompanyNameControllerDelegate",
                     [&name](ViewController* editor) { editor->setProperty("companyName", name); });
}

void Router::gotoCompanyTransaction(ViewController* caller)
{
    pushWithDelegate(caller, QStringLiteral("Setting"), QStringLiteral("CompanyTransactionController"),
                     "CompanyControllerDelegate");
}

void Router::gotoWebView(ViewController* caller, const QString& urlString, const QString& title)
{
    presentWebViewer(caller, QStringLiteral("OpenWebController"), "urlString", urlString, title);
}

void Router::gotoDocumentWebView(ViewController* caller, const QString& urlLocalLink, const QString& title)
{
    presentWebViewer(caller, QStringLiteral("OpenDocumentWebController"), "urlLocalLink", urlLocalLink, title);
}

// --- Inbox and the approval tour ---

void Router::gotoInbox(ViewController* caller, bool isOpenTour)
{
    ViewController* inbox = instantiate(QStringLiteral("Inbox"), QStringLiteral("InboxController"));
    if (inbox)
        inbox->setProperty("isOpenTour", isOpenTour);
    push(caller, inbox);
}

void Router::gotoSalesApproval(ViewController* caller)
{
    ViewController* approvals = instantiate(QStringLiteral("Inbox"), QStringLiteral("RequireApprovalController"));
    if (approvals) {
        approvals->setProperty("isOpenTour", true);
        approvals->setProperty("requireApprovalType", qint64(0));
    }
    push(caller, approvals);
}

void Router::gotoTourApprovalScreen(ViewController* caller, qint64 step)
{
    if (Helper::isDisableTour())
        return;
    ViewController* tour = instantiate(QStringLiteral("Tour"), QStringLiteral("TourApprovalController"));
    ViewController* top = Helpers::getTopViewController();
    if (!tour || !top) {
        delete tour;
        return;
    }
    tour->setProperty("step", step);
    setDelegate(tour, caller, "TourApprovalControllerDelegate");
    tour->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    top->presentViewController(tour, false);
}

void Router::gotoTourApprovalStep2(ViewController* caller, const QRect& headerTabFrame)
{
    if (Helper::isDisableTour() || !caller)
        return;
    ViewController* overlay = instantiateFromInterfaceFile(QStringLiteral("TourApprovalStep2ViewController"));
    if (!overlay)
        return;
    overlay->setProperty("headerTabFrame", headerTabFrame);
    setDelegate(overlay, caller, "TourApprovalViewControllerDelegate");
    overlay->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    caller->presentViewController(overlay, false);
}

void Router::gotoApprovalLog(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    ViewController* log = instantiateFromInterfaceFile(QStringLiteral("ApprovalLogController"));
    if (log)
        log->setProperty("detail", record(document));
    push(caller, log);
}

// --- Notified documents ---

LKNavigationViewController* Router::gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice)
{
    const qint64 type = invoice ? invoice->type : 0;
    ViewController* screen = nullptr;
    if (servedByNewerDetail(type)) {
        screen = newerDetail(invoice);
    } else {
        auto* detail = new TransactionDetailViewController;
        detail->setInvoice(invoice);
        screen = detail;
    }
    return new LKNavigationViewController(screen);
}

namespace {

void makeRoot(const QString& storyboard, const QString& identifier, platform::ui::Window* window,
              const char* property = nullptr, bool value = false)
{
    ShellStoryboard::load();
    platform::ui::Window* target = window ? window : platform::ui::Window::keyWindow();
    if (!target)
        return;
    platform::ui::ViewController* screen =
        platform::ui::ScreenFactory::shared().instantiate(storyboard, identifier);
    if (!screen)
        return;
    if (property)
        screen->setProperty(property, value);
    target->setRootViewController(screen);
}

}  // namespace

void Router::gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window)
{
    makeRoot(ShellStoryboard::kMain, ShellStoryboard::kStartUpController, window, "fromWalkthrough", fromWalkthrough);
}

// --- Selection pickers ---

TableSelectViewController* Router::gotoSelectResource(ViewController* caller, qint64 selectType,
                                                      const SelectResourceOptions& options,
                                                      const TableSelectViewControllerDelegate& answers)
{
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    if (!caller || (!options.popup && !navigation))
        return nullptr;
    auto* picker = makePicker<TableSelectViewController>(QStringLiteral("TableSelectViewController"));
    if (!picker)
        return nullptr;
    picker->setup(selectType, options.searchable, options.header, options.multipleSelect, options.initialSelected,
                  options.popup);
    picker->isShowNone = options.showNone;
    if (!options.noneText.isEmpty())
        picker->noneText = options.noneText;
    picker->selectedID = options.selectedID;
    picker->popAfterSelect = options.popAfterSelect;
    picker->tag = options.tag;
    picker->delegate = answers;
    if (options.popup)
        caller->presentViewController(new LKNavigationViewController(picker), true);
    else
        navigation->pushViewController(picker, true);
    return picker;
}

void Router::gotoSelectedItemPopup(ViewController* caller, qint64 selectType, const QVariant& current,
                                   const QString& titleScreen,
                                   std::function<void(const QVariant& item, qint64 type)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectedItemPopupController>(QStringLiteral("SelectedItemPopupController"));
    if (!sheet)
        return;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->accountSelected = current.value<std::shared_ptr<Account>>();
    sheet->paymentMethodSelected = current.value<std::shared_ptr<PaymentMethod>>();
    if (current.metaType() == QMetaType::fromType<QString>())
        sheet->stringSelected = current.toString();
    sheet->setCompletion(std::move(completion));
    presentDeferred(caller, sheet);
}

void Router::gotoSelectTerm(ViewController* caller, const std::shared_ptr<Term>& current,
                            std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<NewSelectTermController>(QStringLiteral("NewSelectTermController"));
    if (!sheet)
        return;
    sheet->termSelected = current;
    sheet->setCompletion(std::move(completion));
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectedItemPopupView(ViewController* caller, qint64 selectType, const QVariant& current,
                                       const QString& titleScreen,
                                       std::function<void(const QVariant& item, qint64 type)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectedItemPopupViewController>(QStringLiteral("SelectedItemPopupViewController"));
    if (!sheet)
        return;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->itemSelected = current;
    sheet->setCompletion(std::move(completion));
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectTax(ViewController* caller, const std::shared_ptr<TransTax>& current,
                           std::function<void(const std::shared_ptr<TransTax>& tax)> onSelect,
                           std::function<void()> onDeleted)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectTaxViewController>(QStringLiteral("SelectTaxViewController"));
    if (!sheet)
        return;
    sheet->taxSelected = current;
    sheet->onSelectTax = std::move(onSelect);
    sheet->onDeletedTax = std::move(onDeleted);
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectTermOlder(ViewController* caller, const std::shared_ptr<Term>& current,
                                 std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectTermViewController>(QStringLiteral("SelectTermViewController"));
    if (!sheet)
        return;
    sheet->termSelected = current;
    sheet->onSelectTerm = std::move(completion);
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectCustomerPopup(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                     qint64 selectType, bool isConvertFrom, qint64 currentTransaction,
                                     std::function<void(const std::shared_ptr<Contact>& contact)> completion)
{
    if (!caller || !contact)
        return;
    auto* popup = makePicker<SelectCustomerViewController>(QStringLiteral("SelectCustomerViewController"));
    if (!popup)
        return;
    popup->contact = contact;
    popup->selectType = selectType;
    popup->isConvertFrom = isConvertFrom;
    popup->currentTransaction = currentTransaction;
    popup->onSelected = std::move(completion);
    caller->presentViewController(popup, true);
}

void Router::gotoCustomerList(ViewController* caller, qint64 selectType, bool confirm,
                              std::function<void(const std::shared_ptr<Contact>& contact)> completion)
{
    if (!caller)
        return;
    auto* picker = makePicker<CustomerListViewController>(QStringLiteral("CustomerListViewController"));
    if (!picker)
        return;
    picker->selectType = selectType;
    picker->isDontShowEditCustomerPopup = !confirm;
    picker->onSelected = std::move(completion);
    caller->presentViewController(picker, true);
}
