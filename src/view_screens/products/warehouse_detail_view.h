#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

class WarehouseDetailInfoView;

// The view of the warehouse detail: one tab, "DETAIL" in every language, over a pager whose only
// page is the warehouse's info page.
class WarehouseDetailView : public BaseScreenView,
                            public LKTabBarViewDataSource,
                            public LKTabBarViewDelegate,
                            public platform::ui::SwipePagerDataSource,
                            public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;

    explicit WarehouseDetailView(QWidget* parent = nullptr);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* swipeView() const { return swipeView_; }
    WarehouseDetailInfoView* infoView() const { return infoView_; }

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;

protected:
    void initialization() override;

private:
    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* swipeView_ = nullptr;
    WarehouseDetailInfoView* infoView_ = nullptr;
};
