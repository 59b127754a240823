// The earlier walkthrough: four pages with their texts and pictures, swipes that end on the last
// dot, and the sign-in button that works on any page and opens the start-up screen.
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/page_view_controller.h"
#include "platform/user_defaults.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/walkthrough_content_page.h"
#include "screens/shell/walkthrough_controller.h"
#include "support/screen_test.h"
#include "utils/preference_keys.h"

#include <QTest>

using platform::ui::PageViewController;

namespace {

class WalkthroughTest : public testsupport::ScreenTest {
protected:
    // Drags from 40 points inside the right edge 200 points to the left, then lets the slide time
    // pass, so that a following swipe does not begin in the middle of a slide.
    void swipeLeft(WalkthroughController* walkthrough)
    {
        PageViewController* pager = walkthrough->pageViewController();
        const QPoint start(pager->width() - 40, pager->height() / 2);
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        QTest::mouseMove(pager, start - QPoint(200, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start - QPoint(200, 0));
        advance(PageViewController::kSlideMs);
    }
};

TEST_F(WalkthroughTest, PagesShowTheirNumberedTextsAndAnyOtherIndexShowsTheLast)
{
    struct Case {
        qint64 index;
        int page;
    };
    // The index counts from zero and the text keys from one, so index 2 expects
    // Walkthrough-Header-3. Index 3 is the last real page; 7 lies past the end and -1 before the
    // start, and both expect page 4.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 4}, Case{7, 4}, Case{-1, 4}}) {
        WalkthroughContentController page;
        page.index = c.index;
        page.loadViewIfNeeded();
        EXPECT_EQ(page.headerLabel()->text(),
                  platform::Localization::shared().localized(QStringLiteral("Walkthrough-Header-%1").arg(c.page), "Walkthrough"))
            << c.index;
        // The check above would also pass if both sides gave back the bare key; this one makes
        // sure a real text was found.
        EXPECT_NE(page.headerLabel()->text(), QStringLiteral("Walkthrough-Header-%1").arg(c.page));
        EXPECT_TRUE(page.imageView()->hasImage());
    }
}

TEST_F(WalkthroughTest, SwipesEndOnTheLastDot)
{
    auto* walkthrough = show(new WalkthroughController);
    ASSERT_EQ(walkthrough->pages().size(), 4);
    EXPECT_EQ(walkthrough->pageControl()->numberOfPages(), 4);
    screenshot("shell/walkthrough-page1");
    // Three swipes lead from the first page to index 3; the other two must leave the pager there
    // instead of wrapping or running past the end.
    for (int i = 0; i < 5; ++i)
        swipeLeft(walkthrough);
    EXPECT_EQ(walkthrough->pageControl()->currentPage(), 3);
    // Compares the shown page itself, since the dot alone could be right over the wrong page.
    EXPECT_EQ(walkthrough->pageViewController()->viewControllers().first(), walkthrough->pages().at(3));
    screenshot("shell/walkthrough-page4");
}

TEST_F(WalkthroughTest, SignInOnTheFirstPageStoresThePreferenceAndOpensTheStartUpScreenFromTheWalkthrough)
{
    auto* walkthrough = show(new WalkthroughController);
    QTest::mouseClick(walkthrough->btnSignIn(), Qt::LeftButton);
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey(kViewWalkthrough));
    ASSERT_TRUE(window()->rootViewController());
    EXPECT_EQ(window()->rootViewController()->objectName(), ShellStoryboard::kStartUpController);
    EXPECT_TRUE(window()->rootViewController()->property("fromWalkthrough").toBool());
}

}  // namespace
