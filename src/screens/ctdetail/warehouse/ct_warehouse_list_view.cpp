#include "screens/ctdetail/warehouse/ct_warehouse_list_view.h"

#include "components/base_view.h"
#include "components/default_header.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/warehouse_cell.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
constexpr int kUnassignedSection = 0;
}  // namespace

CTWarehouseListView::CTWarehouseListView(QWidget* parent) : BaseScreenView(parent) {}

void CTWarehouseListView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    tableView_->registerCell<TableSelectRowCell>(kUnassignedWarehouseCell);
    tableView_->registerCell<WarehouseCell>(kWarehouseCell);
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    QPointer<CTWarehouseListView> self(this);
    tableView_->addPullToRefresh([self] {
        if (self && self->delegate_)
            self->delegate_->warehouseTableViewShouldRefresh();
    });
    column->addWidget(tableView_);
}

void CTWarehouseListView::reloadData()
{
    tableView_->reloadData();
}

void CTWarehouseListView::endRefreshing()
{
    if (auto* control = tableView_->pullToRefreshControl())
        control->stopAnimating();
}

platform::ui::Placement CTWarehouseListView::belowUnassigned() const
{
    QPointer<TableView> table(tableView_);
    return [table](const QWidget* parent) {
        if (!table)
            return parent->rect();
        const QRect area(table->mapTo(parent, QPoint(0, 0)), table->size());
        const int rowHeight = table->rectForRowAtIndexPath(IndexPath{kUnassignedSection, 0}).height();
        return area.adjusted(0, rowHeight > 0 ? rowHeight : kEstimatedHeight, 0, 0);
    };
}

void CTWarehouseListView::showEmptyWarehouseView()
{
    showEmptyDataView(belowUnassigned());
}

// --- Table -----------------------------------------------------------------------------------

int CTWarehouseListView::numberOfSections(TableView*)
{
    CTWarehouseListViewDataSource* source = dataSource_.get();
    return 1 + (source ? source->numberOfWarehouseAlphabets() : 0);
}

int CTWarehouseListView::numberOfRowsInSection(TableView*, int section)
{
    if (section == kUnassignedSection)
        return 1;
    CTWarehouseListViewDataSource* source = dataSource_.get();
    return source ? source->numberOfWarehousesAtIndex(section - 1) : 0;
}

platform::ui::TableViewCell* CTWarehouseListView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    CTWarehouseListViewDataSource* source = dataSource_.get();
    if (indexPath.section == kUnassignedSection) {
        auto* cell = static_cast<TableSelectRowCell*>(tableView->dequeueReusableCell(kUnassignedWarehouseCell, indexPath));
        cell->configure(kUnassigned, QString(), false, false);
        return cell;
    }
    auto* cell = static_cast<WarehouseCell*>(tableView->dequeueReusableCell(kWarehouseCell, indexPath));
    const IndexPath inLetters{indexPath.section - 1, indexPath.row};
    // The picker's rows open nothing: each name in dark grey.
    if (source)
        cell->configureCellWithName(source->nameOfWarehouseAtIndexPath(inLetters),
                                    source->addressOfWarehouseAtIndexPath(inLetters), false);
    else
        cell->configureCellWithName(QString(), QString(), false);
    return cell;
}

QWidget* CTWarehouseListView::viewForHeaderInSection(TableView*, int section)
{
    if (section == kUnassignedSection)
        return nullptr;
    CTWarehouseListViewDataSource* source = dataSource_.get();
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(source ? source->letterOfAlphabetAtSection(section - 1) : QString());
    return header;
}

int CTWarehouseListView::heightForHeaderInSection(TableView*, int section)
{
    return section == kUnassignedSection ? 0 : kHeaderHeight;
}

void CTWarehouseListView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    CTWarehouseListViewDelegate* target = delegate_.get();
    if (!target)
        return;
    if (indexPath.section == kUnassignedSection)
        target->warehouseDidSelectUnassigned();
    else
        target->warehouseDidSelectAtIndexPath(IndexPath{indexPath.section - 1, indexPath.row});
}
