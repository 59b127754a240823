#pragma once

#include "app/storyboards.h"
#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "services/base_web_service.h"
#include "services/login_service.h"
#include "services/helper.h"
#include "services/network_service.h"
#include "session/credential_util.h"
#include "session/realm_util.h"
#include "session/user.h"

#include "support/outcome.h"
#include "support/records.h"
#include "support/sandbox_process.h"
#include "support/test_support.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QObject>

#include <gtest/gtest.h>

// What one request of the newer or the older layer ended with.
using NetworkOutcome = testsupport::Outcome<QJsonValue>;
using WebOutcome = testsupport::Outcome<QJsonValue>;
// What a download ended with: the file stored.
using Downloaded = testsupport::Outcome<QUrl>;

using testsupport::settle;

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
        AppStoryboards::registerAll();  // the screens the app registers at start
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

    // The path of a signed-in request as the sandbox sees it.
    static QString signedInPath(const QString& path)
    {
        return (Helper::isBuildProduction() ? QStringLiteral("/jwt/") : QStringLiteral("/")) + Helper::getBaseCore() +
               path;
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

    // Sends with the newer layer (`send` starts the request with the outcome's callbacks) and
    // waits; expects exactly one callback.
    template <typename Send>
    static NetworkOutcome run(Send send)
    {
        return testsupport::recordOne<NetworkOutcome>(send);
    }

    // Downloads with the newer layer (from the endpoint's raw address when `raw`) and waits;
    // expects exactly one callback.
    static Downloaded download(const Endpoint& endpoint, bool raw = false)
    {
        return testsupport::recordOne<Downloaded>([&](Downloaded& o) {
            if (raw)
                NetworkService::shared().downloadFromRawString(endpoint, o.success(), o.failure());
            else
                NetworkService::shared().download(endpoint, o.success(), o.failure());
        });
    }

    // Signs a sandbox demo account in (the owner unless told) and stores the answer's user, as the
    // sign-in does.
    std::shared_ptr<User> signInDemoUser(const QString& email = QStringLiteral("owner@lekora.test"))
    {
        const NetworkOutcome signIn = run([&email](NetworkOutcome& o) {
            NetworkService::shared().post(LoginService::signIn(email, QStringLiteral("rahasia")), o.success(),
                                          o.failure());
        });
        User::clearUser();
        const auto user = User::initWithDictionary(signIn.answer.toObject().value(QStringLiteral("user")).toObject());
        EXPECT_TRUE(user && !user->token.isEmpty());
        sandbox.clearRequests();
        return user;
    }

    // Makes `client`'s requests carry the stored user's session, as the app's do (the sandbox
    // answers only sessions it issued).
    static void carrySession(httplib::Client& client)
    {
        if (const auto user = User::defaultUser())
            client.set_bearer_token_auth(user->token.toStdString());
    }

    testsupport::SandboxProcess sandbox;
    QObject observerOwner;
    int forcedSignOuts = 0;
};

// The same in the build flavour named by the test's parameter ("staging" or "production"), with
// the app's texts in the fixture's language.
class FlavouredE2E : public ServicesE2E, public ::testing::WithParamInterface<const char*> {
protected:
    explicit FlavouredE2E(QString language) : language_(std::move(language)) {}

    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QString::fromLatin1(GetParam()));
        production = Helper::isBuildProduction();
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(language_);
    }

    bool production = false;

private:
    QString language_;
};
