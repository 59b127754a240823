#include "platform/ui/paged_list.h"

#include <gtest/gtest.h>

using platform::ui::PagedList;
using Answer = platform::ui::PagedListState::Answer;
using EmptyView = platform::ui::PagedListState::EmptyView;

namespace {

QList<int> rowsFrom(int first, int count)
{
    QList<int> rows;
    for (int i = 0; i < count; ++i)
        rows << first + i;
    return rows;
}

platform::Error serverError()
{
    platform::Error error;
    error.code = 500;
    error.message = QStringLiteral("down");
    return error;
}

}  // namespace

TEST(PagedList, FirstPageReplacesLaterPagesFollowAndStaleAnswersChangeNothing)
{
    PagedList<int> list(3);
    const auto first = list.refresh();
    EXPECT_EQ(list.answered(first.ticket, rowsFrom(1, 3)), Answer::Replace);
    const auto second = list.loadMore();
    ASSERT_TRUE(second);
    EXPECT_EQ(list.answered(second->ticket, rowsFrom(4, 3)), Answer::Append);
    EXPECT_EQ(list.rows(), rowsFrom(1, 6));

    // A refresh supersedes a page under way: the older page's rows never arrive.
    const auto more = list.loadMore();
    ASSERT_TRUE(more);
    const auto again = list.refresh();
    EXPECT_EQ(list.answered(more->ticket, rowsFrom(7, 3)), Answer::Dropped);
    EXPECT_EQ(list.rows(), rowsFrom(1, 6));
    EXPECT_EQ(list.answered(again.ticket, rowsFrom(50, 2)), Answer::Replace);
    EXPECT_EQ(list.rows(), rowsFrom(50, 2));
    EXPECT_TRUE(list.isEndOfList());
    EXPECT_EQ(list.at(1), 51);
    EXPECT_EQ(list.at(2), 0);
    EXPECT_EQ(list.at(-1), 0);
}

TEST(PagedList, FailureKeepsTheRowsAndTellsWhichViewToShow)
{
    PagedList<int> list(2);
    const auto first = list.refresh();
    EXPECT_TRUE(list.failed(first.ticket, serverError()));
    EXPECT_TRUE(list.showsFailure());
    EXPECT_EQ(list.emptyView(), EmptyView::Error);
    EXPECT_FALSE(list.failed(first.ticket, serverError()));

    const auto retried = list.retry();
    EXPECT_EQ(retried.page, 1);
    list.answered(retried.ticket, rowsFrom(1, 2));
    EXPECT_FALSE(list.showsFailure());
    const auto more = list.loadMore();
    ASSERT_TRUE(more);
    EXPECT_TRUE(list.failed(more->ticket, serverError()));
    EXPECT_EQ(list.rows(), rowsFrom(1, 2));
    EXPECT_EQ(list.emptyView(), EmptyView::None);
    EXPECT_EQ(list.retry().page, 2);
}

TEST(PagedList, EmptyAnswerShowsEmptyOrNoResultByKeyword)
{
    PagedList<int> list;
    list.answered(list.refresh().ticket, {});
    EXPECT_EQ(list.emptyView(), EmptyView::Empty);
    list.answered(list.search(QStringLiteral("zz")).ticket, {});
    EXPECT_EQ(list.emptyView(), EmptyView::NoResult);
    EXPECT_TRUE(list.isEmpty());
}

TEST(PagedList, ItemCountGivenBesideTheRowsDecidesTheEnd)
{
    // The reader left one of ten items out: the page was still full.
    PagedList<int> list(10);
    list.answered(list.refresh().ticket, rowsFrom(1, 9), 0, 10);
    EXPECT_FALSE(list.isEndOfList());
    EXPECT_EQ(list.count(), 9);
}
