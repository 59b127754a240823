#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

#include <QList>

// A screen view of tabs over a horizontal swipe pager, one tab per page, in the order of
// tabViews(). A tapped tab turns the pager to its page (tabWasTapped first hears of it); a swipe
// moves the tab selection only. Subclasses build the strip and the pager with buildTabs(), make
// their pages, and name the tabs.
class TabPagesView : public BaseScreenView,
                     public LKTabBarViewDataSource,
                     public LKTabBarViewDelegate,
                     public platform::ui::SwipePagerDataSource,
                     public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;

    explicit TabPagesView(QWidget* parent = nullptr);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* swipeView() const { return swipeView_; }
    // The pages in tab order.
    const QList<QWidget*>& tabViews() const { return tabViews_; }

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

protected:
    // The tab strip ("tabBar") over the pager (named `pagerName`), filling the view.
    void buildTabs(const QString& pagerName = QStringLiteral("swipeView"));
    void setTabViews(const QList<QWidget*>& pages);
    // Shown: `page` joins the end of the tabs when it is not there; hidden: it leaves them. Either
    // way the tabs are built again and the pager reloaded.
    void setPageShown(QWidget* page, bool shown);
    // Builds the tabs again and reloads the pager.
    void reloadTabs();
    // A tab was tapped, before the pager turns.
    virtual void tabWasTapped(qint64 index) { Q_UNUSED(index); }

private:
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* swipeView_ = nullptr;
    QList<QWidget*> tabViews_;
};
