#pragma once

#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/history/history_order_interfaces.h"
#include "screens/transaction/history/history_sections.h"

#include <functional>

// One tab of an order's history (storyboard "Transaction", identifier
// "TransactionHistoryController"): the invoices, payments or deliveries the container hands it,
// in sections by date, newest first; a tap opens the document's detail. The page asks for
// nothing itself: a pull runs the container's refresh, and the next list stops the pull.
class TransactionHistoryController : public platform::ui::ViewController,
                                     public HistoryOrderPageInterface,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
    Q_OBJECT
    Q_INTERFACES(HistoryOrderPageInterface)
    Q_PROPERTY(qint64 historyType READ historyTypeValue WRITE setHistoryTypeValue)
public:
    explicit TransactionHistoryController(QWidget* parent = nullptr);
    ~TransactionHistoryController() override;

    HistoryOrderTab historyType() const { return historyType_; }
    void setHistoryType(HistoryOrderTab tab) override { historyType_ = tab; }
    qint64 historyTypeValue() const { return rawValue(historyType_); }
    // A value of no tab is the invoice tab.
    void setHistoryTypeValue(qint64 value) { historyType_ = historyOrderTabForPage(value); }
    void setOnPullToRefresh(std::function<void()> action) override;
    // An empty list keeps the sections shown; either way a shown page stops its pull and redraws.
    void reloadData(const QList<std::shared_ptr<TransInvoice>>& documents) override;

    const QStringList& datesStr() const { return sections_.dates; }
    const QList<HistorySections::Documents>& transactionList() const { return sections_.rows; }
    bool isLoadedPage() const { return isLoadedPage_; }
    platform::ui::TableView* tableview() const { return tableview_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void setupTable();

    HistoryOrderTab historyType_ = HistoryOrderTab::invoice;
    HistorySections sections_;
    bool isLoadedPage_ = false;
    std::function<void()> onPullToRefresh_ = [] {};
    platform::ui::TableView* tableview_ = nullptr;
};
