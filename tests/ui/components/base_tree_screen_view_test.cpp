// The tree screen view's spinner and empty view: over the tree alone, in front of a shown empty
// view, and hidden with the veil flag it was shown with.
#include "components/base_tree_screen_view.h"
#include "components/lk_empty_view.h"
#include "kit_fixture.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "support/screen_test.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using platform::MainQueue;
using platform::ui::Animation;
using platform::ui::TreeTableView;

namespace {

// A chart-of-accounts view: a period line above the tree.
class AccountTreeView : public BaseTreeScreenView {
    Q_OBJECT
public:
    using BaseTreeScreenView::BaseTreeScreenView;
    // Stays null until initialization() has run. Both widgets are children of the view, so Qt
    // deletes them with it and nothing here may delete them separately.
    QLabel* period = nullptr;
    TreeTableView* tree = nullptr;
    bool withTree = true;

protected:
    // Builds a layout with known numbers: the tree starts at kSearchViewHeight, so in the
    // 700-point view of SetUp() it is 700 - kSearchViewHeight tall. The geometry checks below
    // count on this.
    void initialization() override
    {
        BaseTreeScreenView::initialization();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        period = new QLabel(QStringLiteral("1 - 31 December 2026"), this);
        period->setFixedHeight(kSearchViewHeight);
        tree = new TreeTableView(this);
        column->addWidget(period);
        // The stretch of 1 hands the tree the height that the fixed period line leaves over.
        column->addWidget(tree, 1);
    }
};

class TreeScreenViewUi : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The view has no parent, so the fixture's unique_ptr owns it; the pointers a test takes
        // from it are good no longer than that.
        view.reset(BaseView::create<AccountTreeView>());
        view->resize(375, 700);
        view->show();
        // Lets the layout run, so that geometries are final before a test reads them.
        QCoreApplication::processEvents();
    }
    // Kept out of SetUp() so that the first test can see the view while it has no tree set.
    void setUpTree() { view->setupTreeView(view->tree); }

    std::unique_ptr<AccountTreeView> view;
};

}  // namespace

TEST_F(TreeScreenViewUi, BeforeItsTreeIsSetItLoadsLikeAPlainScreenView)
{
    view->setActivityIndicatorVisible(true);
    ASSERT_NE(view->overlay(), nullptr);
    // With no tree set, the veil covers the whole view, the period line included.
    EXPECT_EQ(view->overlay()->geometry(), view->rect());
    view->setActivityIndicatorVisible(false);
    EXPECT_EQ(view->activityIndicator(), nullptr);
}

TEST_F(TreeScreenViewUi, TheSpinnerComesInFrontOfAnEmptyViewAndCoversTheTreeAlone)
{
    setUpTree();
    EXPECT_EQ(view->scrollView(), view->tree->scrollView());
    view->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), text("EmptyTitle-General"),
                                 QString());
    LKEmptyView* empty = view->emptyView();
    ASSERT_NE(empty, nullptr);
    // The empty view takes the tree's place exactly and leaves the period line above it visible.
    EXPECT_EQ(empty->geometry(), QRect(0, kSearchViewHeight, 375, 700 - kSearchViewHeight));

    view->setActivityIndicatorVisible(true);
    EXPECT_EQ(view->emptyView(), empty);  // not removed
    ASSERT_NE(view->overlay(), nullptr);
    EXPECT_EQ(view->overlay()->geometry(), view->tree->geometry());
    // The spinner is centred on the whole view although the veil covers the tree alone: for 375 by
    // 700 that is (187, 349), not the middle of the tree, which lies half a kSearchViewHeight
    // lower.
    EXPECT_EQ(view->activityIndicator()->geometry().center(), view->rect().center());
    // Qt keeps sibling widgets in stacking order, the topmost last, so a higher index here means
    // in front. The order wanted is empty view, veil, spinner.
    const QWidgetList order = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GT(order.indexOf(view->overlay()), order.indexOf(empty));
    EXPECT_GT(order.indexOf(view->activityIndicator()), order.indexOf(view->overlay()));
    EXPECT_TRUE(view->tree->scrollView()->isScrollEnabled());  // scrolling is never stopped
    // Moves the queue's clock on so that a fade-in has ended before the opacity is read.
    MainQueue::advance(1000);
    EXPECT_EQ(Animation::opacity(view->activityIndicator()), 1.0);
    testsupport::saveScreenshot(view.get(), QStringLiteral("kit/tree_screen_view-loading"));
}

TEST_F(TreeScreenViewUi, TheVeilFlagOfAHideDecidesWhetherTheVeilGoes)
{
    setUpTree();
    view->setActivityIndicatorVisible(true, false);  // no veil is made...
    EXPECT_EQ(view->overlay(), nullptr);
    view->setActivityIndicatorVisible(false, false);  // ...or removed
    EXPECT_EQ(view->activityIndicator(), nullptr);

    // The flag of the hide counts, not that of the show: the spinner goes in both hides, the veil
    // only in the second.
    view->setActivityIndicatorVisible(true, true);
    view->setActivityIndicatorVisible(false, false);  // the veil shown earlier stays
    EXPECT_EQ(view->activityIndicator(), nullptr);
    EXPECT_NE(view->overlay(), nullptr);
    view->setActivityIndicatorVisible(true, true);
    view->setActivityIndicatorVisible(false, true);
    EXPECT_EQ(view->overlay(), nullptr);
}

TEST_F(TreeScreenViewUi, AHideWithTheVeilFlagStopsASpinnerShownWithoutAVeil)
{
    setUpTree();
    view->setActivityIndicatorVisible(true, false);
    ASSERT_NE(view->activityIndicator(), nullptr);
    view->setActivityIndicatorVisible(false);  // the veil flag, but there is no veil
    EXPECT_EQ(view->activityIndicator(), nullptr);
    EXPECT_EQ(view->overlay(), nullptr);
}

TEST_F(TreeScreenViewUi, WhileARefreshLoadsAHideStopsOnlyItsSpinner)
{
    setUpTree();
    // The spinner is up before the refresh starts, so two things are loading at once. The first
    // hide is spent on the refresh control, and it takes a second to reach the spinner.
    view->setActivityIndicatorVisible(true);
    auto* refresh = view->tree->scrollView()->pullToRefreshControl();
    ASSERT_NE(refresh, nullptr);
    view->tree->scrollView()->triggerPullToRefresh();
    ASSERT_TRUE(refresh->isLoading());
    view->setActivityIndicatorVisible(false);
    EXPECT_FALSE(refresh->isLoading());
    EXPECT_NE(view->activityIndicator(), nullptr);  // the big spinner stays
    view->setActivityIndicatorVisible(false);
    EXPECT_EQ(view->activityIndicator(), nullptr);
}

#include "base_tree_screen_view_test.moc"
