#pragma once

#include "components/base_screen_view.h"
#include "components/paged_select_list.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

#include <functional>

class LKLabel;
class LKTableSelectView;

// What the resource picker's view shows; every answer has a default (nothing, empty, unchosen).
class LKTableSelectViewDataSource {
public:
    virtual ~LKTableSelectViewDataSource() = default;
    virtual int numberOfSectionsInSelectView() { return 0; }
    virtual int numberOfRowsInSelectViewSection(int section)
    {
        Q_UNUSED(section);
        return 0;
    }
    virtual QString titleForHeaderInSection(int section)
    {
        Q_UNUSED(section);
        return {};
    }
    virtual QString titleForRowAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return {};
    }
    virtual QString subtitleForRowAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return {};
    }
    virtual bool shouldSelectRowAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return false;
    }
    virtual QString labelOfInfoHeader() { return {}; }
    virtual QString labelOfNone() { return {}; }
};

// Told of what the user does in the resource picker's view; every operation is optional.
class LKTableSelectViewDelegate {
public:
    virtual ~LKTableSelectViewDelegate() = default;
    virtual void tableSelectViewDidSelectRowAtIndexPath(LKTableSelectView* view, const platform::ui::IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    virtual void tableSelectViewBeginSearching(LKTableSelectView* view) { Q_UNUSED(view); }
    virtual void tableSelectViewEndSearching(LKTableSelectView* view) { Q_UNUSED(view); }
    virtual void tableSelectViewDidClearSearching(LKTableSelectView* view) { Q_UNUSED(view); }
    virtual void tableSelectViewDidSearchWithKeyword(LKTableSelectView* view, const QString& keyword)
    {
        Q_UNUSED(view);
        Q_UNUSED(keyword);
    }
    virtual void tableSelectViewDidSelectNone(LKTableSelectView* view) { Q_UNUSED(view); }
    virtual void shouldLoadMoreData() {}
    virtual void shouldRefresh() {}
    virtual void shouldCreateOnDemand() {}
    virtual void shouldCreateOnDemandWithName(const QString& name) { Q_UNUSED(name); }
};

// The whole content of the resource picker: from the top a search row, the add-new and
// add-with-name rows, an info row and a None row, each collapsed to nothing while its flag is
// off, then a sectioned list with pull to refresh and a footer that turns until the last page.
// Over the list lies at most one front layer: the loading spinner or an empty state (the
// no-connection state covers the fixed rows too). The view keeps no records and no choice: it
// asks its data source each time. The list and the search row are a paged select list
// (PagedSelectList), here with section headers as tall as their titles.
class LKTableSelectView : public BaseScreenView, public PagedSelectList {
    Q_OBJECT
public:

    explicit LKTableSelectView(QWidget* parent = nullptr);

    LKTableSelectViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LKTableSelectViewDataSource* dataSource) { dataSource_ = dataSource; }
    LKTableSelectViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKTableSelectViewDelegate* delegate) { delegate_ = delegate; }

    LKSearchView* searchView() const { return searchView_; }
    QWidget* containerAddNew() const { return containerAddNew_; }
    LKLabel* labelAddNew() const { return labelAddNew_; }
    LKLabel* labelAddNewWithName() const { return labelAddNewWithName_; }
    QWidget* containerInfo() const { return containerInfo_; }
    LKLabel* labelInfo() const { return labelInfo_; }
    QWidget* containerNone() const { return containerNone_; }
    LKLabel* labelNone() const { return labelNone_; }
    platform::ui::TableView* tableView() const { return tableView_; }

    bool isSearchable() const { return isSearchable_; }
    bool isCreatable() const { return isCreatable_; }
    bool isCreatableWithName() const { return isCreatableWithName_; }
    bool isHeader() const { return isHeader_; }
    bool isMultipleSelect() const { return isMultipleSelect_; }
    bool isShowNone() const { return isShowNone_; }
    qint64 selectType() const { return selectType_; }

    void setSelectType(qint64 type) { selectType_ = type; }
    void setSearchVisible(bool visible);
    void setHeaderVisible(bool visible);
    void setCreateOnDemandVisible(bool visible);
    void setCreateOnDemandWithNameVisible(bool visible);
    void setShowNoneOption(bool show);
    void setMultipleSelectEnable(bool enable) { isMultipleSelect_ = enable; }
    // Everything again, or for `nextPage` the rows a later page added at the ends of the sections.
    void reloadData(bool nextPage = false);
    void resetSearchView();

    // Front layers.
    using BaseScreenView::setActivityIndicatorVisible;
    void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                     const platform::ui::Placement& placement) override;
    void showNoResultFoundView(bool show);
    void showEmptyDataView(bool show);
    // The no-connection and error views (a failed first page) take the place of any other layer.
    using BaseScreenView::showNoConnectionViewWithActionHandler;
    void showNoConnectionViewWithActionHandler(std::function<void()> handler,
                                               const platform::ui::Placement& placement) override;
    void showErrorViewWithMessage(const QString& message, std::function<void()> handler,
                                  const platform::ui::Placement& placement) override;
    void removeFrontLayer();
    // The front layer shown: none, loading, empty, noResult or noConnection.
    enum class FrontLayer { None, Loading, Empty, NoResult, NoConnection, Error };
    FrontLayer frontLayer() const { return frontLayer_; }

    // Taps on the fixed rows.
    void addNewTapped();
    void addNewWithNameTapped();
    void noneTapped();

protected:
    void initialization() override;

private:
    platform::ui::TableViewCell* makeRow(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath);
    void updateConstraints();
    void followList(QWidget* layer);

    platform::ui::WeakDelegate<LKTableSelectViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LKTableSelectViewDelegate> delegate_;
    LKSearchView* searchView_ = nullptr;
    QWidget* containerAddNew_ = nullptr;
    LKLabel* labelAddNew_ = nullptr;
    LKLabel* labelAddNewWithName_ = nullptr;
    QWidget* containerInfo_ = nullptr;
    LKLabel* labelInfo_ = nullptr;
    QWidget* containerNone_ = nullptr;
    LKLabel* labelNone_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    bool isSearchable_ = false;
    bool isCreatable_ = false;
    bool isCreatableWithName_ = false;
    bool isHeader_ = false;
    bool isMultipleSelect_ = false;
    bool isShowNone_ = false;
    qint64 selectType_ = 0;
    FrontLayer frontLayer_ = FrontLayer::None;
};
