/*
 * Builds a tab bar above a pager of three history lists and keeps the two in step. The view is
 * data source and delegate of both: a selected tab scrolls the pager, and a page change in the
 * pager selects the tab. Both sides share one index order, invoices, payments, deliveries, which
 * the titles, the pages and lists() must all follow.
 */
#include "view_screens/detail/history/transaction_history_order_view.h"

#include "platform/localization.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/history/transaction_history_table_view.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;

TransactionHistoryOrderView::TransactionHistoryOrderView(QWidget* parent) : BaseScreenView(parent) {}

void TransactionHistoryOrderView::initialization()
{
    BaseScreenView::initialization();
    setupTabBarView();
}

void TransactionHistoryOrderView::setupTabBarView()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kTabBarHeight);
    column->addWidget(tabBar_);

    pagerView_ = new SwipePager(this);
    pagerView_->setObjectName(QStringLiteral("pagerView"));
    pagerView_->setBackgroundColor(UIColorExt::solitudeBlueColor());
    column->addWidget(pagerView_, 1);

    // The lists are children of this view, which therefore owns them; the pager only receives them
    // as pages.
    const auto makeList = [this](const char* name) {
        auto* list = BaseView::create<TransactionHistoryTableView>(this);
        list->setObjectName(QLatin1String(name));
        return list;
    };
    invoiceView_ = makeList("invoiceView");
    paymentView_ = makeList("paymentView");
    deliveryView_ = makeList("deliveryView");

    // The pager gets its source only after the three lists exist, because viewForItemAtIndex hands
    // out these members and would return null before.
    pagerView_->setDelegate(this);
    pagerView_->setDataSource(this);
    // Set up last, once the bar has its source and delegate and the pager that didSelectAtIndex
    // scrolls exists.
    tabBar_->setup();
}

void TransactionHistoryOrderView::setForPurchase(bool forPurchase)
{
    if (forPurchase_ == forPurchase)
        return;
    forPurchase_ = forPurchase;
    // The titles depend on forPurchase_, so a changed side sets the bar up again; the pages stay
    // as they are.
    tabBar_->setup();
}

QString TransactionHistoryOrderView::titleKeyOf(qint64 index, bool forPurchase)
{
    switch (index) {
    case 0:
        return forPurchase ? QStringLiteral("Purchase-PurchaseInvoice") : QStringLiteral("Sales-SalesInvoice");
    case 1:
        return QStringLiteral("Payments");
    // Any index other than 0 and 1 is titled as deliveries, matching the default page of
    // viewForItemAtIndex.
    default:
        return forPurchase ? QStringLiteral("TransactionType-PurchaseDelivery")
                           : QStringLiteral("TransactionType-SalesDelivery");
    }
}

qint64 TransactionHistoryOrderView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    // Must equal the pager's page count, since a tab's index is used directly as a page index.
    return 3;
}

QString TransactionHistoryOrderView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    return platform::Localization::shared().localized(titleKeyOf(index, forPurchase_)).toUpper();
}

void TransactionHistoryOrderView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    pagerView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int TransactionHistoryOrderView::numberOfItemsInSwipePager(SwipePager*)
{
    return 3;
}

QWidget* TransactionHistoryOrderView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    switch (index) {
    case 0:
        return invoiceView_;
    case 1:
        return paymentView_;
    default:
        return deliveryView_;
    }
}

void TransactionHistoryOrderView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
