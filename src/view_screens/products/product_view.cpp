#include "view_screens/products/product_view.h"

#include "components/kit_styles.h"
#include "components/tab_pager_column.h"
#include "platform/localization.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/warehouse_table_view.h"

using platform::ui::FloatingActionButton;
using platform::ui::SwipePager;

ProductView::ProductView(QWidget* parent) : BaseScreenView(parent) {}

void ProductView::initialization()
{
    BaseScreenView::initialization();
    productView_ = BaseView::create<ProductTableView>(this);
    productView_->setObjectName(QStringLiteral("productView"));
    warehouseView_ = BaseView::create<WarehouseTableView>(this);
    warehouseView_->setObjectName(QStringLiteral("warehouseView"));
    // The warehouse page waits unseen until its tab is shown.
    warehouseView_->hide();
    tabViews_ = {productView_};

    const TabPagerColumn frame = TabPagerColumn::make(this, this, this, QStringLiteral("pagerView"));
    tabBar_ = frame.tabBar;
    pagerView_ = frame.pager;
    frame.connectPager(this, this);

    btnAction_ = new FloatingActionButton(this);
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    KitStyles::floatingButton(btnAction_, KitStyles::FloatingButtonLook::SectionCreate);
    btnAction_->setDelegate(this);
    btnAction_->raise();
    productView_->setActionButton(btnAction_);
    connect(productView_, &ProductTableView::createButtonVisibleChanged, this, [this] { updateActionButton(); });
}

void ProductView::setWarehouseVisible(bool visible)
{
    if (visible && !tabViews_.contains(warehouseView_))
        tabViews_.append(warehouseView_);
    else if (!visible)
        tabViews_.removeAll(warehouseView_);
    tabBar_->setup();
    pagerView_->reloadData();
    updateActionButton();
}

void ProductView::btnActionDidClick()
{
    productView_->btnActionDidClick();
}

void ProductView::emptyFloatingButtonSelected(FloatingActionButton*)
{
    btnActionDidClick();
}

// Only on the product page, and only while the product list lets it show.
void ProductView::updateActionButton()
{
    btnAction_->setVisible(pagerView_->currentItemIndex() == 0 && productView_->isCreateButtonVisible());
}

qint64 ProductView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return tabViews_.size();
}

QString ProductView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = index == 0 ? QStringLiteral("Product-Product") : QStringLiteral("Product-Warehouse");
    return platform::localized(key).toUpper();
}

void ProductView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsWarehouseTabProduct);
    pagerView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int ProductView::numberOfItemsInSwipePager(SwipePager*)
{
    return int(tabViews_.size());
}

QWidget* ProductView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return index == 0 ? static_cast<QWidget*>(productView_) : static_cast<QWidget*>(warehouseView_);
}

void ProductView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    updateActionButton();
    tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
