#pragma once

#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

// Screens against the sandbox in the staging flavour, signed in as the demo account: a screen
// is shown at the root of a navigation stack in a window of its own, closed after the test.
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

    template <class Screen>
    Screen* show(Screen* screen)
    {
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        return screen;
    }

    QPointer<platform::ui::Window> window;
};
