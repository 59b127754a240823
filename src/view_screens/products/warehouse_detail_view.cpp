#include "view_screens/products/warehouse_detail_view.h"

#include "components/tab_pager_column.h"
#include "view_screens/products/warehouse_detail_info_view.h"

using platform::ui::SwipePager;

WarehouseDetailView::WarehouseDetailView(QWidget* parent) : BaseScreenView(parent) {}

void WarehouseDetailView::initialization()
{
    BaseScreenView::initialization();
    infoView_ = BaseView::create<WarehouseDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    // One page: nothing to swipe to.
    const TabPagerColumn frame = TabPagerColumn::make(this, this, this, QStringLiteral("swipeView"));
    tabBar_ = frame.tabBar;
    swipeView_ = frame.pager;
    frame.connectPager(this, this);
}

qint64 WarehouseDetailView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return 1;
}

// A fixed text, not looked up.
QString WarehouseDetailView::titleOfItemAtIndex(LKTabBarView*, qint64)
{
    return QStringLiteral("Detail").toUpper();
}

void WarehouseDetailView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    swipeView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int WarehouseDetailView::numberOfItemsInSwipePager(SwipePager*)
{
    return 1;
}

QWidget* WarehouseDetailView::viewForItemAtIndex(SwipePager*, int, QWidget*)
{
    return infoView_;
}
