// The side menu in the shell's real drawer, with the real sections it opens: menu and company
// modes, sections, switch, sign-out.
#include "../sales/section_stand_ins.h"
#include "app/storyboards.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/show_more_ui_view.h"
#include "components/view_controller_util.h"
#include "platform/ui/toast.h"
#include "support/request_failure.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "screens/shell/cells/side_menu_company_cell.h"
#include "screens/shell/cells/side_menu_table_cell.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/side_menu_container.h"
#include "screens/shell/side_menu_controller.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/sales/sales_controller.h"
#include "session/user_default_util.h"
#include "screens/sales/section_container_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/app_run_state.h"
#include "session/company.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// Records which overview was asked for and keeps the completion unanswered, so the test decides
// when the answer comes and whether it is an error. Only the latest completion is kept.
class FakeTransactions : public TransactionViewModel {
public:
    void getOverview(qint64 overviewType, OverviewCompletion completion) const override
    {
        asked.append(overviewType);
        held = std::move(completion);
    }
    // The overridden method is const, so the fields it records into have to be mutable.
    mutable QList<qint64> asked;
    mutable OverviewCompletion held;
};

// Does the same for company switches: each requested number is recorded and the answer waits until
// the test calls held. Requests for a company's details are dropped and never answered.
class FakeCompanies : public CompanyViewModel {
public:
    void getDetail(qint64, CompanyCompletion) const override {}
    void switchCompany(qint64 companyID, UserCompletion completion) const override
    {
        switched.append(companyID);
        // A repeated switch replaces the completion kept from the first, so held always answers
        // the most recent request.
        held = std::move(completion);
    }
    mutable QList<qint64> switched;
    mutable UserCompletion held;
};

// The feature object is present but has no entries, so a company made here states no feature at
// all.
QJsonObject company(qint64 id, const QString& name)
{
    return QJsonObject{{"id", id}, {"name", name}, {"feature", QJsonObject{}}};
}

// Here "id" holds the Indonesian title next to the English one in "en"; it is not a number as it
// is in company().
QJsonObject menu(int key, const QString& en, const QString& id)
{
    return QJsonObject{{"key", key}, {"en", en}, {"id", id}};
}

// Builds the signed-in user, the shell and its menu in separate steps: a test calls signInWith
// first and then open, because the menu shows the user's companies and groups.
class SideMenu : public testsupport::SectionScreenTest {
protected:
    void SetUp() override
    {
        SectionScreenTest::SetUp();
        // The real sales section, asking fakes for its overview flag and its company; its pages
        // are the real ones of the fixture. The expenses section is the one the app registers.
        platform::ui::ScreenFactory::shared().registerScreen("Sales", "SalesController", [flags = flags] {
            auto* sales = new SalesController;
            sales->setViewModel(std::make_unique<testsupport::FakeOverviewViewModel>(flags));
            sales->setCompanyViewModel(std::make_unique<FakeCompanies>());
            return sales;
        });
    }
    void TearDown() override
    {
        // One test installs a route that captures a local counter by reference. It is cleared here
        // so that no later test can call it.
        AppRunState::setPostUserInfoRoute({});
        SectionScreenTest::TearDown();
    }

    // Companies are numbered from 11, so "Company 3" has the number 13. The selected company
    // always has the number 11, and the selected argument changes only its name.
    void signInWith(int companies, const QStringList& roles = {"owner"}, const QString& selected = "Company 1")
    {
        QJsonArray list;
        for (int i = 1; i <= companies; ++i)
            list.append(company(10 + i, QStringLiteral("Company %1").arg(i)));
        // In menu mode the account header is section 0 and these groups follow as sections 1 to 3.
        // Sales, Purchases and Expenses are thus rows 0 to 2 of section 2, the positions that the
        // tests tap.
        const QJsonObject grouping{
            {"menu1", QJsonObject{{"content", QJsonArray{menu(1, "Dashboard", "Dasbor")}}}},
            {"menu2", QJsonObject{{"content", QJsonArray{menu(2, "Sales", "Penjualan"), menu(3, "Purchases", "Pembelian"),
                                                         menu(4, "Expenses", "Biaya")}}}},
            {"menu3", QJsonObject{{"content", QJsonArray{menu(5, "Reports", "Laporan")}}}},
        };
        testsupport::signInAs(roles, company(11, selected),
                              QJsonObject{{"company_lists", list}, {"menu_grouping", grouping}});
    }

    // The shell around `centre` (a plain screen when none) with its drawer open, the menu's
    // requests going to fakes.
    SideMenuController* open(ViewController* centre = nullptr)
    {
        shell = new ContainerSideMenuController(new NavigationController(centre ? centre : new ViewController));
        show(shell);
        // The shell is shown and its animation time passes before the menu is taken from its left
        // side.
        advance(platform::ui::SideMenuContainer::kAnimationMs);
        menuScreen = qobject_cast<SideMenuController*>(shell->leftViewController());
        EXPECT_TRUE(menuScreen);
        if (!menuScreen)
            return nullptr;
        auto fake = std::make_unique<FakeTransactions>();
        // The plain pointer is taken before the model is moved into the menu. The menu owns the
        // fake from then on, so the pointer is good only while the menu holds that model.
        transactions = fake.get();
        menuScreen->setViewModel(std::move(fake));
        auto fakeCompanies = std::make_unique<FakeCompanies>();
        companies = fakeCompanies.get();
        menuScreen->setCompanyViewModel(std::move(fakeCompanies));
        // The drawer opens only after both fakes are in place, so whatever the menu asks for on
        // opening goes to them.
        showDrawer();
        return menuScreen;
    }

    // Lets the whole opening animation pass and then handles the pending events, so the rows can
    // be read as soon as this returns.
    void showDrawer()
    {
        shell->showLeftViewAnimated(true);
        advance(platform::ui::SideMenuContainer::kAnimationMs);
        processEvents();
    }

    NavigationController* centre() const { return qobject_cast<NavigationController*>(shell->rootViewController()); }

    platform::ui::TableView* table() const { return menuScreen->tbMenu(); }
    // Takes the section first, while IndexPath::forRow takes the row first. The result is null
    // both when no cell is there and when the cell has another class, so it is also a check of the
    // row's type.
    template <class T>
    T* cell(int section, int row) const
    {
        return dynamic_cast<T*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Calls the table's selection handler directly instead of clicking, then waits long enough for
    // the drawer to hide. The arguments are the section and then the row, as in cell().
    void tap(int section, int row)
    {
        menuScreen->didSelectRowAtIndexPath(table(), IndexPath::forRow(row, section));
        advance(platform::ui::SideMenuContainer::kAnimationMs);
        processEvents();
    }
    // Reads the preference itself and not the menu's state, so it shows what the next opening will
    // find.
    QString stored() const { return platform::UserDefaults::standard().stringForKey("selectedMenu"); }

    // Shared with the sales screens the factory makes; tests read the requested types from it and
    // answer them through it.
    std::shared_ptr<testsupport::OverviewRequests> flags = std::make_shared<testsupport::OverviewRequests>();
    ContainerSideMenuController* shell = nullptr;
    SideMenuController* menuScreen = nullptr;
    // These two point at the fakes of the menu that open() made last, and the next call of open()
    // replaces them.
    FakeTransactions* transactions = nullptr;
    FakeCompanies* companies = nullptr;
};

// A company's mark is its blue background. A null row counts as unmarked.
bool isMarked(SideMenuCompanyCell* row)
{
    return row && row->backgroundColor() == UIColorExt::blueColor();
}

}  // namespace

TEST_F(SideMenu, OpensInMenuModeWithTheDashboardMarkedWhenNoSectionIsRemembered)
{
    signInWith(2);
    open();
    // Nothing was stored before, so opening the menu has itself written the default section.
    EXPECT_EQ(stored(), "Dashboard");
    // The account header and the three groups make four sections; section 2 is the one with three
    // rows.
    ASSERT_EQ(table()->numberOfSections(), 4);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 3);
    auto* header = cell<MenuHeaderCell>(0, 0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lblCompany()->text(), "Company 1");
    EXPECT_EQ(header->lblUser()->text(), "Sari");
    EXPECT_EQ(header->lblCompany()->accessibleName(), "account_company_name");
    EXPECT_EQ(header->lblUser()->accessibleName(), "account_full_name");
    EXPECT_FALSE(header->imgArrow()->isTransformed());
    auto* dashboard = cell<SideMenuTableCell>(1, 0);
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->lblTitleName()->text(), "Dashboard");
    EXPECT_TRUE(dashboard->isActive());
    EXPECT_FALSE(cell<SideMenuTableCell>(2, 0)->isActive());
    // The marked row in the bold face, the others in the regular one, both at 16 points.
    EXPECT_EQ(dashboard->lblTitleName()->font().pixelSize(), 16);
    EXPECT_EQ(dashboard->lblTitleName()->font().weight(), QFont::Bold);
    EXPECT_EQ(cell<SideMenuTableCell>(2, 0)->lblTitleName()->font().pixelSize(), 16);
    EXPECT_EQ(cell<SideMenuTableCell>(2, 0)->lblTitleName()->font().weight(), QFont::Normal);
    // No row shows a highlight while pressed.
    auto* sales = cell<SideMenuTableCell>(2, 0);
    // The press is held while the colour is read, since a highlight would be visible only between
    // press and release.
    QTest::mousePress(sales, Qt::LeftButton);
    EXPECT_EQ(sales->backgroundColor(), QColor(Qt::transparent));
    QTest::mouseRelease(sales, Qt::LeftButton);
    screenshot("shell/side_menu-menu_mode");
}

// The table reaches the bottom of the panel, and its last row scrolls into the 32 points kept
// below the rows.
TEST_F(SideMenu, TheLastRowScrollsIntoTheTablesBottomInset)
{
    signInWith(2);
    open();
    // A height of 360 makes the window too short for all the rows. The test needs that, because a
    // table whose content fits has nothing to scroll.
    window()->resize(375, 360);
    processEvents();
    QWidget* panel = menuScreen->findChild<QWidget*>(QStringLiteral("vMain"));
    ASSERT_TRUE(panel);
    // The table's lower edge is converted into the panel's coordinates, so the check holds however
    // deep the table is nested.
    EXPECT_EQ(table()->mapTo(panel, QPoint(0, table()->height())).y(), panel->height());
    EXPECT_EQ(table()->contentInset().bottom(), 32);
    const int viewport = table()->viewport()->height();
    ASSERT_GT(table()->contentSize().height(), viewport);
    // Asks for an offset past the end, which the table must cut back to content height plus inset
    // minus viewport. With a content of 400 and a viewport of 300 that would be 400 + 32 - 300 =
    // 132.
    table()->setContentOffset(QPoint(0, table()->contentSize().height()));
    processEvents();
    EXPECT_EQ(table()->contentOffset().y(), table()->contentSize().height() + 32 - viewport);
    screenshot("shell/side_menu-scrolled_to_the_end");
}

TEST_F(SideMenu, CompanyModeListsFiveCompaniesThenShowMoreAndOpensAgainCollapsedInMenuMode)
{
    // Six is one more than a phone's collapsed list holds, so the show-more row has to appear.
    signInWith(6);
    open();
    QTest::mouseClick(cell<MenuHeaderCell>(0, 0)->findChild<QWidget*>("btnChangeCompany"), Qt::LeftButton);
    advance(200);  // the arrow turns over first
    ASSERT_TRUE(menuScreen->isShowingCompanyType());
    EXPECT_TRUE(cell<MenuHeaderCell>(0, 0)->imgArrow()->isTransformed());
    // Company mode has three sections: the header, the companies and the options. Section 2, which
    // held Sales in menu mode, now has the "Options" title in row 0 and "Log Out" in row 1.
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 5);
    EXPECT_TRUE(isMarked(cell<SideMenuCompanyCell>(1, 0)));
    EXPECT_FALSE(isMarked(cell<SideMenuCompanyCell>(1, 1)));
    EXPECT_EQ(cell<SideMenuCompanyCell>(1, 1)->lblTitleName()->text(), "Company 2");
    EXPECT_EQ(cell<SideMenuTableCell>(2, 0)->lblTitleName()->text(), "Options");
    EXPECT_EQ(cell<SideMenuTableCell>(2, 1)->lblTitleName()->text(), "Log Out");
    auto* more = qobject_cast<ShowMoreUIView*>(table()->footerViewForSection(1));
    ASSERT_TRUE(more);
    screenshot("shell/side_menu-company_mode");

    // The first pair of parentheses fetches the stored action and the second runs it, as a tap on
    // the row would.
    more->loadMoreAction()();
    processEvents();
    EXPECT_EQ(table()->numberOfRowsInSection(1), 6);
    // The footer is fetched again instead of reusing the earlier pointer, since the table may have
    // built a new one after the change.
    EXPECT_EQ(qobject_cast<ShowMoreUIView*>(table()->footerViewForSection(1))->lblName()->text(), "Show Less");
    screenshot("shell/side_menu-company_mode_expanded");

    // Posting the notification alone stands for a new opening. The drawer does not move, so the
    // reset checked below must come from the menu's answer to the notification.
    platform::NotificationCenter::defaultCenter().post(SideMenuContainer::kNotificationLeftViewWillShow);
    processEvents();
    EXPECT_FALSE(menuScreen->isShowingCompanyType());
    EXPECT_FALSE(menuScreen->isShowMoreCompany());
    EXPECT_EQ(menuScreen->arrayCompanyShow().size(), 5);
}

TEST_F(SideMenu, FiveCompaniesNeedNoShowMore)
{
    signInWith(5);
    open();
    menuScreen->toggleCompanyType();
    processEvents();
    EXPECT_EQ(table()->numberOfRowsInSection(1), 5);
    EXPECT_FALSE(menuScreen->isHasShowMore());
    // Exactly five is the upper edge of the collapsed list: all are shown and there is no footer
    // view at all, rather than an empty one.
    EXPECT_EQ(table()->footerViewForSection(1), nullptr);
}

// The collapsed company list holds 5 companies on a phone and 12 on a tablet; one more brings the
// 44-point show-more row.
TEST_F(SideMenu, TheCollapsedCompanyListHoldsFiveOnAPhoneAndTwelveOnATablet)
{
    // Each screen gets two cases, one at its limit and one just above: 5 and 6 on the phone, 12
    // and 13 on the tablet.
    const struct {
        QSize screen;
        int companies;
        int shown;
        bool showMore;
    } cases[] = {
        {{375, 812}, 5, 5, false}, {{375, 812}, 6, 5, true}, {{768, 1024}, 12, 12, false}, {{768, 1024}, 13, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 wide, %2 companies").arg(c.screen.width()).arg(c.companies).toStdString());
        signInWith(c.companies);
        open();
        window()->resize(c.screen);
        processEvents();
        // Guards the premise of the case: a 375-point width must count as a phone and a 768-point
        // width as a tablet before the limits mean anything.
        ASSERT_EQ(platform::Screen::main().isTablet(), c.screen.width() > 600);
        // The panel opens again on the resized window.
        shell->hideLeftViewAnimated();
        advance(platform::ui::SideMenuContainer::kAnimationMs);
        showDrawer();
        menuScreen->toggleCompanyType();
        processEvents();
        EXPECT_EQ(table()->numberOfRowsInSection(1), c.shown);
        EXPECT_EQ(menuScreen->isHasShowMore(), c.showMore);
        EXPECT_EQ(table()->footerViewForSection(1) != nullptr, c.showMore);
        // A section without the show-more row still has a footer 1 high, so the height alone is
        // not zero there.
        EXPECT_EQ(menuScreen->heightForFooterInSection(table(), 1), c.showMore ? 44 : 1);
        close();
    }
}

TEST_F(SideMenu, ASectionOpensInTheCentreIsRememberedAndLogged)
{
    signInWith(1);
    open();
    // Taken before the tap, because the event log may already hold entries of this name.
    const int events = testsupport::analyticsEventsNamed("SALES_SIDE_MENU");
    tap(2, 0);
    EXPECT_EQ(stored(), "Sales");
    EXPECT_EQ(testsupport::analyticsEventsNamed("SALES_SIDE_MENU"), events + 1);
    auto* sales = qobject_cast<SalesController*>(centre()->topViewController());
    ASSERT_TRUE(sales);
    EXPECT_FALSE(shell->isLeftViewVisible());
    // The section is the real one: it asks for its overview flag and shows its pages.
    ASSERT_EQ(flags->types, QList<qint64>{1});
    // The screen waits for this answer before it shows its pages, and the time advanced afterwards
    // lets them appear.
    flags->answer({});
    advance(1000);
    answerPages();
    ASSERT_TRUE(sales->container());
    EXPECT_EQ(sales->container()->pages().size(), 3);  // the overview, quotes and invoices: no orders kept
    EXPECT_EQ(overviewRequests(1), 1);

    // Sales again from the menu: the section is entered again and reloads its pages.
    showDrawer();
    tap(2, 0);
    // It is the screen from the first tap, so the menu entered the existing section and did not
    // push another.
    EXPECT_EQ(centre()->topViewController(), sales);
    // The first request was answered above, so the single one held now comes from the second
    // entry.
    ASSERT_EQ(flags->held.size(), 1);
    flags->answer({});
    advance(1000);
    EXPECT_EQ(overviewRequests(1), 2);

    // A title that is no section only stores the preference and hides the panel.
    showDrawer();
    menuScreen->openLeftMenuItem("Something else");
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    EXPECT_EQ(stored(), "Something else");
    EXPECT_FALSE(shell->isLeftViewVisible());
    // The two are the plain root and the sales screen: the unknown title neither pushed nor popped
    // anything.
    EXPECT_EQ(centre()->viewControllers().size(), 2);
}

TEST_F(SideMenu, ExpensesAskTheExpensesOverviewAndOpenWithItsFlag)
{
    signInWith(1, {"owner"});
    open();
    tap(2, 2);
    // Asking comes first and opening second: the menu needs the answer to know which flag to hand
    // to the expenses screen.
    ASSERT_EQ(transactions->asked, QList<qint64>{2});
    EXPECT_FALSE(centre()->topViewController()->inherits("ExpensesController"));  // not before the answer
    transactions->held(nullptr, true, std::nullopt);
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    auto* expenses = qobject_cast<ExpensesController*>(centre()->topViewController());
    ASSERT_TRUE(expenses);
    EXPECT_TRUE(expenses->canShowOverview());

    showDrawer();
    tap(2, 2);
    platform::Error offline;
    offline.code = -1009;
    offline.message = "offline";
    // The error outweighs the flag: true is passed along with it, and the screen must still end up
    // without its overview. The screen is already on the stack, so its flag can be read at once.
    transactions->held(nullptr, true, offline);
    EXPECT_FALSE(expenses->canShowOverview());
}

TEST_F(SideMenu, AUserWhoMayNotReadExpensesOpensThemAtOnceWithoutTheOverview)
{
    signInWith(1, {"sales"});
    open();
    tap(2, 2);
    // Without the right to read expenses there is no question to wait for, so the screen is there
    // straight after the tap and nothing had to be answered.
    EXPECT_TRUE(transactions->asked.isEmpty());
    auto* expenses = qobject_cast<ExpensesController*>(centre()->topViewController());
    ASSERT_TRUE(expenses);
    EXPECT_FALSE(expenses->canShowOverview());
}

TEST_F(SideMenu, SignOutIsConfirmedLoggedOnceAndPostedOnceThePanelIsHidden)
{
    signInWith(1);
    open();
    int posted = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kNotificationNameLogout,
                                                              [&posted](const auto&) { ++posted; });
    // The event is logged when the row is tapped, before the question is answered. Two taps
    // follow, one refused and one confirmed, which makes the total grow by 2.
    const int events = testsupport::analyticsEventsNamed("LOGOUT_SIDE_MENU");
    menuScreen->toggleCompanyType();
    // In company mode section 2, row 1 is "Log Out", so the mode has to be switched before this
    // tap.
    tap(2, 1);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(menuScreen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Log Out");
    QTest::mouseClick(alert->buttonWithTitle("No"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // Refusing leaves the user signed in and the menu usable, which the second tap relies on.
    EXPECT_EQ(posted, 0);

    tap(2, 1);
    advance(platform::ui::Window::kTransitionMs);
    alert = qobject_cast<platform::ui::AlertController*>(menuScreen->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(posted, 0);  // not while the drawer is still on screen
    // The alert's closing transition has passed by now; this second wait is for the drawer, whose
    // hiding is what releases the notification.
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    EXPECT_FALSE(shell->isLeftViewVisible());
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(stored(), "Log Out");
    EXPECT_EQ(testsupport::analyticsEventsNamed("LOGOUT_SIDE_MENU"), events + 2);  // one per tap, none on confirming
}

// In the shell's real drawer, whose hide runs on the test clock: the sign-out is posted once the
// drawer is hidden, however many hides are asked for meanwhile.
TEST_F(SideMenu, SignOutInTheShellsDrawerIsPostedOnceItIsHidden)
{
    signInWith(1);
    SideMenuController* shellMenu = open();
    ASSERT_TRUE(shellMenu);
    int posted = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kNotificationNameLogout,
                                                              [&posted](const auto&) { ++posted; });
    shellMenu->toggleCompanyType();
    // Row 1 of section 2, given row first. The handler is called directly, without the extra
    // waiting that tap() does, so the test controls the clock itself.
    shellMenu->didSelectRowAtIndexPath(shellMenu->tbMenu(), IndexPath::forRow(1, 2));
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(shellMenu->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // A section appearing meanwhile asks its container to hide the drawer too.
    static_cast<::SideMenuContainer*>(shell)->hideLeftViewAnimated();
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    EXPECT_FALSE(shell->isLeftViewVisible());
    // Two hides were asked for, one by the sign-out and one by the test, and the notification must
    // still go out a single time.
    EXPECT_EQ(posted, 1);
}

TEST_F(SideMenu, ASwitchToAnotherCompanyReportsHalfASecondLaterAndOpensTheDashboard)
{
    signInWith(3);
    int posts = 0;
    AppRunState::setPostUserInfoRoute([&posts](const std::shared_ptr<User>&) { ++posts; });
    open();
    menuScreen->toggleCompanyType();
    tap(1, 0);  // the selected company: nothing
    EXPECT_TRUE(companies->switched.isEmpty());
    // Row 2 of the company section is the third company, and 11 + 2 gives the number 13 that is
    // expected next.
    tap(1, 2);
    ASSERT_EQ(companies->switched, QList<qint64>{13});

    // The completion hands over the stored user, so that user must already be working in the new
    // company when the answer is given.
    testsupport::signInAs({"owner"}, company(13, "Company 3"));
    companies->held(User::defaultUser(), std::nullopt);
    // Stops one millisecond short of the delay, where nothing may have been reported yet. The
    // single millisecond below then reaches it, which fixes the delay from both sides.
    advance(SideMenuController::kSwitchResultDelayMs - 1);
    EXPECT_EQ(posts, 0);
    advance(1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(stored(), "Dashboard");
    ASSERT_FALSE(menuScreen->arrNotification().isEmpty());
    EXPECT_EQ(menuScreen->arrNotification().last()->textLabel()->text(), "You are now working in Company 3");
}

// A failed switch shows its failure by kind; the retry of a time-out sends the same switch again,
// and the stored user stays as it was.
TEST_F(SideMenu, AFailedSwitchOffersTheSameSwitchAgain)
{
    signInWith(3);
    open();
    menuScreen->toggleCompanyType();
    tap(1, 1);
    ASSERT_EQ(companies->switched, QList<qint64>{12});
    // A null user with a failure is how a switch is refused. This failure is the time-out, the
    // kind that gets an alert with a retry button.
    companies->held(nullptr, testsupport::failure(-1001, "The request timed out."));
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(ViewControllerUtil::getTopmostViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry", "Common")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The retry sends the number 12 a second time, and the fake now holds the completion of that
    // second request, which the next failure answers.
    EXPECT_EQ(companies->switched, (QList<qint64>{12, 12}));
    ASSERT_TRUE(User::defaultUser() && User::defaultUser()->selectedCompany);
    // The user was working in company 11 before, so neither the failure nor the retry has changed
    // the stored choice.
    EXPECT_EQ(User::defaultUser()->selectedCompany->ID, 11);

    // Anything else is a toast; nothing is sent again.
    companies->held(nullptr, testsupport::failure(500, "Server error"));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(qobject_cast<platform::ui::AlertController*>(ViewControllerUtil::getTopmostViewController()), nullptr);
    const platform::ui::Toast* toast = platform::ui::Toast::current(menuScreen);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Server error");
    // The list is unchanged since the retry, so a failure shown as a toast does not start a third
    // request.
    EXPECT_EQ(companies->switched, (QList<qint64>{12, 12}));
}

// "Settings" and a title that names no section are remembered as they are and hide the panel;
// "Settings" alone opens a screen, and the next opening marks no section row.
TEST_F(SideMenu, TitlesThatAreNoSectionAreRememberedAndHideThePanel)
{
    signInWith(1);
    open();
    // Remembered so that the unknown title can be shown to leave the centre alone and "Settings"
    // to change it.
    ViewController* before = centre()->topViewController();
    menuScreen->openLeftMenuItem("Nonsense");
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    EXPECT_EQ(stored(), "Nonsense");
    EXPECT_FALSE(shell->isLeftViewVisible());
    EXPECT_EQ(centre()->topViewController(), before);

    showDrawer();
    menuScreen->openLeftMenuItem("Settings");
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(stored(), "Settings");
    EXPECT_FALSE(shell->isLeftViewVisible());
    EXPECT_NE(centre()->topViewController(), before);
    EXPECT_TRUE(centre()->topViewController()->inherits("SettingController"));

    // Removes the settings screen before the drawer opens again; the remembered title stays
    // "Settings", which matches none of the section rows.
    centre()->popViewController(false);
    showDrawer();
    // Starts at 1 because section 0 holds the account header, which is another cell class, and
    // cell<SideMenuTableCell> would give null for it.
    for (int section = 1; section < table()->numberOfSections(); ++section) {
        for (int row = 0; row < table()->numberOfRowsInSection(section); ++row)
            EXPECT_EQ(cell<SideMenuTableCell>(section, row)->backgroundColor(), QColor(Qt::transparent)) << section << row;
    }
}

TEST_F(SideMenu, TheShellsDrawerShowsTheSectionRowsOverTheSection)
{
    // The long company name puts the header under strain: it has to fit into its own row without
    // reaching the first section row, which is checked at the end.
    signInWith(2, {"owner"}, "PT Lekora Demo Sejahtera Abadi");
    UserDefaultUtil::saveTours(SalesContainerController::kSalesQuoteTour);  // seen before
    // Made through the factory, so the screen comes with the fakes that SetUp registered and its
    // overview request can be answered below.
    auto* sales = platform::ui::ScreenFactory::shared().make<SalesController>("Sales", "SalesController");
    ASSERT_TRUE(sales);
    open(sales);
    flags->answer({});
    advance(1000);
    answerPages();
    ASSERT_TRUE(shell->isLeftViewVisible());
    auto* dashboard = cell<SideMenuTableCell>(1, 0);
    ASSERT_TRUE(dashboard);
    EXPECT_TRUE(dashboard->isVisible());
    EXPECT_GT(dashboard->height(), 0);
    EXPECT_EQ(dashboard->lblTitleName()->text(), "Dashboard");
    // The header row stays within its row: nothing covers the sections.
    QWidget* header = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_TRUE(header);
    // Compares the edges of the two rows: the header must end no lower than the point where the
    // dashboard row begins.
    EXPECT_LE(header->geometry().bottom(), dashboard->geometry().top());
    screenshot("shell/side_menu-in_the_shell");
}


// The menu's numbers as it lies on the phone: the panel two thirds of the screen wide, the 32-point
// bands between the groups with their line across the middle, the rows' faces, the thin section
// ends (a whole pixel for the 0.01 points given) and, in company mode, the 44-point show-more row.
TEST_F(SideMenu, NumbersOnTheLaidOutMenu)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // The phone size is set before the shell is built, so the menu is laid out for it from the
        // start.
        usePhoneSize(phone);
        // With six companies the show-more row exists, and its height can be measured in the
        // second group of numbers.
        signInWith(6);
        open();
        auto* band = table()->headerViewForSection(1);
        ASSERT_TRUE(band);
        const QList<int> line = testsupport::paintedLineRows(band);
        // Each entry pairs a name and an expected number with a function that measures it, so bold
        // and regular are written as 1 and 0. The width of 250 is two thirds of a 375-point
        // screen.
        testsupport::expectLaidOut({
            {"panel width", 250, [&] { return testsupport::frameIn(menuScreen).width(); }},
            {"header row's section header", 1, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"header row's section footer", 1, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"group band height", 32, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"group band width", 250, [&] { return band->width(); }},
            {"band line at y 16", 16, [&] { return line.value(0, -1); }},
            {"band line 1 high", 1, [&] { return line.size(); }},
            {"marked row's face", 16, [&] { return testsupport::fontSizeOf(cell<SideMenuTableCell>(1, 0)->lblTitleName()); }},
            {"marked row bold", 1, [&] { return testsupport::fontIsBold(cell<SideMenuTableCell>(1, 0)->lblTitleName()); }},
            {"row's face", 16, [&] { return testsupport::fontSizeOf(cell<SideMenuTableCell>(2, 0)->lblTitleName()); }},
            {"row regular", 0, [&] { return testsupport::fontIsBold(cell<SideMenuTableCell>(2, 0)->lblTitleName()); }},
        }, 1.0);
        // The same table now shows other sections, so the numbers below are measured afresh:
        // section 1 holds the companies and section 2 the options.
        menuScreen->toggleCompanyType();
        processEvents();
        testsupport::expectLaidOut({
            {"show-more row height", 44, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"company band height", 32, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"options band height", 32, [&] { return testsupport::laidOutHeaderHeight(table(), 2); }},
            {"selected company's face", 16, [&] { return testsupport::fontSizeOf(cell<SideMenuCompanyCell>(1, 0)->lblTitleName()); }},
            {"selected company bold", 1, [&] { return testsupport::fontIsBold(cell<SideMenuCompanyCell>(1, 0)->lblTitleName()); }},
            {"company's face", 16, [&] { return testsupport::fontSizeOf(cell<SideMenuCompanyCell>(1, 1)->lblTitleName()); }},
            {"company regular", 0, [&] { return testsupport::fontIsBold(cell<SideMenuCompanyCell>(1, 1)->lblTitleName()); }},
        });
        // Ends this pass's shell, so the next phone size starts with a menu of its own.
        close();
    }
}
