// The onboarding walkthrough on the real pager: "Next", "Skip", swipes (turning, springing back,
// nothing before the first or past the last page), the tablet's indicator distance and "Sign in",
// which stores the preference and hands the window to the sign-in page.
#include "app/storyboards.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/page_view_controller.h"
#include "platform/user_defaults.h"
#include "screens/login/login_sso_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/walkthrough_content_page.h"
#include "session/credential_util.h"
#include "support/screen_test.h"
#include "utils/preference_keys.h"

#include <QPushButton>
#include <QTest>

using platform::ui::PageViewController;

namespace {

// Drives the whole walkthrough through its real pager with clicks and drags, then advances time by
// one slide so that the page settles before anything is checked. After each move expectPage
// compares the controller's index, the page on show, the indicator and both buttons, which have to
// agree however the move began. Leaving is tested through "Sign in", the one step that may write
// the preference. The last test enters from the other side, by the session route that makes the
// walkthrough the window's root.
class NewWalkthroughTest : public testsupport::ScreenTest {
protected:
    NewWalkthroughController* open()
    {
        auto* walkthrough = show(new NewWalkthroughController);
        processEvents();
        return walkthrough;
    }

    // Drags across the pager by `dx` points and lets the page settle.
    void swipe(NewWalkthroughController* walkthrough, int dx)
    {
        // The drag starts in the middle of the pager, so there is room both ways. A negative dx
        // drags left, towards the next page.
        PageViewController* pager = walkthrough->pageViewController();
        const QPoint start(pager->width() / 2, pager->height() / 2);
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        // The pointer moves in two steps, so the pager sees a drag under way before it reaches the
        // full distance.
        QTest::mouseMove(pager, start + QPoint(dx / 2, 0));
        QTest::mouseMove(pager, start + QPoint(dx, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start + QPoint(dx, 0));
        // The same time is allowed whether the page turns or springs back.
        advance(PageViewController::kSlideMs);
    }

    // Asks the pager, not the controller's own index. A page outside the list would give -1 and
    // fail the comparison.
    static int shownPage(NewWalkthroughController* walkthrough)
    {
        return static_cast<int>(walkthrough->pages().indexOf(walkthrough->pageViewController()->viewControllers().first()));
    }

    // Index 2 is the last of three pages: there Skip is hidden and Next reads "Sign in". On 0 and
    // 1 Skip shows and the text is "Next".
    static void expectPage(NewWalkthroughController* walkthrough, int index)
    {
        EXPECT_EQ(walkthrough->currentIndex(), index);
        EXPECT_EQ(shownPage(walkthrough), index);
        EXPECT_EQ(walkthrough->pageControl()->currentPage(), index);
        EXPECT_EQ(walkthrough->skipButton()->isVisible(), index != 2);
        EXPECT_EQ(walkthrough->nextButton()->text(), index == 2 ? "Sign in" : "Next");
    }
};

TEST_F(NewWalkthroughTest, ShowsThreePagesWithTheirTextsAndStartsOnTheFirst)
{
    NewWalkthroughController* walkthrough = open();
    ASSERT_EQ(walkthrough->pages().size(), 3);
    EXPECT_EQ(walkthrough->pageControl()->numberOfPages(), 3);
    expectPage(walkthrough, 0);
    const char* headers[] = {"Inspect your business reports with ease", "Monitor your stocks anytime",
                             "Manage transactions wherever you are"};
    for (int i = 0; i < 3; ++i) {
        // The list holds plain view controllers, so the cast is needed to reach the labels and the
        // picture.
        auto* page = static_cast<WalkthroughContentPage*>(walkthrough->pages().at(i));
        // The pages not yet turned to may not have loaded, and their labels are filled by loading.
        page->loadViewIfNeeded();
        EXPECT_EQ(page->headerLabel()->text(), headers[i]);
        EXPECT_TRUE(page->imageView()->hasImage());
    }
    screenshot("shell/new_walkthrough-page1");
}

TEST_F(NewWalkthroughTest, NextTurnsPagesAndBecomesSignInOnTheLast)
{
    NewWalkthroughController* walkthrough = open();
    QTest::mouseClick(walkthrough->nextButton(), Qt::LeftButton);
    advance(PageViewController::kSlideMs);
    expectPage(walkthrough, 1);
    screenshot("shell/new_walkthrough-page2");
    QTest::mouseClick(walkthrough->nextButton(), Qt::LeftButton);
    advance(PageViewController::kSlideMs);
    expectPage(walkthrough, 2);
    // Reaching the last page is not enough to mark the walkthrough as seen.
    EXPECT_FALSE(platform::UserDefaults::standard().boolForKey(kViewWalkthrough));
    screenshot("shell/new_walkthrough-page3");
}

// A page whose headline takes one line draws its picture where the two-line pages draw theirs.
TEST_F(NewWalkthroughTest, ThePicturesOfAllPagesShareOneTopAndSize)
{
    NewWalkthroughController* walkthrough = open();
    QList<QRect> pictures;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // Each page is brought on screen before it is measured, so its rectangle comes from a
            // real layout at the window's size.
            QTest::mouseClick(walkthrough->nextButton(), Qt::LeftButton);
            advance(PageViewController::kSlideMs);
        }
        auto* page = static_cast<WalkthroughContentPage*>(walkthrough->pages().at(i));
        const platform::ui::ImageView* picture = page->imageView();
        // Coordinates are relative to the page, so where the pager has placed the page does not
        // enter the comparison.
        pictures.append(QRect(picture->mapTo(page, QPoint(0, 0)), picture->size()));
    }
    EXPECT_EQ(pictures.at(1), pictures.at(0));
    EXPECT_EQ(pictures.at(2), pictures.at(0));
}

TEST_F(NewWalkthroughTest, SkipGoesToTheLastPageWithoutSigningIn)
{
    NewWalkthroughController* walkthrough = open();
    QTest::mouseClick(walkthrough->skipButton(), Qt::LeftButton);
    // The move is animated: half way both pages are in view.
    advance(PageViewController::kSlideMs / 2);
    // Pages 0 and 2 are visible together, so the jump slides from one to the other.
    EXPECT_TRUE(walkthrough->pages().at(0)->isVisible());
    EXPECT_TRUE(walkthrough->pages().at(2)->isVisible());
    // With the half slide above this makes one and a half slide times, well past the end of the
    // move.
    advance(PageViewController::kSlideMs);
    expectPage(walkthrough, 2);
    EXPECT_FALSE(walkthrough->pages().at(0)->isVisible());
    // contains is stricter than reading the flag: even a stored false would fail, as Skip must not
    // write the key.
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kViewWalkthrough));
}

TEST_F(NewWalkthroughTest, SwipesTurnPagesBothWaysAndStopAtTheEnds)
{
    NewWalkthroughController* walkthrough = open();
    // The indices expected through this test are 0, 0, 1, 2, 2, 1: a drag at either end or one of
    // 20 points leaves the page where it was.
    swipe(walkthrough, 150);  // nothing before the first page
    expectPage(walkthrough, 0);
    swipe(walkthrough, -20);  // too short: springs back
    expectPage(walkthrough, 0);
    swipe(walkthrough, -150);
    expectPage(walkthrough, 1);
    swipe(walkthrough, -150);
    expectPage(walkthrough, 2);
    swipe(walkthrough, -150);  // nothing past the last page
    expectPage(walkthrough, 2);
    swipe(walkthrough, 150);
    expectPage(walkthrough, 1);
    // After the last slide the page must rest at the left edge, with no remainder of the drag.
    EXPECT_EQ(walkthrough->pages().at(1)->x(), 0);
}

TEST_F(NewWalkthroughTest, PagerDataSourceAnswersNeighboursWithoutWrapping)
{
    NewWalkthroughController* walkthrough = open();
    const auto& pages = walkthrough->pages();
    PageViewController* pager = walkthrough->pageViewController();
    // A null answer tells the pager that there is no page on that side, which is what stops a
    // swipe at the ends.
    EXPECT_EQ(walkthrough->pageViewControllerViewControllerBefore(pager, pages.at(0)), nullptr);
    EXPECT_EQ(walkthrough->pageViewControllerViewControllerAfter(pager, pages.at(2)), nullptr);
    EXPECT_EQ(walkthrough->pageViewControllerViewControllerAfter(pager, pages.at(0)), pages.at(1));
    EXPECT_EQ(walkthrough->pageViewControllerViewControllerBefore(pager, pages.at(2)), pages.at(1));
    // A controller outside the list has no index. If -1 went through the usual plus one it would
    // give 0 and answer with the first page, so null is required.
    platform::ui::ViewController stranger;
    EXPECT_EQ(walkthrough->pageViewControllerViewControllerAfter(pager, &stranger), nullptr);
}

TEST_F(NewWalkthroughTest, IndicatorSitsFurtherFromTheBottomOnATablet)
{
    EXPECT_EQ(open()->pageControlViewBottom(), 24);
    // The window is resized before the second walkthrough is made, so that one loads with the
    // tablet size already in force.
    window()->resize(768, 1024);
    // Stops here if the new size is not reported as a tablet, since the distance checked below
    // would then mean nothing.
    ASSERT_TRUE(platform::Screen::main().isTablet());
    auto* tablet = new NewWalkthroughController;
    window()->setRootViewController(tablet);
    processEvents();
    EXPECT_EQ(tablet->pageControlViewBottom(), NewWalkthroughController::kTabletIndicatorBottom);
    screenshot("shell/new_walkthrough-tablet");
}

TEST_F(NewWalkthroughTest, SignInStoresThePreferenceAndHandsTheWindowToTheSignInPage)
{
    NewWalkthroughController* walkthrough = open();
    // The guarded pointer becomes null when the walkthrough is deleted, which the plain pointer
    // could not show.
    QPointer<NewWalkthroughController> guard(walkthrough);
    walkthrough->skipButtonAction();
    advance(PageViewController::kSlideMs);
    // After the skip this same button is "Sign in"; on an earlier page the click would just turn
    // to the next one.
    QTest::mouseClick(walkthrough->nextButton(), Qt::LeftButton);
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey(kViewWalkthrough));
    ASSERT_TRUE(window()->rootViewController());
    EXPECT_TRUE(qobject_cast<LoginSSOController*>(window()->rootViewController()));
    // The old root may still exist right after the hand-over, so events get a turn before the
    // guard is checked. The plain walkthrough pointer must not be used from here on.
    processEvents();
    EXPECT_TRUE(guard.isNull());
    // Stored for the next launch, not only in memory.
    platform::UserDefaults::standard().reload();
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey(kViewWalkthrough));
    screenshot("shell/new_walkthrough-signed_in_placeholder");
}

TEST_F(NewWalkthroughTest, TheSessionRouteMakesTheWalkthroughTheRoot)
{
    AppStoryboards::registerAll();
    auto* screen = show(new platform::ui::ViewController);
    // The window is looked up from the screen in it and handed to the route, so the check below
    // reads the root of that same window.
    platform::ui::Window* shown = platform::ui::Window::windowFor(screen);
    ASSERT_TRUE(shown);
    CredentialUtil::gotoWalkthroughScreen(shown);
    EXPECT_TRUE(qobject_cast<NewWalkthroughController*>(shown->rootViewController()));
}

}  // namespace
