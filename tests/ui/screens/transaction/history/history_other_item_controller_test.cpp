// The related-document page: its request for each page, paging by the answer's page count, date
// sections, the empty state and end label, pull-to-refresh where only the newest request counts,
// failures and taps.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "fake_history.h"
#include "history_checks.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/empty_view_ui.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "components/lk_label.h"
#include "screens/transaction/history/other/history_other_item_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "support/records.h"
#include "support/told_failure.h"
#include "utils/language_util.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using historytest::dated;
using historytest::failure;
using historytest::payments;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr qint64 kSalesInvoice = 1;
// Also the first argument of dated() in the tests below, so those rows read "Receive Payment".
constexpr qint64 kReceivePayment = 2;

// Tests the page on its own, outside the tabs that normally hold it. Tests call open(), answer the
// recorded requests one by one and compare the table with what the screen says it holds.
class HistoryOtherItemControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    HistoryOtherItemController* open()
    {
        screen = new HistoryOtherItemController;
        // Properties are set by name, so a renamed one would still compile here. The first test
        // notices it, as it compares the request's fields with these values.
        screen->setProperty("detail", QVariant::fromValue(testsupport::document(kSalesInvoice, 3102, "INV/00015")));
        screen->setProperty("historyType", kReceivePayment);
        screen->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers request `index` (the newest by default) and lets the table redraw.
    void answer(const TransactionViewModel::Documents& documents, qint64 totalPages,
                const TransactionViewModel::Error& error = std::nullopt, int index = -1)
    {
        ASSERT_FALSE(calls->related.isEmpty());
        // Without an index the newest request is answered. Tests of late answers pass one, such as
        // 1 for the second request made.
        const int at = index < 0 ? int(calls->related.size()) - 1 : index;
        calls->related[at].completion(documents, totalPages, error);
        advance(0);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    // Asks the table and not the screen, so a change of the data that never reached the table is
    // noticed.
    int sections() const { return table()->numberOfSections(); }
    // Gives 0 when nothing was asked, which no real request uses, as pages start at 1.
    qint64 lastPage() const { return calls->related.isEmpty() ? 0 : calls->related.last().page; }
    bool overlay() const { return screen->vMain()->overlay() != nullptr; }
    // Needs at least one section. The expected height is 60 once the end label is due and 0 while
    // more pages can follow.
    int lastFooterHeight() const { return screen->heightForFooterInSection(table(), sections() - 1); }
    QStringList numbers() const
    {
        QStringList list;
        for (const auto& document : screen->currentListTransaction())
            list << document->transactionNo;
        return list;
    }
    // Down to the end of the content, where the last section's footer is.
    void scrollToEnd()
    {
        // Needs a last section with at least one row; an empty list has no row to scroll to.
        const int last = sections() - 1;
        table()->scrollToRow(IndexPath::forRow(table()->numberOfRowsInSection(last) - 1, last),
                             TableView::ScrollPosition::Bottom);
        processEvents();
        // The footer lies below the last row, so scrolling to that row is not enough. The offset
        // is set to content height less visible height, which is the lowest position.
        table()->setContentOffset(QPoint(0, table()->contentSize().height() - table()->viewport()->height()));
        processEvents();
    }

    // Outlives the screen's fake and keeps the completions in the order the requests were made, so
    // they can be answered in any order.
    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    QPointer<HistoryOtherItemController> screen;
};

TEST_F(HistoryOtherItemControllerTest, PagesThroughTheAnswersPageCountThenShowsTheEndLabel)
{
    open();
    // Waiting: one request for page 1 of the invoice's payments under the overlay, and no section.
    ASSERT_EQ(calls->related.size(), 1);
    EXPECT_EQ(calls->related[0].transactionID, 3102);
    EXPECT_EQ(calls->related[0].type, kSalesInvoice);
    EXPECT_EQ(calls->related[0].relatedType, kReceivePayment);
    EXPECT_EQ(lastPage(), 1);
    EXPECT_TRUE(overlay());
    EXPECT_EQ(sections(), 0);

    // Ten documents, each with a date of its own, hence ten sections. The 3 is the page count, and
    // after page 1 it leaves loading enabled.
    answer(payments(10), 3);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(sections(), 10);
    EXPECT_FALSE(screen->isEndPage());
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    EXPECT_EQ(lastFooterHeight(), 0);
    screenshot("transaction/history_other_item-filled");

    // Scrolling on asks for the next pages without the overlay; each page joins the held ones.
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    EXPECT_FALSE(overlay());
    // The second argument is the number of the first document, so this page runs from 11 to 20 and
    // the next one from 21 to 23.
    answer(payments(10, 11), 3);
    EXPECT_EQ(screen->currentListTransaction().size(), 20);
    EXPECT_FALSE(screen->isEndPage());
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 3);
    answer(payments(3, 21), 3);
    EXPECT_EQ(screen->currentListTransaction().size(), 23);
    EXPECT_EQ(numbers().first(), "RP/00001");
    EXPECT_EQ(numbers().last(), "RP/00023");
    // Page 3 of 3 has arrived: 10 + 10 + 3 documents are held, loading is off and the last section
    // gets its footer.
    EXPECT_TRUE(screen->isEndPage());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(lastFooterHeight(), 60);
    scrollToEnd();
    EXPECT_NE(table()->footerViewForSection(sections() - 1), nullptr);
    screenshot("transaction/history_other_item-end");

    // The end is the end: scrolling asks for nothing more.
    table()->triggerLoadMore();
    // Still the three requests for pages 1, 2 and 3.
    EXPECT_EQ(calls->related.size(), 3);

    // A pull asks for page 1 again and its answer replaces everything held.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastPage(), 1);
    // The count of 1 belongs to the new list. None of the 23 old documents may remain beside these
    // two.
    answer(payments(2, 40), 1);
    EXPECT_EQ(numbers(), QStringList({"RP/00040", "RP/00041"}));
    EXPECT_EQ(sections(), 2);
}

// The list reaches the bottom of the page; its last row scrolls into the 16 points kept below
// the rows (the bottom inset of a screen without a home indicator).
TEST_F(HistoryOtherItemControllerTest, TheLastRowScrollsIntoTheRoomKeptBelowTheRows)
{
    open();
    answer(payments(10), 1);
    // The helper is handed processEvents() as a function, because that is a member of the fixture
    // and the helper is not.
    historytest::expectLastRowScrollsIntoTheRoomBelow(table(), screen.data(), 16, [this] { processEvents(); });
}

TEST_F(HistoryOtherItemControllerTest, DocumentsAreGroupedByDateNewestFirstAcrossPages)
{
    open();
    // RP/1 and RP/3 share a date although RP/2 stands between them. They join in the first section
    // in order of arrival, and the older RP/2 gets the second.
    answer(QList<std::shared_ptr<TransInvoice>>{dated(2, 1, "RP/1", "05/03/2024"), dated(2, 2, "RP/2", "01/03/2024"),
                                                dated(2, 3, "RP/3", "05/03/2024")},
           2);
    EXPECT_EQ(screen->listDate(), QStringList({"Mar, 05 2024", "Mar, 01 2024"}));
    ASSERT_EQ(screen->listTransaction().size(), 2);
    EXPECT_EQ(screen->listTransaction()[0].size(), 2);
    EXPECT_EQ(screen->listTransaction()[0][1]->transactionNo, "RP/3");
    auto* header = qobject_cast<HeaderDefaultViewUI*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->lblTitle()->text(), "Mar, 05 2024");

    // A later page's document of a date already shown closes that date's section; the rows there
    // keep their cells.
    platform::ui::TableViewCell* first = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    // The cell pointers are kept to compare them after the next page. Should the table be rebuilt
    // instead of extended, the rows could get other cells.
    platform::ui::TableViewCell* older = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(older, nullptr);
    table()->triggerLoadMore();
    // RP/4 belongs to the older section and RP/5 to the newer one, so the counts grow from 2 to 3
    // and from 1 to 2 without a new section.
    answer(QList<std::shared_ptr<TransInvoice>>{dated(2, 4, "RP/4", "01/03/2024"), dated(2, 5, "RP/5", "05/03/2024")}, 2);
    ASSERT_EQ(screen->listTransaction().size(), 2);
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), first) << "the page joined the rows there";
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)), older);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    EXPECT_EQ(screen->listTransaction()[0].last()->transactionNo, "RP/5");
    EXPECT_EQ(screen->listTransaction()[1].last()->transactionNo, "RP/4");

    // Rows show the kind and number, the memo, and "Total" over the total.
    auto* cell = qobject_cast<AccountTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblName()->text(), "Receive Payment #RP/1");
    EXPECT_EQ(cell->lblBalance()->text(), "Total");
    EXPECT_EQ(cell->lblTotal()->text(), "Rp. 150.000");
}

TEST_F(HistoryOtherItemControllerTest, IndonesianHeadersUseTheIndonesianMonthNames)
{
    // Set before open(), so the screen is built and its dates are written in this language.
    LanguageUtil::setCurrentLanguage(QStringLiteral("id"));
    open();
    // The day comes first in the input: 05/08 is the fifth of August, which shows in the short
    // month name "Agu".
    answer(QList<std::shared_ptr<TransInvoice>>{dated(2, 1, "RP/1", "05/08/2024")}, 1);
    EXPECT_EQ(screen->listDate(), QStringList({"Agu, 05 2024"}));
    // The language is shared by the whole process, so it is put back for the tests that follow.
    // The checks above do not end the test when they fail, so this line is still reached.
    LanguageUtil::setCurrentLanguage(QStringLiteral("en"));
}

TEST_F(HistoryOtherItemControllerTest, AnEmptyAnswerShowsTheEmptyViewWithoutEndLabel)
{
    open();
    // An empty list is a success, unlike nullopt. It gives one section without rows whose header
    // is the empty view, while a failed first load leaves no section at all.
    answer(QList<std::shared_ptr<TransInvoice>>(), 0);
    ASSERT_EQ(sections(), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    auto* empty = qobject_cast<EmptyViewUI*>(table()->headerViewForSection(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->lblTitle()->text(), "Nothing here yet");
    EXPECT_EQ(table()->footerViewForSection(0), nullptr);
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    screenshot("transaction/history_other_item-empty");
}

TEST_F(HistoryOtherItemControllerTest, AnAnswerWithoutPageCountEndsThePagingAtOnce)
{
    open();
    // Documents came but the page count is 0. Page 1 is already past that, so the list ends here
    // and the end label shows under the three rows.
    answer(payments(3), 0);
    EXPECT_TRUE(screen->isEndPage());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(lastFooterHeight(), 60);
}

TEST_F(HistoryOtherItemControllerTest, AFailureKeepsWhatIsShownEndsThePagingAndShowsWhatFitsItsCode)
{
    struct Case {
        int code;
        bool alert;
        bool toast;
        bool banner;
    };
    for (const Case& c : {Case{-1001, true, false, false}, Case{-1009, false, false, true},
                          Case{-1005, false, false, true}, Case{500, false, true, false}}) {
        SCOPED_TRACE(c.code);
        // All rounds share one Calls, and the request counts below start from an empty list.
        calls->related.clear();
        open();
        answer(payments(10), 3);
        table()->triggerLoadMore();
        // The failing request is the one for page 2, so ten documents are already held and have to
        // stay.
        answer(std::nullopt, 0, failure(c.code, QStringLiteral("Something went wrong")));
        EXPECT_EQ(screen->currentListTransaction().size(), 10);
        // Ending the paging keeps further scrolling from sending the failed request again and
        // again.
        EXPECT_TRUE(screen->isEndPage());
        EXPECT_FALSE(table()->isLoadMoreEnabled());
        EXPECT_EQ(lastFooterHeight(), 60);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        EXPECT_EQ(alert != nullptr, c.alert);
        EXPECT_EQ(platform::ui::Toast::current(screen) != nullptr, c.toast);
        EXPECT_EQ(!screen->arrNotification().isEmpty(), c.banner);
        if (alert) {
            // The retry asks for the page that failed again, under the overlay.
            QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
            advance(300);
            // The requests are page 1, the failed page 2 and page 2 once more. The retry must not
            // start over at page 1, or the ten rows held would be fetched again.
            ASSERT_EQ(calls->related.size(), 3);
            EXPECT_EQ(lastPage(), 2);
            EXPECT_TRUE(overlay());
            answer(payments(10, 11), 3);
            EXPECT_EQ(screen->currentListTransaction().size(), 20);
            // The good answer opens the paging again, since page 2 of 3 is not the last.
            EXPECT_FALSE(screen->isEndPage());
        } else {
            EXPECT_EQ(calls->related.size(), 2);
        }
        close();
    }
}

// Not the empty state: the error view (or the no-connection view) takes the list's place, and the
// failure is still told by its code: the retry alert, the no-connection banner or a toast.
TEST_F(HistoryOtherItemControllerTest, AFailedFirstLoadShowsTheErrorViewBesideWhatFitsItsCode)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        // Lets the loop see exactly one request before the button is clicked and two after.
        calls->related.clear();
        open();
        answer(std::nullopt, 0, failure(c.code, QStringLiteral("Server error")));
        EXPECT_FALSE(overlay());
        // There is no section, not even the one that carries the empty view, so a failure cannot
        // be taken for an empty history.
        EXPECT_EQ(sections(), 0);
        QAbstractButton* again =
            testsupport::expectToldBesideView(screen, screen->vMain(), window(), c, QStringLiteral("Server error"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(calls->related.size(), 1) << "nothing is asked again by itself";
        if (c.code == 500)
            screenshot("transaction/history_other_item-error");

        QTest::mouseClick(again, Qt::LeftButton);
        advance(300);
        ASSERT_EQ(calls->related.size(), 2);
        // Nothing was loaded, so asking again means page 1.
        EXPECT_EQ(lastPage(), 1);
        EXPECT_TRUE(overlay());
        answer(payments(3), 1);
        EXPECT_EQ(screen->vMain()->emptyView(), nullptr);
        EXPECT_EQ(screen->currentListTransaction().size(), 3);
        close();
    }
}

TEST_F(HistoryOtherItemControllerTest, OnlyTheAnswerOfTheNewestRequestIsShown)
{
    open();
    answer(payments(10), 3);
    table()->triggerLoadMore();  // page 2, still under way
    table()->triggerPullToRefresh();
    // Request 0 is the first load, 1 is page 2 and 2 is the refresh. The refresh is the newest,
    // although its page number is lower.
    ASSERT_EQ(calls->related.size(), 3);
    EXPECT_EQ(lastPage(), 1);

    // The refresh answers first; the late page 2 and a late failure change nothing.
    answer(payments(1, 50), 1, std::nullopt, 2);
    answer(payments(10, 11), 3, std::nullopt, 1);
    EXPECT_EQ(numbers(), QStringList({"RP/00050"}));
    // The refresh had one page, so its list is at the end. If the late answer with its 3 pages had
    // counted, paging would be open again.
    EXPECT_TRUE(screen->isEndPage());

    // Two pulls, the second while the first is under way (its spinner stopped by hand).
    table()->triggerPullToRefresh();
    table()->pullToRefreshControl()->stopAnimating();
    table()->triggerPullToRefresh();
    ASSERT_EQ(calls->related.size(), 5);
    answer(payments(2, 60), 1, std::nullopt, 4);
    // Request 3 is the first of the two pulls. Its code 500 would normally bring a toast, so the
    // check for no toast shows that late failures are dropped as well as late lists.
    answer(std::nullopt, 0, failure(500, QStringLiteral("late")), 3);
    EXPECT_EQ(numbers(), QStringList({"RP/00060", "RP/00061"}));
    EXPECT_EQ(platform::ui::Toast::current(screen), nullptr);
}

TEST_F(HistoryOtherItemControllerTest, ATapOpensSupportedDocumentsOnly)
{
    open();
    answer(QList<std::shared_ptr<TransInvoice>>{dated(2, 1, "RP/1", "05/03/2024"), dated(14, 2, "X/2", "01/03/2024")}, 1);
    // Section 1 holds the document of the older date, which has type 14. The tap must leave the
    // navigation stack at one screen.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    // Waits here too, so that a screen pushed by mistake would have arrived before the count.
    advance(400);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(400);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail()->transactionNo, "RP/1");
    // A property that was never set reads as false too, so this only rules out that it was turned
    // on.
    EXPECT_FALSE(detail->property("isReloadPageParent").toBool());
}

}  // namespace
