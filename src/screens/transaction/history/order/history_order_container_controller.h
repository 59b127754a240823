#pragma once

#include "platform/ui/paging_tab_menu.h"
#include "screens/transaction/history/history_order_interfaces.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

// The tabs of an order's history (storyboard "Transaction", identifier
// "HistoryOrderContainerController"): the invoices made from the order, the payments against it
// and its deliveries, one "TransactionHistoryController" page each, under a tab menu titled for
// the order's side. The order-history screen embeds it, gives it the three lists with
// loadHistory() and reloads them all when any page is pulled down.
class HistoryOrderContainerController : public platform::ui::PagingTabMenu,
                                        public platform::ui::PagingTabMenuDataSource,
                                        public platform::ui::PagingTabMenuDelegate,
                                        public HistoryOrderContainerInterface {
    Q_OBJECT
    Q_INTERFACES(HistoryOrderContainerInterface)
    Q_PROPERTY(qint64 overviewType READ overviewType WRITE setOverviewType)
public:
    using ViewController = platform::ui::ViewController;

    // The height of the tab menu, and the narrowest a tab gets.
    static constexpr int kMenuHeight = 56;
    static constexpr int kMinimumTabWidth = 130;

    explicit HistoryOrderContainerController(
        const platform::ui::PagingTabMenuOptions& options = platform::ui::PagingTabMenuOptions());

    // Run when any page is pulled down; the one held at the moment of the pull runs.
    std::function<void()> onPullToRefresh() const { return onPullToRefresh_; }
    void setOnPullToRefresh(std::function<void()> action) override;
    // Whose wording the tab titles take: 1 sales (the default), any other value purchases.
    qint64 overviewType() const { return overviewType_; }
    void setOverviewType(qint64 type) override { overviewType_ = type; }

    // The three pages in tab order, made on first use and kept.
    const QList<QPointer<ViewController>>& pages();

    void loadHistory(const Documents& invoices, const Documents& payments, const Documents& deliveries) override;
    // One page for the tab at `index` (an index outside the tabs makes an invoices page).
    virtual ViewController* createPackageView(qint64 index);
    // The title of the tab at `index`, upper-cased (any index past the payments is the deliveries').
    QString getTabName(qint64 index) const;

    int numberOfViewControllers(platform::ui::PagingTabMenu* menu) override;
    ViewController* viewControllerAtIndex(platform::ui::PagingTabMenu* menu, int index) override;
    platform::ui::PagingIndexItem pagingItemAtIndex(platform::ui::PagingTabMenu* menu, int index) override;

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void loadItem(qint64 index, const QList<std::shared_ptr<TransInvoice>>& items);

    std::function<void()> onPullToRefresh_ = [] {};
    qint64 overviewType_ = 1;
    std::optional<QList<QPointer<ViewController>>> pages_;
};
