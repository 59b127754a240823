#pragma once

// Screens against the sandbox's demo company over loopback: the demo owner signed in (staging
// flavour) and a window that shows one screen in a navigation stack and goes with the test.
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/ui/window.h"

#include <QJsonArray>
#include <QJsonObject>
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

    // The requests to `path` (under the signed-in base), each as method, path, query and body.
    QJsonArray requestsTo(const QString& path) const
    {
        QJsonArray found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString() != signedInPath(path))
                continue;
            QJsonObject whole{{"method", request["method"]}, {"path", path}, {"query", request["query"]}};
            if (request.toObject().contains("json"))
                whole.insert("json", request["json"]);
            found.append(whole);
        }
        return found;
    }

    QPointer<platform::ui::Window> window;
};
