#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {
struct Error;
}

namespace platform::ui {

// The paging state behind every list screen and picker: which page to ask for next, with which
// keyword, whether a request is under way, whether the list has ended, and which empty view
// the screen shows.
//
// Each request gets a ticket. Only the answer to the newest request counts: an answer carrying
// an older ticket (a page of an older keyword, a page superseded by a refresh) is dropped. The
// page rises when its request is sent and steps back when that request fails. Only page 1
// replaces the list (a failed page 1 leaves page 0: nothing to load more from until a refresh
// succeeds); later pages are appended. By default a page shorter than the page size, or an
// empty later page, ends the list; lists whose service counts the pages end at the last page
// it counts instead (EndRule::LastPage, or EndRule::PageCount when the count alone decides).
class PagedListState {
public:
    static constexpr int kDefaultPageSize = 10;

    enum class EmptyView { None, Empty, NoResult, NoConnection, Error };
    // What the screen does with an answer's items.
    enum class Answer { Dropped, Replace, Append };

    // When the list has ended. ShortPage: at an answer shorter than the page size, or at the last
    // of the pages the answer counts. LastPage: at an empty answer, or at the last of the pages
    // the answer counts (an answer that counts none is the last). PageCount: only at the last of
    // the pages the answer counts, however many items it brings (an answer that counts none is
    // the last): for lists whose reader leaves out some of the items sent.
    enum class EndRule { ShortPage, LastPage, PageCount };

    struct Request {
        quint64 ticket = 0;
        int page = 1;
        QString keyword;
    };

    explicit PagedListState(int pageSize = kDefaultPageSize, EndRule endRule = EndRule::ShortPage);

    // Page 1 with the current keyword: the first load and pull to refresh.
    Request refresh();
    // Page 1 with a new keyword (empty: no search).
    Request search(const QString& keyword);
    // The next page, unless a request is under way, the list has ended or nothing is loaded yet.
    std::optional<Request> loadMore();
    // The first load, or a retry: the page whose request failed (the next page) where one can be
    // asked for, else page 1.
    Request retry();
    // The page after the last one that counts, with the current keyword, whether or not the list
    // has ended: a short first page filled up at once, a failed page asked for again.
    Request next();
    // The request of a list screen's one loading call: page 1 again for a refresh (pull to
    // refresh, a change elsewhere), the next page for a load-more (none while a request runs or
    // once the list has ended: the page rises only with its answer, so a failed page is asked for
    // again), else the first load or the retry of the page that failed.
    std::optional<Request> requestFor(bool refresh, bool loadMore);

    // An answer with `itemCount` items; `totalPages` when the answer tells it (0: unknown).
    Answer pageLoaded(quint64 ticket, int itemCount, int totalPages = 0);
    // A failed request. Answers false when the ticket is not the newest (nothing changes).
    bool pageFailed(quint64 ticket, const platform::Error& error);

    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    int totalPages() const { return totalPages_; }
    QString keyword() const { return keyword_; }
    bool isLoading() const { return loading_; }
    bool isEndOfList() const { return endOfList_; }
    int itemCount() const { return itemCount_; }
    EmptyView emptyView() const { return emptyView_; }

private:
    Request send(int page);

    int pageSize_;
    EndRule endRule_;
    int page_ = 0;  // the page last asked for; 0 before the first
    int totalPages_ = 0;
    int itemCount_ = 0;
    QString keyword_;
    bool loading_ = false;
    bool endOfList_ = false;
    quint64 ticket_ = 0;
    EmptyView emptyView_ = EmptyView::None;
};

}  // namespace platform::ui
