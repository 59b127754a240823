/*
 * Turns list events into numbered page requests and judges every answer or failure by its ticket.
 * Each request goes through send(), which marks a load as running; pageLoaded() or pageFailed()
 * ends it, and both ignore a ticket that is not the newest. The running item total then decides
 * whether an empty view is shown.
 */
#include "platform/ui/paged_list_state.h"

#include "platform/error.h"

#include <algorithm>

namespace platform::ui {

PagedListState::PagedListState(int pageSize, EndRule endRule)
    : pageSize_(pageSize > 0 ? pageSize : kDefaultPageSize), endRule_(endRule)
{
}

PagedListState::Request PagedListState::send(int page)
{
    page_ = page;
    loading_ = true;
    emptyView_ = EmptyView::None;
    // The ticket rises before it is handed out, so the first request carries 1 and an earlier
    // request still under way no longer matches.
    return Request{++ticket_, page, keyword_};
}

PagedListState::Request PagedListState::refresh()
{
    return send(1);
}

PagedListState::Request PagedListState::search(const QString& keyword)
{
    keyword_ = keyword;
    return send(1);
}

std::optional<PagedListState::Request> PagedListState::loadMore()
{
    if (loading_ || endOfList_ || page_ < 1)
        return std::nullopt;
    return send(page_ + 1);
}

PagedListState::Request PagedListState::retry()
{
    const std::optional<Request> again = page_ >= 1 ? loadMore() : std::nullopt;
    return again ? *again : refresh();
}

PagedListState::Request PagedListState::next()
{
    return send(page_ + 1);
}

std::optional<PagedListState::Request> PagedListState::requestFor(bool refresh, bool loadMore)
{
    if (refresh)
        return this->refresh();
    if (loadMore)
        return this->loadMore();
    return retry();
}

PagedListState::Answer PagedListState::pageLoaded(quint64 ticket, int itemCount, int totalPages)
{
    if (!loading_ || ticket != ticket_)
        return Answer::Dropped;
    loading_ = false;
    itemCount = std::max(itemCount, 0);
    totalPages_ = std::max(totalPages, 0);
    const bool first = page_ == 1;
    itemCount_ = first ? itemCount : itemCount_ + itemCount;
    switch (endRule_) {
    case EndRule::ShortPage:
        // With a page size of 10, an answer of 7 items ends the list, and so does a full page 2
        // when totalPages is 2.
        endOfList_ = itemCount < pageSize_ || (totalPages_ > 0 && page_ >= totalPages_);
        break;
    case EndRule::LastPage:
        endOfList_ = itemCount == 0 || page_ >= totalPages_;
        break;
    case EndRule::PageCount:
        endOfList_ = page_ >= totalPages_;
        break;
    }
    if (itemCount_ == 0)
        emptyView_ = keyword_.isEmpty() ? EmptyView::Empty : EmptyView::NoResult;
    return first ? Answer::Replace : Answer::Append;
}

bool PagedListState::pageFailed(quint64 ticket, const platform::Error& error)
{
    if (!loading_ || ticket != ticket_)
        return false;
    loading_ = false;
    // Takes back the step made in send(): a failed page 3 leaves 2, so loadMore() asks for 3
    // again.
    page_ -= 1;
    if (error.kind() == ErrorKind::NoConnection)
        emptyView_ = EmptyView::NoConnection;
    else if (itemCount_ == 0)
        emptyView_ = EmptyView::Error;
    return true;
}

}  // namespace platform::ui
