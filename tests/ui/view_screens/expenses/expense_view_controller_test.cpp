// The view-based expenses section: its own overview request (answer, false, failure) deciding the
// tabs and pager items, the tab event from taps and title requests only, the add button and the
// older form and tour overlays opened by their names (nothing when none is there), the expense
// detail with its inputs, and the list resets that follow a save, a created expense, a change or a
// delete.
#include "../sections/view_section_test.h"

#include "components/lk_button.h"
#include "models/enum_util.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "session/user_default_util.h"
#include "support/request_failure.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"
#include "view_screens/expenses/expense_view_controller.h"
#include "view_screens/transaction/transaction_overview_vc.h"

#include <QTest>

#include <optional>

using platform::ui::ViewController;

namespace {

class ExpenseViewSection : public sectiontest::ViewSectionTest {
protected:

    // Opens the section; `overview` answers its request (none: the request fails). The tour is
    // taken already unless `withTour`.
    ExpenseViewController* open(std::optional<bool> overview, const QStringList& roles = {"owner"},
                                bool withTour = false)
    {
        testsupport::signInAs(roles, testsupport::companyWith(true, false));
        if (!withTour)
            UserDefaultUtil::saveTours(ExpenseViewController::kExpenseTour);
        screen = new ExpenseViewController;
        useFakes(screen);
        show(screen, Container::Navigation);
        processEvents();
        EXPECT_EQ(calls->expensesOverviews.size(), 1);
        if (calls->expensesOverviews.isEmpty())
            return screen;
        if (overview)
            calls->expensesOverviews.first().onSuccess(*overview);
        else
            calls->expensesOverviews.first().onFailure(testsupport::failure(-1009), -1009);
        advance(1000);
        answerPages();
        return screen;
    }

    ViewController* top() const { return navigationController()->topViewController(); }
    int tabEvents() const { return testsupport::analyticsEventsNamed("EXPENSES_TAB"); }
    void backToSection()
    {
        navigationController()->popToViewController(screen, false);
        advance(1000);
    }

    ExpenseViewController* screen = nullptr;
};

TEST_F(ExpenseViewSection, OverviewAnswerDecidesTheTabsAndAFailureShowsTheListAlone)
{
    struct Case {
        const char* name;
        std::optional<bool> answer;
        QStringList tabs;
    };
    const QList<Case> cases = {
        {"overview", true, {"OVERVIEW", "EXPENSE"}},
        {"no_overview", false, {"EXPENSE"}},
        {"failed", std::nullopt, {"EXPENSE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetCalls();
        const int events = tabEvents();
        open(c.answer);
        EXPECT_EQ(tabTitles(screen), c.tabs);
        EXPECT_EQ(screen->pagerView()->numberOfItems(), c.tabs.size());
        EXPECT_EQ(screen->pagerView()->itemViewAtIndex(int(c.tabs.size()) - 1), screen->expense());
        EXPECT_EQ(screen->expense()->type(), TransactionTypeExpense);
        // The overview page is made in every case but asks for its figures only when shown.
        ASSERT_NE(screen->overview(), nullptr);
        EXPECT_EQ(screen->overview()->type(), 2);
        EXPECT_EQ(calls->overviews.size(), c.tabs.size() == 2 ? 1 : 0);
        EXPECT_EQ(firstPageRequests(TransactionTypeExpense), 1);
        // Without the overview each request for the one title logs the tab event.
        EXPECT_EQ(tabEvents() > events, c.tabs.size() == 1);
        // A failure shows no message of its own.
        EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
        EXPECT_TRUE(screen->btnAction()->isVisible());
        if (c.answer)
            screenshot(QStringLiteral("view_screens/expense_view_controller-%1").arg(c.name));
        close();
    }
    EXPECT_EQ(testsupport::analyticsEventsNamed("Expense Overview"), 3);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Expense List"), 3);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Expense Tab"), 3);
}

TEST_F(ExpenseViewSection, OnlyATapOnTheListTabLogsTheTabEvent)
{
    open(true);
    const int events = tabEvents();
    QTest::mouseClick(screen->tabBar()->buttons().at(1), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 1);
    EXPECT_EQ(tabEvents(), events + 1);

    swipe(screen, screen->pagerView()->width() / 2);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 0);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 0);
    swipe(screen, -screen->pagerView()->width() / 2);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 1);
    EXPECT_EQ(tabEvents(), events + 1);
}

TEST_F(ExpenseViewSection, AddButtonOpensTheOlderFormWithANewExpense)
{
    open(true);
    QTest::mouseClick(screen->btnAction(), Qt::LeftButton);
    advance(1000);
    // The real table form, on a new expense, answering the section.
    auto* form = qobject_cast<CreateExpensesVC*>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->storyboardIdentifier(), "CreateExpensesVC");
    EXPECT_FALSE(form->isEdit());
    EXPECT_FALSE(form->isOpenTour());
    EXPECT_EQ(form->delegate(), screen);
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_EXPENSE"), 1);
}

TEST_F(ExpenseViewSection, ChosenRowsOpenTheExpenseDetail)
{
    open(false);
    screen->transactionTableViewDidSelectTransaction(testsupport::document(99, 3));
    advance(1000);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_DETAIL_EXPENSES"), 0);

    const auto expense = testsupport::document(TransactionTypeExpense, 4);
    screen->transactionTableViewDidSelectTransaction(expense);
    advance(1000);
    ASSERT_EQ(top()->storyboardIdentifier(), "TransactionExpensesDetailVC");
    auto* detail = qobject_cast<TransactionExpensesDetailVC*>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->invoice(), expense);
    EXPECT_EQ(detail->delegate(), screen);
    EXPECT_EQ(testsupport::analyticsEventsNamed("TRANSACTION_DETAIL_EXPENSES"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Expense Detail"), 1);

    // A delete there pops the detail and resets the list 0.2 seconds later.
    const int before = firstPageRequests(TransactionTypeExpense);
    screen->deleted(expense);
    advance(199);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), before);
    advance(1);
    advance(1000);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), before + 1);
}

TEST_F(ExpenseViewSection, SavesAndChangesResetTheListAfterAFifthOfASecond)
{
    open(true);
    int expected = firstPageRequests(TransactionTypeExpense);
    for (const auto& answer : QList<std::function<void()>>{[this] { screen->saveSuccessfully(); },
                                                           [this] { screen->reloadAfterSuccessWith(4); }}) {
        answer();
        advance(199);
        EXPECT_EQ(firstPageRequests(TransactionTypeExpense), expected);
        advance(1);
        EXPECT_EQ(firstPageRequests(TransactionTypeExpense), ++expected);
    }
}

TEST_F(ExpenseViewSection, CreatedExpenseShowsAtOnceAndBringsTheListForward)
{
    open(true);
    const auto created = testsupport::document(TransactionTypeExpense, 12);
    // From the overview tab: the list tab comes forward without a reload.
    screen->openCreateScreen(false);
    advance(1000);
    int before = firstPageRequests(TransactionTypeExpense);
    screen->linkToDetail(created);
    EXPECT_EQ(navigationController()->viewControllers().size(), 2);
    advance(1000);
    EXPECT_EQ(top()->storyboardIdentifier(), "TransactionExpensesDetailVC");
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 1);
    EXPECT_EQ(screen->pagerView()->currentItemIndex(), 1);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), before);
    backToSection();

    // From the list tab: the list reloads from its first page.
    screen->openCreateScreen(false);
    advance(1000);
    screen->linkToDetail(created);
    advance(1000);
    EXPECT_EQ(top()->storyboardIdentifier(), "TransactionExpensesDetailVC");
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), before + 1);
}

TEST_F(ExpenseViewSection, TourStep1HidesTheButtonUntilItsAnswer)
{
    open(true, {"owner"}, true);
    auto* step1 = qobject_cast<TourExpenseStep1ViewController*>(window()->topViewController());
    ASSERT_TRUE(step1);
    EXPECT_EQ(step1->delegate(), screen);
    EXPECT_FALSE(screen->btnAction()->isVisibleTo(screen));
    QTest::mouseClick(step1->closeButton(), Qt::LeftButton);
    advance(1000);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_TRUE(screen->btnAction()->isVisible());

    // An opener's flag offers step 1 again on the next appearance; next goes on to the form.
    screen->setIsOpenTour(true);
    screen->openCreateScreen(false);
    advance(1000);
    backToSection();
    EXPECT_FALSE(screen->isOpenTour());
    step1 = qobject_cast<TourExpenseStep1ViewController*>(window()->topViewController());
    ASSERT_TRUE(step1);
    QTest::mouseClick(step1->iphoneView()->isVisible() ? step1->iphoneNextButton() : step1->ipadNextButton(),
                      Qt::LeftButton);
    advance(1000);
    EXPECT_TRUE(screen->btnAction()->isVisibleTo(screen));
    // The form opens in tour mode and shows the form-steps overlay over itself.
    auto* form = qobject_cast<CreateExpensesVC*>(top());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isOpenTour());
    auto* overlay = qobject_cast<TourExpenseStep2ViewController*>(window()->topViewController());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->delegate(), form);
}

// The form-steps overlay opened over the section itself has no one to tell: Close only
// dismisses it, and the section's hidden button stays hidden.
TEST_F(ExpenseViewSection, TheFormStepsOverlayOverTheSectionTellsItNothing)
{
    open(true);
    screen->btnAction()->hide();
    screen->openTour(2);
    processEvents();
    auto* overlay = qobject_cast<TourExpenseStep2ViewController*>(window()->topViewController());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->delegate(), nullptr);
    overlay->closeAction();
    advance(1000);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_FALSE(screen->btnAction()->isVisibleTo(screen));
    EXPECT_EQ(top(), screen);
}

TEST_F(ExpenseViewSection, UserWithoutTheCreateRightGetsNoButtonAndNoTour)
{
    open(true, {"accountant"}, true);
    EXPECT_EQ(screen->btnAction(), nullptr);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_EQ(tabTitles(screen), (QStringList{"OVERVIEW", "EXPENSE"}));
}

}  // namespace
