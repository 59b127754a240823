/*
 * Gives the inherited contact list its own row cells, each filled from the data source when the
 * table asks for it.
 */
#include "view_screens/contacts/contact_table_view.h"

#include "components/lk_search_view.h"
#include "platform/localization.h"
#include "view_screens/contacts/cells/contact_cell.h"

#include <QSignalBlocker>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

ContactTableView::ContactTableView(QWidget* parent) : CTContactListView(parent) {}

void ContactTableView::initialization()
{
    CTContactListView::initialization();
    tableView()->registerCell<ContactCell>(kCustomerCell);
    txtSearch()->setPlaceholderText(platform::localized("Common-Search"));
}

void ContactTableView::clearSearchText()
{
    // Keeps the field from signalling the change, so emptying it starts no search; signals return
    // when the function ends.
    const QSignalBlocker quiet(txtSearch());
    txtSearch()->clear();
}

TableViewCell* ContactTableView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The cast relies on initialization() registering ContactCell under this identifier.
    auto* cell = static_cast<ContactCell*>(tableView->dequeueReusableCell(kCustomerCell, indexPath));
    ContactTableViewDataSource* source = dataSource();
    // Cells are reused, so row and balance state are set every time; without a data source the row
    // is blank.
    cell->configure(source ? source->rowOfCustomerAtIndexPath(this, indexPath) : ContactRow());
    cell->setBalanceHidden(source && source->shouldHideBalance());
    return cell;
}
