#pragma once

#include "components/base_view_controller.h"
#include "components/paged_letter_list.h"
#include "platform/ui/table_view.h"

#include <QStringList>

#include <memory>

class LKEmptyView;
class QLineEdit;
class QPushButton;
namespace platform::ui {
class ActivityIndicator;
class FloatingActionButton;
class ScrollView;
}  // namespace platform::ui

namespace PagedLetterListScreenParts {
// Fills `screen` with a paged letter-list page of `settings` and makes `source` and `delegate`
// its table's data source and delegate.
PagedLetterListView* addListView(QWidget* screen, const PagedLetterListView::Settings& settings,
                                 platform::ui::TableViewDataSource* source, platform::ui::TableViewDelegate* delegate);
}  // namespace PagedLetterListScreenParts

// A screen that is one paged letter-section list of `T` rows: the page (PagedLetterListView) and
// the list that drives it (PagedLetterList), the table's sections, letter headers and end footer,
// pull-to-refresh, load-more, the cancel button and the screen's ways to the page's widgets. A
// screen on it builds the page in viewDidLoad with buildList(), registers its cell, starts the
// list, and answers only what is its own: the request of a page (sendPage, whose answer goes to
// list()->answered()), the cell of a row and the tap on a row.
template <class T>
class PagedLetterListScreen : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
public:
    using Row = std::shared_ptr<T>;
    using Rows = QList<Row>;
    using List = PagedLetterList<T>;
    using Request = platform::ui::PagedListState::Request;

    static constexpr int kSearchDelayMs = List::kSearchDelayMs;
    static constexpr int kHeaderHeight = PagedLetterListView::kHeaderHeight;
    static constexpr int kFooterHeight = PagedLetterListView::kFooterHeight;
    static constexpr int kAddButtonSize = PagedLetterListView::kAddButtonSize;

    explicit PagedLetterListScreen(QWidget* parent = nullptr) : BaseViewController(parent) {}
    // The list's view goes before the list that drives it.
    ~PagedLetterListScreen() override { delete view_; }

    bool isSearching() const { return list_ && list_->isSearching(); }
    bool hasReachedEndOfPage() const { return list_ && list_->hasReachedEndOfPage(); }
    // The letters of the list shown, in order of first appearance, and the rows under each.
    const QStringList& initials() const
    {
        static const QStringList none;
        return list_ ? list_->initials() : none;
    }
    const QList<Rows>& groups() const
    {
        static const QList<Rows> none;
        return list_ ? list_->groups() : none;
    }

    PagedLetterListView* listView() const { return view_; }
    QLineEdit* txtSearch() const { return view_ ? view_->txtSearch() : nullptr; }
    QPushButton* btnCancel() const { return view_ ? view_->btnCancel() : nullptr; }
    platform::ui::ScrollView* scrollView() const { return view_ ? view_->scrollView() : nullptr; }
    platform::ui::TableView* tableView() const { return view_ ? view_->tableView() : nullptr; }
    LKEmptyView* emptyView() const { return view_ ? view_->emptyView() : nullptr; }
    platform::ui::ActivityIndicator* loadingIcon() const { return view_ ? view_->loadingIcon() : nullptr; }
    platform::ui::FloatingActionButton* addButton() const { return view_ ? view_->addButton() : nullptr; }

    // Stops following the table's content height (the section calls it as it goes).
    void releaseObservers()
    {
        if (view_)
            view_->releaseObservers();
    }
    void btnCancelTouchUpInside()
    {
        if (list_)
            list_->cancelSearch();
    }
    void scrollViewRefresh()
    {
        if (list_)
            list_->refresh();
    }
    void scrollViewLoadMore()
    {
        if (list_)
            list_->loadMore();
    }

    // TableViewDataSource / TableViewDelegate: the letter sections; the cells are the screen's.
    int numberOfSections(platform::ui::TableView*) override { return list_ ? list_->sectionCount() : 0; }
    int numberOfRowsInSection(platform::ui::TableView*, int section) override
    {
        return list_ ? list_->rowCount(section) : 0;
    }
    QWidget* viewForHeaderInSection(platform::ui::TableView*, int section) override
    {
        return list_ ? list_->header(section) : nullptr;
    }
    int heightForHeaderInSection(platform::ui::TableView*, int) override { return PagedLetterListView::kHeaderHeight; }
    QWidget* viewForFooterInSection(platform::ui::TableView*, int section) override
    {
        return list_ ? list_->footer(section) : nullptr;
    }
    int heightForFooterInSection(platform::ui::TableView*, int section) override
    {
        return list_ ? list_->footerHeight(section) : 0;
    }
    void didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& indexPath) override
    {
        table->deselectRowAtIndexPath(indexPath);
        rowSelected(rowAt(indexPath));
    }

protected:
    // Asks the service for `request` of the full list or of the search.
    virtual void sendPage(bool search, const Request& request) = 0;
    // A row was tapped (already deselected); null for a place without a row.
    virtual void rowSelected(const Row& row) = 0;

    // Builds the page; `nameOf` names a row for its letter. The list starts with start().
    void buildList(const PagedLetterListView::Settings& settings, typename List::NameOf nameOf)
    {
        view_ = PagedLetterListScreenParts::addListView(this, settings, this, this);
        list_ = std::make_unique<List>(this, view_, std::move(nameOf),
                                       [this](bool search, const Request& request) { sendPage(search, request); });
    }

    List* list() const { return list_.get(); }
    Row rowAt(const platform::ui::IndexPath& indexPath) const { return list_ ? list_->rowAt(indexPath) : nullptr; }

private:
    PagedLetterListView* view_ = nullptr;
    std::unique_ptr<List> list_;
};
