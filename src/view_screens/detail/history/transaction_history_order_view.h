#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

class TransactionHistoryTableView;

// The order history's view: a tab bar (50 high, full width) over a swipe pager with three
// date-grouped lists, the invoices, the payments and the deliveries of one order. A tapped tab
// scrolls the pager to its page; a swipe moves the tab highlight without telling anyone.
class TransactionHistoryOrderView : public BaseScreenView,
                                    public LKTabBarViewDataSource,
                                    public LKTabBarViewDelegate,
                                    public platform::ui::SwipePagerDataSource,
                                    public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kTabBarHeight = 50;
    static constexpr int kPagerScrollMs = 500;

    explicit TransactionHistoryOrderView(QWidget* parent = nullptr);

    // A purchase order's tabs are titled for purchases; set before the view is shown.
    bool forPurchase() const { return forPurchase_; }
    void setForPurchase(bool forPurchase);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* pagerView() const { return pagerView_; }
    TransactionHistoryTableView* invoiceView() const { return invoiceView_; }
    TransactionHistoryTableView* paymentView() const { return paymentView_; }
    TransactionHistoryTableView* deliveryView() const { return deliveryView_; }
    QList<TransactionHistoryTableView*> lists() const { return {invoiceView_, paymentView_, deliveryView_}; }

    // The key of a tab's title (looked up, then upper-cased for the bar).
    static QString titleKeyOf(qint64 index, bool forPurchase);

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

private:
    void setupTabBarView();

    bool forPurchase_ = false;
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* pagerView_ = nullptr;
    TransactionHistoryTableView* invoiceView_ = nullptr;
    TransactionHistoryTableView* paymentView_ = nullptr;
    TransactionHistoryTableView* deliveryView_ = nullptr;
};
