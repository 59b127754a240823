/*
 * Lays out a search field above a paged table and links both to the owner and the subclass.
 * Questions from the list go through the hooks to the data source and the cell protocol, and user
 * actions come back through them to the delegate. Pull to refresh takes another way: the scroll
 * area calls this view, which tells the delegate. After loading, the owner calls reloadData, or
 * one of the empty views when there is nothing to show.
 */
#include "screens/ctdetail/select/base_ct_select_view.h"

#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>


using platform::ui::IndexPath;
using platform::ui::TableView;

// BaseTableScreenView is the first base and so is constructed before PagedSelectList, which
// receives this view as an already built widget.
BaseCTSelectView::BaseCTSelectView(QWidget* parent) : BaseTableScreenView(parent), PagedSelectList(this, kHeaderHeight) {}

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

    // The list asks the data source and the subclass's rows, and tells the delegate.
    Hooks hooks;
    // Each hook looks up its weak pointer when it is called, so the data source, cell protocol and
    // delegate may be set, replaced or gone after this setup. Without a data source the list has 0
    // sections and therefore no rows.
    hooks.sectionCount = [this] { return dataSource_ ? dataSource_->numberOfSections() : 0; };
    hooks.rowCount = [this](int section) { return dataSource_ ? dataSource_->numberOfRowsInSection(section) : 0; };
    hooks.sectionTitle = [this](int section) {
        return dataSource_ ? dataSource_->titleForHeaderInSection(section) : QString();
    };
    hooks.makeCell = [this](TableView* tableView, const IndexPath& indexPath) -> platform::ui::TableViewCell* {
        return cellProtocol_ ? cellProtocol_->tableViewCellForIndexPath(tableView, indexPath) : nullptr;
    };
    hooks.rowTapped = [this](const IndexPath& indexPath) {
        if (delegate_)
            delegate_->rowDidSelectAtIndexPath(indexPath);
    };
    hooks.moreDataAsked = [this] {
        if (delegate_)
            delegate_->shouldLoadMoreData();
    };
    hooks.searchBegan = [this] {
        if (delegate_)
            delegate_->shouldBeginSearching();
    };
    hooks.searchEnded = [this] {
        if (delegate_)
            delegate_->shouldEndSearching();
    };
    hooks.searchCleared = [this] {
        if (delegate_)
            delegate_->shouldClearSearching();
    };
    hooks.searchedFor = [this](const QString& keyword) {
        if (delegate_)
            delegate_->shouldSearchWithKeyword(keyword);
    };
    // Used without a null check because searchView_ was created above, before the hooks were
    // handed over.
    hooks.currentKeyword = [this] { return searchView_->getCurrentSearchKeyword(); };
    // The hooks go in before the table gets its data source, so the list can answer from the
    // table's first question on.
    setHooks(std::move(hooks));

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    // The stretch gives the table all the height that the fixed-height search field leaves.
    column->addWidget(table, 1);

    // The base takes the table as the screen's scroll area, with pull to refresh.
    BaseTableScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    setScrollDelegate(this);
    // The next page is asked for as the last row is built; the last section's footer turns
    // meanwhile, so the scroll area's own load-more spinner stays out of sight.
    table->setLoadMoreEnabled(false);
    // Sets the paged list's flag, which the using declarations in the class select over the scroll
    // area's function of the same name.
    setIsEndOfPage(false);
}

// For a first page, a refresh or a new search pass false, which rebuilds the whole table; true
// only adds the rows of a later page. The data source must already count the new records when this
// is called.
void BaseCTSelectView::reloadData(bool nextPage)
{
    if (nextPage)
        showAddedPage(tableView());
    else
        tableView()->reloadData();
    // Runs on both paths, as a refresh would otherwise keep spinning over the new rows; the
    // control can be null.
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


// --- Pull to refresh ---

void BaseCTSelectView::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    if (auto* d = delegate_.get())
        d->shouldRefresh();
}

// Does not tell the delegate directly, as the refresh above does, because shouldLoadMoreData is
// meant only for a list that has not ended.
void BaseCTSelectView::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    askForMoreData();
}
