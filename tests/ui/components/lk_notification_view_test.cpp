// The banner: sliding in over the topmost screen, its stay, swipes and its delegate.
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "kit_screen_fixture.h"
#include "platform/ui/image_view.h"

#include <QTest>

using platform::MainQueue;

namespace {

class Recorder : public QObject, public LKNotificationViewDelegate {
public:
    int dismissed = 0;
    void notificationDidDismiss(LKNotificationView*) override { ++dismissed; }
};

class BannerUi : public KitScreenTest {
protected:
    LKNotificationView* show(Recorder& recorder)
    {
        LKNotificationView* banner = LKNotificationView::failedInstanceWithMessage("Customer is required");
        banner->setDelegate(&recorder);
        banner->showBanner();
        return banner;
    }

    // A drag on the banner from one point to another.
    static void drag(QWidget* banner, QPoint from, QPoint to)
    {
        QTest::mousePress(banner, Qt::LeftButton, {}, from);
        QTest::mouseMove(banner, to);
        QTest::mouseRelease(banner, Qt::LeftButton, {}, to);
    }
};

}  // namespace

TEST_F(BannerUi, TheTwoKinds)
{
    const std::unique_ptr<LKNotificationView> success(LKNotificationView::successInstanceWithMessage("Saved"));
    const std::unique_ptr<LKNotificationView> failed(LKNotificationView::failedInstanceWithMessage("Failed"));
    EXPECT_EQ(success->textLabel()->text(), "Saved");
    EXPECT_EQ(success->textLabel()->objectName(), "lblMessage");
    EXPECT_EQ(success->separator()->palette().color(QPalette::Window), QColor(0xA4, 0xD5, 0x5D));
    // The failure line is the toolkit's system red, not the palette's darker red.
    EXPECT_EQ(failed->separator()->palette().color(QPalette::Window), QColor(0xFF, 0x3B, 0x30));
    EXPECT_TRUE(success->imageView()->hasImage());
    EXPECT_TRUE(failed->imageView()->hasImage());
    EXPECT_EQ(success->topPadding(), 0.0);  // a desktop window has no top inset
}

TEST_F(BannerUi, SlidesInStaysTwoSecondsAndSlidesOut)
{
    Recorder recorder;
    LKNotificationView* banner = show(recorder);
    EXPECT_EQ(banner->parentWidget(), navigation);
    EXPECT_EQ(banner->width(), 375);
    EXPECT_EQ(banner->y(), -banner->height());  // fully above the top edge
    MainQueue::advance(300);
    EXPECT_EQ(banner->y(), 0);
    MainQueue::advance(1999);
    EXPECT_EQ(banner->y(), 0);
    MainQueue::advance(1);
    MainQueue::advance(300);
    EXPECT_EQ(recorder.dismissed, 1);
    EXPECT_EQ(banner->parentWidget(), nullptr);
}

TEST_F(BannerUi, SwipesUpPushItAwayDownwardOnesDoNot)
{
    Recorder recorder;
    LKNotificationView* banner = show(recorder);
    MainQueue::advance(300);
    drag(banner, QPoint(100, 60), QPoint(100, 80));  // ends lower than it began
    MainQueue::advance(300);
    EXPECT_EQ(banner->y(), 0);
    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(100, 60));  // a tap is no swipe
    MainQueue::advance(300);
    EXPECT_EQ(banner->y(), 0);
    MainQueue::advance(2000);  // the timer still hides it
    EXPECT_EQ(recorder.dismissed, 1);

    Recorder level;
    LKNotificationView* second = show(level);
    MainQueue::advance(300);
    drag(second, QPoint(40, 60), QPoint(200, 60));  // level: away at once
    MainQueue::advance(300);
    EXPECT_EQ(level.dismissed, 1);
}

TEST_F(BannerUi, ASwipedBannerTellsItsDelegateOnce)
{
    Recorder recorder;
    LKNotificationView* banner = show(recorder);
    MainQueue::advance(1300);
    drag(banner, QPoint(100, 70), QPoint(100, 20));
    MainQueue::advance(300);
    EXPECT_EQ(recorder.dismissed, 1);
    MainQueue::advance(5000);  // its timer would have fired by now
    EXPECT_EQ(recorder.dismissed, 1);
}

TEST_F(BannerUi, WithoutATopInsetItKeepsItsBaseHeight)
{
    Recorder recorder;
    LKNotificationView* banner = show(recorder);
    EXPECT_EQ(banner->topPadding(), 0.0);
    EXPECT_EQ(banner->height(), 64 + 3);
    // Under a status bar of 44 it moves its text down by half of it.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 34));
    Recorder padded;
    LKNotificationView* taller = show(padded);
    EXPECT_EQ(taller->height(), 64 + 3 + 22);
    QCoreApplication::processEvents();
    EXPECT_GE(taller->textLabel()->y(), 22);
    platform::Screen::main().reset();
}

TEST_F(BannerUi, OverAModalScreenAndGoneWithIt)
{
    auto* modal = new platform::ui::ViewController;
    screen->presentViewController(modal, false);
    Recorder recorder;
    LKNotificationView* banner = show(recorder);
    EXPECT_EQ(banner->parentWidget(), modal);

    modal->dismissViewController(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(recorder.dismissed, 1);  // taken away with its screen, still reported once
}
