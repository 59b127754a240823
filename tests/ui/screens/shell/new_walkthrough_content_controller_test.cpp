// The walkthrough's pages: the content of each index and how a page fits the screen.
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/window.h"
#include "screens/shell/walkthrough_content_page.h"
#include "support/screen_test.h"

namespace {

// Opens single walkthrough pages, newer and older kind, and checks their texts, headline fitting
// and spacing at several screen sizes. openPage gives the window its size before the page becomes
// root, so the page loads and lays out against the final size. The index has to be set before the
// view loads, since a later change has no effect. Each opened page belongs to one window size and
// is closed before the next is tried.
class WalkthroughPageTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }
    // An empty controller is shown first just to get a window that can be resized. The page
    // replaces it as root only after its index is set, and the returned pointer must not be used
    // after close().
    template <class Page>
    Page* openPage(qint64 index, const QSize& size)
    {
        show(new platform::ui::ViewController);
        window()->resize(size);
        processEvents();
        auto* page = new Page;
        page->index = index;
        window()->setRootViewController(page);
        processEvents();
        return page;
    }
};

TEST_F(WalkthroughPageTest, EachIndexShowsItsPageAndAnyOtherTheFirst)
{
    struct Case {
        qint64 index;
        const char* header;
        const char* bottom;
    };
    // Index 1 is the second page, counted from zero. Index 5 lies past the last one and falls back
    // to the first page's texts.
    for (const Case c : {Case{1, "Monitor your stocks anytime", "Keep track of your inventory and warehousing in detail."},
                         Case{5, "Inspect your business reports with ease",
                              "Checking sales and analyzing profits can be done in one place."}}) {
        NewWalkthroughContentController page;
        page.index = c.index;
        // Loading the view fills the page, so no window is needed for the texts and the picture.
        page.loadViewIfNeeded();
        EXPECT_EQ(page.headerLabel()->text(), c.header) << c.index;
        EXPECT_EQ(page.bottomLabel()->text(), c.bottom) << c.index;
        EXPECT_TRUE(page.imageView()->hasImage());
        // A later index changes nothing.
        page.index = 2;
        EXPECT_EQ(page.headerLabel()->text(), c.header);
    }
}

TEST_F(WalkthroughPageTest, TheHeadlineShrinksOnShortScreensAndThePictureInsetsFollowTheWidth)
{
    struct Case {
        QSize screen;
        bool shrinks;
        double inset;
        const char* picture;
    };
    // The inset is a share of the width: 320, 375 and 414 times 0.064 give 20.48, 24 and 26.496,
    // while 768 takes 0.16 and gives 122.88. Shrinking is expected at heights 568 and 667, not at
    // 896 and 1024.
    for (const Case c : {Case{{320, 568}, true, 20.48, "shell/new_walkthrough_page-320x568"},
                         Case{{375, 667}, true, 24.0, nullptr},
                         Case{{414, 896}, false, 26.496, "shell/new_walkthrough_page-414x896"},
                         Case{{768, 1024}, false, 122.88, nullptr}}) {
        auto* page = openPage<NewWalkthroughContentController>(0, c.screen);
        EXPECT_EQ(page->headlineShrinksToFit(), c.shrinks) << c.screen.width();
        // The insets are products of binary fractions, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(page->imageViewLeadingConstraint(), c.inset, 1e-9) << c.screen.width();
        EXPECT_NEAR(page->imageViewTrailingConstraint(), c.inset, 1e-9) << c.screen.width();
        if (c.shrinks) {
            // The text measured on one line in the label's current font must fit its content
            // width, so the flag alone is not enough.
            EXPECT_LE(QFontMetrics(page->headerLabel()->font()).horizontalAdvance(page->headerLabel()->text()),
                      page->headerLabel()->contentsRect().width());
        }
        if (c.picture)
            screenshot(QString::fromLatin1(c.picture));
        close();
    }
}

TEST_F(WalkthroughPageTest, TheOlderPagesShowScene4PastTheThirdAndSpaceOutOnSmallScreens)
{
    // Index 3 counts from zero, so it takes the strings numbered 4.
    auto* page = openPage<WalkthroughContentController>(3, {320, 568});
    const auto& strings = platform::Localization::shared();
    EXPECT_EQ(page->headerLabel()->text(), strings.localized(QStringLiteral("Walkthrough-Header-4"), "Walkthrough"));
    EXPECT_EQ(page->bottomLabel()->text(), strings.localized(QStringLiteral("Walkthrough-Bottom-4"), "Walkthrough"));
    EXPECT_TRUE(page->headlineShrinksToFit());
    EXPECT_EQ(page->constraintTopTitle(), 50);
    EXPECT_EQ(page->constraintTopPhoto(), 50);
    EXPECT_EQ(page->constraintTopDescription(), 50);
    screenshot("shell/walkthrough_page-320x568");
    close();

    // At 812 points high the headline still shrinks but the picture and title distances are back
    // at their constants, so the two do not follow one condition.
    page = openPage<WalkthroughContentController>(0, {375, 812});
    EXPECT_TRUE(page->headlineShrinksToFit());
    EXPECT_EQ(page->constraintTopPhoto(), WalkthroughContentPage::kTopPhoto);
    EXPECT_EQ(page->constraintTopTitle(), WalkthroughContentPage::kTopTitle);
}

}  // namespace
