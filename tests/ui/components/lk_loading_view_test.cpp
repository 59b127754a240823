// The full-window loading overlay: fades, its place over the window and its layout.
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "kit_screen_fixture.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "support/layout_audit.h"

#include <QPushButton>
#include <QTest>

using platform::MainQueue;
using platform::ui::Animation;

namespace {
// These tests present and dismiss an LKLoadingView over the fixture's window and read its opacity,
// geometry, parent and place in the stacking order. MainQueue::advance moves the fades on, while
// QCoreApplication::processEvents lets Qt lay the widgets out, so geometry is read after the
// latter and opacity after the former. The view starts without a parent, becomes a child of the
// window while presented, and is owned by the fixture throughout. Counting the window's direct
// children therefore shows both a second overlay and one left behind.
class LoadingViewUi : public KitScreenTest {
protected:
    void SetUp() override
    {
        KitScreenTest::SetUp();
        loading.reset(BaseView::create<LKLoadingView>());
    }
    void TearDown() override
    {
        // The view goes before the base fixture is torn down. While presented it is a child of the
        // window, and a parent widget deletes its children, so a window destroyed first would
        // leave this pointer to delete the view a second time.
        loading.reset();
        KitScreenTest::TearDown();
    }

    int overlaysOnWindow() const { return window->findChildren<LKLoadingView*>(QString(), Qt::FindDirectChildrenOnly).size(); }

    std::unique_ptr<LKLoadingView> loading;
};
}  // namespace

TEST_F(LoadingViewUi, ItsPartsAtCreation)
{
    EXPECT_EQ(loading->lblTitle()->text(), text("Common-Loading"));
    // QFontInfo reports the font actually found, not the one requested, so a missing face or
    // weight shows up here.
    EXPECT_EQ(QFontInfo(loading->lblTitle()->font()).pixelSize(), 18);
    EXPECT_EQ(QFontInfo(loading->lblTitle()->font()).weight(), QFont::Bold);
    EXPECT_EQ(loading->lblTitle()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(loading->lblMessage()->text().isEmpty());
    EXPECT_EQ(QFontInfo(loading->lblMessage()->font()).pixelSize(), 14);
    EXPECT_TRUE(loading->actvityIndicator()->isAnimating());
    // Black at alpha 0xB3, 179 of 255, is about 70 percent opaque.
    EXPECT_EQ(loading->overlay()->palette().color(QPalette::Window), QColor(0, 0, 0, 0xB3));
}

TEST_F(LoadingViewUi, ItCoversTheWindowWithTheSpinnerInTheMiddleAndTakesEveryTouch)
{
    int taps = 0;
    auto* button = new QPushButton("Save", screen);
    QObject::connect(button, &QPushButton::clicked, [&] { ++taps; });
    button->setGeometry(100, 300, 120, 40);
    button->show();

    loading->presentLoading();
    EXPECT_EQ(loading->parentWidget(), window.get());
    EXPECT_EQ(loading->geometry(), window->rect());
    QCoreApplication::processEvents();  // lays the overlay out
    const QRect spinner = loading->actvityIndicator()->geometry();
    // QRect::center() rounds to whole pixels, hence the tolerance of one.
    EXPECT_NEAR(spinner.center().y(), window->rect().center().y(), 1);
    // QRect::bottom() is the last row inside the rectangle, so one is added before the gap of 16.
    // A spinner at y 100 and 37 high has its bottom at 136 and puts the title at 153.
    EXPECT_EQ(loading->lblTitle()->y(), spinner.bottom() + 1 + 16);
    EXPECT_EQ(loading->lblTitle()->height(), 26);
    EXPECT_EQ(loading->lblMessage()->y(), loading->lblTitle()->geometry().bottom() + 1 + 8);

    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(160, 320));
    EXPECT_EQ(taps, 0);
}

TEST_F(LoadingViewUi, ShowingTwiceRestartsTheFadeAndKeepsOneOverlay)
{
    loading->presentLoading();
    EXPECT_EQ(Animation::opacity(loading->overlay()), 0.0);
    MainQueue::advance(300);
    EXPECT_EQ(Animation::opacity(loading->overlay()), 1.0);
    // Presenting again while fully shown starts the fade over from 0, but reuses the view already
    // on the window.
    loading->presentLoading();
    EXPECT_EQ(Animation::opacity(loading->overlay()), 0.0);
    EXPECT_EQ(overlaysOnWindow(), 1);
    MainQueue::advance(300);

    loading->dismissLoading();
    // Half of the 300 ms fade-out. The view counts as presented until the fade ends, and only then
    // leaves the window.
    MainQueue::advance(150);
    EXPECT_TRUE(loading->isPresented());  // fading out
    MainQueue::advance(150);
    EXPECT_FALSE(loading->isPresented());
    EXPECT_EQ(overlaysOnWindow(), 0);
}

TEST_F(LoadingViewUi, ShowingAgainBringsItInFrontOfAScreenPresentedSince)
{
    loading->presentLoading();
    MainQueue::advance(300);
    auto* modal = new platform::ui::ViewController;
    auto* save = new QPushButton("Save", modal);
    // The button's centre is (160, 320), the point looked up with childAt before and after the
    // overlay is shown again.
    save->setGeometry(100, 300, 120, 40);
    screen->presentViewController(modal, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->childAt(QPoint(160, 320)), save);  // the new screen went over the overlay

    loading->presentLoading();
    QCoreApplication::processEvents();
    EXPECT_EQ(overlaysOnWindow(), 1);
    QWidget* hit = window->childAt(QPoint(160, 320));
    // childAt returns the deepest widget at the point, so either the overlay itself or one of its
    // parts may be hit.
    EXPECT_TRUE(hit == loading.get() || loading->isAncestorOf(hit));
    modal->dismissViewController(false);
}

TEST_F(LoadingViewUi, ShowingAgainDuringTheFadeOutKeepsItShown)
{
    loading->presentLoading();
    MainQueue::advance(300);
    loading->dismissLoading();
    MainQueue::advance(100);
    loading->presentLoading();
    // Waits well past the moment when the interrupted fade-out would have ended, so anything it
    // still had to do on ending would have removed the view by now.
    MainQueue::advance(1000);
    EXPECT_TRUE(loading->isPresented());
    EXPECT_EQ(Animation::opacity(loading->overlay()), 1.0);
}

TEST_F(LoadingViewUi, HidingWhatIsNotShownDoesNothingVisible)
{
    loading->dismissLoading();
    MainQueue::advance(300);
    EXPECT_FALSE(loading->isPresented());
    EXPECT_EQ(overlaysOnWindow(), 0);
}

// The spinner and the texts appear at once while the backdrop is still transparent: the box under
// them keeps the white title readable over the light screen below.
TEST_F(LoadingViewUi, ItsTitleIsReadableOnItsBoxWhileTheBackdropFadesIn)
{
    platform::ui::setBackgroundColor(screen, Qt::white);
    loading->setTitle(QStringLiteral("Authenticating..."));
    loading->presentLoading();
    QCoreApplication::processEvents();
    // The contrast check below depends on this: with the backdrop fully transparent, only the box
    // can darken the white screen behind the title.
    ASSERT_EQ(Animation::opacity(loading->overlay()), 0.0);

    const QRect title = loading->lblTitle()->geometry();
    const QRect box = loading->box()->geometry();
    EXPECT_TRUE(box.contains(loading->actvityIndicator()->geometry()));
    EXPECT_LT(box.left(), title.center().x() - 60);
    EXPECT_GT(box.right(), title.center().x() + 60);
    EXPECT_GE(box.bottom(), title.bottom());

    const QImage picture = window->grab().toImage();
    // Six pixels inside the box's left edge, level with the title: the point samples the box's
    // fill and not a letter. The overlay covers the window from its origin, so its coordinates
    // serve for the picture too.
    const QPoint besideTheText(box.left() + 6, title.center().y());
    EXPECT_GE(testsupport::contrastRatio(picture.pixel(besideTheText), qRgb(255, 255, 255)), 4.5);
    testsupport::saveScreenshot(window.get(), QStringLiteral("kit/loading-overlay-fading_in"));
}

// A screen that loads under a guided tour's overlay keeps the overlay in front: the loading box
// does not cover the tour's callout.
TEST_F(LoadingViewUi, ATourOverlayOverTheLoadingScreenStaysInFront)
{
    auto* overlay = new platform::ui::ViewController;
    overlay->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    // Both settings are made before the controller is presented. They set it apart from the plain
    // modal of the earlier test, which the loading view does go in front of.
    overlay->setLeavesScreensBelowAppeared(true);
    auto* next = new QPushButton("Next", overlay);
    next->setGeometry(100, 300, 120, 40);
    screen->presentViewController(overlay, false);

    loading->presentLoading();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->childAt(QPoint(160, 320)), next);
    overlay->dismissViewController(false);
}
