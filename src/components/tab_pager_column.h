#pragma once

#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

class QVBoxLayout;

// The frame of a tab container view: the tab strip (kButtonHeightBig high, full width, built with
// its data source and delegate) on top of a horizontal swipe pager without bouncing on the light
// grey ground, both in one column that fills `host`. The caller makes its pages and then gives
// the pager its data source and delegate with `connectPager`, which loads the pages.
struct TabPagerColumn {
    LKTabBarView* tabBar = nullptr;
    platform::ui::SwipePager* pager = nullptr;
    QVBoxLayout* column = nullptr;

    static TabPagerColumn make(QWidget* host, LKTabBarViewDataSource* tabSource, LKTabBarViewDelegate* tabDelegate,
                               const QString& pagerName);
    void connectPager(platform::ui::SwipePagerDataSource* source, platform::ui::SwipePagerDelegate* delegate) const;
};
