/*
 * Loads the first page of warehouses into a table and opens the detail screen for a tapped row.
 * First load, pull-to-refresh and retry share `getWarehouses`, with `isCallingApi_` keeping it to
 * one request at a time. `warehousePage_` is 1 while a first-page answer is awaited and moves to 2
 * once one is accepted; a pull sets it back to 1. An accepted answer replaces the whole list, and
 * an empty one swaps the table for the empty view.
 */
#include "screens/product/warehouse_list_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_warehouse_cell.h"
#include "screens/product/page_spinner.h"
#include "screens/product/product_routes.h"
#include "screens/product/product_screen_parts.h"
#include "screens/product/warehouse_detail_controller.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kEstimatedRowHeight = 44;

}  // namespace

WarehouseListController::WarehouseListController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

WarehouseListController::~WarehouseListController() = default;

// Null is ignored, which keeps `productVM_` non-null from construction on.
void WarehouseListController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

void WarehouseListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(mainView_, UIColorExt::pageGroundColor());
    layout->addWidget(mainView_, 0, 0);
    // Has to run before `configTableView()`, since it creates the table that method configures.
    initData();
    configTableView();
    setActivityIndicatorVisible(true);
    getWarehouses();
}

void WarehouseListController::initData()
{
    // The page's one stack: the table, the empty view in its place, the spinner over both.
    auto* stack = new QGridLayout(mainView_);
    stack->setContentsMargins(0, 0, 0, 0);
    emptyView_ = BaseView::create<LKEmptyView>(mainView_);
    emptyView_->setObjectName(QStringLiteral("emptyView"));
    ProductScreenParts::setupNoDataView(emptyView_);
    stack->addWidget(emptyView_, 0, 0, Qt::AlignCenter);
    // Stays hidden until an accepted answer turns out to be empty.
    emptyView_->hide();

    tableView_ = new TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    stack->addWidget(tableView_, 0, 0);

    // Added last, after the two views it has to cover.
    loadingIcon_ = addPageSpinner(stack, mainView_);
}

void WarehouseListController::configTableView()
{
    // The cell type is registered before the data source is attached, so it is known by the time
    // `cellForRowAtIndexPath` dequeues one.
    tableView_->registerCell<NewWarehouseCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->addPullToRefresh(platform::ui::guarded(this, [this] { warehouseTableViewShouldRefresh(); }));
}

// Requests the current page and handles the answer. The page moves on only after an accepted
// answer, so a failed first load leaves it at 1.
void WarehouseListController::getWarehouses()
{
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    const qint64 page = warehousePage_;
    productVM_->getWarehousesOnPage(
        page, platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Warehouse>>>& warehouses,
                                                 const ProductViewModel::Error& error) {
            // Cleared before the error branch, because the retry offered there calls
            // `getWarehouses` again and would be turned away by a flag still set. The pull control
            // is stopped for success and failure alike.
            isCallingApi_ = false;
            setActivityIndicatorVisible(false);
            if (auto* control = tableView_->pullToRefreshControl())
                control->stopAnimating();
            if (error) {
                // The rows shown stay; the retry asks for the same page again.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getWarehouses(); }));
                return;
            }
            // An answer with neither error nor list counts as an empty list and so leads to the
            // empty view.
            const QList<std::shared_ptr<Warehouse>> list = warehouses.value_or(QList<std::shared_ptr<Warehouse>>());
            // An answer is taken only while the page stands at 1. First load: 1 is requested,
            // accepted, and the page becomes 2. Pull: back to 1, requested, accepted, 2 again.
            if (warehousePage_ != 1)
                return;
            if (list.isEmpty())
                showEmptyDataView();
            // Replaced and not appended, so a refresh cannot duplicate rows. The reload follows
            // the assignment because the row count is read from this list.
            warehouseList_ = list;
            ++warehousePage_;
            tableView_->reloadData();
        }));
}

// The page is reset even when a request is already running. `getWarehouses` then returns without a
// second request, and the running one's answer fills the list and stops the pull control.
void WarehouseListController::warehouseTableViewShouldRefresh()
{
    warehousePage_ = 1;
    getWarehouses();
}

void WarehouseListController::showEmptyDataView()
{
    // Final for this page: with the table gone there is nothing left to pull.
    tableView_->hide();
    emptyView_->show();
    // Replaces the page's ground colour set at load, so the area around the empty view turns white
    // too.
    platform::ui::setBackgroundColor(mainView_, Qt::white);
}

void WarehouseListController::setActivityIndicatorVisible(bool visible)
{
    setPageSpinnerVisible(loadingIcon_, visible);
}

int WarehouseListController::numberOfRowsInSection(TableView*, int)
{
    // The list's size type may be wider than the `int` the table counts in, hence the explicit
    // cast.
    return int(warehouseList_.size());
}

TableViewCell* WarehouseListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewWarehouseCell>(indexPath);
    // Checks the range first and the pointer second, so `at()` never sees a bad index. A null
    // entry still gets a row, with blank name and address.
    const bool known = indexPath.row >= 0 && indexPath.row < warehouseList_.size() && warehouseList_.at(indexPath.row);
    const Warehouse* warehouse = known ? warehouseList_.at(indexPath.row).get() : nullptr;
    // The same role check that `didSelectAtIndex` uses goes to the cell, so how a row looks and
    // whether it opens agree.
    cell->configure(warehouse ? warehouse->name : QString(), warehouse ? warehouse->address : QString(),
                    RoleUtil::isEligibleWarehouseDetailRead());
    return cell;
}

void WarehouseListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected first, so the row does not stay highlighted, whether or not a detail screen
    // opens.
    tableView->deselectRowAtIndexPath(indexPath);
    didSelectAtIndex(indexPath.row);
}

// The order of checks decides what is logged: without the read right nothing is, while an eligible
// tap is logged before the row is checked, even if that row then holds no warehouse.
void WarehouseListController::didSelectAtIndex(int row)
{
    if (!RoleUtil::isEligibleWarehouseDetailRead())
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsWarehouseDetail);
    if (row < 0 || row >= warehouseList_.size() || !warehouseList_.at(row))
        return;
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // Hands over the row's own shared record, not a copy, so changes the detail makes to it reach
    // this list's entry as well. Nothing is pushed when the route returns null.
    if (auto* detail = ProductRoutes::makeWarehouseDetail(warehouseList_.at(row)))
        navigation->pushViewController(detail, true);
}
