// The phone-shaped screen measures and the window that keeps them in step.
#include "platform/screen.h"
#include "platform/ui/window.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using platform::Screen;

TEST(Screen, DefaultsToThePhoneShapeWithoutInsets)
{
    Screen& screen = Screen::main();
    EXPECT_EQ(screen.size(), QSize(375, 812));
    EXPECT_EQ(screen.bounds(), QRect(0, 0, 375, 812));
    EXPECT_EQ(screen.safeAreaInsets(), QMargins());
    EXPECT_FALSE(screen.isTablet());
}

TEST(Screen, TabletIsWiderThanSixHundred)
{
    Screen& screen = Screen::main();
    QSignalSpy changed(&screen, &Screen::sizeChanged);
    // The limit is exclusive: a width of 600 still counts as a phone, and 601 is the first tablet
    // width.
    screen.setSize(QSize(600, 900));
    EXPECT_FALSE(screen.isTablet());
    screen.setSize(QSize(601, 900));
    EXPECT_TRUE(screen.isTablet());
    EXPECT_EQ(changed.count(), 2);
    // The tests share one screen, so without this the 601 by 900 size would carry over into
    // whichever test runs next in the process.
    screen.reset();
    EXPECT_EQ(screen.size(), QSize(375, 812));
}

TEST(Screen, TheWindowOpensPhoneShapedAndTheScreenFollowsIt)
{
    // Held by pointer so that the window can be destroyed in the middle of the test and the
    // screen's size checked afterwards.
    auto window = std::make_unique<platform::ui::Window>();
    window->show();
    EXPECT_EQ(window->size(), QSize(375, 812));
    window->resize(768, 1024);
    EXPECT_EQ(Screen::main().size(), QSize(768, 1024));
    EXPECT_TRUE(Screen::main().isTablet());
    window.reset();
    EXPECT_EQ(Screen::main().size(), QSize(375, 812));  // no window left: the default shape
}
