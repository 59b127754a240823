// The select list ground: the one-second search read, the section headers, the paging check on
// the last row and the end-of-list footer, and the empty states over the list alone.
#include "support/screen_test.h"

#include "components/lk_empty_view.h"
#include "components/loading_footer.h"
#include "components/default_header.h"
#include "components/lk_label.h"
#include "screens/ctdetail/select/base_ct_select_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// A list of `rows` per section that writes down what the view tells it.
class RecordingList : public QObject,
                      public BaseCTSelectViewDelegate,
                      public BaseCTSelectViewDataSource,
                      public BaseCTSelectTableViewProtocol {
public:
    // Row counts by section: {3} is one section of three rows. A test that changes it has to call
    // reloadData before the table follows.
    QList<int> rows{3};
    QStringList events;

    int numberOfSections() override { return int(rows.size()); }
    // value() gives 0 for a section that is not in the list, so a late question about a dropped
    // section does no harm.
    int numberOfRowsInSection(int section) override { return rows.value(section); }
    QString titleForHeaderInSection(int section) override { return QStringLiteral("Day %1").arg(section + 1); }
    platform::ui::TableViewCell* tableViewCellForIndexPath(TableView* tableView, const IndexPath& indexPath) override
    {
        // Depends on the "row" identifier that SetUp registers with the table.
        return tableView->dequeueReusableCell(QStringLiteral("row"), indexPath);
    }

    void shouldRefresh() override { events << QStringLiteral("refresh"); }
    void shouldBeginSearching() override { events << QStringLiteral("begin"); }
    void shouldEndSearching() override { events << QStringLiteral("end"); }
    void shouldLoadMoreData() override { events << QStringLiteral("more"); }
    void shouldClearSearching() override { events << QStringLiteral("clear"); }
    // The keyword follows the prefix, so a test can filter for any search or compare the exact
    // one.
    void shouldSearchWithKeyword(const QString& keyword) override { events << QStringLiteral("search:") + keyword; }
    void rowDidSelectAtIndexPath(const IndexPath& indexPath) override
    {
        events << QStringLiteral("select:%1.%2").arg(indexPath.section).arg(indexPath.row);
    }
};

class BaseCTSelectViewTest : public testsupport::ScreenTest {
protected:
    // The cell class is registered before the first reload, because the list dequeues by its
    // identifier as soon as the table asks for a row. The fixed height gives the table room to lay
    // out its rows.
    void SetUp() override
    {
        ScreenTest::SetUp();
        view = show(BaseView::create<BaseCTSelectView>());
        view->setFixedHeight(600);
        view->tableView()->registerCell<platform::ui::TableViewCell>(QStringLiteral("row"));
        view->setDelegate(&list);
        view->setDataSource(&list);
        view->setCellProtocol(&list);
        view->reloadData();
        processEvents();
    }
    QLineEdit* field() const { return view->searchView()->searchField(); }
    // Asks the view for the last row of the last section directly, without scrolling; with rows
    // {3} that is section 0, row 2. The list must hold at least one section, since last() needs an
    // element.
    void buildLastRow() { view->cellForRowAtIndexPath(view->tableView(), IndexPath{int(list.rows.size()) - 1, list.rows.last() - 1}); }

    RecordingList list;
    BaseCTSelectView* view = nullptr;
};

// The keys fall at 0, 500 and 1000 ms, so each restarts the wait before it has run out. The search
// is due at 2000 ms: nothing at 1999, one search for "abc" a millisecond later.
TEST_F(BaseCTSelectViewTest, ABurstOfTypingMakesOneSearchASecondAfterTheLastKey)
{
    field()->setFocus();
    QTest::keyClick(field(), Qt::Key_A);
    advance(500);
    QTest::keyClick(field(), Qt::Key_B);
    advance(500);
    QTest::keyClick(field(), Qt::Key_C);
    advance(999);
    EXPECT_FALSE(list.events.contains(QStringLiteral("search:abc")));
    advance(1);
    EXPECT_EQ(list.events.filter(QStringLiteral("search:")), QStringList{QStringLiteral("search:abc")});

    // Deleting the keyword by typing clears the search a second later; the clear button at once.
    list.events.clear();
    // Three presses empty the field again. The first two leave "ab" and "a", and neither may be
    // searched for.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(field(), Qt::Key_Backspace);
    advance(999);
    EXPECT_TRUE(list.events.isEmpty());
    advance(1);
    EXPECT_EQ(list.events, QStringList{QStringLiteral("clear")});

    // Typing leaves a read waiting, and the reset then clears at once, which is the first "clear".
    // The waiting read is not cancelled: a second later it finds no keyword and tells a second
    // "clear", but it never searches for the old "kopi".
    list.events.clear();
    QTest::keyClicks(field(), QStringLiteral("kopi "));
    view->searchView()->resetKeyword();  // as the clear button does
    EXPECT_EQ(list.events.count(QStringLiteral("clear")), 1);
    advance(1000);
    EXPECT_EQ(list.events.count(QStringLiteral("clear")), 2) << "the read still waiting finds the field empty";
    EXPECT_TRUE(list.events.filter(QStringLiteral("search:")).isEmpty());
}

TEST_F(BaseCTSelectViewTest, OneSectionHasNoVisibleHeaderAndSeveralShowTheirTitles)
{
    TableView* table = view->tableView();
    // With one section both answers have to agree: no height and no view.
    EXPECT_EQ(view->heightForHeaderInSection(table, 0), 0);
    EXPECT_EQ(view->viewForHeaderInSection(table, 0), nullptr);

    // Two sections now, and the reload makes the table ask again. Titles count from 1, so section
    // 1 reads "Day 2".
    list.rows = {2, 1};
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->heightForHeaderInSection(table, 1), BaseCTSelectView::kHeaderHeight);
    auto* header = qobject_cast<DefaultHeader*>(table->headerViewForSection(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->label()->text(), QStringLiteral("Day 2"));
    // Only the last section carries the footer.
    EXPECT_EQ(table->footerViewForSection(0), nullptr);
    // The cast also proves the kind of footer, since another view there would give null.
    EXPECT_NE(qobject_cast<LoadingFooter*>(table->footerViewForSection(1)), nullptr);
}

TEST_F(BaseCTSelectViewTest, TheLastRowAsksForMoreUntilTheListHasEnded)
{
    // Drops what the first layout wrote down, so the count below comes from the calls made here.
    list.events.clear();
    buildLastRow();
    buildLastRow();  // scrolled away and back
    // The first of three rows must not ask: two requests come from the two builds of the last row
    // and none from this one.
    view->cellForRowAtIndexPath(view->tableView(), IndexPath{0, 0});
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("more"), QStringLiteral("more")}));

    // The flag is set before the reload, so the footer made by it already belongs to an ended
    // list. The events are cleared after the reload, leaving the one build below to be judged.
    view->setIsEndOfPage(true);
    view->reloadData();
    processEvents();
    list.events.clear();
    buildLastRow();
    EXPECT_TRUE(list.events.isEmpty());
    auto* footer = qobject_cast<LoadingFooter*>(view->tableView()->footerViewForSection(0));
    ASSERT_NE(footer, nullptr);
    // The footer may hold several labels, so the loop looks for one that is both visible and
    // carries the text; a hidden label with the right words does not count.
    bool endLabelShown = false;
    for (const QLabel* label : footer->findChildren<QLabel*>())
        endLabelShown = endLabelShown || (label->isVisible() && label->text() == QStringLiteral("You've reached the end of the list"));
    EXPECT_TRUE(endLabelShown) << "the footer reads Common-FooterPage";
}

// A pull asks the owner to refresh and spins until the next reload; a tapped row is deselected
// and told; the field tells when editing begins and ends, and Return searches nothing.
TEST_F(BaseCTSelectViewTest, APullSpinsUntilTheReloadAndTapsAndEditingAreTold)
{
    list.events.clear();
    view->tableView()->triggerPullToRefresh();
    EXPECT_EQ(list.events.filter(QStringLiteral("refresh")), QStringList{QStringLiteral("refresh")});
    ASSERT_NE(view->tableView()->pullToRefreshControl(), nullptr);
    EXPECT_TRUE(view->tableView()->pullToRefreshControl()->isLoading());
    // The owner's reload is what ends the spinning; nothing else in this test stops the control.
    view->reloadData();
    EXPECT_FALSE(view->tableView()->pullToRefreshControl()->isLoading());

    list.events.clear();
    // Selecting through the table marks the row, and the view's handler is then called by hand as
    // a tap would. The handler has to take the mark off again and tell the list once.
    view->tableView()->selectRowAtIndexPath(IndexPath{0, 1});
    view->didSelectRowAtIndexPath(view->tableView(), IndexPath{0, 1});
    EXPECT_FALSE(view->tableView()->indexPathForSelectedRow().isValid()) << "the row is deselected";
    EXPECT_EQ(list.events, QStringList{QStringLiteral("select:0.1")});

    // Focus is dropped before the events are cleared, so that "begin" comes from the focus given
    // below and not from an earlier one.
    field()->clearFocus();
    processEvents();
    list.events.clear();
    field()->setFocus();
    processEvents();
    QTest::keyClick(field(), Qt::Key_Return);
    processEvents();
    // A second passes after Return, long enough for a waiting search to show itself; the list must
    // still hold "begin" and "end" alone.
    advance(1000);
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
}

TEST_F(BaseCTSelectViewTest, EmptyAndNoResultViewsCoverTheListAloneAndLeaveTheSearchInReach)
{
    list.rows = {};
    view->reloadData();
    // The spinner is put up first, so the empty view has something to take down.
    view->setTableLoadingVisible(true);
    view->showEmptyTableView();
    processEvents();
    ASSERT_NE(view->emptyView(), nullptr);
    EXPECT_EQ(view->overlay(), nullptr) << "the spinner's veil is gone";
    // The empty view must begin at or below the bottom edge of the search view; any higher and it
    // would cover the field.
    EXPECT_GE(view->emptyView()->geometry().top(), view->searchView()->geometry().bottom());
    testsupport::saveScreenshot(view, QStringLiteral("ctdetail/base_ct_select_view-empty"));

    field()->setFocus();
    // Typing leaves the field focused, which gives the no-result view a focus to take away. The
    // field must stay visible and enabled, so that another keyword can be tried.
    QTest::keyClicks(field(), QStringLiteral("zzz"));
    view->showNoResultTableView();
    processEvents();
    EXPECT_FALSE(field()->hasFocus()) << "the keyboard closes";
    EXPECT_TRUE(field()->isVisible() && field()->isEnabled());
    EXPECT_GE(view->emptyView()->geometry().top(), view->searchView()->geometry().bottom());
    testsupport::saveScreenshot(view, QStringLiteral("ctdetail/base_ct_select_view-no_result"));
}

}  // namespace
