/*
 * Loads one page of warehouses, groups it into letter sections and hands names and addresses to
 * the list view on request. The constructor builds and wires the view, then sends the first
 * request; pull to refresh and retry go through the same getWarehouse(). An answer counts only if
 * warehouses_ accepts its ticket; regroup() then rebuilds the two parallel section lists the data
 * source methods read, and the table reloads. A choice leaves through answer(), which notifies the
 * form and closes the picker.
 */
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"

#include "components/base_view.h"
#include "models/warehouse.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_model.h"
#include "utils/alphabet_util.h"
#include "utils/notification_names.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

constexpr int kPageSize = 100;

// A null warehouse gives the same empty string as one without a name, so the grouping needs no
// null check of its own.
QString nameOf(const std::shared_ptr<Warehouse>& warehouse)
{
    return warehouse ? warehouse->name : QString();
}

}  // namespace

CTWarehouseListViewController::CTWarehouseListViewController(QWidget* parent)
    : CTWarehouseListViewController(nullptr, parent)
{
}

// A null `viewModel` is replaced by a real one, which is how the constructor above works, so
// viewModel_ can be used without a check.
CTWarehouseListViewController::CTWarehouseListViewController(std::unique_ptr<CTWarehouseListViewModel> viewModel,
                                                             QWidget* parent)
    : BaseViewController(parent),
      viewModel_(viewModel ? std::move(viewModel) : std::make_unique<CTWarehouseListViewModel>()),
      warehouses_(kPageSize)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<CTWarehouseListView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    layout->addWidget(mView_);
    // Comes last because getWarehouse() uses mView_ at once, and its answer reloads the table
    // through the data source set above.
    getWarehouse(warehouses_.refresh());
}

CTWarehouseListViewController::~CTWarehouseListViewController() = default;

// --- Loading ---------------------------------------------------------------------------------

void CTWarehouseListViewController::getWarehouse(const Request& request)
{
    mView_->setActivityIndicatorVisible(true, true, false, mView_->belowUnassigned());
    // The request is captured by value: its ticket is needed when the answer arrives, after the
    // caller's temporary is gone.
    viewModel_->getWarehousesOnPage(
        request.page, platform::ui::guarded(this, [this, request](const std::optional<Warehouses>& warehouses,
                                                                  const std::optional<platform::Error>& error) {
            if (error) {
                // A false result ends the handling here, leaving the spinner, the refresh control
                // and the shown rows untouched.
                if (!warehouses_.failed(request.ticket, *error))
                    return;
                mView_->setActivityIndicatorVisible(false);
                mView_->endRefreshing();
                // The retry closure is kept by the error presentation and may run much later; the
                // QPointer turns null if the picker has been destroyed by then.
                QPointer<CTWarehouseListViewController> self(this);
                showErrorMessage(
                    *error,
                    [self] {
                        if (self)
                            self->getWarehouse(self->warehouses_.retry());
                    },
                    ErrorPresentation::inView(mView_, warehouses_.emptyView(), mView_->belowUnassigned()));
                return;
            }
            if (warehouses_.answered(request.ticket, warehouses.value_or(Warehouses())) ==
                PagedListState::Answer::Dropped)
                return;
            mView_->setActivityIndicatorVisible(false);
            mView_->endRefreshing();
            // Must run before reloadData(), because the table reads the grouped lists and not
            // warehouses_. An empty answer is reloaded too, so that earlier letter sections
            // disappear.
            regroup();
            if (warehouses_.isEmpty())
                mView_->showEmptyWarehouseView();
            mView_->reloadData();
        }));
}

// Letter sections by the upper-cased first character of the name; a warehouse without a name
// has no section.
void CTWarehouseListViewController::regroup()
{
    const Warehouses& rows = warehouses_.rows();
    warehouseAlphabets_ = AlphabetUtil::alphabetWithArray(rows, nameOf);
    // Dropped before the loop, so that index i means the same section in both lists. Names
    // "Alpha", "beta", "" and "Bolt" give the letters A and B, with one warehouse under A and two
    // under B.
    warehouseAlphabets_.removeAll(QString());
    warehousesPerAlphabet_.clear();
    for (const QString& letter : warehouseAlphabets_)
        warehousesPerAlphabet_.append(AlphabetUtil::filterWithArray(rows, nameOf, letter));
}

void CTWarehouseListViewController::warehouseTableViewShouldRefresh()
{
    getWarehouse(warehouses_.refresh());
}

// --- Table -----------------------------------------------------------------------------------

std::shared_ptr<Warehouse> CTWarehouseListViewController::warehouseAt(const IndexPath& indexPath) const
{
    // The section is checked by hand because at() needs a valid index; value() below already gives
    // a null pointer for a row out of range.
    if (indexPath.section < 0 || indexPath.section >= warehousesPerAlphabet_.size())
        return nullptr;
    return warehousesPerAlphabet_.at(indexPath.section).value(indexPath.row);
}

int CTWarehouseListViewController::numberOfWarehouseAlphabets()
{
    return int(warehouseAlphabets_.size());
}

QString CTWarehouseListViewController::letterOfAlphabetAtSection(int section)
{
    return warehouseAlphabets_.value(section);
}

int CTWarehouseListViewController::numberOfWarehousesAtIndex(int section)
{
    return section >= 0 && section < warehousesPerAlphabet_.size() ? int(warehousesPerAlphabet_.at(section).size()) : 0;
}

QString CTWarehouseListViewController::nameOfWarehouseAtIndexPath(const IndexPath& indexPath)
{
    return nameOf(warehouseAt(indexPath));
}

QString CTWarehouseListViewController::addressOfWarehouseAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<Warehouse> warehouse = warehouseAt(indexPath);
    return warehouse ? warehouse->address : QString();
}

// --- Choosing --------------------------------------------------------------------------------

void CTWarehouseListViewController::warehouseDidSelectAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<Warehouse> warehouse = warehouseAt(indexPath);
    // An index path that matches no warehouse posts nothing and leaves the picker open.
    if (!warehouse)
        return;
    // Stored as std::shared_ptr<Warehouse>, so the receiver has to take it out of the QVariant as
    // exactly that type.
    answer({{NotificationKey::kWarehouse, QVariant::fromValue(warehouse)}});
}

void CTWarehouseListViewController::warehouseDidSelectUnassigned()
{
    answer({});
}

void CTWarehouseListViewController::answer(const QVariantMap& userInfo)
{
    // Posted before the pop, while the picker is still on the navigation stack. Without a
    // navigation controller the answer still goes out.
    answerTarget_.post(kNotificationSubmitCTWarehouse, userInfo);
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}
