// The session values that signed-in requests carry are kept in memory; every change of the
// stored user renews them, on both request layers.
#include "signed_in_e2e_fixture.h"

#include "models/enum_util.h"
#include "services/company_web_service.h"
#include "services/transaction_service.h"
#include "services/user_web_service.h"
#include "session/company.h"
#include "utils/preference_keys.h"

#include <optional>

namespace {

// Each test opens, replaces or ends a session and then probes both request layers: NetworkService
// as the newer one and CompanyWebService as the older one. SetUp's user and checksum are the
// starting values, and later expectations are read again from the store, because a renewed session
// changes both. In production the key header is the fixed key from Helper, so there only the token
// shows that a layer picked up the new session.
class SignedInHeadersE2E : public SignedInE2E {
protected:
    // The authorization and key headers of one signed-in request of each layer, as the sandbox
    // received them. The answers do not matter (a request without a session is refused).
    void expectNextRequestsCarry(const QString& token, const QString& key)
    {
        // The log must be cleared first, or the sign-in and switch requests made before this call
        // would count towards the two expected below.
        sandbox.clearRequests();
        run([](NetworkOutcome& o) {
            NetworkService::shared().get(
                TransactionService::getListTransaction(TransactionTypeSalesInvoice, 1, QString(""), QString()),
                o.success(), o.failure());
        });
        // Success and failure both count, since either one shows that the older layer's request
        // has been answered and is therefore in the log.
        int olderCalls = 0;
        CompanyWebService::sharedInstance().getCompanyTermListOnPage(
            1, QString(), [&](const QJsonArray&) { ++olderCalls; }, [&](const platform::Error&, int) { ++olderCalls; });
        EXPECT_TRUE(settle([&] { return olderCalls > 0; }));

        const QJsonArray requests = sandbox.requests();
        // One request per layer. Stopping here on any other number keeps the loop from passing on
        // an empty log or on one layer's request alone.
        ASSERT_EQ(requests.size(), 2);
        for (const QJsonValue& request : requests) {
            const QJsonObject headers = request["headers"].toObject();
            SCOPED_TRACE(request["path"].toString().toStdString());
            // HTTP drops the space after a bare "Bearer".
            EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader(QString("Bearer " + token).trimmed()));
            EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(production ? Helper::getApiKey() : key));
        }
    }

    // After the session has ended, a signed-in request of either layer fails at once and nothing
    // reaches the service.
    void expectNoSignedInRequestGoesOut()
    {
        sandbox.clearRequests();
        // Only the failure callback fills this value, so a newer-layer request that succeeded
        // would leave it empty and the wait below would fail.
        std::optional<platform::Error> newer;
        NetworkService::shared().get(
            TransactionService::getListTransaction(TransactionTypeSalesInvoice, 1, QString(""), QString()),
            [](const QJsonValue&) {}, [&newer](const platform::Error& error) { newer = error; });
        std::optional<int> older;
        CompanyWebService::sharedInstance().getCompanyTermListOnPage(
            1, QString(), [&](const QJsonArray&) { older = 0; }, [&](const platform::Error&, int code) { older = code; });
        EXPECT_TRUE(settle([&] { return newer && older; }));
        EXPECT_TRUE(sandbox.requests().isEmpty());
    }

    static QString storedChecksum() { return PreferenceKeys::storedCheckSum().value_or(QString()); }
};

}  // namespace

TEST_P(SignedInHeadersE2E, ASignInAndACompanySwitchRenewTheSessionValues)
{
    expectNextRequestsCarry(user->token, checksum);

    // Each sign-in opens a new session.
    const std::shared_ptr<User> again = signInDemoUser();
    ASSERT_TRUE(again);
    // The old and new values have to differ, otherwise the probe after this could not tell a
    // renewed header from one still kept from the first session.
    ASSERT_NE(again->token, user->token);
    ASSERT_NE(storedChecksum(), checksum);
    expectNextRequestsCarry(again->token, storedChecksum());

    // Read before the switch, because switching the company stores another checksum over this one.
    const QString before = storedChecksum();
    // Zero means still waiting, 1 one success, and -1 a failure. Waiting for "not zero" lets a
    // refused switch end the wait at once instead of running into the time limit.
    int switched = 0;
    CompanyWebService::sharedInstance().switchCompanyWithID(
        12, [&](const std::shared_ptr<User>&) { ++switched; }, [&](const platform::Error&, int) { switched = -1; });
    ASSERT_TRUE(settle([&] { return switched != 0; }));
    ASSERT_EQ(switched, 1);
    const std::shared_ptr<User> afterSwitch = User::defaultUser();
    ASSERT_TRUE(afterSwitch && afterSwitch->selectedCompany);
    EXPECT_EQ(afterSwitch->selectedCompany->ID, 12);
    EXPECT_NE(afterSwitch->token, again->token);
    EXPECT_NE(storedChecksum(), before);
    expectNextRequestsCarry(afterSwitch->token, storedChecksum());
}

TEST_P(SignedInHeadersE2E, ASignOutLeavesNoSessionValues)
{
    int signedOut = 0;
    UserWebService::sharedInstance().signoutOnSuccess([&] { ++signedOut; },
                                                      [&](const platform::Error&, int) { signedOut = -1; });
    ASSERT_TRUE(settle([&] { return signedOut != 0; }));
    ASSERT_EQ(signedOut, 1);
    ASSERT_FALSE(User::defaultUser());
    expectNoSignedInRequestGoesOut();
}

TEST_P(SignedInHeadersE2E, AForcedSignOutLeavesNoToken)
{
    // The sandbox answers the next request with this 403 in place of its own reply, which makes
    // the client end the session without a sign-out call. Both callbacks stay empty because the
    // test waits for the fixture's count of forced sign-outs instead.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Token expired"})"}});
    NetworkService::shared().get(
        TransactionService::getListTransaction(TransactionTypeSalesInvoice, 1, QString(""), QString()),
        [](const QJsonValue&) {}, [](const platform::Error&) {});
    ASSERT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    ASSERT_FALSE(User::defaultUser());
    expectNoSignedInRequestGoesOut();
}

INSTANTIATE_TEST_SUITE_P(Flavours, SignedInHeadersE2E, ::testing::Values("staging", "production"));
