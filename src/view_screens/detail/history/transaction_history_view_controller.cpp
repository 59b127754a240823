/*
 * Puts the histories of one document side by side: a tab bar over a pager, with one
 * TransactionHistoryTableViewController per related type. arrVC_ is the list behind both, so an
 * index means the same tab in the bar and in the pager. A tap on the bar scrolls the pager, and a
 * page change selects the matching item in the bar. The tabs are made in the constructor but first
 * ask for their lists when this screen loads; a change notification makes them ask again.
 */
#include "view_screens/detail/history/transaction_history_view_controller.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_documents_view_model.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;

TransactionHistoryViewController::TransactionHistoryViewController(const std::shared_ptr<TransInvoice>& transaction,
                                                                   QWidget* parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("TransactionHistoryViewController"));
    // The order is fixed: initialization makes the tabBar_ and pagerView_ that
    // performAdditionalSetup updates, and performAdditionalSetup reads transaction_ to choose the
    // tabs.
    initialization();
    transaction_ = transaction;
    performAdditionalSetup();
}

TransactionHistoryViewController::~TransactionHistoryViewController()
{
    // Tabs the pager never took have no parent to delete them.
    for (const QPointer<TransactionHistoryTableViewController>& tab : std::as_const(arrVC_))
        if (tab && !tab->parentWidget())
            delete tab.data();
}

// The order of the types is the order of the tabs. A sales invoice gets payments at index 0 and
// returns at index 1, and didSelectAtIndex relies on returns being at 1. An expense has a single
// tab, a type not listed has none.
QList<qint64> TransactionHistoryViewController::relatedTypesOf(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesQuote:
        return {TransactionTypeReceivePayment, TransactionTypeSalesReturn};
    case TransactionTypePurchaseInvoice:
        return {TransactionTypePurchasePayment, TransactionTypePurchaseReturn};
    case TransactionTypeExpense:
        return {TransactionTypeBankWithdrawal};
    default:
        return {};
    }
}

// An empty key tells performAdditionalSetup to leave the title as it is.
QString TransactionHistoryViewController::titleKeyOf(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesQuote:
        return QStringLiteral("TransactionHistory-Sales");
    case TransactionTypePurchaseInvoice:
        return QStringLiteral("TransactionHistory-Purchase");
    case TransactionTypeExpense:
        return QStringLiteral("TransactionHistory-Expense");
    default:
        return QString();
    }
}

// The tab bar over the pager, both empty until the document's tabs exist.
void TransactionHistoryViewController::initialization()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kTabBarHeight);
    tabBar_->setup();
    column->addWidget(tabBar_);

    pagerView_ = new SwipePager(this);
    pagerView_->setObjectName(QStringLiteral("pagerView"));
    pagerView_->setBackgroundColor(UIColorExt::solitudeBlueColor());
    pagerView_->setDelegate(this);
    pagerView_->setDataSource(this);
    column->addWidget(pagerView_, 1);
}

void TransactionHistoryViewController::performAdditionalSetup()
{
    if (transaction_) {
        for (const qint64 related : relatedTypesOf(transaction_->type)) {
            // Made without a parent: the destructor deletes the tabs that still have none by then,
            // the others go with their parent widget.
            auto* tab = new TransactionHistoryTableViewController(transaction_, related);
            tab->setDelegate(this);
            arrVC_.append(tab);
        }
        const QString titleKey = titleKeyOf(transaction_->type);
        if (!titleKey.isEmpty())
            setTitle(platform::Localization::shared().localized(titleKey));
    }
    // The bar was first set up while arrVC_ was empty, so bar and pager are brought up to date
    // once the tabs exist.
    tabBar_->setup();
    pagerView_->reloadData();
}

// Call it before the screen loads, since the tabs send their first request then, with the view
// model they hold. The maker runs once per tab because each tab owns its view model.
void TransactionHistoryViewController::setViewModelMaker(const ViewModelMaker& maker)
{
    if (!maker)
        return;
    for (const QPointer<TransactionHistoryTableViewController>& tab : std::as_const(arrVC_))
        if (tab)
            tab->setViewModel(maker());
}

// Leaves out deleted tabs, whose QPointer has become null. Positions can then differ from those in
// arrVC_, so code that works with a tab index reads arrVC_ itself.
QList<TransactionHistoryTableViewController*> TransactionHistoryViewController::arrVC() const
{
    QList<TransactionHistoryTableViewController*> tabs;
    for (const QPointer<TransactionHistoryTableViewController>& tab : arrVC_)
        if (tab)
            tabs.append(tab.data());
    return tabs;
}

void TransactionHistoryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    for (TransactionHistoryTableViewController* tab : arrVC())
        tab->loadViewIfNeeded();
    // Removed first, so that a repeated run does not leave a second registration.
    unregisterNotification();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTransactionDetailChanged,
        [this](const platform::Notification&) { transactionDetailDidChangeNotification(); });
}

void TransactionHistoryViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

// A screen pushed on top leaves this one in the navigation stack, so it goes on observing and its
// lists follow changes made there.
void TransactionHistoryViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    // Popped: off every stack, or no longer on its own.
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation || !navigation->viewControllers().contains(this))
        unregisterNotification();
}

void TransactionHistoryViewController::unregisterNotification()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, kNotificationTransactionDetailChanged);
}

void TransactionHistoryViewController::transactionDetailDidChangeNotification()
{
    for (TransactionHistoryTableViewController* tab : arrVC())
        tab->refreshHistory();
}

qint64 TransactionHistoryViewController::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return arrVC_.size();
}

QString TransactionHistoryViewController::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    // For an index outside the list, value gives a null pointer, which ends in an empty title.
    const TransactionHistoryTableViewController* tab = arrVC_.value(index);
    if (!tab || !transaction_)
        return QString();
    // An expense's only tab lists bank withdrawals but is labelled as a payment; elsewhere the
    // label follows the tab's own type.
    const QString key = transaction_->type == TransactionTypeExpense
                            ? QStringLiteral("TransactionHistory-Payment")
                            : EnumUtil::localizedKeyForTransactionType(tab->type());
    return platform::Localization::shared().localized(key).toUpper();
}

void TransactionHistoryViewController::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    // Index 1 is the return tab of sales and purchase documents, and the only one logged. A
    // purchase invoice logs the purchase event, sales invoices and quotes the sales one.
    if (index == 1) {
        const bool purchase = transaction_ && transaction_->type == TransactionTypePurchaseInvoice;
        AnalyticsHelper::logEventWithMessage(purchase ? kAnalyticsPurchaseReturnTab
                                                      : kAnalyticsSalesReturnTab);
    }
    pagerView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int TransactionHistoryViewController::numberOfItemsInSwipePager(SwipePager*)
{
    return int(arrVC_.size());
}

QWidget* TransactionHistoryViewController::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    TransactionHistoryTableViewController* tab = arrVC_.value(index);
    // The tabs load (and ask for their lists) with the screen, not while it is being made.
    if (tab && isViewLoaded())
        tab->loadViewIfNeeded();
    return tab;
}

void TransactionHistoryViewController::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    // The counterpart of didSelectAtIndex: here the bar follows the page.
    tabBar_->selectItemAtIndex(pager->currentItemIndex());
}

void TransactionHistoryViewController::transactionHistoryTableViewDidSelectTransaction(
    const std::shared_ptr<TransInvoice>& record)
{
    Router::gotoTransactionDetail(this, record, false);
}

void TransactionHistoryViewController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    refreshFirstTabWhenShown();
}

void TransactionHistoryViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    refreshFirstTabWhenShown();
}

// Acts only while the first tab is selected and refreshes that one alone, unlike the notification,
// which goes to all tabs still alive. The last test skips a tab that has been deleted.
void TransactionHistoryViewController::refreshFirstTabWhenShown()
{
    if (tabBar_->selectedIndex() == 0 && !arrVC_.isEmpty() && arrVC_.first())
        arrVC_.first()->refreshHistory();
}
