// The screen router's routes: the real screens the app registers at start, and stand-ins
// registered under the identifiers of the screens that later areas build.
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_group.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/menu/report_menu_storyboard.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/reports/report_view_model.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/login/sign_in_controller.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/contact/contact_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_section.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/history/order/history_order_controller.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/setting/setting_storyboard.h"
#include "screens/tour/tour_approval_controller.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// A stand-in for a screen another area builds: it counts its refreshes from the side menu.
class StandInScreen : public ViewController, public SideMenuSection {
    Q_OBJECT
public:
    // A count rather than a flag lets a test tell a screen that was only pushed (0) from one that
    // was refreshed once (1) or more often.
    void reloadDataFromLeftMenu() override { ++reloads; }
    int reloads = 0;
};

#define STAND_IN(Name)                  \
    class Name : public StandInScreen { \
        Q_OBJECT                        \
    };
STAND_IN(DashboardController)
STAND_IN(SalesController)
STAND_IN(LoginSSOController)
#undef STAND_IN

// A caller that adopts the newer detail screen's delegate interface.
class AdoptingCaller : public ViewController, public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate)
public:
    // Q_INTERFACES above makes the interface visible to qobject_cast, so a route that holds a
    // plain ViewController can find it. The body may stay empty because the tests look at who the
    // delegate is, not at what it does.
    void shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool) override {}
};

// Drops the completion without calling it, so a menu built on this model receives neither groups
// nor an error while a test runs.
class SilentReportViewModel : public ReportViewModel {
public:
    void getReportGroup(Completion<ReportGroups>) const override {}
};

// A menu answered at once with `groups`.
class AnsweringReportViewModel : public ReportViewModel {
public:
    explicit AnsweringReportViewModel(ReportGroups groups) : groups_(std::move(groups)) {}
    // The completion runs inside the call, before getReportGroup returns, so the caller has its
    // groups at once. The std::nullopt in the second place stands for no error.
    void getReportGroup(Completion<ReportGroups> completion) const override { completion(groups_, std::nullopt); }

private:
    ReportGroups groups_;
};

// T must have its own Q_OBJECT and a default constructor.
// registerStandIn<SalesController>("Sales") registers the pair "Sales" and "SalesController";
// without Q_OBJECT the inherited meta-object would give the base class's name instead.
template <class T>
void registerStandIn(const QString& storyboard)
{
    // The maker builds a new screen on each request, so a test that finds the same pointer again
    // knows the screen was reused and not made a second time.
    platform::ui::ScreenFactory::shared().registerScreen(storyboard, QString::fromLatin1(T::staticMetaObject.className()),
                                                         [] { return new T; });
}

// Puts a DashboardController at the root of a navigation stack and registers the screens the
// routes ask for. Nobody is signed in unless a test calls signIn, and several tests rely on that.
class RouterRoutes : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the root is shown last, so the screens are registered by
        // the time a route can ask for one.
        ScreenTest::SetUp();
        registerStandIn<DashboardController>("Dashboard");
        registerStandIn<SalesController>("Sales");
        // The real report menu, whose menu request never answers here.
        platform::ui::ScreenFactory::shared().registerScreen(
            ReportMenuStoryboard::kReports, ReportMenuStoryboard::kReportsController, [] {
                // The model is replaced before the menu leaves the maker, so the Router is handed
                // a menu that already holds the silent one.
                auto* menu = new ReportsController;
                menu->setViewModel(std::make_unique<SilentReportViewModel>());
                return menu;
            });
        // The settings screen is the real one (nobody is signed in: it asks nothing).
        SettingStoryboard::load();
        registerStandIn<LoginSSOController>("LoginSSOController");
        root = new DashboardController;
        show(root, Container::Navigation);
    }
    void TearDown() override
    {
        // The maker belongs to the Router and not to the test, so it would outlast it. One test
        // sets a maker that captures a local variable by reference, and calling that later would
        // write to a dead variable. Passing an empty maker brings the default container back.
        Router::setContainerMaker({});
        ScreenTest::TearDown();
        // The standard store is shared as well, so the secret that signIn puts there is replaced
        // after each test, whether or not the test signed in.
        platform::SecureStore::standard().setSecret(QString());
    }

    // Stores the secret, then sets up the realm, then signs an owner in. It is kept out of SetUp
    // because other tests check what the routes do with nobody signed in.
    void signIn()
    {
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    }

    // The list runs from the root upwards: index 0 is the dashboard and the last entry is the
    // screen on top. A size of 2 therefore means that one screen was pushed.
    QList<ViewController*> stack() const { return navigationController()->viewControllers(); }
    ViewController* top() const { return navigationController()->topViewController(); }

    DashboardController* root = nullptr;
};

}  // namespace

// Follows one stack through the three cases, with sizes 2, 3, 2 and 3: sales is pushed, a plain
// screen covers it, sales is popped back to, and contacts go on top.
TEST_F(RouterRoutes, SectionSwitchesPushWhenAbsentAndRefreshAndPopBackWhenPresent)
{
    Router::gotoSalesVC(navigationController());
    processEvents();
    auto* sales = qobject_cast<SalesController*>(top());
    ASSERT_TRUE(sales);
    // Being pushed does not count as a refresh. The counter moves only when the route finds the
    // section already on the stack.
    EXPECT_EQ(sales->reloads, 0);
    EXPECT_EQ(stack().size(), 2);

    // With a plain screen on top, the next switch has to look below the top of the stack to find
    // the sales screen.
    navigationController()->pushViewController(new ViewController, false);
    Router::gotoSalesVC(navigationController());
    processEvents();
    // Comparing pointers shows that this is the first sales screen again; a second one of the same
    // class would fail here.
    EXPECT_EQ(top(), sales);
    EXPECT_EQ(sales->reloads, 1);
    EXPECT_EQ(stack().size(), 2);

    // Another section is pushed over the one shown.
    Router::gotoContactVC(navigationController());
    processEvents();
    EXPECT_TRUE(qobject_cast<ContactController*>(top()));
    EXPECT_EQ(stack().size(), 3);
}

// The dashboard is the root here, so the route always finds it. Alone on the stack it is refreshed
// (0 to 1); with sales above it the route pops back and leaves the count at 1, unlike the sales
// route, which refreshes as it pops.
TEST_F(RouterRoutes, DashboardRefreshesOnlyWhenAloneAndIsPoppedBackToOtherwise)
{
    Router::gotoDashboardVC(navigationController());
    EXPECT_EQ(root->reloads, 1);
    EXPECT_EQ(stack().size(), 1);

    Router::gotoSalesVC(navigationController());
    Router::gotoDashboardVC(navigationController());
    processEvents();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(root->reloads, 1);
}

// Contrasts two rules for a screen that is already on the stack: expenses take the flag anew on
// each switch, while reports take theirs only when they are pushed.
TEST_F(RouterRoutes, ExpensesTakeTheOverviewFlagAndReportsKeepTheirTourFlag)
{
    Router::gotoExpensesVC(navigationController(), true);
    auto* expenses = qobject_cast<ExpensesController*>(top());
    ASSERT_TRUE(expenses);
    EXPECT_TRUE(expenses->canShowOverview());
    Router::gotoExpensesVC(navigationController(), false);
    // It is the same object as before, so the false read next was written to the existing screen.
    EXPECT_EQ(top(), expenses);
    EXPECT_FALSE(expenses->canShowOverview());

    Router::gotoReportVC(true, navigationController());
    auto* reports = qobject_cast<ReportsController*>(top());
    ASSERT_TRUE(reports);
    EXPECT_TRUE(reports->isOpenTour());
    // Clearing the flag by hand makes a later write visible: the next report route passes true
    // again, and the flag would turn true if the route set it on a screen it pops back to.
    reports->setIsOpenTour(false);
    Router::gotoSalesVC(navigationController());
    Router::gotoReportVC(true, navigationController());
    processEvents();
    EXPECT_EQ(top(), reports);
    EXPECT_FALSE(reports->isOpenTour());  // popped back to as it is

    // Three screens are left here, the dashboard, expenses and reports, since the sales screen was
    // popped on the way back. Two settings screens bring the stack to 5.
    Router::gotoSetting(navigationController());
    Router::gotoSetting(navigationController());
    EXPECT_EQ(stack().size(), 5);  // settings never searches: a new one each time
}

TEST_F(RouterRoutes, DocumentDetailPicksTheScreenByKindAndSetsTheDelegateOnlyWhenAdopted)
{
    // The caller has to be on the stack before it is passed on, because the route pushes onto the
    // navigation controller of its caller.
    auto* adopting = new AdoptingCaller;
    navigationController()->pushViewController(adopting, false);

    Router::gotoTransactionDetail(adopting, testsupport::document(TransactionTypeSalesInvoice, 41));
    auto* detail = qobject_cast<TransactionDetailController*>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->detail()->ID, 41);
    EXPECT_FALSE(detail->isReloadPageParent);
    EXPECT_FALSE(detail->isFromDraftTransaction);
    // The route was given no delegate; it took the caller itself because the caller adopts the
    // interface.
    EXPECT_EQ(detail->delegateObject(), adopting);

    // The draft flag comes from using this route: both trailing arguments are false and
    // isFromDraftTransaction is still expected to be true.
    Router::gotoTransactionDetailFromDraft(root, testsupport::document(TransactionTypeSalesQuote, 42), false, false);
    detail = qobject_cast<TransactionDetailController*>(top());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isFromDraftTransaction);
    EXPECT_EQ(detail->delegateObject(), nullptr);  // the dashboard adopts nothing

    Router::gotoTransactionDetail(root, testsupport::document(TransactionTypeBankTransfer, 43), true);
    // Mind the two similar names: TransactionDetailViewController is a different class from the
    // TransactionDetailController of the checks above, and a bank transfer opens this one.
    ASSERT_TRUE(qobject_cast<TransactionDetailViewController*>(top()));

    // Taken after the pushes above, so that the calls below can be shown to add nothing, whatever
    // the depth has become.
    const int depth = int(stack().size());
    for (const qint64 kind : {qint64(TransactionTypeCreditMemo), qint64(TransactionTypeWarehouseTransfer)})
        Router::gotoTransactionDetail(root, testsupport::document(kind, 44));
    // A null document is a permitted argument and opens nothing, just like the two kinds in the
    // loop.
    Router::gotoTransactionDetail(root, nullptr);
    EXPECT_EQ(stack().size(), depth);
}

TEST_F(RouterRoutes, PushRoutesFromAScreenOutsideAStackDoNothing)
{
    // This screen was never pushed, so it has no navigation controller and the routes have nowhere
    // to push. The visible stack keeps its single dashboard, which shows that they do not fall
    // back to the window's own stack.
    ViewController loose;
    Router::gotoTransactionDetail(&loose, testsupport::document(TransactionTypeSalesInvoice, 1));
    Router::gotoInbox(&loose, false);
    EXPECT_EQ(stack().size(), 1);
}

TEST_F(RouterRoutes, NewDocumentsLogTheirEventAndOpenTheFormWithADraftOfTheirKind)
{
    signIn();
    // The log may already hold events of this name, so the check is on the growth by one and not
    // on an absolute number.
    const int quotes = testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE");
    Router::gotoCreateTransaction(root, false, TransactionTypeSalesQuote);
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_SALES_QUOTE"), quotes + 1);
    auto* form = qobject_cast<CreateTransactionController*>(top());
    ASSERT_TRUE(form);
    // The route creates the draft itself: the test passes only a kind and finds a transaction of
    // that kind in the form.
    ASSERT_TRUE(form->transaction());
    EXPECT_EQ(form->transaction()->type, TransactionTypeSalesQuote);
    EXPECT_FALSE(form->isFromTour());

    // The caller is again the root, which now lies beneath the first form. The second argument is
    // what isFromTour reports: false for the first form, true for this one.
    Router::gotoCreateTransaction(root, true, TransactionTypeReceivePayment);
    form = qobject_cast<CreateTransactionController*>(top());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isFromTour());
    ASSERT_TRUE(form->transaction());
    EXPECT_EQ(form->transaction()->type, TransactionTypeReceivePayment);
}

TEST_F(RouterRoutes, HistoryOpensTheOrderOrTheOtherHistoryByKind)
{
    // One kind for each outcome. A received payment opens no history, so the screen expected on
    // top is the dashboard the loop started from.
    const struct {
        qint64 kind;
        const char* screen;
    } cases[] = {{TransactionTypePurchaseOrder, "HistoryOrderController"},
                 {TransactionTypeExpense, "HistoryOtherController"},
                 {TransactionTypeReceivePayment, "DashboardController"}};
    for (const auto& c : cases) {
        Router::gotoHistory(root, testsupport::document(c.kind, 7));
        // The class name is compared as text so that one table can hold all three outcomes,
        // including the one where nothing opens.
        EXPECT_STREQ(top()->metaObject()->className(), c.screen) << c.kind;
        // At most one of these two casts succeeds, and neither does for the received payment, so
        // the document is checked only where a history has opened.
        if (auto* order = qobject_cast<HistoryOrderController*>(top()))
            EXPECT_EQ(order->detail()->ID, 7);
        if (auto* other = qobject_cast<HistoryOtherController*>(top()))
            EXPECT_EQ(other->detail()->ID, 7);
        // Each case must start from the dashboard. Without this pop the received payment would
        // find the expense's history still on top and fail.
        navigationController()->popToRootViewController(false);
    }
}

TEST_F(RouterRoutes, TheProductPickerIsDeferredAndTakesTheDraftsKind)
{
    auto expense = std::make_shared<TRXCreateNormal>();
    expense->type = TransactionTypeExpense;
    Router::gotoSelectProduct(root, expense);
    EXPECT_EQ(root->presentedViewController(), nullptr);  // not before the main queue's next turn
    // Moves the test clock by no time at all, which is enough to run the work queued for the next
    // turn.
    advance(0);
    auto* picker = qobject_cast<SelectProductListController*>(root->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isExpenses());
    // The variant type follows the kind of the draft: 0 for this expense, 1 for the purchase order
    // further down.
    EXPECT_EQ(picker->variantType(), 0);
    EXPECT_EQ(picker->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    // The first picker is dismissed and its transition run to the end, so that the picker read
    // from root below can only be the second one.
    picker->dismissViewController(false);
    advance(platform::ui::Window::kTransitionMs);

    auto order = std::make_shared<TRXCreateNormal>();
    order->type = TransactionTypePurchaseOrder;
    // The draft gets a warehouse object of its own, so the pointer comparison at the end shows
    // that the picker received this one and not an equal copy.
    order->warehouse = std::make_shared<Warehouse>();
    Router::gotoSelectProduct(root, order);
    advance(0);
    picker = qobject_cast<SelectProductListController*>(root->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->isExpenses());
    EXPECT_EQ(picker->variantType(), 1);
    EXPECT_EQ(picker->createType(), 1);
    EXPECT_EQ(picker->warehouse(), order->warehouse);
}

TEST_F(RouterRoutes, TheConfirmationAlertIsDeferredAndAnswersItsButtons)
{
    // A list records how often the handler ran as well as what it was told: {true} means exactly
    // one call, with yes.
    QList<bool> answers;
    Router::showAlert(root, "Delete?", "It cannot be undone.", QString(), QString(),
                      [&answers](bool yes) { answers << yes; });
    EXPECT_EQ(root->presentedViewController(), nullptr);
    advance(0);
    auto* alert = qobject_cast<platform::ui::AlertController*>(root->presentedViewController());
    ASSERT_TRUE(alert);
    // Titles passed as QString() come out as "No" and "Yes", with "No" first. The size is asserted
    // because at() must not be called with an index outside the list.
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title, "No");
    EXPECT_EQ(alert->actions().at(1).title, "Yes");
    EXPECT_EQ(alert->actions().at(0).style, platform::ui::AlertAction::Style::Default);
    EXPECT_EQ(alert->actions().at(1).style, platform::ui::AlertAction::Style::Default);
    // The alert's buttons are measured and clicked only after its opening transition has finished.
    advance(platform::ui::Window::kTransitionMs);
    // "Yes" is the preferred action, drawn emphasised.
    EXPECT_EQ(alert->preferredAction(), "Yes");
    EXPECT_GT(alert->buttonWithTitle("Yes")->font().weight(), alert->buttonWithTitle("No")->font().weight());
    screenshot("shell/router-confirmation_alert");
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(answers, QList<bool>{true});

    // The title for yes comes before the title for no in the arguments, although the button for no
    // comes first in the alert. "Keep" is therefore the refusal, and clicking it adds false to the
    // same list.
    Router::showAlert(root, "Delete?", "", "Remove", "Keep", [&answers](bool yes) { answers << yes; });
    advance(0);
    alert = qobject_cast<platform::ui::AlertController*>(root->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Keep"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // separate macro arguments.
    EXPECT_EQ(answers, (QList<bool>{true, false}));
}

// A confirmation gets the button looks it asks for: a delete's "Yes" destructive and its "No"
// the cancel button, which stands on the left; the answers stay as they were.
TEST_F(RouterRoutes, TheConfirmationAlertTakesTheButtonStylesItIsGiven)
{
    QList<bool> answers;
    // This is the same call as in the test above plus a last argument with the styles; without it
    // both buttons have the default style.
    Router::showAlert(root, "Delete?", "It cannot be undone.", QString(), QString(),
                      [&answers](bool yes) { answers << yes; }, Router::destructiveConfirmation());
    advance(0);
    auto* alert = qobject_cast<platform::ui::AlertController*>(root->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title, "No");
    EXPECT_EQ(alert->actions().at(0).style, platform::ui::AlertAction::Style::Cancel);
    EXPECT_EQ(alert->actions().at(1).title, "Yes");
    EXPECT_EQ(alert->actions().at(1).style, platform::ui::AlertAction::Style::Destructive);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(alert->buttons().size(), 2);
    // Compares the drawn order with the action order: the first button is the one for the first
    // action, "No".
    EXPECT_EQ(alert->buttons().at(0), alert->buttonWithTitle("No"));
    // The emphasis stays on "Yes", not on the cancel button.
    EXPECT_GT(alert->buttonWithTitle("Yes")->font().weight(), alert->buttonWithTitle("No")->font().weight());
    screenshot("shell/router-confirmation_alert_destructive");
    // The refusal now has the cancel style and still has to reach the handler as false, rather
    // than close the alert without an answer.
    QTest::mouseClick(alert->buttonWithTitle("No"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(answers, QList<bool>{false});
}

TEST_F(RouterRoutes, TheSignedInShellAndTheSignOnPage)
{
    // Filled in by the maker below, which captures it by reference, so it shows which centre the
    // Router handed over.
    ViewController* contained = nullptr;
    Router::setContainerMaker([&contained](ViewController* centre) {
        contained = centre;
        auto* container = new ViewController;
        // Making the centre a child of the container ties its lifetime to it, since a Qt parent
        // deletes its children.
        centre->setParent(container);
        return container;
    });
    Router::gotoContainerDashboard(root);
    advance(platform::ui::Window::kTransitionMs);
    // What root presents is the object the maker returned. The centre is looked at separately
    // through contained, since this plain container offers no access to it.
    ViewController* shell = root->presentedViewController();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->modalPresentationStyle(), ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(shell->modalTransitionStyle(), ViewController::ModalTransitionStyle::CrossDissolve);
    auto* centre = qobject_cast<LKNavigationViewController*>(contained);
    ASSERT_TRUE(centre);
    ASSERT_EQ(centre->viewControllers().size(), 1);
    EXPECT_TRUE(qobject_cast<DashboardController*>(centre->rootViewController()));

    // This route replaces the window's root screen instead of presenting over it, so the result is
    // read from the window and no longer from root.
    Router::gotoLoginSSOFromWalkthroght(window());
    processEvents();
    EXPECT_TRUE(qobject_cast<LoginSSOController*>(window()->rootViewController()));
}

TEST_F(RouterRoutes, TheEmailSignInArrivesAtOnceInAStackOfItsOwn)
{
    // The spy must exist before the route is called, because it counts only the signals sent after
    // it was made.
    QSignalSpy arrived(window(), &platform::ui::Window::screensChanged);
    Router::gotoSignIn(root);
    // The test clock is not advanced here: the stack carries the cross-dissolve style, yet it is
    // expected to be in place without any transition time passing.
    processEvents();
    auto* stack = qobject_cast<LKNavigationViewController*>(root->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(qobject_cast<SignInController*>(stack->rootViewController()));
    EXPECT_EQ(stack->modalPresentationStyle(), ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(stack->modalTransitionStyle(), ViewController::ModalTransitionStyle::CrossDissolve);
    EXPECT_EQ(arrived.count(), 1) << "shown without a transition to wait for";
    EXPECT_TRUE(stack->isNavigationBarHidden());
}

TEST_F(RouterRoutes, AnEmptyContainerMakerPutsTheSideMenuContainerBack)
{
    // A maker is set first so that there is something to undo; otherwise the test would pass even
    // if an empty maker were ignored.
    Router::setContainerMaker([](ViewController* centre) {
        auto* container = new ViewController;
        centre->setParent(container);
        return container;
    });
    Router::setContainerMaker({});
    Router::gotoContainerDashboard(root);
    advance(platform::ui::Window::kTransitionMs);
    // The type tells the two makers apart: the one set above returns a plain ViewController, for
    // which this cast gives null.
    EXPECT_TRUE(qobject_cast<ContainerSideMenuController*>(root->presentedViewController()));
}

TEST_F(RouterRoutes, TourRoutesDoNothingWhileToursAreOff)
{
    Router::gotoTourApprovalScreen(root, 1);  // nobody signed in: tours are off
    // Runs the queued work before looking, so that a tour presented one turn late would still be
    // caught.
    advance(0);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    signIn();
    Router::gotoTourApprovalScreen(root, 1);  // over the topmost screen
    // The screen is looked up through the window because the route presents over whatever is
    // topmost and not necessarily over its caller.
    auto* tour = qobject_cast<TourApprovalController*>(window()->topViewController());
    ASSERT_TRUE(tour);
    EXPECT_EQ(tour->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    EXPECT_EQ(tour->step(), 1);
    EXPECT_EQ(tour->delegate(), nullptr) << "the caller does not take the tour's answers";
}

#include "router_routes_test.moc"

// The side menu's route to the report menu, then a tap on each kind of report it lists: the
// report's own screen on the same stack, by the Router's report routes, with the record the menu
// holds; from a screen outside a stack those routes open nothing.
TEST_F(RouterRoutes, TheReportMenuOpensEachReportOnItsStackByTheRouter)
{
    testsupport::signInAs({QStringLiteral("owner")});
    // Both languages get the same text, because the test chooses the rows by position and never
    // reads their titles.
    const auto entry = [](int key, const char* en) {
        return QJsonObject{{"key", key}, {"id", QLatin1String(en)}, {"en", en}};
    };
    const ReportViewModel::ReportGroups groups = ReportGroup::initWithArray(QJsonArray{QJsonObject{
        {"tab_key", 1},
        {"tab_name", "Business Overview"},
        {"tab_content", QJsonArray{entry(1, "Balance Sheet"), entry(4, "Cash Flow"), entry(5, "Sales By Customer")}}}});
    // Registers the menu again under the identifiers SetUp used, so the Router now gets the
    // answering menu in place of the silent one. The groups are captured by value, so the maker
    // does not depend on this function's variables.
    platform::ui::ScreenFactory::shared().registerScreen(
        ReportMenuStoryboard::kReports, ReportMenuStoryboard::kReportsController, [groups] {
            auto* menu = new ReportsController;
            menu->setViewModel(std::make_unique<AnsweringReportViewModel>(groups));
            return menu;
        });
    Router::gotoReportVC(false, navigationController());
    auto* menu = qobject_cast<ReportsController*>(top());
    ASSERT_TRUE(menu);
    processEvents();
    // The loop below taps rows 0 to 2 of section 0, so the group has to be there before it starts.
    ASSERT_EQ(menu->reportGroups().size(), 1);

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Taken from the groups the menu was given, so comparing pointers below shows that the
        // report screen holds the very same record.
        const std::shared_ptr<Report> report = groups->at(0)->reportList.at(row);
        menu->didSelectRowAtIndexPath(menu->tableView(), platform::ui::IndexPath::forRow(row, 0));
        advance(platform::ui::Window::kTransitionMs);
        // The three screens are the dashboard, the menu and the report. The menu must still be at
        // index 1, which shows that the report was pushed over it and did not replace it.
        ASSERT_EQ(stack().size(), 3);
        ASSERT_EQ(stack().at(1), menu);
        if (row == 0) {
            auto* detail = qobject_cast<ReportDetailController*>(top());
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->report(), report);
        } else if (row == 1) {
            EXPECT_TRUE(qobject_cast<ReportCashFlowDetailController*>(top()));
        } else {
            auto* customers = qobject_cast<SalesByCustomerController*>(top());
            ASSERT_TRUE(customers);
            EXPECT_EQ(customers->report(), report);
            EXPECT_FALSE(customers->isOpenTour());
        }
        // Returns to the menu, so that each pass starts with two screens and the count of 3 holds
        // for the next row too.
        navigationController()->popViewController(false);
        processEvents();
    }

    // A screen that is on no stack, for the six report routes below. The expected size of 2 is the
    // dashboard and the menu left by the loop.
    ViewController loose;
    const std::shared_ptr<Report> report = groups->at(0)->reportList.at(0);
    Router::gotoReportDetailController(&loose, report);
    Router::gotoReportDetail(&loose, report);
    Router::gotoCashFlowDetail(&loose);
    Router::gotoCashFlowDetailView(&loose);
    Router::gotoSalesByCustomer(&loose, report, false);
    Router::gotoSalesByCustomerView(&loose, report, false);
    // Pending events are handled before counting, so a push that came late would be noticed.
    processEvents();
    EXPECT_EQ(stack().size(), 2);
}
