/*
 * Shows documents in date sections and opens the one that is tapped. reloadData groups a list into
 * sections_, which the table callbacks then read, so counts, headers and cells agree until the
 * next non-empty list replaces it. A pull only runs the stored action; its spinner is stopped here
 * when reloadData is next called. A list may come before the page loads: it is kept, and the table
 * reads it once it exists.
 */
#include "screens/transaction/history/transaction_history_controller.h"

#include "models/trans_invoice.h"
#include "platform/log.h"
#include "platform/ui/guarded.h"
#include "screens/shell/router.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"

#include <QDebug>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kNoHeight = 0;  // the table's stand-in for the design's 0.01-point header and footer
// The room above the page that its empty state leaves: the footer, and the view in it.
constexpr int kEmptyFooterReserve = 116;
constexpr int kEmptyViewReserve = 166;

}  // namespace

TransactionHistoryController::TransactionHistoryController(QWidget* parent) : platform::ui::ViewController(parent) {}

TransactionHistoryController::~TransactionHistoryController()
{
    qCDebug(platform::lcApp, "TransactionHistoryController released");
}

void TransactionHistoryController::setOnPullToRefresh(std::function<void()> action)
{
    // An empty function is swapped for one that does nothing, because the pull handler calls
    // onPullToRefresh_ without a test and calling an empty std::function throws.
    onPullToRefresh_ = action ? std::move(action) : [] {};
}

void TransactionHistoryController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    setupTable();
    isLoadedPage_ = true;
}

void TransactionHistoryController::viewDidAppear(bool animated)
{
    platform::ui::ViewController::viewDidAppear(animated);
    isLoadedPage_ = true;
}

void TransactionHistoryController::setupTable()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableview_ = new TableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_);
    tableview_->setBottomContentInset(HistorySections::tableBottomInset());
    tableview_->registerCell<TransactionListCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    // The member is read at the moment of the pull, so an action set after the table was built
    // still takes effect.
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { onPullToRefresh_(); }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void TransactionHistoryController::reloadData(const QList<std::shared_ptr<TransInvoice>>& documents)
{
    if (!documents.isEmpty())
        sections_ = HistorySections::group(documents);
    // The sections are already stored at this point, so a list that comes before the table exists
    // is not lost.
    if (!isLoadedPage_ || !tableview_)
        return;
    if (auto* control = tableview_->pullToRefreshControl())
        control->stopAnimating();
    tableview_->reloadData();
}

// --- Table -----------------------------------------------------------------------------------

int TransactionHistoryController::numberOfSections(TableView*)
{
    // With no documents one section is still reported, because the empty view is that section's
    // footer and would have no place among 0 sections.
    return sections_.isEmpty() ? 1 : int(sections_.dates.size());
}

int TransactionHistoryController::numberOfRowsInSection(TableView*, int section)
{
    return sections_.rowCount(section);
}

TableViewCell* TransactionHistoryController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = sections_.documentAt(indexPath);
    if (!document)
        return nullptr;
    auto* cell = tableView->dequeueCell<TransactionListCell>(indexPath);
    // The tab is read as the cell is filled, so a changed historyType_ shows only when rows are
    // filled again.
    cell->loadHistoryOrder(*document, historyType_);
    return cell;
}

QWidget* TransactionHistoryController::viewForHeaderInSection(TableView*, int section)
{
    // With nothing listed, the one reported section arrives as 0 while there are 0 dates, so 0 >=
    // 0 gives no header.
    if (section < 0 || section >= sections_.dates.size())
        return nullptr;
    return HistorySections::headerView(sections_.dates[section]);
}

int TransactionHistoryController::heightForHeaderInSection(TableView*, int)
{
    return sections_.isEmpty() ? kNoHeight : HistorySections::kHeaderHeight;
}

QWidget* TransactionHistoryController::viewForFooterInSection(TableView*, int)
{
    return sections_.isEmpty() ? HistorySections::emptyView(HistorySections::roomBelowTop(kEmptyViewReserve)) : nullptr;
}

int TransactionHistoryController::heightForFooterInSection(TableView*, int)
{
    // A negative room becomes a height of 0.
    return sections_.isEmpty() ? std::max(HistorySections::roomBelowTop(kEmptyFooterReserve), 0) : kNoHeight;
}

void TransactionHistoryController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (const std::shared_ptr<TransInvoice> document = sections_.documentAt(indexPath))
        Router::gotoTransactionDetail(this, document, false);
}
