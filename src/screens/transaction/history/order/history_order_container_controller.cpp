/*
 * Puts an order's three history lists under a tab menu, acting as the menu's own data source and
 * delegate. pages() builds the pages once through createPackageView(), whether the menu or
 * loadHistory() asks first. Pages, titles and lists share one order: 0 invoices, 1 payments, 2
 * deliveries. A pull on a page travels back through onPullToRefresh_ to whoever set it.
 */
#include "screens/transaction/history/order/history_order_container_controller.h"

#include "components/kit_styles.h"
#include "models/menu_enums.h"
#include "platform/localization.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_storyboard.h"

using platform::ui::PagingIndexItem;
using platform::ui::PagingTabMenu;

namespace {

constexpr qint64 kTabCount = 3;

}  // namespace

HistoryOrderContainerController::HistoryOrderContainerController(const platform::ui::PagingTabMenuOptions& options)
    : PagingTabMenu(options)
{
    setObjectName(QStringLiteral("historyOrderContainer"));
}

void HistoryOrderContainerController::setOnPullToRefresh(std::function<void()> action)
{
    // An empty std::function throws when called, so a null action is replaced by one that does
    // nothing and the pages' callbacks need no check.
    onPullToRefresh_ = action ? std::move(action) : [] {};
}

void HistoryOrderContainerController::viewDidLoad()
{
    PagingTabMenu::viewDidLoad();
    setupUI();
}

void HistoryOrderContainerController::setupUI()
{
    // The menu gets its page count, pages and titles from this object, so it is connected before
    // the first tab is selected.
    setDataSource(this);
    setDelegate(this);
    // The three tabs share the menu's width, each at least 130 points; a narrower phone scrolls them.
    platform::ui::PagingTabMenuOptions menu = KitStyles::pagingTabMenu(kMinimumTabWidth, options());
    menu.itemSize = platform::ui::PagingTabMenuOptions::ItemSize::Share;
    setOptions(menu);
    selectIndex(0, true);
}

const QList<QPointer<platform::ui::ViewController>>& HistoryOrderContainerController::pages()
{
    // A page that could not be made stays in the list as null, so the later tabs keep their index
    // and the count stays at three.
    if (!pages_) {
        QList<QPointer<ViewController>> made;
        for (qint64 index = 0; index < kTabCount; ++index)
            made.append(createPackageView(index));
        pages_ = made;
    }
    return *pages_;
}

platform::ui::ViewController* HistoryOrderContainerController::createPackageView(qint64 index)
{
    ViewController* page = Router::instantiate(TransactionStoryboard::kName, TransactionStoryboard::kTransactionHistoryController);
    if (!page)
        return nullptr;
    // The container keeps its pages for its whole life; the pager shows them.
    page->setParent(this);
    page->hide();
    if (auto* historyPage = qobject_cast<HistoryOrderPageInterface*>(page)) {
        historyPage->setHistoryType(historyOrderTabForPage(index));
        // The callback reads onPullToRefresh_ when the pull happens, so an action set after the
        // pages were made still reaches them; once the container is gone, a pull does nothing.
        QPointer<HistoryOrderContainerController> container(this);
        historyPage->setOnPullToRefresh([container] {
            if (container)
                container->onPullToRefresh_();
        });
    }
    return page;
}

QString HistoryOrderContainerController::getTabName(qint64 index) const
{
    // Read at each call, so the type has to be set before the menu asks for its titles. With type
    // 0, index 0 gives the purchase invoice title and index 2 the purchase delivery title; index 1
    // is the same for both sides.
    const bool sales = overviewType_ == 1;
    QString title;
    if (index == 0)
        title = sales ? platform::localized("Sales-SalesInvoice", "Transaction") : platform::localized("Purchase-PurchaseInvoice", "Payment");
    else if (index == 1)
        title = platform::localized("Payments", "Payment");
    else
        title = sales ? platform::localized("TransactionType-SalesDelivery", "Transaction")
                      : platform::localized("TransactionType-PurchaseDelivery", "Transaction");
    return title.toUpper();
}

void HistoryOrderContainerController::loadHistory(const Documents& invoices, const Documents& payments,
                                                  const Documents& deliveries)
{
    // A missing list is passed on as an empty one, so reloadData() still runs for its page.
    loadItem(0, invoices.value_or(QList<std::shared_ptr<TransInvoice>>()));
    loadItem(1, payments.value_or(QList<std::shared_ptr<TransInvoice>>()));
    loadItem(2, deliveries.value_or(QList<std::shared_ptr<TransInvoice>>()));
}

void HistoryOrderContainerController::loadItem(qint64 index, const QList<std::shared_ptr<TransInvoice>>& items)
{
    const auto& made = pages();
    if (index < 0 || index >= made.size())
        return;
    if (auto* page = qobject_cast<HistoryOrderPageInterface*>(made.at(index).data()))
        page->reloadData(items);
}

int HistoryOrderContainerController::numberOfViewControllers(PagingTabMenu*)
{
    return static_cast<int>(pages().size());
}

platform::ui::ViewController* HistoryOrderContainerController::viewControllerAtIndex(PagingTabMenu*, int index)
{
    return pages().value(index);
}

PagingIndexItem HistoryOrderContainerController::pagingItemAtIndex(PagingTabMenu*, int index)
{
    return PagingIndexItem{index, getTabName(index)};
}
