/*
 * Builds the tabbed section: a product page, a warehouse page that can be switched in, and one
 * floating button over them. A tap on the button goes from here to the product page, which hands
 * it to its delegate. Whether the button shows depends on both the current page and the product
 * page's flag, so updateActionButton() has to run after either changes.
 */
#include "view_screens/products/product_view.h"

#include "components/kit_styles.h"
#include "platform/localization.h"
#include "session/analytics_helper.h"
#include "utils/constants_layout.h"
#include "utils/constants_analytics.h"
#include "view_screens/products/product_table_view.h"
#include "view_screens/products/warehouse_table_view.h"

using platform::ui::FloatingActionButton;
using platform::ui::SwipePager;

ProductView::ProductView(QWidget* parent) : TabPagesView(parent) {}

void ProductView::initialization()
{
    BaseScreenView::initialization();
    buildTabs(QStringLiteral("pagerView"));
    swipeView()->setBounces(false);
    productView_ = BaseView::create<ProductTableView>(this);
    productView_->setObjectName(QStringLiteral("productView"));
    warehouseView_ = BaseView::create<WarehouseTableView>(this);
    warehouseView_->setObjectName(QStringLiteral("warehouseView"));
    // The warehouse page waits unseen until its tab is shown.
    warehouseView_->hide();
    // Only the product page is a tab at first; setWarehouseVisible() brings in the other.
    setTabViews({productView_});

    btnAction_ = new FloatingActionButton(this);
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    KitStyles::floatingButton(btnAction_, KitStyles::FloatingButtonLook::SectionCreate);
    btnAction_->setDelegate(this);
    // Raised so that the pages, made earlier as children of the same view, do not cover it.
    btnAction_->raise();
    productView_->setActionButton(btnAction_);
    // The signal's value is left unused, because the flag alone does not decide: the current page
    // counts too.
    connect(productView_, &ProductTableView::createButtonVisibleChanged, this, [this] { updateActionButton(); });
}

void ProductView::setWarehouseVisible(bool visible)
{
    setPageShown(warehouseView_, visible);
    // A page coming or going can change which one is current, so the button is worked out again
    // afterwards.
    updateActionButton();
}

void ProductView::setTabBarVisible(bool visible)
{
    // The bar is collapsed to height 0 and not hidden, and the pages are left as they are.
    tabBar()->setFixedHeight(visible ? kButtonHeightBig : 0);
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
    // On index 0 the product page's flag decides; on index 1 the button stays hidden whatever the
    // flag says.
    btnAction_->setVisible(swipeView()->currentItemIndex() == 0 && productView_->isCreateButtonVisible());
}

QString ProductView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = index == 0 ? QStringLiteral("Product-Product") : QStringLiteral("Product-Warehouse");
    return platform::localized(key).toUpper();
}

void ProductView::tabWasTapped(qint64 index)
{
    // Only a tap on the warehouse tab is logged here; the handler for a page change logs nothing
    // itself.
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsWarehouseTabProduct);
}

void ProductView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    // Moving from index 0 to 1 hides the button here, and the base class must still get the event
    // for its own handling.
    updateActionButton();
    TabPagesView::swipePagerCurrentItemIndexDidChange(pager);
}
