#pragma once

#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/index_path.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/section_insertions.h"
#include "platform/ui/table_view.h"
#include "services/answer_reading.h"
#include "utils/alphabet_util.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class BaseScreenView;

// The paged letter list of the pickers and of the view-based product page: the full list and a
// search, each with its own rows and paging (an answer goes to the list that asked for it, only
// the newest request of a list counts, a failed page is asked for again by the next load-more),
// shown in letter sections sorted in plain order. A new search empties the rows shown until its
// answer; ending it shows the full list as it was, and a full list that had failed is asked for
// again. An answer without a list is a failure, never an empty page.
//
// `View` is the list's view: setActivityIndicatorVisible(bool), setHasReachedEndOfPage(bool),
// setInfiniteScrollViewEnabled(bool), reloadData(), tableView() (a later page joins it as an
// insertion), showEmptyViewWithImage(image, title, detail), showNoResultFoundView() and
// hideEmptyView(). The screen sends the requests (turning the view's spinner on) and hands back
// their answers with answered(); it answers the view's questions from letters(), groups() and
// rowAt().
template <class T, class View>
class PickerLetterList {
public:
    using Row = std::shared_ptr<T>;
    using Rows = QList<Row>;
    using List = platform::ui::PagedList<Row>;
    using Request = platform::ui::PagedListState::Request;
    using EmptyView = platform::ui::PagedListState::EmptyView;
    using NameOf = std::function<QString(const Row&)>;
    using Sender = std::function<void(bool search, const Request& request)>;

    // The list of `screen` in `view`; failures show in `errorHost` (the view itself, or the page
    // that holds it).
    PickerLetterList(BaseViewController* screen, View* view, BaseScreenView* errorHost, NameOf nameOf, Sender send)
        : screen_(screen), view_(view), errorHost_(errorHost), nameOf_(std::move(nameOf)), send_(std::move(send))
    {
    }

    // Rows without a name: the contact picker lists them under the empty letter; the product
    // lists leave them out.
    void setNamelessRowsListed(bool listed) { namelessListed_ = listed; }
    // How an empty search page shows: the no-result view here; the product picker also opens its
    // entry that creates the searched product.
    void setShowNoResult(std::function<void()> show) { showNoResult_ = std::move(show); }

    // --- What is shown ---------------------------------------------------------------------------

    bool isSearching() const { return searching_; }
    List& list(bool search) { return search ? search_ : full_; }
    const List& list(bool search) const { return search ? search_ : full_; }
    const List& shown() const { return list(searching_); }
    const QStringList& letters() const { return searching_ ? searchLetters_ : fullLetters_; }
    const QList<Rows>& groups() const { return searching_ ? searchGroups_ : fullGroups_; }
    int sectionCount() const { return int(letters().size()); }
    QString letterAt(int section) const { return letters().value(section); }
    int rowCount(int section) const
    {
        return section >= 0 && section < groups().size() ? int(groups().at(section).size()) : 0;
    }
    Row rowAt(int section, int row) const
    {
        const QList<Rows>& all = groups();
        if (section < 0 || section >= all.size())
            return nullptr;
        return all.at(section).value(row);
    }
    Row rowAt(const platform::ui::IndexPath& path) const { return rowAt(path.section, path.row); }

    // --- Requests and answers --------------------------------------------------------------------

    // Page 1 of the full list, the search left (the field as it is): the first load and a reload.
    void reloadFullList()
    {
        searching_ = false;
        send_(false, full_.refresh());
    }
    // Pull to refresh: page 1 of the list shown.
    void refresh() { send_(searching_, list(searching_).refresh()); }
    // The end of the list in reach: its next page, unless it has ended or a request runs.
    void loadMore()
    {
        if (const std::optional<Request> next = list(searching_).loadMore()) {
            send_(searching_, *next);
            return;
        }
        if (shown().isEndOfList()) {
            view_->setActivityIndicatorVisible(false);
            view_->setInfiniteScrollViewEnabled(false);
        }
    }

    // The answer to `request` of the full list or the search: its rows (none when it held no
    // list) or its failure. `beforeShown` runs when the answer is taken by the list shown, just
    // before the view is laid out again. Answers whether the list shown took it.
    bool answered(bool search, const Request& request, const std::optional<Rows>& rows,
                  const std::optional<platform::Error>& error, const std::function<void()>& beforeShown = {})
    {
        List& paged = list(search);
        const std::optional<platform::Error> failure =
            error ? error : (rows ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
        if (failure) {
            if (!paged.failed(request.ticket, *failure))
                return false;
            stopSpinnerUnlessShownLoads();
            if (search != searching_)
                return false;
            QPointer<BaseViewController> screen(screen_);
            const Sender send = send_;
            List* failed = &paged;
            screen_->showErrorMessage(
                *failure,
                [screen, send, failed, search] {
                    if (screen)
                        send(search, failed->retry());
                },
                ErrorPresentation::inView(errorHost_, paged.emptyView()));
            return false;
        }
        const platform::ui::PagedListState::Answer answer = paged.answered(request.ticket, *rows);
        if (answer == platform::ui::PagedListState::Answer::Dropped)
            return false;
        // A later page joins the rows shown as an insertion where it only adds rows and sections.
        const QStringList lettersBefore = search ? searchLetters_ : fullLetters_;
        const QList<Rows> groupsBefore = search ? searchGroups_ : fullGroups_;
        regroup(search);
        stopSpinnerUnlessShownLoads();
        if (search != searching_)
            return false;
        if (beforeShown)
            beforeShown();
        std::optional<platform::ui::SectionInsertions> added;
        if (answer == platform::ui::PagedListState::Answer::Append)
            added = platform::ui::insertionsBetween(lettersBefore, groupsBefore, letters(), groups());
        showList(added);
        return true;
    }

    // Drops the rows `matches` accepts from both lists (rows deleted elsewhere). A letter that
    // loses its last row keeps its section, empty under its header, until its list is grouped
    // again by its next answer.
    template <class Predicate>
    void removeIf(Predicate matches)
    {
        for (bool search : {false, true}) {
            list(search).removeIf(matches);
            for (Rows& group : search ? searchGroups_ : fullGroups_)
                group.removeIf(matches);
        }
        view_->reloadData();
    }

    // --- Search ----------------------------------------------------------------------------------

    // Page 1 of a search for `keyword` (an empty one is no search); the rows of an earlier search
    // go at once.
    void search(const QString& keyword)
    {
        if (keyword.isEmpty())
            return;
        searching_ = true;
        search_.clear();
        regroup(true);
        view_->setHasReachedEndOfPage(false);
        view_->reloadData();
        send_(true, search_.search(keyword));
    }

    // Back to the full list as it was loaded; one that had failed is asked for again.
    void endSearch()
    {
        searching_ = false;
        if (!full_.isLoading())
            view_->setActivityIndicatorVisible(false);
        showList();
        if (full_.showsFailure())
            send_(false, full_.retry());
    }

    // Lays the shown list's state over the view: the end of list and the empty views; the rows by
    // a reload, or by the insertions `added` of a later page.
    void showList(const std::optional<platform::ui::SectionInsertions>& added = std::nullopt)
    {
        const List& paged = shown();
        view_->setHasReachedEndOfPage(paged.isEndOfList());
        view_->setInfiniteScrollViewEnabled(!paged.isEndOfList());
        switch (paged.emptyView()) {
        case EmptyView::Empty:
            view_->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                          platform::localized("EmptyTitle-General"), QString());
            break;
        case EmptyView::NoResult:
            if (showNoResult_)
                showNoResult_();
            else
                view_->showNoResultFoundView();
            break;
        case EmptyView::None:
            view_->hideEmptyView();
            break;
        case EmptyView::NoConnection:
        case EmptyView::Error:
            // The failure's own view stays.
            break;
        }
        if (!added) {
            view_->reloadData();
            return;
        }
        if (platform::ui::TableView* table = view_->tableView()) {
            table->insertRows(added->rows, added->sections);
            // The end line lies under the last section, which the page may have ended.
            if (paged.isEndOfList() && table->numberOfSections() > 0)
                table->reloadFooterInSection(table->numberOfSections() - 1);
        }
    }

private:
    // A spinner stays while the list shown still waits for its own answer.
    void stopSpinnerUnlessShownLoads()
    {
        if (!shown().isLoading())
            view_->setActivityIndicatorVisible(false);
    }

    void regroup(bool search)
    {
        Rows rows;
        for (const Row& row : list(search).rows())
            if (row && (namelessListed_ || !nameOf_(row).isEmpty()))
                rows.append(row);
        QStringList& letters = search ? searchLetters_ : fullLetters_;
        QList<Rows>& groups = search ? searchGroups_ : fullGroups_;
        letters = AlphabetUtil::alphabetWithArray(rows, nameOf_);
        groups.clear();
        for (const QString& letter : letters)
            groups.append(AlphabetUtil::filterWithArray(rows, nameOf_, letter));
    }

    QPointer<BaseViewController> screen_;
    View* view_;
    BaseScreenView* errorHost_;
    NameOf nameOf_;
    Sender send_;
    std::function<void()> showNoResult_;
    bool namelessListed_ = false;
    bool searching_ = false;
    List full_;
    List search_;
    QStringList fullLetters_;
    QList<Rows> fullGroups_;
    QStringList searchLetters_;
    QList<Rows> searchGroups_;
};
