// The table view offscreen: virtualised rows, self-sizing and collapsed heights, animated height
// changes, sections, reloads, selection, wheel and drag scrolling, pull-to-refresh and load-more.
#include "platform/ui/table_view.h"

#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "support/manual_frames.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::ui;
using State = ScrollActionControl::State;

namespace {

class TextCell : public TableViewCell {
public:
    TextCell()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(title);
        layout->addWidget(detail);
        detail->setWordWrap(true);
    }
    QLabel* title = new QLabel;
    QLabel* detail = new QLabel;
    // Where the row stood in its section when the cell was last given it: "first", "last", both
    // ("first last") or neither (""), as a separator or rounded corners would follow it.
    QString place;
};

// A section header the table hands out again (found by its C++ type: it adds no meta-object).
class HeaderLabel : public QLabel {
public:
    HeaderLabel() = default;
};

// Rows of text by section, answering as a screen would; records what the table asks and tells.
class Rows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    QList<QStringList> sections;
    int rowHeight = TableView::kAutomaticDimension;
    bool headers = false;
    // Headers dequeued from the table (registered by the test), at this height.
    bool reusableHeaders = false;
    int headerHeight = TableView::kAutomaticDimension;
    int footerHeight = TableView::kAutomaticDimension;
    bool nullCells = false;

    QList<IndexPath> asked;
    QList<IndexPath> selected;
    QList<IndexPath> displayed;
    int headersMade = 0;
    int scrolls = 0;
    int drags = 0;

    void fill(int sectionCount, int rowCount, const QString& text = "row")
    {
        sections.clear();
        for (int s = 0; s < sectionCount; ++s)
            sections << QStringList(QList<QString>(rowCount, text));
    }

    int numberOfSections(TableView*) override { return int(sections.size()); }
    int numberOfRowsInSection(TableView*, int section) override { return int(sections.value(section).size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        asked << path;
        if (nullCells)
            return nullptr;
        auto* cell = table->dequeueCell<TextCell>(path);
        cell->title->setText(QString("%1.%2").arg(path.section).arg(path.row));
        cell->detail->setText(sections[path.section][path.row]);
        const qsizetype count = sections[path.section].size();
        cell->place = QStringList{path.row == 0 ? "first" : "", path.row == count - 1 ? "last" : ""}.join(' ').trimmed();
        return cell;
    }
    // Rows of the first section the data source collapses to no height.
    QList<int> collapsedRows;
    int heightForRowAtIndexPath(TableView*, const IndexPath& path) override
    {
        return path.section == 0 && collapsedRows.contains(path.row) ? 0 : rowHeight;
    }
    QWidget* viewForHeaderInSection(TableView* table, int section) override
    {
        if (!headers)
            return nullptr;
        ++headersMade;
        if (reusableHeaders) {
            auto* header = table->dequeueHeaderView<HeaderLabel>();
            header->setText(QString("header %1").arg(section));
            return header;
        }
        auto* header = new QLabel(QString("header %1").arg(section));
        header->setObjectName(QString("header%1").arg(section));
        return header;
    }
    int heightForHeaderInSection(TableView*, int) override { return headerHeight; }
    QWidget* viewForFooterInSection(TableView*, int section) override
    {
        return footerHeight >= 0 ? new QLabel(QString("footer %1").arg(section)) : nullptr;
    }
    int heightForFooterInSection(TableView*, int) override { return footerHeight; }

    void didSelectRowAtIndexPath(TableView*, const IndexPath& path) override { selected << path; }
    void willDisplayCell(TableView*, TableViewCell*, const IndexPath& path) override { displayed << path; }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewWillBeginDragging(ScrollView*) override { ++drags; }
};

using testsupport::ManualFrames;

QList<IndexPath> rowsOf(int section, int first, int last)
{
    QList<IndexPath> paths;
    for (int row = first; row <= last; ++row)
        paths << IndexPath::forRow(row, section);
    return paths;
}

class TableViewUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.resize(375, 600);
        table.registerCell<TextCell>();
        table.setDataSource(&rows);
        table.setDelegate(&rows);
    }

    void show() { table.show(); }

    int aliveCells() const { return int(table.viewport()->findChildren<TableViewCell*>().size()); }
    QWidget* viewport() const { return table.viewport(); }

    // A wheel turn as the window system delivers it (handed on to the parents while ignored).
    void wheel(int angle, QWidget* target)
    {
        const QPointF at(100, 100);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(target, &event);
    }

    // A finger on the viewport from `from`, moving in steps to `to`, lifted or not.
    void drag(QPoint from, QPoint to, bool lift = true)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        if (lift)
            QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    }

    void moveTo(QPoint point)
    {
        QTest::mouseMove(viewport(), point, 10);
        frames.tick();
    }

    ManualFrames frames;
    Rows rows;
    TableView table;
};

}  // namespace

TEST_F(TableViewUi, OnlyTheVisibleRowsAreAliveAndCellsAreReused)
{
    rows.fill(1, 1000);
    rows.rowHeight = 50;
    show();
    EXPECT_EQ(table.contentSize().height(), 50000);
    EXPECT_EQ(table.indexPathsForVisibleRows(), rowsOf(0, 0, 11));
    EXPECT_EQ(rows.asked, rowsOf(0, 0, 11));
    EXPECT_EQ(aliveCells(), 12);

    // A screen at a time down to row 600: the same dozen cells serve every row.
    for (int y = 600; y <= 30000; y += 600) {
        table.setContentOffset(QPoint(0, y));
        ASSERT_EQ(table.indexPathsForVisibleRows(), rowsOf(0, y / 50, y / 50 + 11));
    }
    EXPECT_EQ(aliveCells(), 12);
    EXPECT_EQ(rows.asked.size(), 12 * 51);

    table.setContentOffset(QPoint(0, 30025));  // half a row off the top: one more row shows
    EXPECT_EQ(table.indexPathsForVisibleRows(), rowsOf(0, 600, 612));
    EXPECT_EQ(aliveCells(), 13);
    TableViewCell* first = table.cellForRowAtIndexPath(IndexPath::forRow(600, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->geometry(), QRect(0, -25, 375, 50));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(static_cast<TextCell*>(first)->title->text(), "0.600");
    EXPECT_EQ(table.visibleCells().size(), 13);
}

TEST_F(TableViewUi, RowsSizeThemselvesUntilTheDataSourceGivesAHeight)
{
    const QString longText = QString("many words wrap here ").repeated(20);
    rows.sections = {{"short", longText, "short"}};
    show();
    const QRect shortRow = table.rectForRowAtIndexPath(IndexPath::forRow(0, 0));
    const QRect longRow = table.rectForRowAtIndexPath(IndexPath::forRow(1, 0));
    EXPECT_GT(longRow.height(), 2 * shortRow.height());
    EXPECT_EQ(longRow.top(), shortRow.bottom() + 1);
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0))->height(), longRow.height());
    EXPECT_EQ(table.contentSize().height(), 2 * shortRow.height() + longRow.height());

    // A reload measures again: the long row's text is short now.
    rows.sections[0][1] = "short";
    table.reloadData();
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), shortRow.height());

    // A narrower table wraps the text into more lines.
    rows.sections[0][1] = longText;
    table.reloadData();
    table.resize(200, 600);
    EXPECT_GT(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), longRow.height());

    rows.rowHeight = 30;
    table.reloadData();
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 30);
    EXPECT_EQ(table.contentSize().height(), 90);
}

// A height the data source gives from the table's width (a row whose wrapped text it measures) is
// asked for again when the width changes, and the rows on screen take it at once.
TEST_F(TableViewUi, AGivenHeightThatFollowsTheWidthIsAskedForAgainWhenTheWidthChanges)
{
    struct ByWidth : Rows {
        int heightForRowAtIndexPath(TableView* table, const IndexPath&) override { return 20000 / std::max(table->viewport()->width(), 1); }
    } byWidth;
    byWidth.fill(1, 3);
    table.setDataSource(&byWidth);
    table.setDelegate(&byWidth);
    table.resize(100, 600);
    show();
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0))->height(), 200);
    table.resize(400, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0))->height(), 50);
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(2, 0))->geometry().top(), 100);
    EXPECT_EQ(table.contentSize().height(), 150);
}

TEST_F(TableViewUi, ARowOfNoHeightIsHiddenUntilItHasOneAgain)
{
    rows.fill(1, 4);
    rows.rowHeight = 40;
    rows.collapsedRows = {1};
    show();
    TableViewCell* collapsed = table.cellForRowAtIndexPath(IndexPath::forRow(1, 0));
    ASSERT_NE(collapsed, nullptr);
    EXPECT_FALSE(collapsed->isVisible());
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(2, 0)).top(), 40);
    EXPECT_TRUE(table.cellForRowAtIndexPath(IndexPath::forRow(2, 0))->isVisible());

    rows.collapsedRows.clear();
    table.reloadData();
    QApplication::processEvents();
    ASSERT_NE(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0)), nullptr);
    EXPECT_TRUE(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0))->isVisible());
    EXPECT_EQ(table.contentSize().height(), 160);
}

TEST_F(TableViewUi, RowHeightsChangeWithAnimationOnTheQueueClock)
{
    platform::MainQueue::setManual(true);
    rows.fill(1, 4);
    rows.collapsedRows = {1};
    show();
    const IndexPath opening = IndexPath::forRow(1, 0);
    const int full = table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    ASSERT_GT(full, 0);
    TableViewCell* cell = table.cellForRowAtIndexPath(opening);
    ASSERT_NE(cell, nullptr);
    rows.asked.clear();

    // The collapsed row opens to its own measured height, the rows below moving with it; the
    // cells stay (none is asked for again) and nothing moves before the first frame.
    rows.collapsedRows.clear();
    table.reloadRowHeightsWithAnimation();
    EXPECT_EQ(table.rectForRowAtIndexPath(opening).height(), 0);
    platform::MainQueue::advance(TableView::kRowAnimationMs / 2);
    const int halfway = table.rectForRowAtIndexPath(opening).height();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, full);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->height(), halfway);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(2, 0)).top(), full + halfway);
    EXPECT_EQ(table.contentSize().height(), 3 * full + halfway);
    platform::MainQueue::advance(TableView::kRowAnimationMs / 2);
    EXPECT_EQ(table.rectForRowAtIndexPath(opening).height(), full);
    EXPECT_EQ(table.contentSize().height(), 4 * full);
    EXPECT_EQ(table.cellForRowAtIndexPath(opening), cell);
    EXPECT_TRUE(rows.asked.isEmpty());
    EXPECT_EQ(Animation::running(), 0);

    // Closing again ends hidden; a reload on the way puts the row at its end at once.
    rows.collapsedRows = {1};
    table.reloadRowHeightsWithAnimation();
    platform::MainQueue::advance(TableView::kRowAnimationMs / 3);
    EXPECT_LT(table.rectForRowAtIndexPath(opening).height(), full);
    EXPECT_GT(table.rectForRowAtIndexPath(opening).height(), 0);
    table.reloadData();
    EXPECT_EQ(table.rectForRowAtIndexPath(opening).height(), 0);
    platform::MainQueue::runPending();
    EXPECT_EQ(table.rectForRowAtIndexPath(opening).height(), 0);
    EXPECT_FALSE(table.cellForRowAtIndexPath(opening)->isVisible());
    EXPECT_EQ(table.contentSize().height(), 3 * full);

    // Another number of rows cannot move: the table reloads at once.
    rows.fill(1, 6);
    rows.collapsedRows.clear();
    table.reloadRowHeightsWithAnimation();
    EXPECT_EQ(table.numberOfRowsInSection(0), 6);
    EXPECT_EQ(table.contentSize().height(), 6 * full);
    EXPECT_EQ(Animation::running(), 0);
}

TEST_F(TableViewUi, RowsNotYetShownCountWithTheEstimate)
{
    rows.fill(1, 100);
    table.setEstimatedRowHeight(100);
    show();
    const int shown = int(table.indexPathsForVisibleRows().size());
    const int measured = table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    ASSERT_LT(measured, 100);
    EXPECT_EQ(table.contentSize().height(), shown * measured + (100 - shown) * 100);
}

TEST_F(TableViewUi, AReloadStartsEachRowFromWhatItMeasuredBefore)
{
    // A list growing a page at a time and reloaded at the top, its estimate far below the rows'
    // height: only the rows on screen are made and measured again, however long the list.
    rows.fill(1, 20);
    table.setEstimatedRowHeight(1);
    show();
    const int alive = aliveCells();
    const QList<IndexPath> onScreen = table.indexPathsForVisibleRows();
    ASSERT_LT(onScreen.size(), 20);
    for (int page = 2; page <= 10; ++page) {
        rows.fill(1, 20 * page);
        rows.asked.clear();
        table.reloadData();
        ASSERT_EQ(rows.asked, onScreen) << "page " << page;
        ASSERT_EQ(aliveCells(), alive) << "page " << page;
    }
}

TEST_F(TableViewUi, SectionsPlaceHeadersRowsAndFootersInOrder)
{
    rows.fill(3, 2);
    rows.rowHeight = 40;
    rows.headers = true;
    rows.footerHeight = 10;
    table.resize(375, 200);
    show();
    QWidget* header0 = table.headerViewForSection(0);
    ASSERT_NE(header0, nullptr);
    const int headerHeight = header0->sizeHint().height();
    EXPECT_EQ(header0->geometry(), QRect(0, 0, 375, headerHeight));
    EXPECT_TRUE(header0->isVisible());
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).top(), headerHeight);
    EXPECT_EQ(table.footerViewForSection(0)->geometry(), QRect(0, headerHeight + 80, 375, 10));
    EXPECT_EQ(table.headerViewForSection(1)->y(), headerHeight + 90);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 2)).top(), 3 * headerHeight + 2 * 90 + 40);
    EXPECT_EQ(table.contentSize().height(), 3 * (headerHeight + 90));
    EXPECT_EQ(rows.headersMade, 3);

    // Scrolling asks for no header again; a reload does, and the old headers go.
    table.setContentOffset(QPoint(0, 100));
    EXPECT_EQ(rows.headersMade, 3);
    QPointer<QWidget> old = header0;
    table.reloadData();
    EXPECT_EQ(rows.headersMade, 6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(table.headerViewForSection(0)->isVisible());  // scrolled off the top
}

TEST_F(TableViewUi, RegisteredHeadersComeWithTheirSectionsAndAreReused)
{
    rows.fill(200, 2);
    rows.rowHeight = 40;
    rows.headers = true;
    rows.reusableHeaders = true;
    rows.headerHeight = 30;
    table.registerHeaderView<HeaderLabel>();
    show();
    const auto headersAlive = [this] {
        const QList<QLabel*> labels = viewport()->findChildren<QLabel*>();
        return std::count_if(labels.cbegin(), labels.cend(), [](QLabel* label) { return dynamic_cast<HeaderLabel*>(label); });
    };
    const auto titleOf = [this](int section) {
        auto* header = qobject_cast<QLabel*>(table.headerViewForSection(section));
        return header && header->isVisible() ? header->text() : QString();
    };
    // Sections of 110: six on a screen of 600, with their headers only.
    EXPECT_EQ(table.contentSize().height(), 200 * 110);
    EXPECT_EQ(titleOf(0), "header 0");
    EXPECT_EQ(titleOf(5), "header 5");
    EXPECT_EQ(table.headerViewForSection(6), nullptr);
    EXPECT_EQ(headersAlive(), 6);

    // A screen at a time to the end: each section on screen has its own header, and the headers
    // alive stay those of a screen or two.
    for (int y = 600; y <= 200 * 110 - 600; y += 600) {
        table.setContentOffset(QPoint(0, y));
        const int next = y / 110 + 1;
        ASSERT_EQ(titleOf(next), QString("header %1").arg(next));
        ASSERT_EQ(table.headerViewForSection(next - 7), nullptr);
        ASSERT_LE(headersAlive(), 14);
    }
    // A reload at the end takes the headers on screen back and hands them out again.
    table.setContentOffset(QPoint(0, 200 * 110 - 600));
    const auto alive = headersAlive();
    rows.headersMade = 0;
    table.reloadData();
    EXPECT_EQ(headersAlive(), alive);
    EXPECT_LE(rows.headersMade, 7);
    EXPECT_EQ(titleOf(199), "header 199");
}

TEST_F(TableViewUi, ReloadingASectionLeavesTheOtherSectionsCells)
{
    rows.fill(2, 3);
    rows.rowHeight = 40;
    show();
    TableViewCell* kept = table.cellForRowAtIndexPath(IndexPath::forRow(2, 0));
    rows.sections[1] = QStringList{"new", "rows", "here", "and more"};
    rows.asked.clear();
    table.reloadSection(1);
    EXPECT_EQ(rows.asked, rowsOf(1, 0, 3));
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(2, 0)), kept);
    EXPECT_EQ(table.numberOfRowsInSection(1), 4);
    EXPECT_EQ(static_cast<TextCell*>(table.cellForRowAtIndexPath(IndexPath::forRow(3, 1)))->detail->text(), "and more");
    EXPECT_EQ(table.contentSize().height(), 7 * 40);

    // A section count that changed behind the table's back reloads everything.
    rows.fill(3, 1);
    table.reloadSection(0);
    EXPECT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.contentSize().height(), 3 * 40);
}

namespace {

// Rows of one-line fields, as a form's text rows: each edit is kept by row, and every showing of a
// row puts its text in again.
class FieldCell : public TableViewCell {
public:
    FieldCell() { (new QVBoxLayout(this))->addWidget(field); }
    QLineEdit* field = new QLineEdit;
};

class FieldRows : public TableViewDataSource {
public:
    QStringList texts{"", "", "", ""};
    int numberOfRowsInSection(TableView*, int) override { return int(texts.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        auto* cell = table->dequeueCell<FieldCell>(path);
        QObject::disconnect(cell->field, nullptr, nullptr, nullptr);
        if (cell->field->text() != texts[path.row])
            cell->field->setText(texts[path.row]);
        QObject::connect(cell->field, &QLineEdit::textEdited, cell, [this, row = path.row](const QString& text) {
            texts[row] = text;
        });
        return cell;
    }
    int heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 44; }
};

}  // namespace

// A reload while a row's field is being typed into (an answer that fills another row) leaves that
// field in its row: the keys after it go on into the same row, and every row still shows its own.
TEST_F(TableViewUi, AReloadWhileAFieldIsTypedIntoKeepsTheFieldInItsRow)
{
    FieldRows fields;
    table.registerCell<FieldCell>();
    table.setDataSource(&fields);
    show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    auto* typed = static_cast<FieldCell*>(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(typed);
    typed->field->setFocus();
    QTest::keyClicks(typed->field, "Aditya");
    for (const QString& more : {QStringLiteral(" Pratama"), QStringLiteral(" Putra")}) {
        table.reloadData();
        EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)), typed);
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), more);
    }
    EXPECT_EQ(fields.texts, (QStringList{"Aditya Pratama Putra", "", "", ""}));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(static_cast<FieldCell*>(table.cellForRowAtIndexPath(IndexPath::forRow(row, 0)))->field->text(),
                  fields.texts[row]);
    }
}

TEST_F(TableViewUi, InsertedRowsLeaveTheRowsThereAsTheyWere)
{
    // Self-sizing rows of two heights and an estimate far from both, so that whatever is laid out
    // again or estimated anew shows.
    const QString longText = QString("many words wrap here ").repeated(8);
    rows.sections = {{}, {}};
    for (int i = 0; i < 40; ++i) {
        rows.sections[0] << (i % 3 ? QString("short") : longText);
        rows.sections[1] << "short";
    }
    table.setEstimatedRowHeight(7);
    show();
    table.setContentOffset(QPoint(0, 300));
    const QList<IndexPath> onScreen = table.indexPathsForVisibleRows();
    ASSERT_GE(onScreen.size(), 4);
    ASSERT_LT(onScreen.back(), IndexPath::forRow(30, 0));
    QList<TableViewCell*> cells;
    QList<QRect> places;
    for (const IndexPath& path : onScreen) {
        cells << table.cellForRowAtIndexPath(path);
        places << table.rectForRowAtIndexPath(path);
    }
    const int height = table.contentSize().height();
    table.selectRowAtIndexPath(onScreen.at(1));
    rows.asked.clear();
    rows.displayed.clear();

    // Rows below the screen, in both sections: nothing on screen changes and no cell is made.
    rows.sections[0].insert(35, "new");
    rows.sections[1] << "new" << "new";
    table.insertRows({IndexPath::forRow(40, 1), IndexPath::forRow(35, 0), IndexPath::forRow(41, 1)});
    EXPECT_EQ(table.numberOfRowsInSection(0), 41);
    EXPECT_EQ(table.numberOfRowsInSection(1), 42);
    EXPECT_EQ(table.indexPathsForVisibleRows(), onScreen);
    for (qsizetype i = 0; i < onScreen.size(); ++i) {
        EXPECT_EQ(table.cellForRowAtIndexPath(onScreen.at(i)), cells.at(i));
        EXPECT_EQ(table.rectForRowAtIndexPath(onScreen.at(i)), places.at(i));
    }
    EXPECT_TRUE(rows.asked.isEmpty());
    EXPECT_TRUE(rows.displayed.isEmpty());
    EXPECT_EQ(table.contentOffset(), QPoint(0, 300));
    EXPECT_EQ(table.contentSize().height(), height + 3 * 7);
    EXPECT_EQ(table.indexPathForSelectedRow(), onScreen.at(1));

    // A row above the screen: the offset stays, and the rows on screen are one row further on with
    // their cells, heights and selection, the new row taking the estimate above them.
    rows.sections[0].insert(0, "new");
    table.insertRows({IndexPath::forRow(0, 0)});
    const auto below = [](const IndexPath& path) { return IndexPath::forRow(path.row + 1, path.section); };
    EXPECT_EQ(table.contentOffset(), QPoint(0, 300));
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), 7);
    for (qsizetype i = 1; i + 1 < onScreen.size(); ++i) {
        EXPECT_EQ(table.cellForRowAtIndexPath(below(onScreen.at(i))), cells.at(i));
        EXPECT_EQ(table.rectForRowAtIndexPath(below(onScreen.at(i))), places.at(i).translated(0, 7));
    }
    EXPECT_EQ(table.indexPathForSelectedRow(), below(onScreen.at(1)));
    EXPECT_TRUE(cells.at(1)->isSelected());
}

TEST_F(TableViewUi, OnlyInsertedRowsThatComeIntoViewAreMade)
{
    rows.fill(1, 3);
    rows.rowHeight = 40;
    show();
    const QList<TableViewCell*> cells = {table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)),
                                         table.cellForRowAtIndexPath(IndexPath::forRow(1, 0)),
                                         table.cellForRowAtIndexPath(IndexPath::forRow(2, 0))};
    rows.asked.clear();
    rows.displayed.clear();

    // Two rows at the end and a new section after it, all in view: only they (and the row that was
    // last before them) are asked for and told to the delegate.
    rows.sections[0] << "d" << "e";
    rows.sections << QStringList{"f"};
    table.insertRows({IndexPath::forRow(3, 0), IndexPath::forRow(4, 0)}, {1});
    const QList<IndexPath> made = rowsOf(0, 3, 4) + rowsOf(1, 0, 0);
    // The row that was last is asked for again: it is no longer the last of its section.
    EXPECT_EQ(rows.asked, rowsOf(0, 2, 2) + made);
    EXPECT_EQ(rows.displayed, rowsOf(0, 2, 2) + made);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(row, 0)), cells.at(row));
    EXPECT_EQ(table.contentSize().height(), 6 * 40);

    // A section in front of the others: they follow it with their cells.
    rows.asked.clear();
    rows.sections.insert(0, QStringList{"first"});
    table.insertRows({}, {0});
    EXPECT_EQ(rows.asked, rowsOf(0, 0, 0));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(row, 1)), cells.at(row));
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 2)), QRect(0, 6 * 40, 375, 40));

    // Counts that are not the table's with the insertions, or an insertion past the rows, reload
    // everything.
    rows.asked.clear();
    rows.sections[1] << "g";
    table.insertRows({});
    EXPECT_EQ(table.numberOfRowsInSection(1), 6);
    EXPECT_EQ(rows.asked.size(), 8);
    rows.asked.clear();
    rows.sections[2] << "h";
    table.insertRows({IndexPath::forRow(5, 2)});
    EXPECT_EQ(table.numberOfRowsInSection(2), 2);
    EXPECT_EQ(rows.asked.size(), 9);
}

TEST_F(TableViewUi, RowsAddedAtTheEndsOfTheSectionsAreInsertedAndTheLastFooterAskedAgain)
{
    rows.fill(2, 2);
    rows.rowHeight = 40;
    rows.footerHeight = 10;
    show();
    TableViewCell* first = table.cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    TableViewCell* second = table.cellForRowAtIndexPath(IndexPath::forRow(0, 1));
    QWidget* footer0 = table.footerViewForSection(0);
    QWidget* footer1 = table.footerViewForSection(1);
    rows.asked.clear();

    // Rows at the ends of both sections: only they are made (with the rows that were last before
    // them, asked for again), and only the last footer is new.
    rows.sections[0] << "x";
    rows.sections[1] << "y";
    table.insertRowsAtSectionEnds();
    EXPECT_EQ(rows.asked, QList<IndexPath>({IndexPath::forRow(1, 0), IndexPath::forRow(1, 1), IndexPath::forRow(2, 0),
                                            IndexPath::forRow(2, 1)}));
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)), first);
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(0, 1)), second);
    EXPECT_EQ(table.footerViewForSection(0), footer0);
    EXPECT_NE(table.footerViewForSection(1), footer1);
    EXPECT_EQ(table.contentSize().height(), 6 * 40 + 2 * 10);

    // A section after them: the one that was last is asked for its footer again.
    footer1 = table.footerViewForSection(1);
    rows.asked.clear();
    rows.sections << QStringList{"z"};
    table.insertRowsAtSectionEnds();
    EXPECT_EQ(rows.asked, rowsOf(2, 0, 0));
    EXPECT_EQ(table.footerViewForSection(0), footer0);
    EXPECT_NE(table.footerViewForSection(1), footer1);
    EXPECT_EQ(table.contentSize().height(), 7 * 40 + 3 * 10);

    // A section that lost rows is no page added: everything is asked again.
    rows.asked.clear();
    rows.sections[0].removeLast();
    table.insertRowsAtSectionEnds();
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    EXPECT_EQ(rows.asked.size(), 6);
}

// A row whose place in its section an insertion changes (the last of a section that grew after
// it, the first of one that grew before it) is given to the data source again, since a separator
// or rounded corners follow that place; a row whose place stays is left as it is.
TEST_F(TableViewUi, RowsThatAreNoLongerFirstOrLastOfTheirSectionAreAskedForAgain)
{
    rows.sections = {{"a", "b", "c"}, {"d"}};
    rows.rowHeight = 40;
    show();
    const auto placeOf = [&](int row, int section) {
        auto* cell = static_cast<TextCell*>(table.cellForRowAtIndexPath(IndexPath::forRow(row, section)));
        return cell ? cell->place : QString("no cell");
    };
    ASSERT_EQ(placeOf(2, 0), "last");
    ASSERT_EQ(placeOf(0, 1), "first last");

    // A next page: rows at the ends of both sections. The rows that were last are asked for first,
    // as the insertion is taken, then the new ones as the table lays them out.
    rows.sections[0] << "e";
    rows.sections[1] << "f";
    rows.asked.clear();
    table.insertRowsAtSectionEnds();
    EXPECT_EQ(rows.asked, QList<IndexPath>({IndexPath::forRow(2, 0), IndexPath::forRow(0, 1), IndexPath::forRow(3, 0),
                                            IndexPath::forRow(1, 1)}));
    EXPECT_EQ(placeOf(2, 0), "");
    EXPECT_EQ(placeOf(3, 0), "last");
    EXPECT_EQ(placeOf(0, 1), "first");
    EXPECT_EQ(placeOf(1, 1), "last");

    // Rows before the first row of a section, in its middle, and after the last of another.
    rows.sections[0].insert(0, "z");
    rows.sections[0].insert(3, "m");
    rows.sections[1] << "g";
    rows.asked.clear();
    table.insertRows({IndexPath::forRow(0, 0), IndexPath::forRow(3, 0), IndexPath::forRow(2, 1)});
    EXPECT_EQ(rows.asked, QList<IndexPath>({IndexPath::forRow(1, 0), IndexPath::forRow(1, 1), IndexPath::forRow(0, 0),
                                            IndexPath::forRow(3, 0), IndexPath::forRow(2, 1)}));
    EXPECT_EQ(placeOf(0, 0), "first");
    EXPECT_EQ(placeOf(1, 0), "");
    EXPECT_EQ(placeOf(5, 0), "last");
    EXPECT_EQ(placeOf(1, 1), "");
    EXPECT_EQ(placeOf(2, 1), "last");
    EXPECT_EQ(table.contentSize().height(), 9 * 40);

    // A row in the middle changes no row's place: only the new one is asked for.
    rows.sections[0].insert(2, "n");
    rows.asked.clear();
    table.insertRows({IndexPath::forRow(2, 0)});
    EXPECT_EQ(rows.asked, rowsOf(0, 2, 2));
}

TEST_F(TableViewUi, ReloadingAFooterAloneLeavesTheRows)
{
    rows.fill(2, 3);
    rows.rowHeight = 40;
    show();
    ASSERT_EQ(table.footerViewForSection(1), nullptr);
    TableViewCell* kept = table.cellForRowAtIndexPath(IndexPath::forRow(2, 1));
    rows.asked.clear();

    rows.footerHeight = 10;
    table.reloadFooterInSection(1);
    QWidget* footer = table.footerViewForSection(1);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->geometry(), QRect(0, 6 * 40, 375, 10));
    EXPECT_TRUE(footer->isVisible());
    EXPECT_EQ(table.footerViewForSection(0), nullptr);
    EXPECT_TRUE(rows.asked.isEmpty());
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(2, 1)), kept);
    EXPECT_EQ(table.contentSize().height(), 6 * 40 + 10);

    // Gone again: the old view goes with it.
    QPointer<QWidget> old = footer;
    rows.footerHeight = TableView::kAutomaticDimension;
    table.reloadFooterInSection(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(table.contentSize().height(), 6 * 40);
}

TEST_F(TableViewUi, ScrollToRowPlacesTheRowWhereAsked)
{
    rows.fill(1, 1000);
    rows.rowHeight = 50;
    show();
    const IndexPath row100 = IndexPath::forRow(100, 0);
    const struct {
        TableView::ScrollPosition position;
        int offset;
    } cases[] = {
        {TableView::ScrollPosition::Top, 5000},
        {TableView::ScrollPosition::Bottom, 5000 + 50 - 600},
        {TableView::ScrollPosition::Middle, 5000 - 275},
        {TableView::ScrollPosition::None, 5000 - 275},  // already on screen: stays
    };
    for (const auto& c : cases) {
        table.scrollToRow(row100, c.position);
        EXPECT_EQ(table.contentOffset().y(), c.offset);
        EXPECT_NE(table.cellForRowAtIndexPath(row100), nullptr);
    }
    table.scrollToRow(IndexPath::forRow(999, 0), TableView::ScrollPosition::Top);
    EXPECT_EQ(table.contentOffset().y(), 50000 - 600);  // no further than the end
    table.scrollToRow(IndexPath::forRow(0, 0), TableView::ScrollPosition::None);
    EXPECT_EQ(table.contentOffset().y(), 0);
    table.scrollToRow(IndexPath::forRow(5, 3));  // no such row
    EXPECT_EQ(table.contentOffset().y(), 0);
}

TEST_F(TableViewUi, ATapSelectsTheRowAndTellsTheDelegate)
{
    rows.fill(1, 20);
    rows.rowHeight = 50;
    show();
    const IndexPath third = IndexPath::forRow(2, 0);
    QTest::mouseClick(table.cellForRowAtIndexPath(third), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(rows.selected, QList<IndexPath>{third});
    EXPECT_EQ(table.indexPathForSelectedRow(), third);
    EXPECT_TRUE(table.cellForRowAtIndexPath(third)->isSelected());

    // From code: the delegate hears nothing.
    table.selectRowAtIndexPath(IndexPath::forRow(4, 0));
    EXPECT_FALSE(table.cellForRowAtIndexPath(third)->isSelected());
    EXPECT_TRUE(table.cellForRowAtIndexPath(IndexPath::forRow(4, 0))->isSelected());
    EXPECT_EQ(rows.selected.size(), 1);

    // A reused cell does not carry the selection to another row.
    table.setContentOffset(QPoint(0, 600));
    for (TableViewCell* cell : table.visibleCells())
        EXPECT_FALSE(cell->isSelected());
    table.setContentOffset(QPoint(0, 0));
    EXPECT_TRUE(table.cellForRowAtIndexPath(IndexPath::forRow(4, 0))->isSelected());
    table.reloadData();
    EXPECT_FALSE(table.indexPathForSelectedRow().isValid());
}

TEST_F(TableViewUi, WillDisplayCellIsToldForEveryRowThatComesOnScreen)
{
    rows.fill(1, 100);
    rows.rowHeight = 100;
    show();
    EXPECT_EQ(rows.displayed, rowsOf(0, 0, 5));
    rows.displayed.clear();
    table.setContentOffset(QPoint(0, 250));
    EXPECT_EQ(rows.displayed, rowsOf(0, 6, 8));
}

TEST_F(TableViewUi, TheWheelScrollsUnlessScrollingIsOff)
{
    rows.fill(1, 100);
    rows.rowHeight = 50;
    show();
    wheel(-120, viewport());
    EXPECT_GT(table.contentOffset().y(), 0);
    EXPECT_GT(rows.scrolls, 0);

    // A table that does not scroll, inside a page that does: the wheel scrolls the page.
    ScrollView page;
    page.resize(375, 600);
    auto* content = new QWidget;
    content->setMinimumHeight(3000);
    page.setContentWidget(content);
    table.setParent(content);
    table.setGeometry(0, 0, 375, 600);
    table.show();
    table.setScrollEnabled(false);
    table.setContentOffset(QPoint(0, 0));
    page.show();
    wheel(-120, viewport());
    EXPECT_EQ(table.contentOffset().y(), 0);
    EXPECT_GT(page.contentOffset().y(), 0);
    EXPECT_EQ(page.contentSize().height(), 3000);
    table.setParent(nullptr);
}

TEST_F(TableViewUi, DraggingScrollsTheContent)
{
    rows.fill(1, 100);
    rows.rowHeight = 50;
    show();
    drag(QPoint(100, 500), QPoint(100, 200));
    EXPECT_GT(table.contentOffset().y(), 200);
    EXPECT_EQ(rows.drags, 1);
    EXPECT_TRUE(rows.selected.isEmpty());  // a drag is no tap
}

TEST_F(TableViewUi, PullingDownFarEnoughRefreshesOnRelease)
{
    rows.fill(1, 0);  // nothing loaded yet: pulling never loads more
    int refreshes = 0;
    int loads = 0;
    ScrollActionControl* refresh = table.addPullToRefresh([&] { ++refreshes; });
    table.addLoadMore([&] { ++loads; });
    show();

    drag(QPoint(100, 100), QPoint(100, 130), false);  // a little: not far enough
    EXPECT_LT(table.contentOffset().y(), 0);
    EXPECT_EQ(refresh->state(), State::Stopped);
    for (int y = 140; y <= 400; y += 20)
        moveTo(QPoint(100, y));
    EXPECT_EQ(refresh->state(), State::Triggered);
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_EQ(refreshes, 0);

    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(100, 400));
    EXPECT_EQ(refresh->state(), State::Loading);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(table.contentInset().top(), table.style().refreshControlHeight);
    EXPECT_EQ(loads, 0);

    refresh->stopAnimating();
    QScroller::scroller(viewport())->stop();
    EXPECT_EQ(refresh->state(), State::Stopped);
    EXPECT_EQ(table.contentInset().top(), 0);
    EXPECT_GE(table.contentOffset().y(), 0);
}

TEST_F(TableViewUi, PullToRefreshStartsAndStopsFromCode)
{
    rows.fill(1, 30);
    rows.rowHeight = 50;
    int refreshes = 0;
    ScrollActionControl* refresh = table.addPullToRefresh([&] { ++refreshes; });
    show();
    table.triggerPullToRefresh();
    table.triggerPullToRefresh();  // already loading: once
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(refresh->state(), State::Loading);
    EXPECT_EQ(table.contentOffset().y(), -table.style().refreshControlHeight);
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_TRUE(refresh->activityIndicator()->isAnimating());
    EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0))->y(), table.style().refreshControlHeight);

    refresh->stopAnimating();
    EXPECT_EQ(table.contentOffset().y(), 0);
    EXPECT_FALSE(refresh->isVisible());
    EXPECT_FALSE(refresh->activityIndicator()->isAnimating());
}

TEST_F(TableViewUi, LoadMoreFiresWithinItsDistanceOfTheEnd)
{
    rows.fill(1, 1000);
    rows.rowHeight = 50;
    int loads = 0;
    ScrollActionControl* more = table.addLoadMore([&] { ++loads; });
    show();
    const int end = 50000 - 600;
    EXPECT_EQ(table.loadMoreDistance(), ScrollView::kDefaultLoadMoreDistance);

    table.setContentOffset(QPoint(0, end - 300));
    EXPECT_EQ(loads, 0);
    table.setContentOffset(QPoint(0, end - 299));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(more->state(), State::Loading);
    EXPECT_EQ(table.contentInset().bottom(), table.style().loadMoreControlHeight);
    table.setContentOffset(QPoint(0, end));
    EXPECT_EQ(loads, 1);  // once while it loads
    table.setContentOffset(QPoint(0, end + table.style().loadMoreControlHeight));
    EXPECT_TRUE(more->isVisible());  // its spinner below the last row

    more->stopAnimating();
    EXPECT_EQ(table.contentInset().bottom(), 0);
    table.setContentOffset(QPoint(0, end - 100));
    EXPECT_EQ(loads, 2);
    more->stopAnimating();

    // At the end of the list nothing fires, until it is enabled again.
    table.setLoadMoreEnabled(false);
    table.setContentOffset(QPoint(0, end - 50));
    EXPECT_EQ(loads, 2);
    table.setLoadMoreEnabled(true);
    table.setContentOffset(QPoint(0, end - 60));
    EXPECT_EQ(loads, 3);
    more->stopAnimating();

    // A shorter distance waits longer; a trigger from code fires at once.
    table.setLoadMoreDistance(100);
    table.setContentOffset(QPoint(0, end - 200));
    table.setContentOffset(QPoint(0, end - 150));
    EXPECT_EQ(loads, 3);
    table.triggerLoadMore();
    EXPECT_EQ(loads, 4);
}

TEST_F(TableViewUi, BadAnswersOfTheDataSourceNeverBreakTheTable)
{
    struct Negative : TableViewDataSource {
        int numberOfSections(TableView*) override { return -3; }
        int numberOfRowsInSection(TableView*, int) override { return -1; }
        TableViewCell* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }
    } negative;
    table.setDataSource(&negative);
    show();
    EXPECT_EQ(table.numberOfSections(), 0);
    EXPECT_EQ(table.contentSize().height(), 0);

    // No cell: an empty row of the given height holds its place.
    rows.fill(1, 3);
    rows.rowHeight = 40;
    rows.nullCells = true;
    table.setDataSource(&rows);
    table.reloadData();
    ASSERT_EQ(table.visibleCells().size(), 3);
    EXPECT_EQ(table.visibleCells().last()->geometry(), QRect(0, 80, 375, 40));

    // A data source that is gone leaves an empty table.
    auto* gone = new Rows;
    gone->fill(1, 5);
    table.setDataSource(gone);
    table.reloadData();
    EXPECT_EQ(table.numberOfRowsInSection(0), 5);
    delete gone;
    table.reloadData();
    EXPECT_EQ(table.numberOfSections(), 0);
    EXPECT_TRUE(table.visibleCells().isEmpty());
}

TEST_F(TableViewUi, AReloadAskedForWhileTheTableLaysOutRunsAfterIt)
{
    // The first cell it hands out makes the data source change and reload.
    struct Growing : Rows {
        TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
        {
            if (sections[0].size() == 2) {
                fill(1, 6);
                table->reloadData();
            }
            return Rows::cellForRowAtIndexPath(table, path);
        }
    } growing;
    growing.fill(1, 2);
    growing.rowHeight = 40;
    table.setDataSource(&growing);
    show();
    EXPECT_EQ(table.numberOfRowsInSection(0), 6);
    EXPECT_EQ(table.indexPathsForVisibleRows(), rowsOf(0, 0, 5));
    EXPECT_EQ(table.contentSize().height(), 240);
    EXPECT_EQ(aliveCells(), 6);
}

TEST_F(TableViewUi, ADataSourceSetLaterIsAskedOnTheNextTurnOfTheEventLoop)
{
    rows.fill(1, 4);
    rows.rowHeight = 40;
    Rows other;
    other.fill(1, 2);
    other.rowHeight = 40;
    show();
    table.setDataSource(&other);
    EXPECT_TRUE(other.asked.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(other.asked, rowsOf(0, 0, 1));
    EXPECT_EQ(table.contentSize().height(), 80);
}

TEST_F(TableViewUi, RowsFirstLaidOutWhileTheWindowIsDrawnForAFadeStillDraw)
{
    // A hidden panel (a side menu) with its table sized but not yet laid out, in a shown window.
    QWidget window;
    window.resize(375, 600);
    auto* panel = new QWidget(&window);
    panel->hide();
    auto* inPanel = new TableView(panel);
    inPanel->registerCell<TextCell>();
    rows.fill(2, 3);
    rows.rowHeight = 40;
    rows.headers = true;
    inPanel->setDataSource(&rows);
    inPanel->setGeometry(0, 0, 375, 600);
    window.show();

    // Drawing the window for a picture, as a fade does, lays the table out: Qt has the updates of
    // the window's widgets off meanwhile, and the cells and headers are made in that moment.
    window.grab();
    ASSERT_EQ(inPanel->visibleCells().size(), 6);
    panel->show();
    QCoreApplication::processEvents();

    for (TableViewCell* cell : inPanel->visibleCells()) {
        EXPECT_TRUE(cell->updatesEnabled());
        for (QWidget* child : cell->findChildren<QWidget*>())
            EXPECT_TRUE(child->updatesEnabled()) << child->metaObject()->className();
    }
    for (const char* name : {"header0", "header1"}) {
        auto* header = inPanel->viewport()->findChild<QWidget*>(name);
        ASSERT_NE(header, nullptr) << name;
        EXPECT_TRUE(header->updatesEnabled()) << name;
    }
}

namespace {

// A row whose wrapping text sits in a layout nested in the row's own, as many rows of the app do.
class NestedTextCell : public TableViewCell {
public:
    NestedTextCell()
    {
        auto* column = new QVBoxLayout(this);
        auto* line = new QHBoxLayout;
        line->addWidget(text, 1);
        line->addWidget(amount);
        column->addLayout(line);
        text->setWordWrap(true);
    }
    QLabel* text = new QLabel;
    QLabel* amount = new QLabel(QStringLiteral("1.000,00"));
};

class NestedRows : public TableViewDataSource {
public:
    QStringList texts;
    int numberOfRowsInSection(TableView*, int) override { return int(texts.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        auto* cell = table->dequeueCell<NestedTextCell>(path);
        cell->text->setText(texts[path.row]);
        return cell;
    }
};

}  // namespace

TEST_F(TableViewUi, AReusedRowIsMeasuredForTheTextsItTakes)
{
    // The rows swap their texts at a reload, at the same width: each reused row measures its new
    // text, not the one it showed before.
    const QString longText = QString("many words wrap here ").repeated(10);
    NestedRows nested;
    nested.texts = {"short", longText, longText};
    table.registerCell<NestedTextCell>();
    table.setDataSource(&nested);
    show();
    const int shortHeight = table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    const int longHeight = table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height();
    ASSERT_GT(longHeight, 2 * shortHeight);

    // Each row gets its own cell back: the second, measured at the long text, now shows a short one.
    nested.texts = {"short", "short", longText};
    table.reloadData();
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), shortHeight);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), shortHeight);
    EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(2, 0)).height(), longHeight);
    EXPECT_EQ(table.contentSize().height(), 2 * shortHeight + longHeight);
}

TEST_F(TableViewUi, ATableFittedToItsRowsKeepsAliveOnlyTheRowsItsPageShows)
{
    // A page of 375 x 600: a 200-point block, the table of 1,000 rows of 50 points, a block.
    rows.fill(1, 1000);
    rows.rowHeight = 50;
    ScrollView page;
    page.resize(375, 600);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* above = new QWidget;
    above->setFixedHeight(200);
    column->addWidget(above);
    auto* fitted = new TableView;
    fitted->registerCell<TextCell>();
    fitted->setFitsRowsInPage(true);
    fitted->setDataSource(&rows);
    column->addWidget(fitted);
    auto* below = new QWidget;
    below->setFixedHeight(100);
    column->addWidget(below);
    page.setContentWidget(content);
    page.show();
    QApplication::processEvents();
    const auto alive = [&] { return int(fitted->viewport()->findChildren<TableViewCell*>().size()); };

    // As tall as its rows, and only the eight rows under the block alive.
    EXPECT_EQ(fitted->height(), 50000);
    EXPECT_EQ(page.contentSize().height(), 50300);
    EXPECT_EQ(fitted->indexPathsForVisibleRows(), rowsOf(0, 0, 7));
    EXPECT_EQ(fitted->visibleCells().size(), 8);
    EXPECT_LE(alive(), 13);

    // The page scrolls: the rows follow, the cells are reused.
    page.setContentOffset(QPoint(0, 10200));
    EXPECT_EQ(fitted->indexPathsForVisibleRows(), rowsOf(0, 200, 211));
    auto* cell = static_cast<TextCell*>(fitted->cellForRowAtIndexPath(IndexPath::forRow(205, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->title->text(), "0.205");
    EXPECT_EQ(cell->mapTo(page.viewport(), QPoint(0, 0)).y(), 250);
    EXPECT_LE(alive(), 13);

    // The block above grows: the table moves down the page and other rows are on screen.
    above->setFixedHeight(500);
    QApplication::processEvents();
    EXPECT_EQ(fitted->indexPathsForVisibleRows(), rowsOf(0, 194, 205));

    // A taller page shows more rows; the end of the page shows the last ones.
    page.resize(375, 800);
    QApplication::processEvents();
    EXPECT_EQ(fitted->indexPathsForVisibleRows(), rowsOf(0, 194, 209));
    page.setContentOffset(QPoint(0, page.contentSize().height()));
    QApplication::processEvents();
    EXPECT_EQ(fitted->indexPathsForVisibleRows().last(), IndexPath::forRow(999, 0));
    EXPECT_LE(alive(), 17);

    // A tap on a row far down the list is that row's.
    rows.selected.clear();
    fitted->setDelegate(&rows);
    TableViewCell* last = fitted->cellForRowAtIndexPath(IndexPath::forRow(999, 0));
    ASSERT_NE(last, nullptr);
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(rows.selected, QList<IndexPath>{IndexPath::forRow(999, 0)});
}

TEST_F(TableViewUi, AFittedTableInNoPageKeepsEveryRowAlive)
{
    rows.fill(1, 30);
    rows.rowHeight = 50;
    table.setFitsRowsInPage(true);
    show();
    QApplication::processEvents();
    EXPECT_EQ(table.height(), 1500);
    EXPECT_EQ(aliveCells(), 30);
}

// A table that does not scroll and is as tall as its rows, inside a page that scrolls: only the
// rows the page shows are alive, the page's scrolling brings the others in, and a row measured
// once keeps its height when a reload adds rows after it.
TEST(TableViewInAPage, KeepsOnlyTheRowsThePageShowsAlive)
{
    Rows rows;
    rows.fill(1, 500, "a row of text");
    ScrollView page;
    page.resize(375, 600);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* above = new QLabel("a search row above the table");
    above->setFixedHeight(100);
    column->addWidget(above);
    auto* table = new TableView;
    table->registerCell<TextCell>();
    table->setFitsRowsInPage(true);
    table->setDataSource(&rows);
    column->addWidget(table);
    page.setContentWidget(content);
    page.show();
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();

    const auto alive = [table] { return int(table->viewport()->findChildren<TableViewCell*>().size()); };
    const int rowHeight = table->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height();
    ASSERT_GT(rowHeight, 0);
    EXPECT_EQ(table->height(), table->contentSize().height());
    EXPECT_LE(alive(), 600 / rowHeight + 2) << "only a screenful of the 500 rows";
    EXPECT_NE(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(400, 0)), nullptr);

    // Scrolling the page to row 400 brings it in and lets the first rows go.
    const int y = 100 + table->rectForRowAtIndexPath(IndexPath::forRow(400, 0)).top();
    page.setContentOffset(QPoint(0, y));
    QApplication::processEvents();
    TableViewCell* row400 = table->cellForRowAtIndexPath(IndexPath::forRow(400, 0));
    ASSERT_NE(row400, nullptr);
    EXPECT_TRUE(row400->isVisible());
    EXPECT_EQ(row400->mapTo(page.viewport(), QPoint(0, 0)).y(), 0);
    EXPECT_EQ(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), nullptr);
    EXPECT_LE(alive(), 600 / rowHeight + 3);

    // A page more below: the rows asked for are those that come into view, not all of them.
    rows.asked.clear();
    for (int more = 0; more < 10; ++more)
        rows.sections[0] << "a row of text";
    table->reloadData();
    QApplication::processEvents();
    EXPECT_LE(rows.asked.size(), 600 / rowHeight + 3);
    EXPECT_EQ(table->numberOfRowsInSection(0), 510);
}
