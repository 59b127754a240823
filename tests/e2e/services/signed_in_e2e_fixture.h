#pragma once

#include "services_e2e_fixture.h"

#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "utils/preference_keys.h"

// Requests of a signed-in session against the sandbox, in the flavour named by the test's
// parameter ("staging" or "production"): the demo account is signed in and the request log
// cleared before each test.
class SignedInE2E : public FlavouredE2E {
protected:
    SignedInE2E() : FlavouredE2E(QStringLiteral("id")) {}

    void SetUp() override
    {
        FlavouredE2E::SetUp();
        user = signInDemoUser();
        ASSERT_TRUE(user);
        checksum = PreferenceKeys::storedCheckSum().value_or(QString());
    }

    // The headers of the session opened in SetUp.
    void expectSignedInHeaders(const QJsonObject& headers) const
    {
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
        EXPECT_EQ(headers["apikey"].toString(),
                  testsupport::redactedHeader(production ? Helper::getApiKey() : checksum));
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

    std::shared_ptr<User> user;
    QString checksum;  // stored by the sign-in; the staging key header
};
