// The collection view offscreen: left-aligned wrapping rows, self-sized items, taps, reloads.
#include "platform/ui/collection_view.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

class ChipCell : public CollectionViewCell {
public:
    ChipCell() { (new QVBoxLayout(this))->addWidget(label); }
    QLabel* label = new QLabel;
};

class Chips : public QObject, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    QList<QSize> sizes;  // an invalid size: the layout decides
    QStringList texts;
    QList<IndexPath> selected;

    int numberOfItemsInSection(CollectionView*, int) override { return int(std::max(sizes.size(), texts.size())); }
    CollectionViewCell* cellForItemAtIndexPath(CollectionView* view, const IndexPath& path) override
    {
        auto* cell = view->dequeueCell<ChipCell>(path);
        cell->label->setText(texts.value(path.item()));
        return cell;
    }
    QSize sizeForItemAtIndexPath(CollectionView*, const IndexPath& path) override { return sizes.value(path.item()); }
    void didSelectItemAtIndexPath(CollectionView*, const IndexPath& path) override { selected << path; }
};

class CollectionViewUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(300, 400);
        view.registerCell<ChipCell>();
        CollectionViewFlowLayout layout;
        layout.minimumInteritemSpacing = 8;
        layout.minimumLineSpacing = 6;
        layout.sectionInset = QMargins(16, 10, 16, 12);
        view.setCollectionViewLayout(layout);
        view.setDataSource(&chips);
        view.setDelegate(&chips);
        view.show();
    }

    QRect frame(int item) const { return view.rectForItemAtIndexPath(IndexPath::forRow(item, 0)); }

    Chips chips;
    CollectionView view;
};

}  // namespace

TEST_F(CollectionViewUi, ItemsPackFromTheLeftAndWrapWhenTheRowIsFull)
{
    // 268 points between the insets: 100 + 8 + 100 fit, a third 100 does not.
    chips.sizes = {QSize(100, 36), QSize(100, 20), QSize(100, 36), QSize(300, 36), QSize(50, 36)};
    view.reloadData();
    EXPECT_EQ(frame(0), QRect(16, 10, 100, 36));
    EXPECT_EQ(frame(1), QRect(124, 18, 100, 20));  // centred on the row's height
    EXPECT_EQ(frame(2), QRect(16, 52, 100, 36));
    EXPECT_EQ(frame(3), QRect(16, 94, 268, 36));  // never wider than the row
    EXPECT_EQ(frame(4), QRect(16, 136, 50, 36));
    EXPECT_EQ(view.contentSize().height(), 136 + 36 + 12);
    EXPECT_EQ(view.cellForItemAtIndexPath(IndexPath::forRow(2, 0))->geometry(), frame(2));
}

TEST_F(CollectionViewUi, ItemsWithoutASizeTakeTheLayoutsOrTheirOwn)
{
    chips.texts = {"one", "a much longer chip"};
    view.reloadData();
    EXPECT_EQ(frame(0).size(), QSize(50, 50));  // the layout's item size

    CollectionViewFlowLayout selfSizing = view.collectionViewLayout();
    selfSizing.itemSize = QSize();
    view.setCollectionViewLayout(selfSizing);
    const QSize shortChip = frame(0).size();
    EXPECT_EQ(shortChip, view.cellForItemAtIndexPath(IndexPath::forRow(0, 0))->sizeHint());
    EXPECT_GT(frame(1).width(), shortChip.width());
}

TEST_F(CollectionViewUi, ATapTellsTheDelegateAndReloadsReuseTheCells)
{
    chips.sizes = {QSize(80, 30), QSize(80, 30), QSize(80, 30)};
    chips.texts = {"a", "b", "c"};
    view.reloadData();
    QTest::mouseClick(view.cellForItemAtIndexPath(IndexPath::forRow(1, 0)), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(chips.selected, QList<IndexPath>{IndexPath::forRow(1, 0)});

    const QList<CollectionViewCell*> before = view.visibleCells();
    chips.sizes.removeLast();
    chips.texts = {"x", "y"};
    view.reloadData();
    ASSERT_EQ(view.numberOfItemsInSection(0), 2);
    EXPECT_TRUE(before.contains(view.cellForItemAtIndexPath(IndexPath::forRow(0, 0))));
    EXPECT_EQ(static_cast<ChipCell*>(view.cellForItemAtIndexPath(IndexPath::forRow(1, 0)))->label->text(), "y");
    EXPECT_EQ(view.viewport()->findChildren<CollectionViewCell*>().size(), 3);  // one idle, hidden
    int hidden = 0;
    for (auto* cell : view.viewport()->findChildren<CollectionViewCell*>())
        hidden += cell->isHidden() ? 1 : 0;
    EXPECT_EQ(hidden, 1);
}

// A sideways collection fills columns from the top and wraps to the right; it scrolls sideways,
// by a sideways wheel turn or from code, and leaves an upright turn to the view around it.
TEST_F(CollectionViewUi, ASidewaysCollectionFillsColumnsAndScrollsSideways)
{
    CollectionViewFlowLayout layout = view.collectionViewLayout();
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::Horizontal;
    view.setCollectionViewLayout(layout);
    chips.sizes = {QSize(150, 400), QSize(150, 200), QSize(100, 150), QSize(120, 150)};
    view.reloadData();
    QCoreApplication::processEvents();
    // The first as tall as the inner height (378), the next two share a column, the last wraps.
    EXPECT_EQ(frame(0), QRect(16, 10, 150, 378));
    EXPECT_EQ(frame(1), QRect(16 + 150 + 6, 10, 150, 200));
    EXPECT_EQ(frame(2), QRect(16 + 150 + 6 + 25, 10 + 200 + 8, 100, 150)) << "centred on its column";
    EXPECT_EQ(frame(3), QRect(16 + 150 + 6 + 150 + 6, 10, 120, 150));
    EXPECT_EQ(view.contentSize(), QSize(16 + 150 + 6 + 150 + 6 + 120 + 16, 400));
    EXPECT_TRUE(view.scrollsHorizontally());

    CollectionViewCell* first = view.cellForItemAtIndexPath(IndexPath::forRow(0, 0));
    view.setContentOffset(QPoint(40, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.contentOffset(), QPoint(40, 0));
    EXPECT_EQ(first->geometry().topLeft(), QPoint(16 - 40, 10));
    view.setContentOffset(QPoint(100000, 0));
    EXPECT_EQ(view.contentOffset().x(), view.contentSize().width() - view.viewport()->width()) << "stops at the end";

    view.setContentOffset(QPoint(0, 0));
    QWheelEvent sideways(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(-120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &sideways);
    EXPECT_GT(view.contentOffset().x(), 0);
    const QPoint before = view.contentOffset();
    QWheelEvent upright(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &upright);
    EXPECT_FALSE(upright.isAccepted()) << "the view around scrolls";
    EXPECT_EQ(view.contentOffset(), before);
}
