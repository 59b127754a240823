/*
 * Shows the overview figures as a table of at most one row. Loading the view builds the table,
 * sends the first request and then subscribes to document changes; pulls, changes and retries all
 * go through getOverview again. A successful reply replaces overviews_ and reloads the table,
 * which asks back for the row count and the cell. The type and any replacement service have to be
 * set before the view loads, as the first request already uses them.
 */
#include "view_screens/transaction/transaction_overview_vc.h"

#include "components/base_screen_view.h"
#include "models/trans_overview.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/overview_table_view_cell.h"
#include "view_screens/transaction/transaction_pages_service.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr int kEstimatedRowHeight = 44;

}  // namespace

TransactionOverviewVC::TransactionOverviewVC(QWidget* parent)
    : BaseViewController(parent), service_(std::make_unique<TransactionPagesService>())
{
}

// Defined here because the header only forward-declares TransactionPagesService, and unique_ptr
// needs the complete type to delete it.
TransactionOverviewVC::~TransactionOverviewVC() = default;

void TransactionOverviewVC::setService(std::unique_ptr<TransactionPagesService> service)
{
    service_ = std::move(service);
}

void TransactionOverviewVC::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    layout->addWidget(mainView_);
    // The interface has to exist before the first request, since getOverview starts
    // activityLoading_ at once.
    initUI();
    getOverview(false);
    // The figures follow every document saved, approved or deleted anywhere.
    DocumentChanges::observe(this, [this](const QVariant&) { getOverview(false); });
}

void TransactionOverviewVC::initUI()
{
    platform::ui::setBackgroundColor(mainView_, UIColorExt::lineGreyColor());
    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, 0, 0, 0);
    overviewTable_ = new TableView(mainView_);
    overviewTable_->setObjectName(QStringLiteral("overviewTable"));
    overviewTable_->registerCell<OverviewTableViewCell>();
    overviewTable_->setRowHeight(TableView::kAutomaticDimension);
    overviewTable_->setEstimatedRowHeight(kEstimatedRowHeight);
    overviewTable_->addPullToRefresh(platform::ui::guarded(this, [this] { getOverview(true); }));
    overviewTable_->setDataSource(this);
    overviewTable_->setDelegate(this);
    column->addWidget(overviewTable_);

    // Made after the table and kept out of the column layout, so it lies over the table, centred,
    // and takes no room from it.
    activityLoading_ = new platform::ui::ActivityIndicator(mainView_);
    activityLoading_->setObjectName(QStringLiteral("activityLoading"));
    activityLoading_->setHidesWhenStopped(true);
    platform::ui::pin(activityLoading_, platform::ui::centred(platform::ui::fillParent(), activityLoading_->sizeHint()));
}

// Stops the indicator that belongs to the request: the table's own control for a pull, the centred
// spinner otherwise.
void TransactionOverviewVC::stopLoading(bool pull)
{
    if (!pull)
        activityLoading_->stopAnimating();
    else if (auto* control = overviewTable_->pullToRefreshControl())
        control->stopAnimating();
}

// Both callbacks capture `pull`, so a reply stops the same indicator its request began with. A
// retry passes false even after a failed pull, and so shows the centred spinner.
void TransactionOverviewVC::getOverview(bool pull)
{
    if (!pull)
        activityLoading_->startAnimating();
    service_->getOverViewWithType(
        type_,
        platform::ui::guarded(this,
                              [this, pull](const std::shared_ptr<TransOverview>& overview, bool) {
                                  stopLoading(pull);
                                  setupTransactionOverview(overview);
                              }),
        platform::ui::guarded(this, [this, pull](const platform::Error& error, int code) {
            stopLoading(pull);
            // The figures already shown stay.
            showErrorMessage(error.withCode(code), [this] { getOverview(false); },
                             ErrorPresentation::inView(mainView_, false));
        }));
}

// The list is replaced, not extended, so it holds one entry or, for a null overview, none, which
// empties the table. The reload comes last because it reads the new count.
void TransactionOverviewVC::setupTransactionOverview(const std::shared_ptr<TransOverview>& overview)
{
    overviews_.clear();
    if (overview)
        overviews_.append(overview);
    overviewTable_->reloadData();
}

void TransactionOverviewVC::generateTransactionOverview(const std::shared_ptr<TransOverview>&) {}

int TransactionOverviewVC::numberOfRowsInSection(TableView*, int)
{
    return int(overviews_.size());
}

platform::ui::TableViewCell* TransactionOverviewVC::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<OverviewTableViewCell>(indexPath);
    // QList::value gives a null pointer for a row outside the list, and the cell is then returned
    // unfilled.
    const std::shared_ptr<TransOverview> overview = overviews_.value(indexPath.row);
    // Set before the loaders below, whose shared loadData reads it.
    cell->overviewType = type_;
    if (!overview)
        return cell;
    switch (type_) {
    case 1:
        cell->loadSalesData(*overview);
        break;
    case 0:
        cell->loadPurchaseData(*overview);
        break;
    case 2:
        cell->loadExpenseData(*overview);
        break;
    default:
        break;
    }
    return cell;
}
