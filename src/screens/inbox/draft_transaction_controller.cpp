/*
 * Shows a fixed table of three document kinds and pushes the approval list of the one tapped. The
 * table is built on load with this controller as its data source and delegate, and each row is
 * configured from its index. A tap reads the kind back from the cell, so the mapping from index to
 * kind is written in one place.
 */
#include "screens/inbox/draft_transaction_controller.h"

#include "platform/ui/navigation_controller.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/inbox_routes.h"
#include "screens/inbox/require_approval_controller.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

DraftTransactionController::DraftTransactionController(QWidget* parent) : ViewController(parent) {}

void DraftTransactionController::viewDidLoad()
{
    ViewController::viewDidLoad();
    configTableView();
}

void DraftTransactionController::configTableView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(tableView_);
    // The cell type is registered before the data source is set, because cellForRowAtIndexPath
    // dequeues it.
    tableView_->registerCell<DraftTransactionTableCell>();
    // No content inset: the 35 points the list is moved up by cancel the empty top band of the
    // touch toolkit's grouped table, which this table does not draw; its first row starts at the top.
    tableView_->setRowHeight(kRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

int DraftTransactionController::numberOfRowsInSection(TableView*, int)
{
    // Has to match the mapping in cellForRowAtIndexPath: 0 is sales, 1 purchases, 2 expenses. A
    // fourth row would show as sales again.
    return 3;
}

platform::ui::TableViewCell* DraftTransactionController::cellForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<DraftTransactionTableCell>(indexPath);
    RequireApproveType type = RequireApproveType::sales;
    if (indexPath.row == 1)
        type = RequireApproveType::purchases;
    else if (indexPath.row == 2)
        type = RequireApproveType::expenses;
    cell->configure(type);
    return cell;
}

void DraftTransactionController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselecting comes first, so the early returns below do not leave the row highlighted.
    tableView->deselectRowAtIndexPath(indexPath);
    auto* cell = qobject_cast<DraftTransactionTableCell*>(tableView->cellForRowAtIndexPath(indexPath));
    platform::ui::NavigationController* navigation = navigationController();
    if (!cell || !navigation)
        return;
    // The tour flag is read at the tap, so a value set after the page was loaded still reaches the
    // list.
    platform::ui::ViewController* list = InboxRoutes::makeRequireApproval(isOpenTour_, cell->cellType());
    if (!list)
        return;
    navigation->pushViewController(list, true);
}
