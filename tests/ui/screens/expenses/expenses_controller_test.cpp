// The expenses section with its real pages: the two-label bar and its underline with and without
// the overview, the tab event, the add button, the reload of the real list after a save or a
// change, the side menu's re-entry and step 1 of the expense tour.
#include "../sales/section_stand_ins.h"
#include "components/lk_button.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/screen.h"
#include "platform/ui/window.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "session/user_default_util.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "support/records.h"
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::ui::ViewController;

namespace {

// Mounts the expenses section in a navigation stack and drives it by clicks and direct delegate
// calls. Each test starts with open(), which fills in screen; the other helpers look widgets up
// afresh, so they hold only while a section is shown. Results are read from three sides: the
// geometry and font of the bar, the running count of analytics events, and the number of
// first-page requests sent for the list.
class ExpensesSection : public testsupport::SectionScreenTest {
protected:
    // The user is signed in before the controller exists, and the overview choice is set before it
    // is shown, so both are in place when the section first appears. The closing advance runs the
    // clock on by 1000 so that tests look at a settled screen.
    ExpensesController* open(bool canShowOverview, const QStringList& roles = {"owner"})
    {
        testsupport::signInAs(roles, testsupport::companyWith(true, false));
        screen = new ExpensesController;
        screen->setCanShowOverview(canShowOverview);
        show(screen, Container::Navigation);
        advance(1000);
        return screen;
    }

    // Relative to the line's parent widget, unlike the frame in the screen's coordinates that the
    // laid-out test measures.
    QRect line() const { return find("vLine")->geometry(); }
    bool bold(const QString& label) const { return find<QLabel>(label)->font().weight() >= QFont::DemiBold; }
    // A running total, not a count since the last call, so the expected numbers within one test
    // build on each other.
    int tabEvents() const { return testsupport::analyticsEventsNamed("EXPENSES_TAB"); }
    void tap(const QString& name)
    {
        QTest::mouseClick(find(name), Qt::LeftButton);
        advance(1000);
    }
    // Top of the navigation stack only. The tour steps are presented over it and are reached
    // through window()->topViewController() instead.
    ViewController* top() const { return navigationController()->topViewController(); }
    // The entry form on top, or null.
    CreateTransactionController* form() const { return qobject_cast<CreateTransactionController*>(top()); }
    // Gives -1 both when the top screen is not the entry form and when the form has no
    // transaction, so a comparison with a real type fails instead of dereferencing null.
    qint64 formType() const
    {
        const auto draft = form() ? form()->transaction() : nullptr;
        return draft ? draft->type : -1;
    }

    // Replaced by each open(), so a pointer copied from it belongs to the earlier section once a
    // test opens a second one.
    ExpensesController* screen = nullptr;
    // Read once, when the fixture is built. A test that changes the phone size afterwards cannot
    // use it and spells out its widths.
    const int w = platform::Screen::main().width();
};

TEST_F(ExpensesSection, ListAloneFillsTheBar)
{
    open(false);
    ASSERT_EQ(screen->pages().size(), 1);
    auto* list = qobject_cast<TransactionListController*>(screen->pages().first());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->transactionType(), TransactionTypeExpense);
    EXPECT_FALSE(find("vOverview")->isVisible());
    EXPECT_TRUE(bold("lblExpenses"));
    EXPECT_EQ(find<QLabel>("lblExpenses")->text(), "EXPENSE");
    // The top is the bar's height less the line's own, which rests the line on the bar's lower
    // edge. Taking 16 from both ends leaves w - 32, for example 343 of 375.
    EXPECT_EQ(line(), QRect(16, ExpensesController::kMenuHeight - ExpensesController::kLineHeight, w - 32,
                            ExpensesController::kLineHeight));
    // No page follows the only one, so a swipe has nowhere to go.
    EXPECT_EQ(screen->pageViewControllerViewControllerAfter(nullptr, screen->pages().first()), nullptr);
    EXPECT_EQ(tabEvents(), 0);
    answerPages();
    screenshot("expenses/expenses_controller-list_only");

    // Tapping the list's label while the list is already shown still records one event, though the
    // index stays 0. With two pages, a tap on the current overview records none.
    tap("vExpenses");
    EXPECT_EQ(tabEvents(), 1);
    EXPECT_EQ(screen->currentIndex(), 0);
}

TEST_F(ExpensesSection, UnderlineFollowsThePageShown)
{
    open(true);
    ASSERT_EQ(screen->pages().size(), 2);
    auto* overview = qobject_cast<TransactionOverviewController*>(screen->pages().first());
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->overviewType(), 2);
    EXPECT_TRUE(bold("lblOverview"));
    EXPECT_FALSE(bold("lblExpenses"));
    EXPECT_EQ(find<QLabel>("lblOverview")->text(), "OVERVIEW");
    EXPECT_EQ(line().left(), 16);
    // Half the bar less 16 at both ends: at a width of 375 the integer half is 187 and the line is
    // 155 wide.
    EXPECT_EQ(line().width(), w / 2 - 32);
    EXPECT_EQ(tabEvents(), 0);
    answerPages();
    screenshot("expenses/expenses_controller-overview");

    tap("vOverview");  // already there: nothing
    EXPECT_EQ(tabEvents(), 0);

    tap("vExpenses");
    EXPECT_EQ(tabEvents(), 2);  // the tap and the page change
    EXPECT_EQ(screen->currentIndex(), 1);
    // The index and the page actually shown are separate state, so both are checked after the
    // change.
    EXPECT_EQ(screen->pageViewController()->viewControllers().first(), screen->pages().last());
    EXPECT_EQ(line().left(), w / 2 + 16);
    EXPECT_EQ(line().width(), w / 2 - 32);
    EXPECT_TRUE(bold("lblExpenses"));
    answerPages();
    screenshot("expenses/expenses_controller-list");

    // A swipe that springs back assigns the index again.
    screen->pageViewControllerDidFinishAnimating(screen->pageViewController(), true, {}, false);
    // The count goes from 2 to 3 although the list stays on screen.
    EXPECT_EQ(tabEvents(), 3);

    // Taken before the re-entry so that the equality below proves that returning to the first page
    // asks for no new expense list.
    const int listLoads = firstPageRequests(TransactionTypeExpense);
    screen->reloadDataFromLeftMenu();
    advance(1000);
    EXPECT_EQ(screen->currentIndex(), 0);
    EXPECT_EQ(screen->pageViewController()->viewControllers().first(), screen->pages().first());
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), listLoads);
}

TEST_F(ExpensesSection, AddButtonOpensTheExpenseForm)
{
    open(true);
    // Taken after opening, so only events caused by the tap count towards the + 1.
    const int events = testsupport::analyticsEventsNamed("CREATE_EXPENSE");
    tap("btnAddExpenses");
    EXPECT_EQ(top()->storyboardIdentifier(), "CreateTransactionController");
    EXPECT_EQ(formType(), TransactionTypeExpense);
    EXPECT_TRUE(form() && !form()->isFromTour());
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATE_EXPENSE"), events + 1);
}

TEST_F(ExpensesSection, SaveBringsTheListForwardAndReloadsIt)
{
    open(true);
    // The overview is in front and the list has asked for nothing yet, so every request counted
    // below follows from the save.
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), 0);
    screen->onSuccess(testsupport::document(TransactionTypeExpense, 9), false, false, false);
    EXPECT_EQ(screen->currentIndex(), 1);
    EXPECT_EQ(tabEvents(), 1);
    const int loads = firstPageRequests(TransactionTypeExpense);
    // Only a lower bound, as bringing the list forward and reloading it may each ask for a page.
    // The two calls that follow are held to exactly one request each, counted from here.
    EXPECT_GE(loads, 1);

    screen->shouldReloadPage(testsupport::document(TransactionTypeExpense, 9), true);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), loads + 1);
    // A null transaction reloads the list just the same.
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(firstPageRequests(TransactionTypeExpense), loads + 2);
    EXPECT_EQ(tabEvents(), 1);  // already on the list
}

TEST_F(ExpensesSection, UserWithoutCreateRightGetsNoButtonAndNoTour)
{
    open(false, {"accountant"});
    EXPECT_FALSE(find("btnAddExpenses")->isVisible());
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
}

TEST_F(ExpensesSection, TourStep1LeadsToTheFormInTourMode)
{
    open(true);
    // Opening the section is enough to present step 1; nothing is tapped first.
    auto* step1 = qobject_cast<TourExpenseStep1Controller*>(window()->topViewController());
    ASSERT_TRUE(step1);
    EXPECT_EQ(step1->delegate(), screen);
    EXPECT_TRUE(UserDefaultUtil::getExistTours(4)) << "seen once step 1 has loaded";
    // Step 1 carries two layouts, each with its own next button, so the click goes to the one
    // whose view is visible.
    QTest::mouseClick(step1->iphoneView()->isVisible() ? step1->iphoneNextButton() : step1->ipadNextButton(),
                      Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(formType(), TransactionTypeExpense);
    ASSERT_TRUE(form() && form()->isFromTour());

    // The form shows the following steps over itself; Back on the first of them returns to the
    // section, which checks again and finds the tour seen: no step 1 this time.
    auto* step2 = qobject_cast<TourExpenseStep2Controller*>(window()->topViewController());
    ASSERT_TRUE(step2);
    EXPECT_EQ(step2->delegate(), form());
    EXPECT_EQ(step2->currentStep(), 2);
    // Steps 2 to 6 are visited, but nextAction runs only four times, from 2, 3, 4 and 5, which
    // leaves the tour on step 6 for the way back.
    for (int step = 2; step <= 6; ++step) {
        ASSERT_EQ(step2->currentStep(), step);
        screenshot(QStringLiteral("tour/tour_expense_step2-over_form-step%1").arg(step));
        if (step < 6)
            step2->nextAction();
    }
    // Four steps back lead from 6 to 2. The fifth, made separately below, is the one that leaves
    // the form.
    for (int step = 6; step > 2; --step)
        step2->backAction();
    advance(1000);
    ASSERT_EQ(step2->currentStep(), 2);
    step2->backAction();
    advance(1000);
    EXPECT_EQ(form(), nullptr);
    EXPECT_FALSE(screen->isBackTourFromStep2());
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
}

}  // namespace

// The section's numbers as it lies on the phone: the underline 16 points in from each end of the
// chosen half (of the whole bar without the overview), and the titles bold 14 when chosen,
// regular 14 otherwise.
TEST_F(ExpensesSection, NumbersOnTheLaidOutSection)
{
    // The size is set before the section opens, and each section is closed before the next one
    // opens. The literal 375 requires every size in the list to be that wide.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        open(true);
        // Measures anew at each call and reads screen through the fixture, so it stays right after
        // the page change and after the second open().
        const auto underline = [&] { return testsupport::frameIn(find("vLine"), screen); };
        // Integer division makes 375 / 2 equal 187, giving a width of 155 here and a left edge of
        // 203 under the expenses. The 0.5 passed last matches the half point the division drops;
        // the check of the line alone halves nothing and passes none.
        testsupport::expectLaidOut({
            {"underline under the overview", 16, [&] { return underline().left(); }},
            {"underline width", 375 / 2 - 32, [&] { return underline().width(); }},
            {"chosen title face", 14, [&] { return testsupport::fontSizeOf(find("lblOverview")); }},
            {"chosen title bold", 1, [&] { return testsupport::fontIsBold(find("lblOverview")); }},
            {"title face", 14, [&] { return testsupport::fontSizeOf(find("lblExpenses")); }},
            {"title regular", 0, [&] { return testsupport::fontIsBold(find("lblExpenses")); }},
        }, 0.5);
        tap("vExpenses");
        testsupport::expectLaidOut({
            {"underline under the expenses", 375 / 2 + 16, [&] { return underline().left(); }},
            {"underline width there", 375 / 2 - 32, [&] { return underline().width(); }},
        }, 0.5);
        close();
        open(false);
        testsupport::expectLaidOut({
            {"underline alone", 16, [&] { return underline().left(); }},
            {"underline alone width", 375 - 32, [&] { return underline().width(); }},
        });
        close();
    }
}
