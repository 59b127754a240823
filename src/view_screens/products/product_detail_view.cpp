#include "view_screens/products/product_detail_view.h"

#include "platform/localization.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;

ProductDetailView::ProductDetailView(QWidget* parent) : BaseScreenView(parent) {}

void ProductDetailView::initialization()
{
    BaseScreenView::initialization();
    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kButtonHeightBig);
    tabBar_->setup();

    swipeView_ = new SwipePager(this);
    swipeView_->setObjectName(QStringLiteral("swipeView"));
    swipeView_->setBackgroundColor(UIColorExt::solitudeBlueColor());

    infoView_ = BaseView::create<ProductDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    transactionView_ = BaseView::create<ProductDetailTransactionView>(this);
    transactionView_->setObjectName(QStringLiteral("transactionView"));
    tabViews_ = {infoView_.data(), transactionView_.data()};

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabBar_);
    column->addWidget(swipeView_, 1);
    swipeView_->setDelegate(this);
    swipeView_->setDataSource(this);
}

void ProductDetailView::setTransactionVisible(bool visible)
{
    const bool shown = tabViews_.contains(transactionView_.data());
    if (visible && !shown)
        tabViews_.append(transactionView_.data());
    else if (!visible && shown)
        tabViews_.removeAll(transactionView_.data());
    // A page left out waits unseen.
    transactionView_->setVisible(visible);
    tabBar_->setup();
    swipeView_->reloadData();
}

qint64 ProductDetailView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return tabViews_.size();
}

QString ProductDetailView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = index == 0 ? QStringLiteral("ProductDetail-Detail") : QStringLiteral("ProductDetail-Transaction");
    return platform::localized(key).toUpper();
}

void ProductDetailView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionTabProduct);
    if (swipeView_)
        swipeView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int ProductDetailView::numberOfItemsInSwipePager(SwipePager*)
{
    return int(tabViews_.size());
}

QWidget* ProductDetailView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return tabViews_.value(index);
}

// Only the highlight moves: a swipe logs nothing.
void ProductDetailView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    if (tabBar_)
        tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
