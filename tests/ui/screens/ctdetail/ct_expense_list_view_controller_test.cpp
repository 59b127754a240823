// The unpaid expense picker: its request, the day sections, the expenses the withdrawal pays
// already (a page left empty by them goes on to the next), the search beside the list, refresh,
// failures and the pick.
#include "support/screen_test.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/ctdetail/expense/cells/ct_expense_list_cell.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_model.h"
#include "support/request_failure.h"
#include "support/told_failure.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using platform::ui::ViewController;

namespace {

using Expenses = QList<std::shared_ptr<TransInvoice>>;

// The service's unpaid expenses of the fixture: 701 and 703 on 10/12, 702 on 14/12, 704 on 01/12.
Expenses fixtureExpenses(const QList<qint64>& ids = {})
{
    Expenses all = TransInvoice::initWithArray(testsupport::fixtureArray(QStringLiteral("models/unpaid_expenses.json")));
    // An empty list of identifiers means the whole fixture, so a page without expenses has to be
    // passed as {} to answer() instead.
    if (ids.isEmpty())
        return all;
    Expenses some;
    // Walking the identifiers on the outside gives the expenses in the order asked for: {702, 701}
    // puts 702 first whatever the order of the fixture. An unknown identifier is skipped silently.
    for (qint64 id : ids) {
        for (const auto& e : all)
            if (e->ID == id)
                some << e;
    }
    return some;
}

// Holds every request for the test to answer.
class FakeExpenseViewModel : public CTExpenseListViewModel {
public:
    // One request as the picker sent it, with both completions kept so that a test can answer late
    // or out of order.
    struct Call {
        qint64 person = 0;
        qint64 related = 0;
        int page = 0;
        QString keyword;
        QList<qint64> excluded;
        PageCompletion onSuccess;
        FailureCompletion onFailure;
    };
    // Shared, because the model moves into the picker while the test goes on reading the requests
    // through its own share.
    std::shared_ptr<QList<Call>> calls = std::make_shared<QList<Call>>();

    void getUnpaidExpenses(qint64 personID, qint64 relatedExpenseID, int page, const QString& keyword,
                           const QList<qint64>& excludedIDs, PageCompletion onSuccess,
                           FailureCompletion onFailure) override
    {
        // Nothing is answered here, so the picker goes on loading until a test calls answer() or
        // fail(). The values follow the order of the fields of Call.
        calls->append({personID, relatedExpenseID, page, keyword, excludedIDs, std::move(onSuccess), std::move(onFailure)});
    }
};

// Stands for the screen that opened the picker. It notes the pick and closes nothing, so whatever
// happens to the stack afterwards is the picker's own doing.
class Opener : public ViewController, public CTExpenseListViewControllerDelegate {
public:
    QList<qint64> picked;
    void expenseDidSelect(const std::shared_ptr<TransInvoice>& expense) override { picked << expense->ID; }
};

class CTExpenseListViewControllerTest : public testsupport::ScreenTest {
protected:
    // Leaves call 0, the request for page 1, waiting for its answer. A second open() replaces
    // calls with a new list, so the indexes start again at 0.
    void open(qint64 person = 205, qint64 related = 0, const QList<qint64>& excluded = {})
    {
        opener = show(new Opener, Container::Navigation);
        picker = new CTExpenseListViewController;
        picker->initWithPersonID(person, related, excluded);
        auto fake = std::make_unique<FakeExpenseViewModel>();
        // The shared list is taken before the move, after which fake is null.
        calls = fake->calls;
        // The model goes in before the push, since showing the picker sends the first request.
        picker->setViewModel(std::move(fake));
        picker->setDelegate(opener);
        navigationController()->pushViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
    }
    // The service's answer to call `i`, the excluded expenses taken out as the service does.
    void answer(int i, Expenses expenses, int totalPages)
    {
        // The exclusions sent with this very request are applied, so the test would notice a
        // picker that failed to send them.
        const QList<qint64> excluded = calls->at(i).excluded;
        // The page count stays as given even when the filter empties the page. That is the case in
        // which the picker has to go on to the next page.
        expenses.removeIf([&](const std::shared_ptr<TransInvoice>& e) { return excluded.contains(e->ID); });
        (*calls)[i].onSuccess(expenses, totalPages);
        processEvents();
    }
    // The code is passed twice, inside the failure and beside it, as the completion expects both.
    void fail(int i, int code)
    {
        (*calls)[i].onFailure(testsupport::failure(code, QStringLiteral("Server is busy")), code);
        processEvents();
    }
    // Section titles and, per section, the row texts as the rows show them.
    QList<QStringList> rows() const
    {
        // Reads the picker's data methods, not the cells, so rows out of sight are included. The
        // result has one list per section, and rows().size() therefore counts days, not expenses.
        QList<QStringList> sections;
        for (int s = 0; s < picker->numberOfSections(); ++s) {
            QStringList texts{picker->titleForHeaderInSection(s)};
            for (int r = 0; r < picker->numberOfRowsInSection(s); ++r)
                texts << picker->transactionNumberAtIndexPath({s, r}) + QStringLiteral(" | ") +
                             picker->balanceDueAtIndexPath({s, r});
            sections << texts;
        }
        return sections;
    }
    CTExpenseListView* view() const { return picker->mView(); }
    LKEmptyView* emptyView() const { return view()->emptyView(); }

    Opener* opener = nullptr;
    // Turns null once the picker is destroyed, while opener is a plain pointer that open() renews.
    QPointer<CTExpenseListViewController> picker;
    std::shared_ptr<QList<FakeExpenseViewModel::Call>> calls;
};

TEST_F(CTExpenseListViewControllerTest, ListsTheVendorsUnpaidExpensesByDayNewestFirst)
{
    // The related expense 702 is also excluded, and 9 is an identifier the fixture lacks, so the
    // request is seen to carry the list as given.
    open(205, 702, {702, 9});
    EXPECT_EQ(picker->title(), QStringLiteral("Select Expense"));
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0).person, 205);
    EXPECT_EQ(calls->at(0).related, 702);
    EXPECT_EQ(calls->at(0).page, 1);
    // In Qt a null string equals an empty one, so this accepts either form of no keyword.
    EXPECT_EQ(calls->at(0).keyword, QString());
    EXPECT_EQ(calls->at(0).excluded, (QList<qint64>{702, 9}));
    EXPECT_NE(view()->overlay(), nullptr) << "the spinner while the first page loads";

    answer(0, fixtureExpenses(), 2);
    EXPECT_EQ(view()->overlay(), nullptr);
    // Four expenses less the excluded 702 leave three rows. 701 and 703 share a day, 704 has its
    // own, and the day of 702 gets no header.
    EXPECT_EQ(rows(), (QList<QStringList>{
                          {"Dec, 10 2026", "Expense #EXP/10701 | Rp.  400.000,00", "Expense #EXP/10703 | Rp.  2.200.000,00"},
                          {"Dec, 01 2026", "Expense #EXP/10704 | Rp.  930.000,00"}}));
    EXPECT_FALSE(view()->isEndOfPage());
    // Section 0, row 1: the second expense of the newest day.
    auto* cell = qobject_cast<CTExpenseListCell*>(view()->tableView()->cellForRowAtIndexPath(IndexPath{0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblExpenseNo()->text(), QStringLiteral("Expense #EXP/10703"));
    EXPECT_EQ(cell->height(), CTExpenseListView::kRowHeight);
    screenshot(QStringLiteral("ctdetail/ct_expense_list-content"));

    picker->shouldLoadMoreData();
    picker->shouldLoadMoreData();  // under way: nothing more is sent
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(1).page, 2);
    // The last page brings only an excluded expense: nothing more shows and the list has ended.
    answer(1, fixtureExpenses({702}), 2);
    // Still the two days of page 1.
    EXPECT_EQ(rows().size(), 2);
    // The end is told by the page count, 2 of 2, and not by the number of rows the page brought.
    EXPECT_TRUE(view()->isEndOfPage());
    picker->shouldLoadMoreData();
    EXPECT_EQ(calls->size(), 2);
}

TEST_F(CTExpenseListViewControllerTest, ALaterPageJoinsTheDateSectionsUnlessItBringsANewerDate)
{
    // An expense like 704 on another day.
    const auto onDay = [](qint64 id, const QDate& day) {
        // Copies the record first, so the changes below leave the fixture's expense as it was.
        auto expense = std::make_shared<TransInvoice>(*fixtureExpenses({704}).first());
        expense->ID = id;
        expense->transactionNo = QStringLiteral("EXP/%1").arg(id);
        // The date is held as text and as a date, and both are set so that they agree: 1 December
        // 2026 gives 01/12/2026.
        expense->transactionDateStr = day.toString(QStringLiteral("dd/MM/yyyy"));
        expense->transactionDate.setDate(day);
        return expense;
    };
    open();
    // Page 1 of 3 makes two sections: 701 and 703 on 10/12, then 704 on 01/12.
    answer(0, fixtureExpenses({701, 703, 704}), 3);
    TableView* table = view()->tableView();
    // The cell pointers are kept to tell rows added to the table from a table built anew, which
    // would look the same in its texts.
    TableViewCell* newest = table->cellForRowAtIndexPath(IndexPath{0, 0});
    TableViewCell* older = table->cellForRowAtIndexPath(IndexPath{0, 1});
    ASSERT_NE(newest, nullptr);
    ASSERT_NE(older, nullptr);

    // Older days: the rows there keep their cells, and the page's rows follow.
    picker->shouldLoadMoreData();
    // 801 falls on the day of 704, so section 1 grows to two rows. 802 is older than everything
    // listed and opens section 2.
    answer(1, Expenses{onDay(801, QDate(2026, 12, 1)), onDay(802, QDate(2026, 11, 20))}, 3);
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 2);
    EXPECT_EQ(table->numberOfRowsInSection(2), 1);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath{0, 0}), newest) << "the page joined the rows there";
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath{0, 1}), older);

    // A newer day: its section comes first, the list grouped again.
    picker->shouldLoadMoreData();
    // 702 is of 14/12, newer than the first section's 10/12, so it can't be added at the end. The
    // count goes from three sections to four.
    answer(2, fixtureExpenses({702}), 3);
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(picker->titleForHeaderInSection(0), QStringLiteral("Dec, 14 2026"));
    auto* cell = qobject_cast<CTExpenseListCell*>(table->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblExpenseNo()->text(), QStringLiteral("Expense #EXP/10702"));
    // Page 3 of 3 was the last.
    EXPECT_TRUE(view()->isEndOfPage());
}

TEST_F(CTExpenseListViewControllerTest, AllExpensesOfAPageExcludedGoesOnToTheNextPage)
{
    open(205, 701, {701, 703});
    // Both expenses are excluded, so the picker gets an empty page 1 of 2.
    answer(0, fixtureExpenses({701, 703}), 2);
    ASSERT_EQ(calls->size(), 2) << "a page without rows asks for the next at once";
    EXPECT_EQ(calls->at(1).page, 2);
    EXPECT_EQ(emptyView(), nullptr) << "no empty view while pages remain";
    answer(1, fixtureExpenses({704}), 2);
    EXPECT_EQ(rows(), (QList<QStringList>{{"Dec, 01 2026", "Expense #EXP/10704 | Rp.  930.000,00"}}));
    // 704 came on the last page, so nothing more is asked for.
    EXPECT_EQ(calls->size(), 2);

    // When every page is spent without a row, the empty view shows.
    close();
    open(205, 0, {701});
    answer(0, fixtureExpenses({701}), 2);
    ASSERT_EQ(calls->size(), 2);
    answer(1, fixtureExpenses({701}), 2);
    // The skipping ends at the page count. A picker that looked for rows alone would go on asking.
    EXPECT_EQ(calls->size(), 2);
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_EQ(emptyView()->textLabel()->text(), QStringLiteral("Nothing here yet"));
    screenshot(QStringLiteral("ctdetail/ct_expense_list-empty"));
}

TEST_F(CTExpenseListViewControllerTest, ASearchKeepsItsOwnListAndClearingShowsTheFormerListAtOnce)
{
    // A vendor of 0 is passed on as it is, which the search request further down checks as well.
    open(0);
    answer(0, fixtureExpenses({702, 701}), 3);
    ASSERT_EQ(calls->size(), 2) << "the last row in sight asks for page 2";
    EXPECT_EQ(calls->at(1).page, 2);
    // Taken while the request for page 2 is still open. That request, call 1, stays unanswered
    // through the whole search.
    const auto before = rows();

    picker->shouldSearchWithKeyword(QStringLiteral("zz"));
    // The search is sent although the list's own page 2 is under way, so one doesn't hold up the
    // other.
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ(calls->at(2).keyword, QStringLiteral("zz"));
    EXPECT_EQ(calls->at(2).page, 1);
    EXPECT_EQ(calls->at(2).person, 0);
    // No expenses and no pages. The text then is that of a search without results, not the
    // "Nothing here yet" of an empty list.
    answer(2, {}, 0);
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_EQ(emptyView()->textLabel()->text(), QStringLiteral("No Results Found"));
    EXPECT_TRUE(view()->searchView()->isVisible());
    screenshot(QStringLiteral("ctdetail/ct_expense_list-no_result"));

    // Refreshing during a search reloads the search's first page only.
    picker->shouldRefresh();
    ASSERT_EQ(calls->size(), 4);
    EXPECT_EQ(calls->at(3).keyword, QStringLiteral("zz"));
    EXPECT_EQ(calls->at(3).page, 1);

    picker->shouldClearSearching();
    EXPECT_EQ(calls->size(), 4) << "clearing sends nothing";
    EXPECT_EQ(emptyView(), nullptr);
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(view()->isEndOfPage());
    // A late search answer lands in the search list, not in the one shown.
    answer(3, fixtureExpenses({704}), 1);
    // The answer with 704 came after the search was cleared, so it must not add a third day here.
    EXPECT_EQ(rows(), before);
    // The list's own page 2 arrives and the list goes on to page 3.
    answer(1, fixtureExpenses({704}), 3);
    // 702, 701 and 704 each have a day of their own: 14/12, 10/12 and 01/12.
    EXPECT_EQ(rows().size(), 3);
    // With the last row in sight again and page 3 of 3 still to come, the next request goes out
    // without a scroll.
    ASSERT_EQ(calls->size(), 5);
    EXPECT_EQ(calls->at(4).page, 3);
    EXPECT_EQ(calls->at(4).keyword, QString());
}

// A failed first page: the no-connection view, or the error view over the empty list with the
// retry alert for a time-out or a toast beside it. Each asks for the page again.
TEST_F(CTExpenseListViewControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        open();
        fail(0, c.code);
        // The helper is a free function and can't call the fixture's advance() itself, so it is
        // handed over as a lambda.
        testsupport::expectToldThenAskAgain(picker, view(), window(), c, QStringLiteral("Server is busy"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        // The first request and the one asked for again.
        EXPECT_EQ(calls->size(), 2);
        close();
        // Six seconds on the test clock let anything timed from this case run out before the next
        // one opens.
        advance(6000);
    }
}

TEST_F(CTExpenseListViewControllerTest, AFailedFirstPageShowsTheErrorViewAndRetryAsksAgain)
{
    open();
    fail(0, 500);
    // Looked up by object name. A code of 500 leads to this view, while -1009 below leads to the
    // no-connection text.
    ASSERT_NE(view()->findChild<QWidget*>(QStringLiteral("errorView")), nullptr);
    screenshot(QStringLiteral("ctdetail/ct_expense_list-error"));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("btnAction"), view()), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->size(), 2);
    // The retry repeats page 1, since a failed page doesn't count as loaded.
    EXPECT_EQ(calls->at(1).page, 1);

    fail(1, -1009);
    EXPECT_EQ(emptyView()->textLabel()->text(), QStringLiteral("No Internet Connection"));
    screenshot(QStringLiteral("ctdetail/ct_expense_list-no_connection"));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("btnAction"), view()), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->size(), 3);
    answer(2, fixtureExpenses({702}), 1);
    EXPECT_EQ(rows().size(), 1);
    // A success after two failures has to take the view with the message away again.
    EXPECT_EQ(emptyView(), nullptr);
}

TEST_F(CTExpenseListViewControllerTest, APickedRowTellsTheOpenerAndThePickerStays)
{
    open();
    answer(0, fixtureExpenses(), 1);
    // With nothing excluded, 702 of 14/12 fills section 0, so section 1, row 1 is 703, the second
    // expense of 10/12.
    QWidget* row = view()->tableView()->cellForRowAtIndexPath(IndexPath{1, 1});
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    processEvents();
    EXPECT_EQ(opener->picked, QList<qint64>{703});
    // Closing is left to the opener. As this one does nothing, the picker has to be on top still.
    EXPECT_EQ(navigationController()->topViewController(), picker.data());
}

}  // namespace
