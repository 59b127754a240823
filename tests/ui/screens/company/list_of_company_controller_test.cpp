// The company list: the user's companies with the active one ticked and lines between rows; a
// pick closes the list, then goes to the opener, which (as the settings screen will) hands it to
// the real side menu that switches and shows the new company half a second later.
#include "../sales/section_stand_ins.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/side_menu_container.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/company/cells/select_item_cell.h"
#include "screens/company/company_view_model.h"
#include "screens/company/list_of_company_controller.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_controller.h"
#include "session/app_run_state.h"
#include "session/company.h"
#include "session/user.h"
#include "support/bottom_room.h"
#include "support/records.h"
#include "support/screen_test.h"

#include <QJsonArray>

using platform::ui::IndexPath;
using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// Serves both as the selected company and as an entry of the user's list, so the two match by id.
QJsonObject company(qint64 id, const QString& name)
{
    return QJsonObject{{"id", id}, {"name", name}, {"feature", QJsonObject{}}};
}

// Signs in working in company 11 of `count` companies 11, 12, ...
void signInWith(int count)
{
    QJsonArray list;
    // Row i holds company 11 + i: a count of 3 gives 11, 12 and 13, with the active 11 in row 0.
    for (int i = 0; i < count; ++i)
        list.append(company(11 + i, QStringLiteral("Company %1").arg(11 + i)));
    testsupport::signInAs({"owner"}, company(11, "Company 11"), QJsonObject{{"company_lists", list}});
}

// What the settings screen does with a pick: finds the side menu of the container it sits in and
// has it switch.
class SettingsHost : public ViewController, public ListOfCompanyControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ListOfCompanyControllerDelegate)
public:
    // Records the pick first, then climbs the parent widgets to the nearest side menu container
    // and stops there. Shown without such a container, as in most tests here, the climb ends at
    // the top widget and the pick is only recorded.
    void companyDidSwitched(const std::shared_ptr<Company>& company) override
    {
        picked.append(company ? company->ID : 0);
        // Taken at the moment of the report: 1 means the list is already off the stack, 2 would
        // mean it is still there, and -1 that the host has no navigation controller.
        stackDepthWhenTold = navigationController() ? int(navigationController()->viewControllers().size()) : -1;
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            if (auto* container = qobject_cast<platform::ui::SideMenuContainer*>(up)) {
                if (auto* menu = qobject_cast<SideMenuController*>(container->leftViewController()))
                    menu->switchCompany(company);
                return;
            }
        }
    }
    QList<qint64> picked;
    int stackDepthWhenTold = -1;
};

// A host that does not adopt the delegate.
class PlainHost : public ViewController {};

// Answers nothing by itself: it keeps the id and the completion, and the test calls the completion
// when the switch should be finished. The overridden methods are const, hence the mutable members.
class FakeCompanies : public CompanyViewModel {
public:
    void getDetail(qint64, CompanyCompletion) const override {}
    void switchCompany(qint64 companyID, UserCompletion completion) const override
    {
        switched.append(companyID);
        held = std::move(completion);
    }
    mutable QList<qint64> switched;
    mutable UserCompletion held;
};

class ListOfCompanyTest : public testsupport::SectionScreenTest {
protected:
    void TearDown() override
    {
        // The route set by a test may capture that test's locals by reference, as the `posts`
        // counter is, so it must be cleared before they could be used again.
        AppRunState::setPostUserInfoRoute({});
        SectionScreenTest::TearDown();
    }

    // Goes through the Router, so the hookup of the opener as delegate is tested as well. Gives
    // null if the controller on top is not the company list, which the tests assert against.
    ListOfCompanyController* openFrom(ViewController* host)
    {
        show(host, Container::Navigation);
        Router::gotoListOfCompany(host);
        advance(platform::ui::Window::kTransitionMs);
        return qobject_cast<ListOfCompanyController*>(navigationController()->topViewController());
    }
    static SelectItemCell* row(ListOfCompanyController* list, int index)
    {
        return dynamic_cast<SelectItemCell*>(list->tableview()->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    // Calls the selection handler directly and not through a mouse click, so the row's cell need
    // not be on screen. The advance lets the list finish closing.
    void tap(ListOfCompanyController* list, int index)
    {
        list->didSelectRowAtIndexPath(list->tableview(), IndexPath::forRow(index, 0));
        advance(platform::ui::Window::kTransitionMs);
    }
};

}  // namespace

TEST_F(ListOfCompanyTest, TicksTheActiveCompanyAndDrawsALineUnderEveryRowButTheLast)
{
    struct Case {
        int companies;
        QList<bool> lines;
    };
    // With one company the first row is also the last and has no line; with three, only the last
    // goes without.
    for (const Case& c : {Case{1, {false}}, Case{3, {true, true, false}}}) {
        SCOPED_TRACE(c.companies);
        signInWith(c.companies);
        auto* host = new SettingsHost;
        ListOfCompanyController* list = openFrom(host);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->title(), "List of Companies");
        ASSERT_EQ(list->tableview()->numberOfRowsInSection(0), c.companies);
        for (int i = 0; i < c.companies; ++i) {
            SelectItemCell* cell = row(list, i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->lblName()->text(), QStringLiteral("Company %1").arg(11 + i));
            // signInWith() always makes 11 the active company, so the tick belongs to row 0 in
            // both cases.
            EXPECT_EQ(cell->checkImageName(), i == 0 ? "Checked" : "");
            EXPECT_EQ(cell->imgCheck()->hasImage(), i == 0);
            EXPECT_EQ(cell->vLine()->isVisible(), c.lines[i]) << i;
        }
        if (c.companies == 3)
            screenshot("company/list_of_company-three");

        // The ticked company: the list stays and tells nobody.
        tap(list, 0);
        EXPECT_EQ(navigationController()->topViewController(), list);
        EXPECT_TRUE(host->picked.isEmpty());
        // Takes this pass's window down so that the next case signs in and opens from a fresh
        // host.
        close();
    }
}

// 30 points above the first row, and 16 below the last as the list's bottom content inset, into
// which the last row scrolls.
TEST_F(ListOfCompanyTest, TheLastRowScrollsIntoTheSixteenPointsBelowTheRows)
{
    signInWith(12);
    ListOfCompanyController* list = openFrom(new SettingsHost);
    ASSERT_TRUE(list);
    // Made low on purpose, so that twelve rows do not fit and the last one really has to scroll.
    window()->resize(375, 400);
    processEvents();
    EXPECT_EQ(list->tableview()->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).top(), 30);
    testsupport::expectRowsScrollIntoBottomRoom(list->tableview(), list, 16);
}

TEST_F(ListOfCompanyTest, WithNobodySignedInTheListIsEmpty)
{
    // No signInWith() before this: the list has to open without a user and show no rows.
    ListOfCompanyController* list = openFrom(new SettingsHost);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tableview()->numberOfRowsInSection(0), 0);
}

TEST_F(ListOfCompanyTest, APickFromAnOpenerWithoutTheDelegateOnlyClosesTheList)
{
    signInWith(2);
    auto* host = new PlainHost;
    ListOfCompanyController* list = openFrom(host);
    ASSERT_TRUE(list);
    // The host has the list opened like any other but does not implement the interface, so there
    // is nobody to tell; the tap must still pop the list.
    EXPECT_EQ(list->delegateObject(), nullptr);
    tap(list, 1);
    EXPECT_EQ(navigationController()->topViewController(), host);
}

// Runs the whole chain with the real side menu and only the company requests faked: list, opener,
// menu, held completion, delayed result.
TEST_F(ListOfCompanyTest, APickClosesTheListAndTheSideMenuSwitchesAndShowsTheNewCompanyHalfASecondLater)
{
    signInWith(3);
    int posts = 0;
    // Counts how often the new user is passed on, which stands for showing the new company.
    AppRunState::setPostUserInfoRoute([&posts](const std::shared_ptr<User>&) { ++posts; });
    auto* host = new SettingsHost;
    // The host sits inside the real container, which its climb through the parents needs in order
    // to find the menu.
    auto* shell = new ContainerSideMenuController(new NavigationController(host));
    show(shell);
    advance(platform::ui::SideMenuContainer::kAnimationMs);
    auto* menu = qobject_cast<SideMenuController*>(shell->leftViewController());
    ASSERT_TRUE(menu);
    auto fake = std::make_unique<FakeCompanies>();
    // The menu takes ownership of the fake, so a plain pointer is kept before the move; it is good
    // only as long as the menu keeps that view model.
    FakeCompanies* companies = fake.get();
    menu->setCompanyViewModel(std::move(fake));

    Router::gotoListOfCompany(host);
    advance(platform::ui::Window::kTransitionMs);
    auto* list = qobject_cast<ListOfCompanyController*>(host->navigationController()->topViewController());
    ASSERT_TRUE(list);
    tap(list, 2);

    // The list closed before the opener heard of the pick.
    EXPECT_EQ(host->picked, QList<qint64>{13});
    // Only the host is left on the stack, so the pop came before the report.
    EXPECT_EQ(host->stackDepthWhenTold, 1);
    ASSERT_EQ(companies->switched, QList<qint64>{13});

    // The fake changes no session, so the test puts the user of company 13 in place itself, before
    // the completion hands that user to the menu.
    testsupport::signInAs({"owner"}, company(13, "Company 13"));
    companies->held(User::defaultUser(), std::nullopt);
    // One millisecond short of the delay nothing may have happened; the next one brings exactly
    // one post. Together they pin the delay from both sides.
    advance(SideMenuController::kSwitchResultDelayMs - 1);
    EXPECT_EQ(posts, 0);
    advance(1);
    EXPECT_EQ(posts, 1);
    ASSERT_FALSE(menu->arrNotification().isEmpty());
    EXPECT_EQ(menu->arrNotification().last()->textLabel()->text(), "You are now working in Company 13");

    // Opened again, the list ticks the new company.
    close();
    // The earlier sign-in gave no company list, so this one supplies it. The active company is now
    // in row 1, and the tick must have moved with it.
    testsupport::signInAs({"owner"}, company(13, "Company 13"),
                          QJsonObject{{"company_lists", QJsonArray{company(11, "Company 11"), company(13, "Company 13")}}});
    ListOfCompanyController* again = openFrom(new SettingsHost);
    ASSERT_TRUE(again);
    EXPECT_EQ(row(again, 0)->checkImageName(), "");
    EXPECT_EQ(row(again, 1)->checkImageName(), "Checked");
}

#include "list_of_company_controller_test.moc"
