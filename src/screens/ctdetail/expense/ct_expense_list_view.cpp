/*
 * Supplies the expense rows for the shared select list, filling each cell with two texts from the
 * data source, while the base class handles the rest of the list.
 */
#include "screens/ctdetail/expense/ct_expense_list_view.h"

#include "screens/ctdetail/expense/cells/ct_expense_list_cell.h"

using platform::ui::IndexPath;
using platform::ui::TableView;

CTExpenseListView::CTExpenseListView(QWidget* parent) : BaseCTSelectView(parent) {}

void CTExpenseListView::initialization()
{
    BaseCTSelectView::initialization();
    // The cell type has to be registered before tableViewCellForIndexPath() dequeues one.
    tableView()->registerCell<CTExpenseListCell>();
    setCellProtocol(this);
}

void CTExpenseListView::setDataSource(CTExpenseListViewDataSource* dataSource)
{
    // The same object is kept twice: typed here for the row texts, and in the base for the
    // sections.
    expenseDataSource_ = dataSource;
    BaseCTSelectView::setDataSource(dataSource);
}

int CTExpenseListView::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kRowHeight;
}

platform::ui::TableViewCell* CTExpenseListView::tableViewCellForIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<CTExpenseListCell>(indexPath);
    // Without a source the row still appears, with empty texts.
    auto* source = expenseDataSource_.get();
    cell->configureCellWithExpenseNumber(source ? source->transactionNumberAtIndexPath(indexPath) : QString(),
                                         source ? source->balanceDueAtIndexPath(indexPath) : QString());
    return cell;
}
