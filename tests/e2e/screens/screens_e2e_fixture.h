#pragma once

// Screens against the sandbox's demo company over loopback: the demo owner signed in (staging
// flavour) and a window that shows one screen in a navigation stack and goes with the test.
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/localization.h"
#include "platform/ui/window.h"
#include "utils/preference_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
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

    // The app in English, as a user who chose it has it (the locale header says "en").
    static void useEnglish()
    {
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    }

    // A signed-in GET of the staging flavour compared whole: method, path, query, an empty body
    // and the session's headers, the app in English.
    void expectSignedInGet(const QJsonObject& request, const QString& path, const QJsonObject& query) const
    {
        EXPECT_EQ(request["method"].toString(), "GET") << path.toStdString();
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        EXPECT_EQ(request["query"].toObject(), query) << QJsonDocument(request["query"].toObject()).toJson().constData();
        EXPECT_EQ(request["body"].toString(), "") << path.toStdString();
        const QJsonObject headers = request["headers"].toObject();
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + User::defaultUser()->token)) << path.toStdString();
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "en") << path.toStdString();
        EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(PreferenceKeys::storedCheckSum().value_or(QString())))
            << path.toStdString();
    }

    QPointer<platform::ui::Window> window;
};
