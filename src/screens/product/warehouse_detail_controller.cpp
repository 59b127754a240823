/*
 * Reads one warehouse through the view model and shows it as a single table row under a one-tab
 * header. The warehouse must be set before the screen loads, because the read returns at once
 * without one. First load, pull-to-refresh and the retry after an error all go through
 * `getWarehouseDetail`, where `isCallingApi_` lets one read run at a time. The row is drawn from
 * `warehouse_`, not from the object passed to the answer.
 */
#include "screens/product/warehouse_detail_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/warehouse_detail_cell.h"
#include "screens/product/page_spinner.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// Only an estimate: the real row height is automatic and comes from the cell.
constexpr int kEstimatedRowHeight = 221;

}  // namespace

WarehouseDetailController::WarehouseDetailController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

WarehouseDetailController::~WarehouseDetailController() = default;

// A null argument keeps the present view model, so `productVM_` stays non-null and is used
// unchecked.
void WarehouseDetailController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

// Builds the widgets first, because the setup methods called at the end use `tabBar_` and
// `tableView_` directly.
void WarehouseDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(mainView_, UIColorExt::tableGroundColor());
    layout->addWidget(mainView_);

    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabBar_ = BaseView::create<LKTabBarView>(mainView_);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    // With the header fixed in height, the body's stretch of 1 gives it all the remaining room.
    tabBar_->setFixedHeight(kButtonHeightBig);
    column->addWidget(tabBar_);

    // The card's place keeps its room below the header while the table is hidden.
    auto* body = new QWidget(mainView_);
    body->setObjectName(QStringLiteral("vBody"));
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(body);
    tableView_->setObjectName(QStringLiteral("tableView"));
    stack->addWidget(tableView_, 0, 0);
    // Table and spinner share the body's grid, so the spinner can show while the table is hidden.
    loadingIcon_ = addPageSpinner(stack, body);
    column->addWidget(body, 1);

    setupUI();
    configTableView();
    // Switched on before the read, so that even an answer arriving immediately would find it on
    // and take it down.
    setActivityIndicatorVisible(true);
    getWarehouseDetail();
}

void WarehouseDetailController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    setupNavi();
}

void WarehouseDetailController::setupNavi()
{
    removeNavigationBarLogo();
    setTitle(platform::localized("Warehouse Details", "Product"));
}

void WarehouseDetailController::setupUI()
{
    // The data source has to be in place before `setup()`, and the tab's button is looked up only
    // after it.
    tabBar_->setDataSource(this);
    tabBar_->setup();
    if (QPushButton* tab = detailButton())
        tab->setObjectName(QStringLiteral("detailButton"));
}

QPushButton* WarehouseDetailController::detailButton() const
{
    // `value(0)` gives null for an empty button list, where `at(0)` would be out of range. Before
    // loading, `tabBar_` itself is null and so is the result.
    return tabBar_ ? tabBar_->buttons().value(0) : nullptr;
}

qint64 WarehouseDetailController::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return 1;
}

QString WarehouseDetailController::titleOfItemAtIndex(LKTabBarView*, qint64)
{
    // The index is ignored because there is one tab. Upper-casing follows localization, so the
    // lookup key stays "Detail".
    return platform::localized("Detail", "Product").toUpper();
}

void WarehouseDetailController::configTableView()
{
    tableView_->registerCell<WarehouseDetailCell>();
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::tableGroundColor());
    // Hidden until a read succeeds; the success branch of `getWarehouseDetail` is what shows it.
    tableView_->hide();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->addPullToRefresh(platform::ui::guarded(this, [this] { getWarehouseDetail(); }));
}

void WarehouseDetailController::getWarehouseDetail()
{
    if (isCallingApi_)
        return;
    if (!warehouse_)
        return;
    // Set after both early returns, so a call that does nothing leaves the flag alone, and before
    // the request, so the answer's reset comes later.
    isCallingApi_ = true;
    productVM_->getWarehouseDetailWithWarehouse(
        warehouse_, platform::ui::guarded(this, [this](const std::shared_ptr<Warehouse>&, const ProductViewModel::Error& error) {
            // Flag, spinner and pull control are reset before the error check, so both outcomes
            // end the busy state. Were the flag still set, the retry would return at the top
            // without reading.
            isCallingApi_ = false;
            setActivityIndicatorVisible(false);
            if (auto* control = tableView_->pullToRefreshControl())
                control->stopAnimating();
            // An error leaves the table as it was: still hidden after a failed first read, still
            // showing the card after a failed refresh.
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getWarehouseDetail(); }));
                return;
            }
            // The answer refilled `warehouse_` itself (or left the opener's values when it had none).
            tableView_->reloadData();
            tableView_->show();
        }));
}

void WarehouseDetailController::setActivityIndicatorVisible(bool visible)
{
    setPageSpinnerVisible(loadingIcon_, visible);
}

int WarehouseDetailController::numberOfRowsInSection(TableView*, int)
{
    // No warehouse means no rows, so the cell method's empty fallback matters only if it is called
    // regardless.
    return warehouse_ ? 1 : 0;
}

TableViewCell* WarehouseDetailController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<WarehouseDetailCell>(indexPath);
    const Warehouse empty;
    // Binds to the shared record without copying it; `empty` is a local that outlives the
    // `configure` call.
    const Warehouse& shown = warehouse_ ? *warehouse_ : empty;
    cell->configure(shown.name, shown.code, shown.address, shown.desc);
    return cell;
}
