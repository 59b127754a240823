#pragma once

#include "components/lk_search_view.h"
#include "platform/debouncer.h"
#include "platform/ui/table_view.h"

#include <QString>

#include <functional>

class QObject;

// The list of the searchable, sectioned, paged select views: the counts of their data source
// (never below zero), a titled header over each section when there is more than one, the footer
// under the last section (turning until the owner marks the end of the list, then the end-of-list
// text), the next page asked for as the last row is built, a tapped row deselected, and the search
// field's keyword read one second after its last change (an empty keyword ends the search). The
// clear button ends the search at once; a read still waiting from the typing before it is left to
// run, and finding the field empty, ends the search a second time.
//
// A select view derives from it beside its screen view base and sets its hooks once, to its own
// data source and delegate.
class PagedSelectList : public platform::ui::TableViewDataSource,
                        public platform::ui::TableViewDelegate,
                        public LKSearchViewDelegate {
public:
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kFooterHeight = 60;

    // Shows in `table` what a later page added at the ends of the sections and after them, as an
    // insertion; a page that brings the second section reloads instead (the headers come with it).
    void showAddedPage(platform::ui::TableView* table);

    // Set by the owner after every page: while true the footer reads the end of the list and no
    // further page is asked for.
    bool isEndOfPage() const { return isEndOfPage_; }
    void setIsEndOfPage(bool end) { isEndOfPage_ = end; }

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    void searchViewBeginSearching(LKSearchView* view) override;
    void searchViewEndSearching(LKSearchView* view) override;
    void searchViewDidClear(LKSearchView* view) override;
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override;
    // The keyword read a second after the last edit: the field's text as it is, a search when it
    // says something, a clear when it is empty.
    void getKeywordFromSearchView(LKSearchView* view);

    // What the list asks of its view and tells it; a hook left empty answers nothing (no
    // sections, no rows, no title, no cell) or hears nothing.
    struct Hooks {
        std::function<int()> sectionCount;
        std::function<int(int section)> rowCount;
        std::function<QString(int section)> sectionTitle;
        std::function<platform::ui::TableViewCell*(platform::ui::TableView*, const platform::ui::IndexPath&)> makeCell;
        // A row was tapped (already deselected).
        std::function<void(const platform::ui::IndexPath&)> rowTapped;
        std::function<void()> moreDataAsked;
        std::function<void()> searchBegan;
        std::function<void()> searchEnded;
        // The field was cleared, or the keyword read after typing is empty.
        std::function<void()> searchCleared;
        std::function<void(const QString& keyword)> searchedFor;
        // The keyword in the field.
        std::function<QString()> currentKeyword;
    };

protected:
    // `owner` is the view (a read waiting goes with it); `headerHeight` the height of a section
    // header where there is more than one section.
    PagedSelectList(QObject* owner, int headerHeight) : owner_(owner), headerHeight_(headerHeight) {}

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The next page, unless the list has ended.
    void askForMoreData();

private:
    static void tell(const std::function<void()>& hook)
    {
        if (hook)
            hook();
    }

    QObject* owner_;
    int headerHeight_;
    Hooks hooks_;
    bool isEndOfPage_ = false;
    platform::Debouncer searchDebouncer_{kSearchDelayMs};
};
