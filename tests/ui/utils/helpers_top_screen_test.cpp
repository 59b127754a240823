// The topmost screen of the key window, over a navigation stack and presented screens, and its insets.
#include "utils/helpers.h"

#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

TEST(HelpersTopScreen, FollowsThePresentedScreensOfTheKeyWindow)
{
    auto window = std::make_unique<Window>();
    auto* root = new ViewController;
    auto* nav = new NavigationController(root);
    window->setRootViewController(nav);
    window->resize(390, 844);
    window->show();
    EXPECT_EQ(Helpers::getTopViewController(), nav);

    auto* sheet = new ViewController;
    root->presentViewController(sheet, false);  // presented from a screen inside the stack
    EXPECT_EQ(Helpers::getTopViewController(), sheet);
    auto* over = new ViewController;
    sheet->presentViewController(over, false);
    EXPECT_EQ(Helpers::getTopViewController(), over);

    sheet->dismissViewController(false);  // dismisses `over`
    EXPECT_EQ(Helpers::getTopViewController(), sheet);
    EXPECT_EQ(Helpers::getTopPadding(), 0.0);
    EXPECT_EQ(Helpers::getBottomPadding(), 0.0);

    window.reset();
    EXPECT_EQ(Helpers::getTopViewController(), nullptr);
}

// The insets are the key window's: a phone's notch and home bar count only while a window is up.
TEST(HelpersTopScreen, InsetsAreTheKeyWindowsAndNoneWithoutOne)
{
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 34));
    EXPECT_EQ(Helpers::getTopPadding(), 0.0);
    EXPECT_EQ(Helpers::getBottomPadding(), 0.0);

    auto window = std::make_unique<Window>();
    window->setRootViewController(new ViewController);
    EXPECT_EQ(Helpers::getTopPadding(), 44.0);
    EXPECT_EQ(Helpers::getBottomPadding(), 34.0);

    window.reset();
    EXPECT_EQ(Helpers::getTopPadding(), 0.0);
    platform::Screen::main().reset();
}
