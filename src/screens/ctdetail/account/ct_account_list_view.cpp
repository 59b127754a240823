/*
 * Answers the sectioned search table's questions about counts, titles and cells from a data
 * source, and passes taps and search events to a delegate. It stores no accounts, so the table
 * shows whatever the source reports at the time of the call. Either pointer may be missing:
 * without a source there are no sections, and without a delegate events are dropped.
 */
#include "screens/ctdetail/account/ct_account_list_view.h"

#include "screens/pickers/cells/table_select_row_cell.h"

using platform::ui::IndexPath;
using platform::ui::TableView;

CTAccountListView::CTAccountListView(QWidget* parent) : SectionedSearchTableView(parent) {}

void CTAccountListView::initialization()
{
    SectionedSearchTableView::initialization();
    // cellForRowAtIndexPath dequeues by this identifier and casts the result unchecked, so the
    // class registered here and the cast there must change together.
    tableView()->registerCell<TableSelectRowCell>(kAccountCell);
    tableView()->setEstimatedRowHeight(kRowHeight);
}

void CTAccountListView::searchDidBegin()
{
    if (auto* target = delegate_.get())
        target->accountDidBeginSearching();
}

void CTAccountListView::searchDidFinish()
{
    if (auto* target = delegate_.get())
        target->accountDidFinishSearching();
}

void CTAccountListView::searchWithKeyword(const QString& keyword)
{
    if (auto* target = delegate_.get())
        target->accountShouldSearchWithKeyword(keyword);
}

int CTAccountListView::sectionCount()
{
    auto* source = dataSource_.get();
    return source ? source->numberOfCategories() : 0;
}

int CTAccountListView::rowCount(int section)
{
    auto* source = dataSource_.get();
    return source ? source->numberOfAccountsAtIndex(section) : 0;
}

QString CTAccountListView::sectionTitle(int section)
{
    auto* source = dataSource_.get();
    return source ? source->nameOfCategoryAtIndex(section) : QString();
}

platform::ui::TableViewCell* CTAccountListView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<TableSelectRowCell*>(tableView->dequeueReusableCell(kAccountCell, indexPath));
    auto* source = dataSource_.get();
    // Name and check mark are set on every call, even without a source, because a reused cell may
    // still carry another row's.
    cell->configure(source ? source->nameOfAccountAtIndexPath(indexPath) : QString(), QString(),
                    source && source->isSelectedAccountAtIndexPath(indexPath), false);
    return cell;
}

void CTAccountListView::rowDidSelect(const IndexPath& indexPath)
{
    if (auto* target = delegate_.get())
        target->accountDidSelectAtIndexPath(indexPath);
}
