#pragma once

#include "services_e2e_fixture.h"

#include "platform/localization.h"
#include "services/helper.h"
#include "utils/preference_keys.h"

// Requests of a signed-in session against the sandbox, in the flavour named by the test's
// parameter ("staging" or "production"): the demo account is signed in and the request log
// cleared before each test.
class SignedInE2E : public ServicesE2E, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QString::fromLatin1(GetParam()));
        production = Helper::isBuildProduction();
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage("id");
        user = signInDemoUser();
        ASSERT_TRUE(user);
        checksum = PreferenceKeys::storedCheckSum().value_or(QString());
    }
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QString());
        ServicesE2E::TearDown();
    }

    // The path of a signed-in request as the sandbox sees it.
    QString signedInPath(const QString& path) const
    {
        return (production ? QStringLiteral("/jwt/") : QStringLiteral("/")) + Helper::getBaseCore() + path;
    }

    // The headers of the session opened in SetUp.
    void expectSignedInHeaders(const QJsonObject& headers) const
    {
        EXPECT_EQ(headers["authorization"].toString(), "Bearer " + user->token);
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
        EXPECT_EQ(headers["apikey"].toString(),
                  production ? Helper::getApiKey() : checksum);
        EXPECT_FALSE(headers["apikey"].toString().isEmpty());
        EXPECT_FALSE(headers.contains("x-consumer-id"));
    }

    // The one request the sandbox received since the log was last cleared; clears the log.
    QJsonObject onlyRequest() const
    {
        const QJsonArray requests = sandbox.requests();
        EXPECT_EQ(requests.size(), 1);
        sandbox.clearRequests();
        return requests.isEmpty() ? QJsonObject() : requests.last().toObject();
    }

    // Sends with the newer layer and waits; expects exactly one callback.
    template <typename Send>
    NetworkOutcome run(Send send)
    {
        NetworkOutcome outcome;
        send(outcome);
        EXPECT_TRUE(settle([&] { return outcome.calls() > 0; }));
        EXPECT_EQ(outcome.calls(), 1);
        return outcome;
    }

    bool production = false;
    std::shared_ptr<User> user;
    QString checksum;  // stored by the sign-in; the staging key header
};
