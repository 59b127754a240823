#pragma once

#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "services/base_web_service.h"
#include "services/login_service.h"
#include "services/network_service.h"
#include "session/credential_util.h"
#include "session/realm_util.h"
#include "session/user.h"

#include "support/sandbox_process.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QObject>

#include <gtest/gtest.h>

// What one request of the newer layer ended with.
struct NetworkOutcome {
    int successes = 0;
    int failures = 0;
    QJsonValue answer;
    platform::Error error;

    NetworkService::Success success()
    {
        return [this](const QJsonValue& value) {
            ++successes;
            answer = value;
        };
    }
    NetworkService::Failure failure()
    {
        return [this](const platform::Error& e) {
            ++failures;
            error = e;
        };
    }
    int calls() const { return successes + failures; }
};

// What one request of the older layer ended with.
struct WebOutcome {
    int successes = 0;
    int failures = 0;
    platform::Error error;
    int code = 0;

    BaseWebService::FailureBlock failure()
    {
        return [this](const platform::Error& e, int c) {
            ++failures;
            error = e;
            code = c;
        };
    }
    int calls() const { return successes + failures; }
};

// The request layers against a real lekora-sandbox: the bundle settings point at it, the
// session managers are made afresh for it, the local store is open and the forced sign-outs
// are counted.
class ServicesE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.services.key"));
        RealmUtil::setupRealm();
        sandbox.useForBundle();
        NetworkService::resetSessionManagers();
        BaseWebService::setTimeoutOverride(std::nullopt);
        platform::NotificationCenter::defaultCenter().addObserver(
            &observerOwner, QLatin1String(CredentialUtil::kNotificationForceLogout),
            [this](const platform::Notification&) { ++forcedSignOuts; });
    }

    void TearDown() override
    {
        NetworkService::resetSessionManagers();
        BaseWebService::setTimeoutOverride(std::nullopt);
        // Close the connections before the sandbox goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Localization::shared().setCurrentLanguage(QString());
        platform::SecureStore::standard().setSecret(QString());
    }

    // "production" or "staging".
    void setFlavour(const QString& flavour)
    {
        QJsonObject info = platform::Bundle::infoDictionary();
        info.insert(QStringLiteral("Flavour"), flavour);
        platform::Bundle::setInfoDictionaryOverride(info);
    }

    // Lets the event loop run until `done`, then a little longer so that a stray second
    // callback would show itself.
    static bool settle(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const bool finished = testsupport::waitUntil(done, timeoutMs);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return finished;
    }

    // Points "BASE_URL" somewhere else; the managers are made again for it.
    void setBaseUrl(const QString& baseUrl)
    {
        QJsonObject info = platform::Bundle::infoDictionary();
        QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
        settings.insert(QStringLiteral("BASE_URL"), baseUrl);
        info.insert(QStringLiteral("Settings"), settings);
        platform::Bundle::setInfoDictionaryOverride(info);
        NetworkService::resetSessionManagers();
    }

    // Signs the sandbox's demo account in and stores the answer's user, as the sign-in does.
    std::shared_ptr<User> signInDemoUser()
    {
        QJsonValue answer;
        bool done = false;
        NetworkService::shared().post(
            LoginService::signIn(QStringLiteral("owner@lekora.test"), QStringLiteral("rahasia")),
            [&](const QJsonValue& value) {
                answer = value;
                done = true;
            },
            [&](const platform::Error&) { done = true; });
        EXPECT_TRUE(settle([&] { return done; }));
        User::clearUser();
        const auto user = User::initWithDictionary(answer.toObject().value(QStringLiteral("user")).toObject());
        EXPECT_TRUE(user && !user->token.isEmpty());
        sandbox.clearRequests();
        return user;
    }

    testsupport::SandboxProcess sandbox;
    QObject observerOwner;
    int forcedSignOuts = 0;
};
