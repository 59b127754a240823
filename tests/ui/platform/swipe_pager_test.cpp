// The swipe pager: items side by side at the size the delegate gives, scrolling to an item over a
// duration with the current item told as it changes, swipes (also over a view that takes the
// press) that settle on the next item or spring back, bouncing at the ends or not, and reloads
// that offer the views shown before.
#include "platform/ui/swipe_pager.h"
#include "support/screen_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::SwipePager;

namespace {

class Pages : public QObject, public platform::ui::SwipePagerDataSource, public platform::ui::SwipePagerDelegate {
public:
    int count = 3;
    QList<int> changes;
    QList<QWidget*> offered;

    int numberOfItemsInSwipePager(SwipePager*) override { return count; }
    QWidget* viewForItemAtIndex(SwipePager*, int index, QWidget* reusingView) override
    {
        offered.append(reusingView);
        if (reusingView)
            return reusingView;
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(index));
        auto* column = new QVBoxLayout(page);
        column->addWidget(new QLabel(QStringLiteral("Page %1").arg(index + 1), page));
        auto* button = new QPushButton(QStringLiteral("A button that takes presses"), page);
        button->setObjectName(QStringLiteral("button%1").arg(index));
        button->setMinimumHeight(300);
        column->addWidget(button);
        column->addStretch(1);
        return page;
    }
    void swipePagerCurrentItemIndexDidChange(SwipePager* pager) override { changes.append(pager->currentItemIndex()); }
};

class SwipePagerTest : public testsupport::ScreenTest {
protected:
    SwipePager* open()
    {
        pager = new SwipePager;
        pager->setMinimumHeight(500);
        pager->setBackgroundColor(QColor(0xEF, 0xEF, 0xF4));
        pager->setDelegate(&pages);
        pager->setDataSource(&pages);
        show(pager);
        processEvents();
        return pager;
    }

    // A drag that starts on `on` (a view inside the pager) and moves `dx` sideways on the screen
    // (the view moves along with the drag, so each point is given where the view is then).
    void swipe(QWidget* on, int dx, bool lift = true)
    {
        start = on->mapToGlobal(on->rect().center());
        QTest::mousePress(on, Qt::LeftButton, {}, on->mapFromGlobal(start));
        QTest::mouseMove(on, on->mapFromGlobal(start + QPoint(dx / 2, 0)));
        QTest::mouseMove(on, on->mapFromGlobal(start + QPoint(dx, 0)));
        if (lift)
            release(on, dx);
    }

    void release(QWidget* on, int dx)
    {
        QTest::mouseRelease(on, Qt::LeftButton, {}, on->mapFromGlobal(start + QPoint(dx, 0)));
        advance(SwipePager::kSettleMs);
    }

    QPoint start;

    Pages pages;
    SwipePager* pager = nullptr;
};

}  // namespace

TEST_F(SwipePagerTest, ScrollsToAnItemOverItsDurationTellingEachNewCurrentItem)
{
    open();
    ASSERT_EQ(pager->numberOfItems(), 3);
    EXPECT_EQ(pager->itemSize(), pager->size());
    EXPECT_EQ(pager->itemViewAtIndex(1)->geometry().x(), pager->width());

    pager->scrollToItemAtIndex(2, 500);
    advance(100);
    EXPECT_GT(pager->scrollOffset(), 0);
    EXPECT_LT(pager->scrollOffset(), 2.0 * pager->width());
    advance(400);
    EXPECT_DOUBLE_EQ(pager->scrollOffset(), 2.0 * pager->width());
    EXPECT_EQ(pager->currentItemIndex(), 2);
    EXPECT_EQ(pages.changes, (QList<int>{1, 2}));
    EXPECT_EQ(pager->currentItemView()->mapTo(pager, QPoint(0, 0)), QPoint(0, 0));
    screenshot(QStringLiteral("platform/swipe_pager-third"));

    pager->scrollToItemAtIndex(9, 0);  // past the end: the last item
    EXPECT_EQ(pager->currentItemIndex(), 2);
    pager->scrollToItemAtIndex(0, 0);
    EXPECT_EQ(pager->currentItemIndex(), 0);
    EXPECT_DOUBLE_EQ(pager->scrollOffset(), 0);
}

TEST_F(SwipePagerTest, ASwipeOverAButtonTurnsToTheNextItemAndAShortOneSpringsBack)
{
    open();
    swipe(find<QPushButton>("button0"), -150);
    EXPECT_EQ(pager->currentItemIndex(), 1);
    EXPECT_DOUBLE_EQ(pager->scrollOffset(), pager->width());
    EXPECT_EQ(pages.changes, QList<int>{1});

    swipe(find<QPushButton>("button1"), -40);
    EXPECT_EQ(pager->currentItemIndex(), 1);
    EXPECT_DOUBLE_EQ(pager->scrollOffset(), pager->width());

    swipe(find<QPushButton>("button1"), 150);
    EXPECT_EQ(pager->currentItemIndex(), 0);
    EXPECT_EQ(pages.changes, (QList<int>{1, 0}));
}

TEST_F(SwipePagerTest, PastTheFirstItemItGivesALittleWhenBouncingAndNotAtAllOtherwise)
{
    for (const bool bounces : {true, false}) {
        SCOPED_TRACE(bounces ? "bouncing" : "not bouncing");
        open();
        pager->setBounces(bounces);
        QWidget* button = find<QPushButton>("button0");
        swipe(button, 120, false);
        if (bounces)
            EXPECT_LT(pager->scrollOffset(), 0);
        else
            EXPECT_DOUBLE_EQ(pager->scrollOffset(), 0);
        release(button, 120);
        EXPECT_DOUBLE_EQ(pager->scrollOffset(), 0);
        EXPECT_EQ(pager->currentItemIndex(), 0);
        EXPECT_TRUE(pages.changes.isEmpty());
        close();
    }
}

TEST_F(SwipePagerTest, AReloadOffersTheViewsShownBeforeAndKeepsTheCurrentItemInRange)
{
    open();
    pager->scrollToItemAtIndex(2, 0);
    QWidget* first = pager->itemViewAtIndex(0);
    pages.offered.clear();
    pages.count = 2;
    pager->reloadData();
    EXPECT_EQ(pages.offered.size(), 2);
    EXPECT_EQ(pages.offered.at(0), first);
    EXPECT_EQ(pager->numberOfItems(), 2);
    EXPECT_EQ(pager->currentItemIndex(), 1);
    EXPECT_DOUBLE_EQ(pager->scrollOffset(), pager->width());
}
