// The two-tab view of the older screens: its tabs, a tab that scrolls the pager to its page in
// half a second, a swipe that selects the tab, and the unfilled overview page.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "view_screens/transaction/transaction_overview_view.h"
#include "view_screens/transaction/transaction_table_view.h"
#include "view_screens/transaction/transaction_view.h"

#include <QTest>

namespace {

class TransactionViewTest : public testsupport::ScreenTest {};

TEST_F(TransactionViewTest, TabsAndPagerFollowEachOther)
{
    auto* view = BaseView::create<TransactionView>();
    view->setFixedHeight(600);
    show(view);
    processEvents();
    EXPECT_EQ(view->numberOfItemsAtLKTabBarView(view->tabBar), 2);
    EXPECT_EQ(view->titleOfItemAtIndex(view->tabBar, 0), QStringLiteral("OVERVIEW"));
    EXPECT_EQ(view->titleOfItemAtIndex(view->tabBar, 7), QStringLiteral("PURCHASE INVOICE"));
    ASSERT_EQ(view->pagerView->numberOfItems(), 2);
    EXPECT_EQ(view->pagerView->itemViewAtIndex(0), view->overviewView);
    EXPECT_EQ(view->pagerView->itemViewAtIndex(1), view->invoiceView);
    EXPECT_EQ(view->overviewView->lblUnpaidValue->text(), QStringLiteral("Rp 523.000.000.000,00"));
    testsupport::saveScreenshot(view, QStringLiteral("view_screens/transaction_view-overview"));

    // Choosing the list's tab: the pager gets there in half a second.
    view->didSelectAtIndex(view->tabBar, 1);
    advance(TransactionView::kPageScrollMs - 100);
    EXPECT_LT(view->pagerView->scrollOffset(), view->pagerView->itemSize().width());
    advance(200);
    EXPECT_EQ(view->pagerView->currentItemIndex(), 1);
    EXPECT_EQ(view->tabBar->selectedIndex(), 1);
    testsupport::saveScreenshot(view, QStringLiteral("view_screens/transaction_view-list"));

    // Moving the pager back selects the overview's tab.
    view->pagerView->scrollToItemAtIndex(0, 0);
    processEvents();
    EXPECT_EQ(view->tabBar->selectedIndex(), 0);
}

}  // namespace
