#pragma once

#include "platform/error.h"
#include "platform/ui/paged_list_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform::ui {

// The rows of a paged list beside its paging state: one call per event of the list screen. The
// requests come from refresh(), search(), loadMore(), retry() and next(); the screen sends them
// and hands back the answer with answered() (the rows replace or follow those held, or nothing
// happens to an answer that is no longer the newest) or the failure with failed(). rows() and
// emptyView() then say what the screen shows.
template <class T>
class PagedList {
public:
    using Rows = QList<T>;
    using Request = PagedListState::Request;
    using Answer = PagedListState::Answer;
    using EmptyView = PagedListState::EmptyView;
    using EndRule = PagedListState::EndRule;

    explicit PagedList(int pageSize = PagedListState::kDefaultPageSize, EndRule endRule = EndRule::ShortPage)
        : state_(pageSize, endRule)
    {
    }

    Request refresh() { return state_.refresh(); }
    Request search(const QString& keyword) { return state_.search(keyword); }
    std::optional<Request> loadMore() { return state_.loadMore(); }
    Request retry() { return state_.retry(); }
    Request next() { return state_.next(); }
    std::optional<Request> requestFor(bool refresh, bool loadMore) { return state_.requestFor(refresh, loadMore); }

    // An answer's rows (`totalPages` when the answer counts them): page 1 replaces the rows held,
    // a later page follows them, and a superseded answer changes nothing (Answer::Dropped).
    // `itemCount` is what the paging counts when it is not the number of rows (rows the reader
    // left out still count toward a full page).
    Answer answered(quint64 ticket, const Rows& rows, int totalPages = 0, std::optional<int> itemCount = std::nullopt)
    {
        const Answer answer = state_.pageLoaded(ticket, itemCount.value_or(int(rows.size())), totalPages);
        if (answer == Answer::Replace)
            rows_ = rows;
        else if (answer == Answer::Append)
            rows_.append(rows);
        return answer;
    }
    // A failed request: false when it is no longer the newest (nothing changes). The rows stay.
    bool failed(quint64 ticket, const platform::Error& error) { return state_.pageFailed(ticket, error); }

    const Rows& rows() const { return rows_; }
    int count() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // The row at `row`, or an empty value outside the rows.
    T at(int row) const { return row >= 0 && row < rows_.size() ? rows_.at(row) : T(); }
    // Forgets the rows; the paging stays as it is.
    void clear() { rows_.clear(); }
    // Drops the rows `matches` accepts (rows deleted elsewhere); the paging stays as it is.
    template <class Predicate>
    int removeIf(Predicate matches)
    {
        return int(rows_.removeIf(matches));
    }

    const PagedListState& state() const { return state_; }
    int page() const { return state_.page(); }
    QString keyword() const { return state_.keyword(); }
    bool isLoading() const { return state_.isLoading(); }
    bool isEndOfList() const { return state_.isEndOfList(); }
    EmptyView emptyView() const { return state_.emptyView(); }
    // The last request failed while nothing was shown, or without a connection: the screen shows
    // the error or no-connection view in place of its empty state.
    bool showsFailure() const
    {
        return state_.emptyView() == EmptyView::Error || state_.emptyView() == EmptyView::NoConnection;
    }

private:
    PagedListState state_;
    Rows rows_;
};

}  // namespace platform::ui
