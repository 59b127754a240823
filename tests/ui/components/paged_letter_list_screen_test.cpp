// The screen on a paged letter-section list: its sections, letter headers and end line come from
// the list, a tapped row reaches the screen, and the one setting in which the contact and product
// lists differ (a search typed during a request waits for it, or goes at once).
#include "support/screen_test.h"

#include "components/paged_letter_list_screen.h"
#include "platform/main_queue.h"
#include "platform/ui/table_view_cell.h"

#include <QLineEdit>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Runs a paged letter list of fruits with no real source behind it: the screen records each page
// request, and the test answers it by its place in that record. Loading the screen builds the list
// and starts it, which sends the first request. Answers go back through the list, which groups the
// rows by first letter, and the tests read the sections, footers and taps from the screen. The
// main queue is run by hand, so the search delay passes only when a test advances it.
struct Fruit {
    QString name;
};

class FruitList : public PagedLetterListScreen<Fruit> {
public:
    struct Sent {
        bool search = false;
        Request request;
    };

    explicit FruitList(bool searchWaits) : searchWaits_(searchWaits) {}

    QList<Sent> sent;
    QList<std::shared_ptr<Fruit>> selected;

    // The recorded search flag and request go back with the rows, so a test can answer late, after
    // a newer request was sent. The index must be one already in the record.
    void answer(int i, const Rows& rows) { list()->answered(sent.at(i).search, sent.at(i).request, rows, std::nullopt); }

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView*, const IndexPath&) override
    {
        return new platform::ui::TableViewCell;
    }

protected:
    // The order matters: list() is used only after buildList(), and the waiting rule is set before
    // start(), which sends the first request.
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        PagedLetterListView::Settings settings;
        settings.searchName = QStringLiteral("fruit_search");
        settings.tableName = QStringLiteral("fruit_list");
        buildList(settings, [](const std::shared_ptr<Fruit>& fruit) { return fruit->name; });
        list()->setSearchWaitsForRequest(searchWaits_);
        list()->start();
    }
    // Nothing is answered from here, so a request stays open until the test calls answer().
    void sendPage(bool search, const Request& request) override { sent.append({search, request}); }
    // The pointer may be null, for a place that has no row.
    void rowSelected(const std::shared_ptr<Fruit>& fruit) override { selected.append(fruit); }

private:
    bool searchWaits_;
};

FruitList::Rows fruits(const QStringList& names)
{
    FruitList::Rows rows;
    for (const QString& name : names)
        rows << std::make_shared<Fruit>(Fruit{name});
    return rows;
}

class PagedLetterListScreenTest : public testsupport::ScreenTest {
protected:
    // The queue is switched to manual before any screen is opened, so no delayed work of a screen
    // runs on its own time.
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
    }
    FruitList* open(bool searchWaits)
    {
        screen = new FruitList(searchWaits);
        show(screen.data());
        processEvents();
        return screen;
    }

    // A QPointer turns null by itself when the screen is deleted, so it never points at a screen
    // already gone.
    QPointer<FruitList> screen;
};

TEST_F(PagedLetterListScreenTest, SectionsHeadersAndTheEndLineComeFromTheListAndARowTapReachesTheScreen)
{
    open(false);
    ASSERT_EQ(screen->sent.size(), 1);
    EXPECT_EQ(screen->sent[0].request.page, 1);
    EXPECT_EQ(screen->txtSearch()->objectName(), QStringLiteral("fruit_search"));

    // Ten names make a full page. Sections follow the order in which letters first appear,
    // whatever their case: B with banana, blueberry, Bean and Beet, then A with three and C with
    // three.
    QStringList ten{"banana", "Apple", "blueberry", "avocado", "Cherry", "apricot", "Bean", "cress", "Cane", "Beet"};
    screen->answer(0, fruits(ten));
    processEvents();
    platform::ui::TableView* table = screen->tableView();
    EXPECT_EQ(screen->initials(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    EXPECT_EQ(screen->heightForHeaderInSection(table, 1), PagedLetterListView::kHeaderHeight);
    // A full page leaves the list open: no end line yet.
    EXPECT_EQ(screen->heightForFooterInSection(table, 2), 0);
    EXPECT_EQ(screen->viewForFooterInSection(table, 2), nullptr);

    screen->scrollViewLoadMore();
    ASSERT_EQ(screen->sent.size(), 2);
    EXPECT_EQ(screen->sent[1].request.page, 2);
    // Two names are short of a full page, which ends the list. Date opens a fourth section, while
    // apple pie joins the A section already there and brings it to 4.
    screen->answer(1, fruits({"Date", "apple pie"}));
    processEvents();
    EXPECT_EQ(screen->initials(), (QStringList{"B", "A", "C", "D"}));
    EXPECT_EQ(table->numberOfRowsInSection(1), 4);
    EXPECT_TRUE(screen->hasReachedEndOfPage());
    // Section 2 was the last one before this page; the end line now belongs under section 3 alone.
    EXPECT_EQ(screen->heightForFooterInSection(table, 2), 0);
    EXPECT_EQ(screen->heightForFooterInSection(table, 3), PagedLetterListView::kFooterHeight);
    std::unique_ptr<QWidget> footer(screen->viewForFooterInSection(table, 3));
    ASSERT_NE(footer, nullptr);
    // The end line is told in the small face, 14 points.
    EXPECT_EQ(footer->font().pixelSize(), 14);

    // Rows keep their order of arrival within a letter: Apple, avocado, apricot, then apple pie
    // from the second page at row 3.
    screen->didSelectRowAtIndexPath(table, IndexPath{1, 3});
    ASSERT_EQ(screen->selected.size(), 1);
    EXPECT_EQ(screen->selected[0]->name, QStringLiteral("apple pie"));
    // A place without a row reaches the screen as no row.
    screen->didSelectRowAtIndexPath(table, IndexPath{7, 0});
    ASSERT_EQ(screen->selected.size(), 2);
    EXPECT_EQ(screen->selected[1], nullptr);
}

TEST_F(PagedLetterListScreenTest, ASearchTypedDuringARequestWaitsForItOnlyWhereTheScreenSaysSo)
{
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "waits" : "at once");
        open(waits);
        ASSERT_EQ(screen->sent.size(), 1);
        screen->txtSearch()->setFocus();
        QTest::keyClicks(screen->txtSearch(), QStringLiteral("ap"));
        advance(FruitList::kSearchDelayMs);
        EXPECT_TRUE(screen->isSearching());
        // The first page is still unanswered here. A waiting screen holds the search back, so only
        // that one request is recorded; the other has sent its second already.
        ASSERT_EQ(screen->sent.size(), waits ? 1 : 2);
        // This answers the full list's page in the middle of a search. For the waiting screen it
        // also lets the held search go, so both cases come to two requests.
        screen->answer(0, fruits({"Apple"}));
        processEvents();
        ASSERT_EQ(screen->sent.size(), 2);
        EXPECT_TRUE(screen->sent[1].search);
        EXPECT_EQ(screen->sent[1].request.keyword, QStringLiteral("ap"));
        screen->answer(1, fruits({"apricot"}));
        processEvents();
        EXPECT_EQ(screen->initials(), QStringList{"A"});
        ASSERT_EQ(screen->groups().size(), 1);
        EXPECT_EQ(screen->groups()[0][0]->name, QStringLiteral("apricot"));
        // Cancel ends the search on the full list as it was, without a request.
        screen->btnCancelTouchUpInside();
        EXPECT_FALSE(screen->isSearching());
        EXPECT_EQ(screen->sent.size(), 2);
        // Apple arrived while the search was on, so the list must have kept it apart from the
        // search's rows.
        EXPECT_EQ(screen->groups()[0][0]->name, QStringLiteral("Apple"));
        // Closed before the next round, which opens a new screen with an empty record.
        close();
    }
}

}  // namespace
