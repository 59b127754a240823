#pragma once

#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "components/paged_letter_list_view.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/index_path.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "services/answer_reading.h"
#include "utils/letter_sections.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The paged letter-section list of a screen: the full list and a search, each with its own paging
// (only the answer to the newest request of a list counts), shown in letter sections by the first
// character of the upper-cased name, in the order the letters first come in the service's
// answers. The search runs once, a second after the last keystroke, and ending it shows the full
// list as it was, without a request. Pull-to-refresh asks for page 1 of the list shown, the end of
// the scroll area for its next page; the end line closes the last section once the list has ended.
//
// A first page that fails, or whose answer holds no list, shows the error view with Retry (beside
// the screen's own error message); a failed reload keeps the rows shown under a line that says
// so; an empty first page shows the no-result view after a search, else the empty-list view.
// A page joins the sections it belongs to without the list being grouped again.
//
// The screen stays the table's data source and delegate and answers from sections(), rowAt()
// and the header and footer calls here; it makes the cells itself.
template <class T>
class PagedLetterList {
public:
    using Row = std::shared_ptr<T>;
    using Rows = QList<Row>;
    using List = platform::ui::PagedList<Row>;
    using Request = platform::ui::PagedListState::Request;
    using Answer = platform::ui::PagedListState::Answer;
    using EmptyView = platform::ui::PagedListState::EmptyView;
    static constexpr int kSearchDelayMs = 1000;

    using Sections = LetterSections::Grouping<Row>;

    using NameOf = std::function<QString(const Row&)>;
    // Sends a request of the full list or of the search; the answer comes back to answered().
    using Sender = std::function<void(bool search, const Request& request)>;

    // The list of `screen`, shown in `view`; a failed request also gets the screen's own error
    // message (showErrorMessage, in its toast form).
    PagedLetterList(BaseViewController* screen, PagedLetterListView* view, NameOf nameOf, Sender send)
        : screen_(screen), view_(view), nameOf_(std::move(nameOf)), send_(std::move(send))
    {
        QObject::connect(view, &PagedLetterListView::searchEdited, view, [this] { searchEdited(); });
        QObject::connect(view, &PagedLetterListView::searchCleared, view, [this] {
            if (searching_) {
                view_->txtSearch()->clearFocus();
                leaveSearch();
            }
        });
        QObject::connect(view, &PagedLetterListView::cancelTapped, view, [this] { cancelSearch(); });
        QObject::connect(view, &PagedLetterListView::refreshAsked, view, [this] { refresh(); });
        QObject::connect(view, &PagedLetterListView::loadMoreAsked, view, [this] { loadMore(); });
    }

    // The product list lets a search typed while a request runs wait for it to end; otherwise it
    // is sent at once and the older answer is dropped when it comes.
    void setSearchWaitsForRequest(bool waits) { searchWaitsForRequest_ = waits; }

    // --- What is shown ---------------------------------------------------------------------------

    bool isSearching() const { return searching_; }
    const List& list(bool search) const { return search ? search_ : full_; }
    List& list(bool search) { return search ? search_ : full_; }
    const Sections& sections() const { return searching_ ? searchSections_ : fullSections_; }
    const QStringList& initials() const { return sections().initials(); }
    const QList<Rows>& groups() const { return sections().groups(); }
    bool hasReachedEndOfPage() const { return list(searching_).isEndOfList(); }

    Row rowAt(const platform::ui::IndexPath& path) const
    {
        const QList<Rows>& all = groups();
        if (path.section < 0 || path.section >= all.size())
            return nullptr;
        const Rows& group = all.at(path.section);
        return path.row >= 0 && path.row < group.size() ? group.at(path.row) : nullptr;
    }
    int sectionCount() const { return int(initials().size()); }
    int rowCount(int section) const
    {
        return section >= 0 && section < groups().size() ? int(groups().at(section).size()) : 0;
    }
    QWidget* header(int section) const
    {
        if (initials().isEmpty())
            return nullptr;
        return PagedLetterListView::makeHeader(section >= 0 && section < initials().size() ? initials().at(section)
                                                                                           : QString());
    }
    int headerHeight() const { return PagedLetterListView::kHeaderHeight; }
    bool isLastSectionAtEnd(int section) const { return section == sectionCount() - 1 && hasReachedEndOfPage(); }
    QWidget* footer(int section) const { return isLastSectionAtEnd(section) ? PagedLetterListView::makeEndFooter() : nullptr; }
    int footerHeight(int section) const { return isLastSectionAtEnd(section) ? PagedLetterListView::kFooterHeight : 0; }

    // --- Requests and answers --------------------------------------------------------------------

    // Page 1 of the full list (the first load).
    void start() { send_(false, full_.refresh()); }

    // Page 1 of the list shown: pull-to-refresh.
    void refresh() { send_(searching_, list(searching_).refresh()); }

    // The next page of the list shown, unless it has ended or a request runs.
    void loadMore()
    {
        if (const std::optional<Request> next = list(searching_).loadMore())
            send_(searching_, *next);
        else if (auto* control = view_->scrollView()->loadMoreControl())
            control->stopAnimating();
    }

    // The answer to `request` of the full list or the search: its rows (none when it held no
    // list) or its failure. Answers whether the rows were taken (neither dropped nor a failure).
    bool answered(bool search, const Request& request, const std::optional<Rows>& rows,
                  const std::optional<platform::Error>& error)
    {
        List& paged = list(search);
        // A first page without a list cannot be told from a failure: it is not an empty list. The
        // screen has no message of its own for it; the failure view gives the general text.
        const bool unreadable = !error && !rows && request.page == 1;
        std::optional<platform::Error> failure = error;
        if (unreadable) {
            failure = AnswerReading::invalidResponseFormat();
            failure->message.clear();
        }
        if (failure) {
            if (paged.failed(request.ticket, *failure)) {
                view_->stopSpinners();
                if (search == searching_)
                    showFailure(search, request, *failure, !unreadable);
            }
            sendPendingSearch();
            return false;
        }
        const Rows taken = rows.value_or(Rows());
        const Answer answer = paged.answered(request.ticket, taken);
        // A search typed while this one ran is sent next: this answer is already out of date.
        const bool superseded = search && pendingSearch_.has_value();
        const bool applied = answer != Answer::Dropped && !superseded;
        if (applied) {
            if (!search)
                lastFailure_.reset();
            view_->stopSpinners();
            if (answer == Answer::Replace)
                regroup(search);
            else
                addToSections(search, taken);
            if (search == searching_)
                showList(search, answer == Answer::Replace);
        }
        sendPendingSearch();
        return applied;
    }

    // Drops the rows of the list shown that `matches` accepts (rows deleted elsewhere).
    template <class Predicate>
    void removeIf(Predicate matches)
    {
        list(searching_).removeIf(matches);
        regroup(searching_);
        view_->tableView()->reloadData();
    }

    // --- Search ----------------------------------------------------------------------------------

    // Leaves the search and asks for page 1 of the full list with an empty field.
    void reloadFullList()
    {
        ++searchGeneration_;
        clearField();
        leaveSearch();
        send_(false, full_.refresh());
    }

    // The cancel button: the field emptied, the keyboard closed, the full list as it was.
    void cancelSearch()
    {
        clearField();
        view_->txtSearch()->clearFocus();
        leaveSearch();
    }

    // The delayed search: a text starts the search's page 1, an empty one ends the search.
    void runSearch()
    {
        const QString text = view_->txtSearch()->text();
        if (text.isEmpty()) {
            leaveSearch();
            return;
        }
        searching_ = true;
        search_.clear();
        regroup(true);
        view_->showSearching();
        view_->tableView()->reloadData();
        pendingSearch_ = text;
        sendPendingSearch();
    }

    // Back to the full list as it was loaded, with its end state; nothing is asked.
    void leaveSearch()
    {
        pendingSearch_.reset();
        searching_ = false;
        view_->stopLoadingIcon();
        view_->setReloadFailed(QString(), {});
        if (full_.emptyView() == EmptyView::Empty)
            view_->showEmpty(false);
        else if (full_.isEmpty() && full_.showsFailure() && lastFailure_)
            showFailureView(false, *lastFailure_);
        else
            view_->showRows();
        view_->scrollView()->setLoadMoreEnabled(!full_.isEndOfList());
        view_->tableView()->reloadData();
    }

private:
    void searchEdited()
    {
        const quint64 generation = ++searchGeneration_;
        platform::MainQueue::after(kSearchDelayMs, view_, [this, generation] {
            if (generation == searchGeneration_)
                runSearch();
        });
    }

    void sendPendingSearch()
    {
        if (!pendingSearch_)
            return;
        if (searchWaitsForRequest_ && (full_.isLoading() || search_.isLoading()))
            return;
        const QString keyword = *pendingSearch_;
        pendingSearch_.reset();
        send_(true, search_.search(keyword));
    }

    void clearField()
    {
        const QSignalBlocker quiet(view_->txtSearch());
        view_->txtSearch()->clear();
    }

    std::function<void()> retryOf(bool search)
    {
        QPointer<PagedLetterListView> alive(view_);
        return [this, alive, search] {
            if (alive)
                send_(search, list(search).retry());
        };
    }

    static QString failureText(const platform::Error& error)
    {
        if (ErrorPresentation::toast().kindOf(error) == platform::ErrorKind::NoConnection)
            return platform::localized("NoConnection-Detail");
        return ErrorPresentation::messageOf(error.localizedDescription());
    }

    void showFailure(bool search, const Request& request, const platform::Error& error, bool fromService)
    {
        if (fromService && screen_)
            screen_->showErrorMessage(error, retryOf(search));
        if (!search)
            lastFailure_ = error;
        if (list(search).isEmpty())
            showFailureView(search, error);
        else if (request.page == 1)
            view_->setReloadFailed(failureText(error), retryOf(search));
        else
            view_->showRows();
    }

    void showFailureView(bool search, const platform::Error& error)
    {
        view_->showFailure(failureText(error), retryOf(search));
    }

    // Page 1 is shown by a reload; a later page, which only adds rows at the ends of the sections
    // and sections after them, joins the rows shown as an insertion.
    void showList(bool search, bool firstPage)
    {
        const List& paged = list(search);
        if (firstPage)
            view_->setReloadFailed(QString(), {});
        if (firstPage && paged.isEmpty())
            view_->showEmpty(search);
        else
            view_->showRows();
        view_->scrollView()->setLoadMoreEnabled(!paged.isEndOfList());
        if (firstPage)
            view_->tableView()->reloadData();
        else
            view_->tableView()->insertRowsAtSectionEnds();
    }

    // A row that could not be read has no place in any section.
    void regroup(bool search)
    {
        (search ? searchSections_ : fullSections_).clear();
        addToSections(search, list(search).rows());
    }

    void addToSections(bool search, const Rows& rows)
    {
        Rows named;
        named.reserve(rows.size());
        for (const Row& row : rows)
            if (row)
                named.append(row);
        (search ? searchSections_ : fullSections_).add(named, nameOf_);
    }

    QPointer<BaseViewController> screen_;
    PagedLetterListView* view_;
    NameOf nameOf_;
    Sender send_;
    List full_;
    List search_;
    Sections fullSections_;
    Sections searchSections_;
    bool searching_ = false;
    bool searchWaitsForRequest_ = false;
    quint64 searchGeneration_ = 0;
    // The keyword to search once the running request ends (a search typed meanwhile).
    std::optional<QString> pendingSearch_;
    // The last failure of the full list, for its error view when a search ends over it.
    std::optional<platform::Error> lastFailure_;
};
