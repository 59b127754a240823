#include "platform/ui/paged_list_state.h"

#include "platform/error.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using platform::ui::PagedListState;
using EmptyView = PagedListState::EmptyView;
using Answer = PagedListState::Answer;

namespace {

// A list screen's life as steps:
//   refresh | search:<keyword> | more | retry | next   send a request (its ticket is kept in order)
//   ok:<items>[/<total pages>] | fail:<code>      the answer to the newest request
//   ok@<n>:<items> | fail@<n>:<code>              the answer to the n-th request sent (from 0)
struct Case {
    const char* name;
    QStringList steps;
    int page;
    bool loading;
    bool endOfList;
    int items;
    EmptyView emptyView;
    Answer lastAnswer = Answer::Dropped;
    int pageSize = PagedListState::kDefaultPageSize;
    PagedListState::EndRule endRule = PagedListState::EndRule::ShortPage;
};

class PagedListStateCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(PagedListStateCases, WalksTheSteps)
{
    const Case& c = GetParam();
    PagedListState state(c.pageSize, c.endRule);
    std::vector<quint64> tickets;
    Answer last = Answer::Dropped;
    for (const QString& step : c.steps) {
        const QString verb = step.section(':', 0, 0);
        const QString argument = step.section(':', 1);
        const QString name = verb.section('@', 0, 0);
        const quint64 ticket = verb.contains('@') ? tickets.at(size_t(verb.section('@', 1).toInt()))
                                                  : (tickets.empty() ? 0 : tickets.back());
        if (name == "refresh") {
            tickets.push_back(state.refresh().ticket);
        } else if (name == "search") {
            tickets.push_back(state.search(argument).ticket);
        } else if (name == "retry") {
            tickets.push_back(state.retry().ticket);
        } else if (name == "more") {
            if (const auto request = state.loadMore())
                tickets.push_back(request->ticket);
        } else if (name == "next") {
            tickets.push_back(state.next().ticket);
        } else if (name == "ok") {
            last = state.pageLoaded(ticket, argument.section('/', 0, 0).toInt(), argument.section('/', 1).toInt());
        } else if (name == "fail") {
            platform::Error error;
            error.code = argument.toInt();
            state.pageFailed(ticket, error);
        } else {
            FAIL() << "unknown step " << step.toStdString();
        }
    }
    EXPECT_EQ(state.page(), c.page);
    EXPECT_EQ(state.isLoading(), c.loading);
    EXPECT_EQ(state.isEndOfList(), c.endOfList);
    EXPECT_EQ(state.itemCount(), c.items);
    EXPECT_EQ(state.emptyView(), c.emptyView);
    EXPECT_EQ(last, c.lastAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    PagedListState, PagedListStateCases,
    ::testing::Values(
        Case{"FullFirstPageReplacesTheList", {"refresh", "ok:10"}, 1, false, false, 10, EmptyView::None, Answer::Replace},
        Case{"ShortFirstPageEndsTheList", {"refresh", "ok:3"}, 1, false, true, 3, EmptyView::None, Answer::Replace},
        Case{"EmptyFirstPageShowsTheEmptyView", {"refresh", "ok:0"}, 1, false, true, 0, EmptyView::Empty, Answer::Replace},
        Case{"EmptySearchShowsNoResult", {"search:zzz", "ok:0"}, 1, false, true, 0, EmptyView::NoResult, Answer::Replace},
        Case{"LaterPagesAreAppended", {"refresh", "ok:10", "more", "ok:10"}, 2, false, false, 20, EmptyView::None, Answer::Append},
        Case{"EmptyLaterPageOnlyEndsPaging", {"refresh", "ok:10", "more", "ok:0"}, 2, false, true, 10, EmptyView::None, Answer::Append},
        Case{"LastOfTheTotalPagesEndsTheList", {"refresh", "ok:10/1"}, 1, false, true, 10, EmptyView::None, Answer::Replace},
        Case{"RefreshStartsAgainAtPageOne", {"refresh", "ok:10", "more", "ok:10", "refresh", "ok:4"}, 1, false, true, 4, EmptyView::None, Answer::Replace},
        Case{"FailedLaterPageStepsBack", {"refresh", "ok:10", "more", "fail:500"}, 1, false, false, 10, EmptyView::None, Answer::Replace},
        Case{"LostConnectionShowsNoConnection", {"refresh", "ok:10", "more", "fail:-1005"}, 1, false, false, 10, EmptyView::NoConnection, Answer::Replace},
        Case{"FailedFirstPageShowsTheErrorView", {"refresh", "fail:500"}, 0, false, false, 0, EmptyView::Error},
        Case{"NoConnectionOnTheFirstPage", {"refresh", "fail:-1009"}, 0, false, false, 0, EmptyView::NoConnection},
        Case{"NothingToLoadMoreFromAfterAFailedFirstPage", {"refresh", "fail:500", "more"}, 0, false, false, 0, EmptyView::Error},
        Case{"RetryAfterAFailureClearsTheEmptyView", {"refresh", "fail:-1009", "refresh"}, 1, true, false, 0, EmptyView::None},
        Case{"RetryAsksForTheFailedLaterPageAgain", {"refresh", "ok:10", "more", "fail:-1001", "retry", "ok:10"}, 2, false, false, 20, EmptyView::None, Answer::Append},
        Case{"RetryAfterAFailedFirstPageIsPageOne", {"refresh", "fail:-1001", "retry", "ok:4"}, 1, false, true, 4, EmptyView::None, Answer::Replace},
        Case{"NoSecondLoadMoreWhileOneIsUnderWay", {"refresh", "ok:10", "more", "more"}, 2, true, false, 10, EmptyView::None, Answer::Replace},
        Case{"NoLoadMoreAtTheEnd", {"refresh", "ok:3", "more"}, 1, false, true, 3, EmptyView::None, Answer::Replace},
        Case{"NoLoadMoreBeforeTheFirstPage", {"more"}, 0, false, false, 0, EmptyView::None},
        Case{"PageSupersededByARefreshIsDropped", {"refresh", "ok:10", "more", "refresh", "ok@1:10"}, 1, true, false, 10, EmptyView::None, Answer::Dropped},
        Case{"RefreshAnswerAfterTheDroppedPage", {"refresh", "ok:10", "more", "refresh", "ok@1:10", "ok:5"}, 1, false, true, 5, EmptyView::None, Answer::Replace},
        Case{"PageOfAnOlderKeywordIsDropped", {"search:a", "search:ab", "ok@0:10"}, 1, true, false, 0, EmptyView::None, Answer::Dropped},
        Case{"FailureOfASupersededRequestChangesNothing", {"search:a", "search:ab", "fail@0:-1009", "ok:2"}, 1, false, true, 2, EmptyView::None, Answer::Replace},
        Case{"SecondAnswerToOneTicketIsDropped", {"refresh", "ok:10", "ok:10"}, 1, false, false, 10, EmptyView::None, Answer::Dropped},
        Case{"PageSizeDecidesTheEnd", {"refresh", "ok:10"}, 1, false, true, 10, EmptyView::None, Answer::Replace, 20},
        Case{"NextAsksForTheFollowingPageAfterTheEnd", {"refresh", "ok:3", "next", "ok:0"}, 2, false, true, 3, EmptyView::None, Answer::Append},
        Case{"NextAsksForAFailedPageAgain", {"refresh", "ok:10", "more", "fail:-1001", "next"}, 2, true, false, 10, EmptyView::None, Answer::Replace},
        Case{"CountedPagesGoOnAfterAShortPage", {"refresh", "ok:3/2"}, 1, false, false, 3, EmptyView::None, Answer::Replace,
             10, PagedListState::EndRule::LastPage},
        Case{"CountedPagesEndAtTheLast", {"refresh", "ok:10/2", "more", "ok:10/2"}, 2, false, true, 20, EmptyView::None,
             Answer::Append, 10, PagedListState::EndRule::LastPage},
        Case{"UncountedPagesEndAtTheFirstAnswer", {"refresh", "ok:10"}, 1, false, true, 10, EmptyView::None, Answer::Replace,
             10, PagedListState::EndRule::LastPage},
        Case{"EmptyCountedPageEnds", {"refresh", "ok:10/3", "more", "ok:0/3"}, 2, false, true, 10, EmptyView::None,
             Answer::Append, 10, PagedListState::EndRule::LastPage},
        Case{"OnlyThePageCountEndsAShortOrEmptyPage", {"refresh", "ok:9/3", "more", "ok:0/3"}, 2, false, false, 9,
             EmptyView::None, Answer::Append, 10, PagedListState::EndRule::PageCount},
        Case{"ThePageCountEndsAFullPage", {"refresh", "ok:10/2", "more", "ok:10/2"}, 2, false, true, 20, EmptyView::None,
             Answer::Append, 10, PagedListState::EndRule::PageCount},
        Case{"NoPageCountEndsAtTheFirstAnswer", {"refresh", "ok:10"}, 1, false, true, 10, EmptyView::None,
             Answer::Replace, 10, PagedListState::EndRule::PageCount}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PagedListState, RequestsCarryPageKeywordAndFreshTickets)
{
    PagedListState state;
    const auto first = state.search("kopi");
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.keyword, "kopi");
    state.pageLoaded(first.ticket, 10);
    const auto next = state.loadMore();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->page, 2);
    EXPECT_EQ(next->keyword, "kopi");
    EXPECT_NE(next->ticket, first.ticket);
    EXPECT_EQ(state.refresh().keyword, "kopi");  // a refresh keeps the keyword
    EXPECT_EQ(state.search(QString()).keyword, QString());
}

// One loading call of a list screen: a refresh asks for page 1, a load-more for the next page
// (nothing while a request runs or after the end), and neither for the first load or the retry of
// the page that failed.
TEST(PagedListState, ARequestForALoadingCallFollowsWhatTheScreenAsked)
{
    PagedListState state;
    const std::optional<PagedListState::Request> first = state.requestFor(false, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 1);
    EXPECT_FALSE(state.requestFor(false, true)) << "a load-more waits for the running request";
    state.pageLoaded(first->ticket, PagedListState::kDefaultPageSize);
    const std::optional<PagedListState::Request> second = state.requestFor(false, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    state.pageFailed(second->ticket, platform::Error{QString(), 500, QString()});
    const std::optional<PagedListState::Request> retry = state.requestFor(false, false);
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->page, 2) << "the failed page is asked for again";
    const std::optional<PagedListState::Request> refresh = state.requestFor(true, true);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->page, 1) << "a refresh wins over a load-more";
    state.pageLoaded(refresh->ticket, 3);
    EXPECT_TRUE(state.isEndOfList());
    EXPECT_FALSE(state.requestFor(false, true));
}

TEST(ErrorKind, TheCodeDecidesTheKind)
{
    using platform::ErrorKind;
    const struct {
        int code;
        ErrorKind kind;
    } cases[] = {{-1009, ErrorKind::NoConnection}, {-1005, ErrorKind::NoConnection}, {-1001, ErrorKind::TimedOut},
                 {0, ErrorKind::Other},           {-1003, ErrorKind::Other},        {-999, ErrorKind::Other},
                 {200, ErrorKind::Other},         {500, ErrorKind::Other},          {702, ErrorKind::Other}};
    for (const auto& c : cases) {
        platform::Error error{platform::kNetworkErrorDomain, c.code, QStringLiteral("m")};
        EXPECT_EQ(error.kind(), c.kind) << c.code;
        // The older layer's code beside an error decides in its place; the message stays.
        platform::Error reported = platform::Error{QStringLiteral("app"), 702, QStringLiteral("m")}.withCode(c.code);
        EXPECT_EQ(reported.kind(), c.kind) << c.code;
        EXPECT_EQ(reported.message, QStringLiteral("m"));
    }
}
