#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

#include <QList>

class ContactTableView;

// A customers tab and a vendors tab over a horizontal swipe pager whose pages are two contact
// lists. A tapped tab turns the pager to its page; a swipe moves the tab selection. Either list
// can be taken out and put back (it then comes last). The view only arranges the lists: its
// owner gives them their data source and delegate through customerView() and vendorView().
class ContactView : public BaseScreenView,
                    public LKTabBarViewDataSource,
                    public LKTabBarViewDelegate,
                    public platform::ui::SwipePagerDataSource,
                    public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;

    explicit ContactView(QWidget* parent = nullptr);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* swipeView() const { return swipeView_; }
    ContactTableView* customerView() const { return customerView_; }
    ContactTableView* vendorView() const { return vendorView_; }
    const QList<QWidget*>& tabViews() const { return tabViews_; }

    // Shown: the list joins the end of the tabs when it is not there; hidden: it leaves them.
    // Either way the tabs are built again and the pager reloaded.
    void setCustomerVisible(bool visible);
    void setVendorVisible(bool visible);
    // The tab strip always stays.
    void setTabBarVisible(bool visible) { Q_UNUSED(visible); }

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

protected:
    void initialization() override;

private:
    void setListVisible(ContactTableView* list, bool visible);

    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* swipeView_ = nullptr;
    ContactTableView* customerView_ = nullptr;
    ContactTableView* vendorView_ = nullptr;
    QList<QWidget*> tabViews_;
};
