/*
 * Builds both pages of the product detail up front, but leaves the tab bar empty until
 * setTransactionVisible decides which pages show. Position 0 is the info page and position 1 the
 * documents page; the titles and the logging of taps both rely on that order.
 */
#include "view_screens/products/product_detail_view.h"

#include "platform/localization.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "view_screens/products/product_detail_info_view.h"
#include "view_screens/products/product_detail_transaction_view.h"

ProductDetailView::ProductDetailView(QWidget* parent) : TabPagesView(parent) {}

void ProductDetailView::initialization()
{
    BaseScreenView::initialization();
    buildTabs();
    infoView_ = BaseView::create<ProductDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    transactionView_ = BaseView::create<ProductDetailTransactionView>(this);
    transactionView_->setObjectName(QStringLiteral("transactionView"));
    // No tabs until the owner says which pages show.
    setTabViews({});
}

void ProductDetailView::setTransactionVisible(bool visible)
{
    // The tabs start again from the info page alone, so repeated calls do not depend on what was
    // shown before.
    setTabViews({infoView_.data()});
    // A page left out waits unseen.
    transactionView_->setVisible(visible);
    setPageShown(transactionView_.data(), visible);
}

QString ProductDetailView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    // Any index but 0 gets the documents title.
    const QString key = index == 0 ? QStringLiteral("ProductDetail-Detail") : QStringLiteral("ProductDetail-Transaction");
    return platform::localized(key).toUpper();
}

void ProductDetailView::tabWasTapped(qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionTabProduct);
}
