#pragma once

#include "components/lk_navigation_view_controller.h"
#include "kit_fixture.h"
#include "platform/ui/window.h"

#include <memory>

// A phone-shaped window whose root is the app's navigation stack holding one screen.
class KitScreenTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        window = std::make_unique<platform::ui::Window>();
        screen = makeScreen();
        screen->setTitle(QStringLiteral("Invoices"));
        navigation = new LKNavigationViewController(screen);
        window->setRootViewController(navigation);
        window->show();
    }

    void TearDown() override { window.reset(); }

    // The screen at the root of the stack.
    virtual platform::ui::ViewController* makeScreen() { return new platform::ui::ViewController; }

    std::unique_ptr<platform::ui::Window> window;
    platform::ui::ViewController* screen = nullptr;
    LKNavigationViewController* navigation = nullptr;
};
