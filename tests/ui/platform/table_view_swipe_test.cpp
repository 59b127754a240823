// Rows swiped to the left show their delegate's buttons: driven by real mouse presses, moves and
// releases on the rows, as a finger or a dragged mouse gives them.
#include "platform/ui/table_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

class LabelCell : public TableViewCell {
public:
    LabelCell()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
    }
    QLabel* label = new QLabel;
};

// Rows of which the even ones carry a Delete button (and row 0 a second one); records what the
// table tells.
class SwipeRows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    int count = 30;
    QList<IndexPath> selected;
    QList<IndexPath> deleted;
    QList<IndexPath> archived;

    int numberOfRowsInSection(TableView*, int) override { return count; }
    int heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 50; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        auto* cell = table->dequeueCell<LabelCell>(path);
        cell->label->setText(QString("row %1").arg(path.row));
        return cell;
    }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& path) override { selected << path; }
    QList<TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(TableView*, const IndexPath& path) override
    {
        if (path.row % 2 != 0)
            return {};
        QList<TableViewRowAction> actions;
        if (path.row == 0)
            actions << TableViewRowAction{.title = "Archive",
                                          .style = TableViewRowAction::Style::Normal,
                                          .handler = [this](const IndexPath& p) { archived << p; },
                                          .identifier = "archiveAction"};
        actions << TableViewRowAction{.title = "Delete",
                                      .style = TableViewRowAction::Style::Destructive,
                                      .handler = [this](const IndexPath& p) { deleted << p; },
                                      .identifier = "deleteAction"};
        return actions;
    }
};

class TableViewSwipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        outside.resize(100, 40);
        outside.move(0, 0);
        window.resize(375, 700);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&outside);
        layout->addWidget(&table);
        table.registerCell<LabelCell>();
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        window.show();
        table.reloadData();
    }

    TableViewCell* cell(int row) const { return table.cellForRowAtIndexPath(IndexPath::forRow(row, 0)); }

    // A press on the row at `x`, moved sideways by `dx` in steps, then released: where the
    // finger is, whatever the row does under it.
    void swipe(int row, int dx, int x = 300)
    {
        TableViewCell* target = cell(row);
        ASSERT_NE(target, nullptr);
        const QPoint from = target->mapTo(&window, QPoint(x - target->x(), 25));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(window.windowHandle(), from + QPoint(dx * i / 10, 0));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    QAbstractButton* button(const QString& name) const
    {
        return table.viewport()->findChild<QAbstractButton*>(name);
    }
    bool buttonShown(const QString& name) const
    {
        QAbstractButton* b = button(name);
        return b && b->isVisibleTo(&window);
    }

    SwipeRows rows;
    QWidget window;
    QPushButton outside{"outside"};
    TableView table;
};

}  // namespace

TEST_F(TableViewSwipe, ASwipeLeftOpensTheRowAndItsButtonCallsBackWithTheRow)
{
    swipe(2, -150);
    EXPECT_EQ(table.indexPathForSwipedRow(), IndexPath::forRow(2, 0));
    ASSERT_TRUE(buttonShown("deleteAction"));
    // The row slid over by the button's width; the button sits in the room it left, at the edge.
    QAbstractButton* del = button("deleteAction");
    const QRect buttonRect(del->mapTo(table.viewport(), QPoint()), del->size());
    EXPECT_EQ(cell(2)->geometry().right() + 1, buttonRect.left());
    EXPECT_EQ(buttonRect.right() + 1, table.viewport()->width());
    EXPECT_EQ(buttonRect.height(), cell(2)->height());
    EXPECT_TRUE(rows.selected.isEmpty());  // a swipe is no tap

    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(rows.deleted, QList<IndexPath>{IndexPath::forRow(2, 0)});
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_EQ(cell(2)->x(), 0);
}

TEST_F(TableViewSwipe, SeveralButtonsShowInOrderAndEachCallsItsOwnHandler)
{
    swipe(0, -300);
    ASSERT_TRUE(buttonShown("archiveAction"));
    ASSERT_TRUE(buttonShown("deleteAction"));
    EXPECT_LT(button("archiveAction")->x(), button("deleteAction")->x());
    EXPECT_EQ(cell(0)->x(), -(button("archiveAction")->width() + button("deleteAction")->width()));
    QTest::mouseClick(button("archiveAction"), Qt::LeftButton);
    EXPECT_EQ(rows.archived, QList<IndexPath>{IndexPath::forRow(0, 0)});
    EXPECT_TRUE(rows.deleted.isEmpty());
}

TEST_F(TableViewSwipe, ShortOrRightwardOrVerticalMovesAndRowsWithoutButtonsStayShut)
{
    struct Case {
        const char* name;
        int row;
        int dx;
    };
    const Case cases[] = {
        {"less than half the buttons", 2, -20},
        {"to the right", 2, 150},
        {"a row without buttons", 1, -150},
        {"a press that does not move", 2, 0},
    };
    for (const Case& c : cases) {
        rows.selected.clear();
        swipe(c.row, c.dx, c.dx > 0 ? 20 : 300);
        EXPECT_FALSE(table.indexPathForSwipedRow().isValid()) << c.name;
        EXPECT_EQ(cell(c.row)->x(), 0) << c.name;
        EXPECT_FALSE(buttonShown("deleteAction")) << c.name;
    }
    // Only the press that never moved was a tap.
    EXPECT_EQ(rows.selected, QList<IndexPath>{IndexPath::forRow(2, 0)});
}

TEST_F(TableViewSwipe, OneRowIsOpenAtATimeAndAPressElsewhereOnlyClosesIt)
{
    swipe(2, -150);
    // A press on another row closes the open one and does nothing else: no selection, no swipe.
    swipe(4, -150);
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_EQ(cell(2)->x(), 0);
    EXPECT_EQ(cell(4)->x(), 0);
    swipe(4, -150);
    EXPECT_EQ(table.indexPathForSwipedRow(), IndexPath::forRow(4, 0));

    // A tap on the open row itself closes it without selecting it.
    QTest::mouseClick(cell(4), Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_EQ(cell(4)->x(), 0);
    EXPECT_TRUE(rows.selected.isEmpty());

    // Dragging the open row back to the right closes it too.
    swipe(6, -150);
    swipe(6, 150, 100);
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());

    // A press outside the table closes it, and still reaches what was pressed.
    swipe(8, -150);
    bool clicked = false;
    QObject::connect(&outside, &QPushButton::clicked, [&] { clicked = true; });
    QTest::mouseClick(&outside, Qt::LeftButton);
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(rows.deleted.isEmpty());
}

TEST_F(TableViewSwipe, ScrollingOrReloadingClosesTheOpenRow)
{
    swipe(2, -150);
    table.setContentOffset(QPoint(0, 30));
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_FALSE(buttonShown("deleteAction"));
    EXPECT_EQ(cell(2)->x(), 0);

    swipe(4, -150);
    rows.count = 3;  // the open row is gone
    table.reloadData();
    EXPECT_FALSE(table.indexPathForSwipedRow().isValid());
    EXPECT_FALSE(buttonShown("deleteAction"));
    for (TableViewCell* c : table.visibleCells())
        EXPECT_EQ(c->x(), 0);
}
