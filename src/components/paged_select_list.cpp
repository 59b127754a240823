/*
 * Answers a table's questions for a select view by calling the hooks that view has set, and
 * reports taps, page requests and search events back through them. Counts are asked of the hooks
 * anew each time, so headers, footer and the last-row test follow the data of the moment. Building
 * the last row can ask for a page, and an edit in the search field leads, after a wait, to
 * searchedFor or searchCleared.
 */
#include "components/paged_select_list.h"

#include "components/section_chrome.h"

#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::TableView;

int PagedSelectList::numberOfSections(TableView*)
{
    return hooks_.sectionCount ? std::max(0, hooks_.sectionCount()) : 0;
}

int PagedSelectList::numberOfRowsInSection(TableView*, int section)
{
    return hooks_.rowCount ? std::max(0, hooks_.rowCount(section)) : 0;
}

platform::ui::TableViewCell* PagedSelectList::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The last row of the last section is being built: the next page, unless the list has ended.
    const int lastSection = numberOfSections(tableView) - 1;
    // With two sections and five rows in the second, the cell at section 1, row 4 asks. Building
    // it again asks again; only isEndOfPage_ holds that back here.
    if (indexPath.section == lastSection && indexPath.row == numberOfRowsInSection(tableView, lastSection) - 1)
        askForMoreData();
    return hooks_.makeCell ? hooks_.makeCell(tableView, indexPath) : nullptr;
}

QWidget* PagedSelectList::viewForHeaderInSection(TableView* tableView, int section)
{
    if (numberOfSections(tableView) <= 1)
        return nullptr;
    return SectionChrome::header(hooks_.sectionTitle ? hooks_.sectionTitle(section) : QString());
}

int PagedSelectList::heightForHeaderInSection(TableView* tableView, int)
{
    // One section goes without a visible header.
    return numberOfSections(tableView) > 1 ? headerHeight_ : 0;
}

QWidget* PagedSelectList::viewForFooterInSection(TableView* tableView, int section)
{
    if (section != numberOfSections(tableView) - 1)
        return nullptr;
    return SectionChrome::lastSectionFooter(isEndOfPage_);
}

int PagedSelectList::heightForFooterInSection(TableView* tableView, int section)
{
    return section == numberOfSections(tableView) - 1 ? kFooterHeight : 0;
}

void PagedSelectList::showAddedPage(TableView* table)
{
    // The table's own count is what it has laid out, the other what the data holds now, so call
    // this after the new page is in the data. Going from one section to two reloads; from two to
    // three inserts.
    if (table->numberOfSections() <= 1 && numberOfSections(table) > 1)
        table->reloadData();
    else
        table->insertRowsAtSectionEnds();
}

void PagedSelectList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (hooks_.rowTapped)
        hooks_.rowTapped(indexPath);
}

void PagedSelectList::askForMoreData()
{
    if (!isEndOfPage_)
        tell(hooks_.moreDataAsked);
}

void PagedSelectList::searchViewBeginSearching(LKSearchView*)
{
    tell(hooks_.searchBegan);
}

void PagedSelectList::searchViewEndSearching(LKSearchView*)
{
    tell(hooks_.searchEnded);
}

void PagedSelectList::searchViewDidClear(LKSearchView*)
{
    tell(hooks_.searchCleared);
}

void PagedSelectList::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* searchView, qsizetype,
                                                                        qsizetype, const QString&)
{
    // One pending read at most: a newer change drops the older read.
    searchDebouncer_.schedule(owner_, [this, searchView] { getKeywordFromSearchView(searchView); });
}

// Reads the field when the wait is over, not as it was when the read was scheduled. A missing
// currentKeyword hook counts as an empty field and so clears the search.
void PagedSelectList::getKeywordFromSearchView(LKSearchView*)
{
    const QString keyword = hooks_.currentKeyword ? hooks_.currentKeyword() : QString();
    if (keyword.isEmpty())
        tell(hooks_.searchCleared);
    else if (hooks_.searchedFor)
        hooks_.searchedFor(keyword);
}
