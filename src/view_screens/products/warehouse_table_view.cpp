/*
 * Stands between the inner table and the owner of the list: the table asks this view for rows and
 * reports taps and pulls to it, and this view passes them on to its own data source and delegate,
 * naming itself as the sender. Either may be absent, so each use checks first. No row is cached
 * here, so changed data shows once the owner calls reloadData().
 */
#include "view_screens/products/warehouse_table_view.h"

#include "platform/ui/activity_indicator.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/warehouse_cell.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const QString kWarehouseCell = QStringLiteral("WarehouseCell");

}  // namespace

WarehouseTableView::WarehouseTableView(QWidget* parent) : BaseTableScreenView(parent) {}

// The table is the view's scroll view with a pull to refresh of its own: the list has no
// further pages to load.
void WarehouseTableView::initialization()
{
    BaseTableScreenView::initialization();
    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    table->registerCell<WarehouseCell>(kWarehouseCell);
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedRowHeight);
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::solitudeBlueColor());
    // These two make the view answer the table; they are separate from dataSource_ and delegate_,
    // which the owner sets on the view.
    table->setDataSource(this);
    table->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(table);
    setScrollView(table);
    setupTableView(table);
    // The table keeps this callback, so it holds the view weakly and ignores a pull that arrives
    // after the view is gone.
    QPointer<WarehouseTableView> self(this);
    table->addPullToRefresh([self] {
        if (self)
            self->shouldRefresh();
    });
}

void WarehouseTableView::shouldRefresh()
{
    if (delegate_)
        delegate_->warehouseTableViewShouldRefresh(this);
}

void WarehouseTableView::reloadData()
{
    tableView()->reloadData();
}

// A start request is ignored while the control is already loading, so a pull in progress is not
// started twice; a stop request is passed on in either state.
void WarehouseTableView::setScrollViewAnimating(bool animating)
{
    platform::ui::ScrollActionControl* control = tableView()->pullToRefreshControl();
    if (!control)
        return;
    if (!animating)
        control->stopAnimating();
    else if (!control->isLoading())
        control->activityIndicator()->startAnimating();
}

int WarehouseTableView::numberOfRowsInSection(TableView*, int)
{
    return dataSource_ ? int(dataSource_->numberOfWarehousesAtWarehouseTableView(this)) : 0;
}

TableViewCell* WarehouseTableView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The cast is valid because initialization() registered WarehouseCell under this same
    // identifier.
    auto* cell = static_cast<WarehouseCell*>(tableView->dequeueReusableCell(kWarehouseCell, indexPath));
    WarehouseTableViewDataSource* source = dataSource_.get();
    const qint64 index = indexPath.row;
    cell->configureCellWithName(source ? source->nameOfWarehouseAtIndex(this, index) : QString(),
                                source ? source->addressOfWarehouseAtIndex(this, index) : QString(),
                                source && source->isWarehouseClickableAtIndex(this, index));
    return cell;
}

// Reports every tapped row, also one drawn as not clickable: that flag only reaches the cell, so
// the delegate must decide for itself. Deselecting comes first, so the highlight goes whatever the
// delegate does.
void WarehouseTableView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (delegate_)
        delegate_->warehouseTableViewDidSelectAtIndex(this, indexPath.row);
}
