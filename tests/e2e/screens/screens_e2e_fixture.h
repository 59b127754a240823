#pragma once

// Screens against the sandbox's demo company over loopback: the demo owner signed in (staging
// flavour) and a window that shows one screen in a navigation stack and goes with the test.
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

class ScreensE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QStringLiteral("staging"));
        ASSERT_TRUE(signInDemoUser());
    }
    void TearDown() override
    {
        delete window;
        ServicesE2E::TearDown();
    }

    // Shows `screen` as the root of a navigation stack in a new window (the one before goes).
    template <class Screen>
    Screen* show(Screen* screen)
    {
        delete window;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        return screen;
    }

    QPointer<platform::ui::Window> window;
};
