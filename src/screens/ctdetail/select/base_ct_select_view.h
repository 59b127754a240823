#pragma once

#include "components/base_table_screen_view.h"
#include "components/paged_select_list.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

// Told by a select list of what the user does; every operation is optional.
class BaseCTSelectViewDelegate {
public:
    virtual ~BaseCTSelectViewDelegate() = default;
    // The list was pulled down.
    virtual void shouldRefresh() {}
    // The last row of the last section is being built (or the end of the list came in reach)
    // and the list has not ended.
    virtual void shouldLoadMoreData() {}
    virtual void shouldBeginSearching() {}
    virtual void shouldEndSearching() {}
    // The search field was cleared, or the keyword read after typing is empty.
    virtual void shouldClearSearching() {}
    // The keyword read a second after the last change, untrimmed and not empty.
    virtual void shouldSearchWithKeyword(const QString& keyword) { Q_UNUSED(keyword); }
    virtual void rowDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) { Q_UNUSED(indexPath); }
};

// What a select list shows; every answer has a default (no sections, no rows, no title).
class BaseCTSelectViewDataSource {
public:
    virtual ~BaseCTSelectViewDataSource() = default;
    virtual int numberOfSections() { return 0; }
    virtual int numberOfRowsInSection(int section)
    {
        Q_UNUSED(section);
        return 0;
    }
    virtual QString titleForHeaderInSection(int section)
    {
        Q_UNUSED(section);
        return {};
    }
    // Asked by nothing in the base (rows size themselves); a subclass may use it.
    virtual int rowHeightAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return platform::ui::TableView::kAutomaticDimension;
    }
};

// Builds the rows of a select list: a subclass of the view sets itself here.
class BaseCTSelectTableViewProtocol {
public:
    virtual ~BaseCTSelectTableViewProtocol() = default;
    virtual platform::ui::TableViewCell* tableViewCellForIndexPath(platform::ui::TableView* tableView,
                                                                  const platform::ui::IndexPath& indexPath) = 0;
};

// The ground of the searchable, sectioned, paged pickers: a search field on top and a list below
// with pull to refresh, the next page asked for as the last row comes in, an end-of-list footer
// ("Common-FooterPage") under the last section and the empty or no-result view over the list
// alone, so that the field stays in reach. It keeps no records: its owner answers the data
// source, hears the delegate and says when the list has ended (setIsEndOfPage); a subclass builds
// the rows. The list and the search field are a paged select list (PagedSelectList), here with
// headers of a fixed height.
class BaseCTSelectView : public BaseTableScreenView,
                         public PagedSelectList,
                         public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedHeight = 44;
    static constexpr int kHeaderHeight = 44;

    explicit BaseCTSelectView(QWidget* parent = nullptr);

    // The list's end of page (PagedSelectList), not the scroll area's early load-more trigger.
    using PagedSelectList::isEndOfPage;
    using PagedSelectList::setIsEndOfPage;

    LKSearchView* searchView() const { return searchView_; }

    BaseCTSelectViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(BaseCTSelectViewDelegate* delegate) { delegate_ = delegate; }
    BaseCTSelectViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(BaseCTSelectViewDataSource* dataSource) { dataSource_ = dataSource; }
    BaseCTSelectTableViewProtocol* cellProtocol() const { return cellProtocol_.get(); }
    void setCellProtocol(BaseCTSelectTableViewProtocol* cellProtocol) { cellProtocol_ = cellProtocol; }

    // Reloads the list, or for `nextPage` shows the rows a later page added at the ends of the
    // sections (showAddedPage), and stops the pull-to-refresh spinner.
    void reloadData(bool nextPage = false);
    // The spinner over a white veil that covers the list alone.
    void setTableLoadingVisible(bool visible);
    // The empty view ("EmptyTitle-General") over the list alone, the spinner hidden first.
    void showEmptyTableView();
    // The no-result view over the list alone, the spinner hidden first; closes the keyboard.
    void showNoResultTableView();

    // Pull to refresh and the end of the list in reach.
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

protected:
    void initialization() override;

private:
    LKSearchView* searchView_ = nullptr;
    platform::ui::WeakDelegate<BaseCTSelectViewDelegate> delegate_;
    platform::ui::WeakDelegate<BaseCTSelectViewDataSource> dataSource_;
    platform::ui::WeakDelegate<BaseCTSelectTableViewProtocol> cellProtocol_;
};
