// The order-history tab page: lists handed in before and after it is shown, date sections, the
// empty state, the pull that runs the container's refresh, and taps.
#include "support/screen_test.h"

#include "fake_history.h"
#include "history_checks.h"

#include "components/default_header.h"
#include "components/empty_view_ui.h"
#include "components/lk_label.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/history/history_order_interfaces.h"
#include "screens/transaction/history/transaction_history_controller.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "support/records.h"
#include "utils/language_util.h"

#include <QLabel>
#include <QPointer>

using historytest::dated;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

using Documents = QList<std::shared_ptr<TransInvoice>>;

// Each test creates the page with make(), which also fills `screen`, and puts it on display with
// open(). Lists go in through the returned interface, before or after open(), and the results are
// read from `screen` and its table.
class TransactionHistoryControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // The page itself, whatever a stand-in registered before.
        platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                             QStringLiteral("TransactionHistoryController"),
                                                             [] { return new TransactionHistoryController; });
    }

    // The page as the container makes it: from the factory, through the page interface.
    HistoryOrderPageInterface* make(HistoryOrderTab tab = HistoryOrderTab::invoice)
    {
        // The cast gives null if the factory builds another class, so the registration in SetUp
        // has to come before this call.
        screen = qobject_cast<TransactionHistoryController*>(platform::ui::ScreenFactory::shared().instantiate(
            TransactionStoryboard::kName, QStringLiteral("TransactionHistoryController")));
        // `page` and `screen` point to the same object: `page` stands for what the container may
        // do with it, `screen` for what the checks read.
        auto* page = qobject_cast<HistoryOrderPageInterface*>(screen.data());
        EXPECT_NE(page, nullptr);
        page->setHistoryType(tab);
        page->setOnPullToRefresh([this] { ++pulls; });
        return page;
    }

    // Needs make() first, since `screen` is null until then. The navigation container gives a tap
    // a stack to push the detail page on.
    void open()
    {
        show(screen.data(), Container::Navigation);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    int sections() const { return table()->numberOfSections(); }
    // Takes the row first and the section second, and gives null when the table has no such cell
    // or the cell is of another class.
    TransactionListCell* row(int r, int s) const
    {
        return qobject_cast<TransactionListCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(r, s)));
    }

    // The first and third documents share a date and the second lies between them, so a correct
    // grouping has to join documents that are not neighbours in the list.
    static Documents threeDocuments(qint64 type = 1, const QString& prefix = QStringLiteral("INV"))
    {
        return {dated(type, 1, prefix + "/1", "05/03/2024"), dated(type, 2, prefix + "/2", "01/03/2024"),
                dated(type, 3, prefix + "/3", "05/03/2024")};
    }

    // Becomes null by itself when the page is deleted, so a test may delete the page without
    // leaving a dangling pointer here.
    QPointer<TransactionHistoryController> screen;
    int pulls = 0;
};

TEST_F(TransactionHistoryControllerTest, AListHandedInBeforeTheViewLoadsShowsWhenThePageShows)
{
    HistoryOrderPageInterface* page = make();
    page->reloadData(threeDocuments());
    // Taking the list must not load the view; the page keeps it until it is shown.
    EXPECT_FALSE(screen->isLoadedPage());
    open();
    EXPECT_TRUE(screen->isLoadedPage());
    // Dates read day first: 05/03/2024 is 5 March. Three documents give two sections, the later
    // date first.
    EXPECT_EQ(screen->datesStr(), QStringList({"Mar, 05 2024", "Mar, 01 2024"}));
    ASSERT_EQ(sections(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    // INV/3 was handed in last but joins INV/1 in section 0, at index 1.
    EXPECT_EQ(screen->transactionList()[0][1]->transactionNo, "INV/3");
    auto* header = qobject_cast<HeaderDefaultViewUI*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->lblTitle()->text(), "Mar, 05 2024");
    ASSERT_NE(row(0, 0), nullptr);
    EXPECT_EQ(row(0, 0)->lblTitle->text(), "Sales Invoice #INV/1");
    EXPECT_EQ(row(0, 0)->lblBalance->text(), "Rp. 150.000");
    screenshot("transaction/transaction_history-filled");
}

// The list reaches the bottom of the page; its last row scrolls into the 16 points kept below
// the rows (the bottom inset of a screen without a home indicator).
TEST_F(TransactionHistoryControllerTest, TheLastRowScrollsIntoTheRoomKeptBelowTheRows)
{
    HistoryOrderPageInterface* page = make();
    Documents documents;
    // The day is i % 28 + 1, so it stays between 01 and 28: i = 27 gives 28, i = 28 gives 01, and
    // 29 and 30 fall on the dates of 1 and 2. That makes 28 dates for 30 rows.
    for (int i = 1; i <= 30; ++i)
        documents << dated(1, i, QStringLiteral("INV/%1").arg(i), QStringLiteral("%1/03/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    page->reloadData(documents);
    open();
    historytest::expectLastRowScrollsIntoTheRoomBelow(table(), screen.data(), 16, [this] { processEvents(); });
}

TEST_F(TransactionHistoryControllerTest, AnEmptyFirstListShowsTheEmptyViewAndALaterEmptyListKeepsTheSections)
{
    HistoryOrderPageInterface* page = make();
    open();
    page->reloadData(Documents());
    // The empty state is one section without rows or header; its footer carries the empty view.
    ASSERT_EQ(sections(), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(table()->headerViewForSection(0), nullptr);
    auto* empty = qobject_cast<EmptyViewUI*>(table()->footerViewForSection(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->lblTitle()->text(), "Nothing here yet");
    screenshot("transaction/transaction_history-empty");

    page->reloadData(threeDocuments());
    EXPECT_EQ(sections(), 2);
    // A pull runs the container's refresh once and spins until the next list, even an empty one.
    table()->triggerPullToRefresh();
    EXPECT_EQ(pulls, 1);
    // The callback set in make() only counts, so nothing but the next reloadData() can stop the
    // spinner.
    EXPECT_TRUE(table()->pullToRefreshControl()->isLoading());
    page->reloadData(Documents());
    EXPECT_FALSE(table()->pullToRefreshControl()->isLoading());
    // Unlike the first empty list, one that follows a filled list leaves the two sections in
    // place.
    EXPECT_EQ(sections(), 2);
    EXPECT_EQ(screen->datesStr().size(), 2);
}

TEST_F(TransactionHistoryControllerTest, TheDeliveryTabShowsSentInPlaceOfAmounts)
{
    HistoryOrderPageInterface* page = make(HistoryOrderTab::delivery);
    open();
    page->reloadData(threeDocuments(21, QStringLiteral("SD")));
    ASSERT_NE(row(0, 0), nullptr);
    EXPECT_EQ(row(0, 0)->lblBalance->text(), "Sent");
    screenshot("transaction/transaction_history-deliveries");
}

TEST_F(TransactionHistoryControllerTest, IndonesianHeadersUseTheIndonesianMonthNames)
{
    // The language is set before the list is handed in because the section dates are already text
    // when reloadData() returns; the page is never shown here.
    LanguageUtil::setCurrentLanguage(QStringLiteral("id"));
    HistoryOrderPageInterface* page = make();
    page->reloadData({dated(1, 1, "INV/1", "05/08/2024")});
    EXPECT_EQ(screen->datesStr(), QStringList({"Agu, 05 2024"}));
    // The language is shared by the whole process, so it is put back for the tests that run after
    // this one.
    LanguageUtil::setCurrentLanguage(QStringLiteral("en"));
    // This page was never passed to show(), so the test deletes it itself.
    delete screen.data();
}

TEST_F(TransactionHistoryControllerTest, ATapOpensSupportedDocumentsOnly)
{
    HistoryOrderPageInterface* page = make();
    open();
    // Different dates put the two documents in sections of their own: the type 1 document in
    // section 0, the type 14 document in section 1.
    page->reloadData({dated(1, 1, "INV/1", "05/03/2024"), dated(14, 2, "X/2", "01/03/2024")});
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(400);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    // A tap that opens nothing must still clear the selection, or the row would stay highlighted.
    EXPECT_FALSE(table()->indexPathForSelectedRow().isValid());

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(400);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail()->transactionNo, "INV/1");
    EXPECT_FALSE(detail->property("isReloadPageParent").toBool());
}

}  // namespace
