#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

class TransactionOverviewView;
class TransactionTableView;

// A two-tab view of the older screens: a tab bar over a horizontal pager whose pages are an
// overview and a document list. Choosing a tab scrolls the pager to its page; swiping the pager
// selects the tab. Neither page is connected to a controller here.
class TransactionView : public BaseScreenView,
                        public LKTabBarViewDataSource,
                        public LKTabBarViewDelegate,
                        public platform::ui::SwipePagerDataSource,
                        public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPageScrollMs = 500;

    explicit TransactionView(QWidget* parent = nullptr);

    LKTabBarView* tabBar = nullptr;
    platform::ui::SwipePager* pagerView = nullptr;
    TransactionTableView* invoiceView = nullptr;
    TransactionOverviewView* overviewView = nullptr;

    // LKTabBarViewDataSource / LKTabBarViewDelegate
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

protected:
    void initialization() override;
};
