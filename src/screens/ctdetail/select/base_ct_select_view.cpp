#include "screens/ctdetail/select/base_ct_select_view.h"

#include "components/section_chrome.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::TableView;

BaseCTSelectView::BaseCTSelectView(QWidget* parent) : BaseTableScreenView(parent) {}

void BaseCTSelectView::initialization()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchView_ = BaseView::create<LKSearchView>(this);
    searchView_->setObjectName(QStringLiteral("searchView"));
    platform::ui::setBackgroundColor(searchView_, Qt::white);
    searchView_->setFixedHeight(kSearchViewHeight);
    searchView_->setDelegate(this);
    column->addWidget(searchView_);

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table, 1);

    // The base takes the table as the screen's scroll area, with pull to refresh.
    BaseTableScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    setScrollDelegate(this);
    // The next page is asked for as the last row is built; the last section's footer turns
    // meanwhile, so the scroll area's own load-more spinner stays out of sight.
    table->setLoadMoreEnabled(false);
    isEndOfPage_ = false;
}

void BaseCTSelectView::setIsEndOfPage(bool end)
{
    isEndOfPage_ = end;
}

void BaseCTSelectView::reloadData()
{
    tableView()->reloadData();
    if (auto* refresh = tableView()->pullToRefreshControl())
        refresh->stopAnimating();
}

void BaseCTSelectView::setTableLoadingVisible(bool visible)
{
    // A white veil over the list alone: the search field stays in reach.
    setActivityIndicatorVisible(visible, true, false, platform::ui::fillWidget(tableView()));
}

void BaseCTSelectView::showEmptyTableView()
{
    setActivityIndicatorVisible(false);
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                           platform::localized("EmptyTitle-General"), QString());
}

void BaseCTSelectView::showNoResultTableView()
{
    setActivityIndicatorVisible(false);
    showNoResultFoundView();
}

// --- The list ---

int BaseCTSelectView::numberOfSections(TableView*)
{
    auto* source = dataSource_.get();
    return source ? std::max(0, source->numberOfSections()) : 0;
}

int BaseCTSelectView::numberOfRowsInSection(TableView*, int section)
{
    auto* source = dataSource_.get();
    return source ? std::max(0, source->numberOfRowsInSection(section)) : 0;
}

platform::ui::TableViewCell* BaseCTSelectView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The last row of the last section is being built: the next page, unless the list has ended.
    const int lastSection = tableView->numberOfSections() - 1;
    if (indexPath.section == lastSection && indexPath.row == tableView->numberOfRowsInSection(lastSection) - 1)
        askForMoreData();
    auto* maker = cellProtocol_.get();
    return maker ? maker->tableViewCellForIndexPath(tableView, indexPath) : nullptr;
}

QWidget* BaseCTSelectView::viewForHeaderInSection(TableView* tableView, int section)
{
    if (numberOfSections(tableView) <= 1)
        return nullptr;
    auto* source = dataSource_.get();
    return SectionChrome::header(source ? source->titleForHeaderInSection(section) : QString());
}

int BaseCTSelectView::heightForHeaderInSection(TableView* tableView, int)
{
    // One section goes without a visible header.
    return numberOfSections(tableView) > 1 ? kHeaderHeight : 0;
}

QWidget* BaseCTSelectView::viewForFooterInSection(TableView* tableView, int section)
{
    if (section != numberOfSections(tableView) - 1)
        return nullptr;
    return SectionChrome::lastSectionFooter(isEndOfPage_);
}

int BaseCTSelectView::heightForFooterInSection(TableView* tableView, int section)
{
    return section == numberOfSections(tableView) - 1 ? kFooterHeight : 0;
}

void BaseCTSelectView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (auto* d = delegate_.get())
        d->rowDidSelectAtIndexPath(indexPath);
}

void BaseCTSelectView::askForMoreData()
{
    if (isEndOfPage_)
        return;
    if (auto* d = delegate_.get())
        d->shouldLoadMoreData();
}

// --- The search field ---

void BaseCTSelectView::searchViewBeginSearching(LKSearchView*)
{
    if (auto* d = delegate_.get())
        d->shouldBeginSearching();
}

void BaseCTSelectView::searchViewEndSearching(LKSearchView*)
{
    if (auto* d = delegate_.get())
        d->shouldEndSearching();
}

void BaseCTSelectView::searchViewDidClear(LKSearchView*)
{
    // The clear button speaks at once: a read still waiting would only repeat it.
    searchDebouncer_.cancel();
    if (auto* d = delegate_.get())
        d->shouldClearSearching();
}

void BaseCTSelectView::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView*, qsizetype, qsizetype,
                                                                         const QString&)
{
    // One pending read at most: a newer change drops the older read.
    searchDebouncer_.schedule(this, [this] { getKeywordFromSearchView(); });
}

void BaseCTSelectView::getKeywordFromSearchView()
{
    auto* d = delegate_.get();
    if (!d)
        return;
    const QString keyword = searchView_->getCurrentSearchKeyword();
    if (keyword.isEmpty())
        d->shouldClearSearching();
    else
        d->shouldSearchWithKeyword(keyword);
}

// --- Pull to refresh ---

void BaseCTSelectView::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    if (auto* d = delegate_.get())
        d->shouldRefresh();
}

void BaseCTSelectView::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    askForMoreData();
}
