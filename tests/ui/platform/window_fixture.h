#pragma once

#include "platform/main_queue.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

// A shown window with a plain root screen, on the test clock.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MainQueue::setManual(true);
        root = new platform::ui::ViewController;
        window.setRootViewController(root);
        window.show();
    }

    platform::ui::Window window;
    platform::ui::ViewController* root = nullptr;
};
