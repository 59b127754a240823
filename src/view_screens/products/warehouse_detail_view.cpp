/*
 * Builds the one-tab detail view: initialization() creates the info page before handing it to
 * setTabViews(), and the controller reaches that page through infoView(), which is null until
 * initialization() has run.
 */
#include "view_screens/products/warehouse_detail_view.h"

#include "view_screens/products/warehouse_detail_info_view.h"

WarehouseDetailView::WarehouseDetailView(QWidget* parent) : TabPagesView(parent) {}

void WarehouseDetailView::initialization()
{
    BaseScreenView::initialization();
    buildTabs();
    swipeView()->setBounces(false);
    infoView_ = BaseView::create<WarehouseDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    // One page: nothing to swipe to.
    setTabViews({infoView_});
}

// A fixed text, not looked up.
QString WarehouseDetailView::titleOfItemAtIndex(LKTabBarView*, qint64)
{
    return QStringLiteral("Detail").toUpper();
}
