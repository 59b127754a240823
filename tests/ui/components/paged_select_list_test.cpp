// The select views' paged list: headers only over more than one section, the footer under the
// last, the next page asked for as the last row is built until the end, and the search field's
// keyword read a second after the last change, with the clear button dropping a read still waiting.
#include "support/screen_test.h"

#include "components/paged_select_list.h"
#include "platform/main_queue.h"
#include "platform/ui/table_view_cell.h"

#include <QWidget>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

class FakeSelectList : public QWidget, public PagedSelectList {
public:
    static constexpr int kHeader = 30;
    FakeSelectList() : PagedSelectList(this, kHeader)
    {
        Hooks hooks;
        hooks.sectionCount = [this] { return int(rows.size()); };
        hooks.rowCount = [this](int section) { return rows.value(section); };
        hooks.sectionTitle = [](int section) { return QStringLiteral("S%1").arg(section); };
        hooks.makeCell = [](TableView*, const IndexPath&) { return new platform::ui::TableViewCell; };
        hooks.rowTapped = [this](const IndexPath& path) {
            heard << QStringLiteral("tap %1,%2").arg(path.section).arg(path.row);
        };
        hooks.moreDataAsked = [this] { heard << QStringLiteral("more"); };
        hooks.searchCleared = [this] { heard << QStringLiteral("clear"); };
        hooks.searchedFor = [this](const QString& text) { heard << QStringLiteral("search ") + text; };
        hooks.currentKeyword = [this] { return keyword; };
        setHooks(std::move(hooks));
    }

    QList<int> rows{2};
    QString keyword;
    QStringList heard;
};

class PagedSelectListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
    }
    void cell(FakeSelectList& list, int section, int row)
    {
        std::unique_ptr<platform::ui::TableViewCell> made(list.cellForRowAtIndexPath(&table, IndexPath{section, row}));
    }
    TableView table;
};

TEST_F(PagedSelectListTest, HeadersOverManySectionsTheFooterUnderTheLastAndTheNextPageAtTheLastRow)
{
    FakeSelectList list;
    list.rows = {-3};
    EXPECT_EQ(list.numberOfRowsInSection(&table, 0), 0) << "a count below zero is none";
    list.rows = {2};
    EXPECT_EQ(list.viewForHeaderInSection(&table, 0), nullptr);
    EXPECT_EQ(list.heightForHeaderInSection(&table, 0), 0);
    list.rows = {2, 3};
    EXPECT_EQ(list.heightForHeaderInSection(&table, 0), FakeSelectList::kHeader);
    std::unique_ptr<QWidget> header(list.viewForHeaderInSection(&table, 1));
    EXPECT_NE(header, nullptr);
    EXPECT_EQ(list.heightForFooterInSection(&table, 0), 0);
    EXPECT_EQ(list.viewForFooterInSection(&table, 0), nullptr);
    EXPECT_EQ(list.heightForFooterInSection(&table, 1), PagedSelectList::kFooterHeight);

    cell(list, 0, 1);
    cell(list, 1, 1);
    EXPECT_TRUE(list.heard.isEmpty());
    cell(list, 1, 2);
    EXPECT_EQ(list.heard, QStringList{"more"});
    list.setIsEndOfPage(true);
    cell(list, 1, 2);
    EXPECT_EQ(list.heard, QStringList{"more"}) << "no page after the end";

    list.didSelectRowAtIndexPath(&table, IndexPath{1, 0});
    EXPECT_EQ(list.heard.last(), QStringLiteral("tap 1,0"));
}

TEST_F(PagedSelectListTest, TheKeywordIsReadASecondAfterTheLastChangeAndTheClearButtonLeavesAWaitingRead)
{
    FakeSelectList list;
    list.keyword = QStringLiteral("ap");
    list.searchViewDidChangeCharactersInRangeWithNewString(nullptr, 0, 0, QStringLiteral("a"));
    advance(500);
    list.searchViewDidChangeCharactersInRangeWithNewString(nullptr, 1, 0, QStringLiteral("p"));
    advance(PagedSelectList::kSearchDelayMs - 1);
    EXPECT_TRUE(list.heard.isEmpty());
    advance(1);
    EXPECT_EQ(list.heard, QStringList{"search ap"});

    // An emptied field ends the search when read.
    list.keyword.clear();
    list.searchViewDidChangeCharactersInRangeWithNewString(nullptr, 0, 2, QString());
    advance(PagedSelectList::kSearchDelayMs);
    EXPECT_EQ(list.heard, (QStringList{"search ap", "clear"}));

    // The clear button speaks at once, and the read still waiting finds the field empty and
    // speaks again.
    list.heard.clear();
    list.keyword = QStringLiteral("x");
    list.searchViewDidChangeCharactersInRangeWithNewString(nullptr, 0, 0, QStringLiteral("x"));
    list.keyword.clear();
    list.searchViewDidClear(nullptr);
    EXPECT_EQ(list.heard, QStringList{"clear"});
    advance(PagedSelectList::kSearchDelayMs);
    EXPECT_EQ(list.heard, (QStringList{"clear", "clear"}));
}

}  // namespace

TEST_F(PagedSelectListTest, ALaterPageJoinsTheTableUnlessItBringsTheHeaders)
{
    FakeSelectList list;
    table.resize(375, 600);
    table.setRowHeight(40);
    table.setDataSource(&list);
    table.show();
    table.reloadData();
    platform::ui::TableViewCell* first = table.cellForRowAtIndexPath(IndexPath{0, 0});
    ASSERT_NE(first, nullptr);

    // More rows in the one section: inserted, the rows there kept.
    list.rows = {4};
    list.showAddedPage(&table);
    EXPECT_EQ(table.numberOfRowsInSection(0), 4);
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath{0, 0}), first);
    EXPECT_EQ(table.headerViewForSection(0), nullptr);

    // A second section brings a header over each: everything again.
    list.rows = {4, 1};
    list.showAddedPage(&table);
    EXPECT_EQ(table.numberOfSections(), 2);
    EXPECT_NE(table.headerViewForSection(0), nullptr);
    EXPECT_NE(table.footerViewForSection(1), nullptr);
    EXPECT_EQ(table.footerViewForSection(0), nullptr);
}
