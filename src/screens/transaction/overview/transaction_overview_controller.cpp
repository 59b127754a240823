/*
 * Fetches the overview figures of one section and shows them as a table with a single row, or with
 * none while there are no figures. The first load, a pull, a document change, a section reload and
 * a retry after a failure all end in getOverview, whose callback replaces overviewObject_ and
 * reloads the table. The table then asks back through the data source methods, which read that
 * object and overviewType_, so both must be set before a reload.
 */
#include "screens/transaction/overview/transaction_overview_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "models/trans_overview.h"
#include "platform/ui/guarded.h"
#include "screens/transaction/list/transaction_page_ground.h"
#include "screens/transaction/overview/cells/transaction_overview_cell.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/document_changes.h"


using platform::ui::IndexPath;
using platform::ui::TableView;

TransactionOverviewController::TransactionOverviewController(QWidget* parent)
    : BaseViewController(parent), transactionVM_(std::make_unique<TransactionViewModel>())
{
}

TransactionOverviewController::~TransactionOverviewController() = default;

// The view model has to be in place before viewDidLoad, which starts the first fetch itself.
void TransactionOverviewController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    transactionVM_ = std::move(viewModel);
}

void TransactionOverviewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: the ground supplies the view and the table that the next steps
    // dereference, and the table needs its cell class and data source before a fetch can reload
    // it.
    const TransactionPageGround ground = TransactionPageGround::build(this);
    vMain_ = ground.vMain;
    tableview_ = ground.tableview;
    setupTable();
    getOverview(false);
    shouldReloadApi = false;
    // The counts and totals follow every document saved, approved or deleted anywhere.
    DocumentChanges::observe(this, [this](const QVariant&) { getOverview(true); });
}

void TransactionOverviewController::setupTable()
{
    tableview_->registerCell<TransactionOverviewCell>();
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { getOverview(true); }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void TransactionOverviewController::reloadApi()
{
    getOverview(true);
}

void TransactionOverviewController::getOverview(bool)
{
    vMain_->setActivityIndicatorVisible(true, true);
    transactionVM_->getOverview(
        overviewType_, platform::ui::guarded(this, [this](const std::shared_ptr<TransOverview>& overview, bool,
                                                          const TransactionViewModel::Error& error) {
            // The page's indicator and the pull's control are both stopped before the error is
            // looked at, so that neither keeps spinning after a failure.
            vMain_->setActivityIndicatorVisible(false);
            if (auto* control = tableview_->pullToRefreshControl())
                control->stopAnimating();
            // A failure leaves no figures behind.
            overviewObject_ = error ? nullptr : overview;
            if (error)
                showErrorMessage(*error, [this] { getOverview(false); });
            // Reloading comes after overviewObject_ is replaced, because the row count depends on
            // it: a failed fetch takes the count from 1 to 0 and the old row disappears.
            tableview_->reloadData();
        }));
}

int TransactionOverviewController::numberOfRowsInSection(TableView*, int)
{
    return overviewObject_ ? 1 : 0;
}

platform::ui::TableViewCell* TransactionOverviewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                  const IndexPath& indexPath)
{
    if (!overviewObject_)
        return nullptr;
    auto* cell = tableView->dequeueCell<TransactionOverviewCell>(indexPath);
    // The type picks the load and with it the header, titles and look of the cards. With a value
    // other than 0, 1 or 2 the cell is still returned, but no figures are loaded into it.
    switch (overviewType_) {
    case 1:
        cell->loadSales(*overviewObject_);
        break;
    case 2:
        cell->loadExpenses(*overviewObject_);
        break;
    case 0:
        cell->loadPurchase(*overviewObject_);
        break;
    default:
        break;
    }
    // The same names for every kind, for automated checks.
    const std::pair<QWidget*, const char*> names[] = {
        {cell->vFirst, "widget_open_sales"},           {cell->lblFirstDescription, "qty_open_sales"},
        {cell->lblFirstTransaction, "amount_open_sales"}, {cell->vSecond, "widget_overdue_sales"},
        {cell->lblSecondDescription, "qty_overdue_sales"}, {cell->lblSecondTransaction, "amount_overdue_sales"},
        {cell->vThird, "widget_payment_received"},     {cell->lblThirdDescription, "qty_payment_received"},
        {cell->lblThirdTransaction, "amount_payment_received"}};
    for (const auto& [view, name] : names)
        view->setAccessibleName(QLatin1String(name));
    return cell;
}

void TransactionOverviewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The row leads nowhere, so a tap must not leave it highlighted.
    tableView->deselectRowAtIndexPath(indexPath);
}
