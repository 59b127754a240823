// The header block that slides up with a list: its rules step by step, and its room in a layout.
#include "components/collapsing_header_view.h"

#include "support/test_support.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Three heights: the block, the list content at which the block stays put, and content long enough
// to move it. The first and second are handed to the functions as limits.
constexpr int kH = 100;
constexpr int kStill = 700;
constexpr int kLong = 3000;

TEST(CollapsingHeaderView, TheBlockFollowsTheListOnlyNearItsTop)
{
    // The function takes numbers and returns one, so the rules can be checked without a list or a
    // window.
    struct Step {
        const char* what;
        int offset;
        int previousY;
        int y;
        int contentHeight;
        int expected;
    };
    // The offset runs from 0, whole, to -kH, hidden, and moves against the scroll: from -20,
    // scrolling 20 to 30 gives -30. A jump of 150 would give -150 and stops at -100. Going back,
    // 130 to 80 ends within 100 of the top and opens the block to -50, while 400 to 350 does not.
    // Content of exactly kStill already counts as short.
    const Step steps[] = {
        {"20 points from the top", 0, 0, 20, kLong, -20},
        {"10 more", -20, 20, 30, kLong, -30},
        {"150 at once goes fully up", 0, 0, 150, kLong, -kH},
        {"back by 50 far from the top stays up", -kH, 400, 350, kLong, -kH},
        {"back within one block height follows", -kH, 130, 80, kLong, -50},
        {"back to the top shows it whole", -30, 30, 0, kLong, 0},
        {"pulled past the top stays whole", 0, 0, -40, kLong, 0},
        {"a short list never moves it", -30, 30, 60, kStill, 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(CollapsingHeaderView::offsetAfterScroll(s.offset, kH, s.previousY, s.y, s.contentHeight, kStill),
                  s.expected)
            << s.what;
}

TEST(CollapsingHeaderView, AFlickOpensAPartlyHiddenBlockAndKeepsANearlyHiddenOne)
{
    struct End {
        int offset;
        int y;
        // Empty means that the block is left where it is.
        std::optional<int> snapped;
    };
    // Away from the top, -97 leaves 3 points in sight and opens, -98 leaves 2 and stays. At the
    // top or past it even a hidden block opens; a whole one has nothing to do.
    const End ends[] = {
        {-50, 300, 0}, {-97, 300, 0}, {-98, 300, std::nullopt}, {-99, 300, std::nullopt}, {-kH, 300, std::nullopt},
        {-kH, 0, 0},   {-40, -5, 0},  {0, 300, std::nullopt},   {0, 0, std::nullopt},
    };
    for (const End& e : ends)
        EXPECT_EQ(CollapsingHeaderView::offsetAfterFlick(e.offset, kH, e.y), e.snapped) << e.offset << " at " << e.y;
}

TEST(CollapsingHeaderView, TheViewGivesUpTheRoomTheBlockSlidesAway)
{
    QWidget screen;
    auto* column = new QVBoxLayout(&screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new CollapsingHeaderView;
    auto* block = new QWidget;
    block->setFixedHeight(kH);
    header->setContentView(block);
    auto* below = new QWidget;
    column->addWidget(header);
    column->addWidget(below, 1);
    screen.resize(375, 600);
    screen.show();
    // Runs the layout at once, so that the heights can be read without waiting for events.
    column->activate();
    EXPECT_EQ(header->height(), kH);

    header->setOffset(-30);
    column->activate();
    // The header shrinks to 70 while the block keeps its 100 and moves up by 30, so its top is cut
    // off and not squeezed. The widget below moves up to 70.
    EXPECT_EQ(header->height(), kH - 30);
    EXPECT_EQ(block->y(), -30);
    EXPECT_EQ(block->height(), kH);
    EXPECT_EQ(below->y(), kH - 30);
    EXPECT_TRUE(header->isTitleShown());
    header->setOffset(-kH);
    column->activate();
    EXPECT_EQ(header->height(), 0);
}

}  // namespace
