// Failures of both request layers, as the sandbox makes them: the network codes, the forced
// sign-out on 403 and the error bodies.
#include "services_e2e_fixture.h"

#include "services/error_util.h"
#include "services/helper.h"
#include "services/version_service.h"
#include "services/version_web_service.h"


namespace {

using testsupport::closedPortAddress;

// Makes the sandbox misbehave and checks how the newer NetworkService and the older web services
// report it. Most tests queue one fault, send the version query on one road and read the recorded
// outcome; a fault is used up by one request, so it is queued again before each send. The newer
// road puts everything into the error, while the older one also passes a separate code, usually
// the HTTP status. A 403 is special on both: it ends the session instead of reaching the caller,
// except for requests sent with postOutside.
class RequestFaultsE2E : public ServicesE2E {
protected:
    // Asks for the same thing as sendOlder(), the version, so one fault can be compared across the
    // two roads.
    static NetworkOutcome sendNewer()
    {
        return run([](NetworkOutcome& o) {
            NetworkService::shared().get(VersionService::getVersion(), o.success(), o.failure());
        });
    }

    // WebOutcome keeps the error and the extra code of the older failure callback apart, because
    // the two often differ: a 422 gives error code 702 and code 422.
    static WebOutcome sendOlder()
    {
        return testsupport::recordOne<WebOutcome>([](WebOutcome& o) {
            VersionWebService::sharedInstance().getLatestVersionOnSuccess(o.success(), o.failure());
        });
    }
};

}  // namespace

TEST_F(RequestFaultsE2E, NetworkFailuresKeepTheirCodesOnBothRoads)
{
    // Each road has its own timeout setting. Both limits lie far below the 3000 ms delay, so the
    // client gives up before the sandbox answers.
    NetworkService::resetSessionManagers(300);
    BaseWebService::setTimeoutOverride(300);

    sandbox.fault(QJsonObject{{"delay_ms", 3000}});
    EXPECT_EQ(sendNewer().error.code, platform::NetworkErrorCode::kTimedOut);
    sandbox.fault(QJsonObject{{"delay_ms", 3000}});
    WebOutcome older = sendOlder();
    EXPECT_EQ(older.error.code, platform::NetworkErrorCode::kTimedOut);
    // Without an HTTP response there is no status to pass on, so the extra code repeats the
    // network code.
    EXPECT_EQ(older.code, platform::NetworkErrorCode::kTimedOut);

    sandbox.fault(QJsonObject{{"drop", true}});
    EXPECT_EQ(sendNewer().error.code, platform::NetworkErrorCode::kConnectionLost);
    sandbox.fault(QJsonObject{{"drop", true}});
    older = sendOlder();
    EXPECT_EQ(older.error.code, platform::NetworkErrorCode::kConnectionLost);
    EXPECT_EQ(older.code, platform::NetworkErrorCode::kConnectionLost);

    // Comes last in this test, because requests no longer reach the sandbox once the base address
    // points to a closed port.
    setBaseUrl(closedPortAddress());
    EXPECT_EQ(sendNewer().error.code, platform::NetworkErrorCode::kNotConnected);
    older = sendOlder();
    EXPECT_EQ(older.error.code, platform::NetworkErrorCode::kNotConnected);
    EXPECT_EQ(older.code, platform::NetworkErrorCode::kNotConnected);
}

TEST_F(RequestFaultsE2E, ForbiddenEndsTheSessionOnceWithoutACallback)
{
    const QJsonObject forbidden{{"status", 403}, {"body", R"({"errors":"Token expired"})"}};
    // Shared by value with each callback, so a late one would still find a valid counter.
    auto calls = std::make_shared<int>(0);
    // Builds a new pair of callbacks per request; either one being called raises the same count,
    // which has to stay at zero.
    const auto newer = [calls] {
        return std::pair{NetworkService::Success([calls](const QJsonValue&) { ++*calls; }),
                         NetworkService::Failure([calls](const platform::Error&) { ++*calls; })};
    };
    // Newer road: a GET, a POST and an upload; older road: a standard method.
    const std::function<void()> sends[] = {
        [&] {
            auto [success, failure] = newer();
            NetworkService::shared().get(VersionService::getVersion(), success, failure);
        },
        [&] {
            auto [success, failure] = newer();
            NetworkService::shared().post(LoginService::signIn("a@b.test", "x"), success, failure);
        },
        [&] {
            auto [success, failure] = newer();
            NetworkService::shared().uploadAttachment("%PDF", "nota.pdf", "application/pdf", LoginService::signOut(),
                                                      success, failure);
        },
        [&] {
            VersionWebService::sharedInstance().getLatestVersionOnSuccess(
                [calls](qint64, qint64, const QString&) { ++*calls; },
                [calls](const platform::Error&, int) { ++*calls; });
        },
    };
    int expectedSignOuts = 0;
    for (const auto& send : sends) {
        // The previous round ended the session, so each one needs a new sign-in. It comes before
        // the fault, which is meant for the request under test.
        ASSERT_TRUE(signInDemoUser());
        sandbox.fault(forbidden);
        send();
        ++expectedSignOuts;
        // No callback will arrive to wait for, so the sign-out counter is the only sign that the
        // answer was handled.
        EXPECT_TRUE(settle([&] { return forcedSignOuts >= expectedSignOuts; }));
        // The counter runs on through the rounds, 1 to 4. Waiting for "at least" and then checking
        // for equality catches a request that signs out twice.
        EXPECT_EQ(forcedSignOuts, expectedSignOuts);
        EXPECT_EQ(*calls, 0);
        EXPECT_FALSE(User::defaultUser());
    }
}

TEST_F(RequestFaultsE2E, ErrorBodiesOnTheNewerRoad)
{
    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"({"errors":"Nama wajib diisi"})"}});
    NetworkOutcome outcome = sendNewer();
    EXPECT_EQ(outcome.error.code, 422);
    EXPECT_EQ(outcome.error.message, "Nama wajib diisi");
    // An error read from the server's body carries the app's own name as its domain; the HTML body
    // below falls back to the network domain.
    EXPECT_EQ(outcome.error.domain, platform::Bundle::stringForKey("CFBundleName"));

    sandbox.fault(QJsonObject{{"status", 500}, {"body", "<html><body>Internal Server Error</body></html>"}, {"content_type", "text/html"}});
    outcome = sendNewer();
    EXPECT_EQ(outcome.error.domain, platform::kNetworkErrorDomain);  // the HTTP client's own error
    // In that fallback the code names the kind of failure, and the HTTP status survives only in
    // httpStatus.
    EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kBadServerResponse);
    EXPECT_EQ(outcome.error.httpStatus, 500);

    sandbox.fault(QJsonObject{{"status", 400}, {"body", R"("Permintaan tidak valid")"}});
    outcome = sendNewer();
    EXPECT_EQ(outcome.error.code, 400);
    EXPECT_EQ(outcome.error.message, R"("Permintaan tidak valid")");  // the raw text, quotation marks included

    sandbox.fault(QJsonObject{{"status", 400}, {"body", R"(["a","b"])"}});
    outcome = sendNewer();
    EXPECT_EQ(outcome.error.code, 400);
    // An array is passed on as raw text here, whereas the older road joins its elements.
    EXPECT_EQ(outcome.error.message, R"(["a","b"])");

    // A successful status whose body is not JSON is not a success.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "<html></html>"}, {"content_type", "text/html"}});
    outcome = sendNewer();
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error.httpStatus, 200);

    // An empty successful body is an answer of nothing.
    sandbox.fault(QJsonObject{{"status", 204}, {"body", ""}});
    outcome = sendNewer();
    EXPECT_EQ(outcome.successes, 1);
    // Undefined, not a JSON null, so a caller can tell an empty body from a body that says null.
    EXPECT_TRUE(outcome.answer.isUndefined());
}

TEST_F(RequestFaultsE2E, ErrorBodiesOnTheOlderRoad)
{
    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"({"errors":"Nama wajib diisi"})"}});
    WebOutcome outcome = sendOlder();
    // 702 stands for an error text found in the body, whatever its shape; the HTTP status is found
    // only in the extra code.
    EXPECT_EQ(outcome.error.code, 702);
    EXPECT_EQ(outcome.error.message, "Nama wajib diisi");
    EXPECT_EQ(outcome.code, 422);

    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"(["Satu","Dua"])"}});
    outcome = sendOlder();
    EXPECT_EQ(outcome.error.code, 702);
    // The elements of an array are joined with a space.
    EXPECT_EQ(outcome.error.message, "Satu Dua");

    sandbox.fault(QJsonObject{{"status", 500}, {"body", "<html><body>Internal Server Error</body></html>"}, {"content_type", "text/html"}});
    outcome = sendOlder();
    EXPECT_EQ(outcome.error.domain, platform::kNetworkErrorDomain);
    EXPECT_EQ(outcome.code, 500);

    // A bare JSON text is not read on this road: the HTTP client's error.
    sandbox.fault(QJsonObject{{"status", 400}, {"body", R"("Permintaan tidak valid")"}});
    outcome = sendOlder();
    EXPECT_EQ(outcome.error.domain, platform::kNetworkErrorDomain);
    EXPECT_EQ(outcome.code, 400);

    // A 2xx answer that is not a JSON object.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[1,2]"}});
    outcome = sendOlder();
    EXPECT_EQ(outcome.error.code, ErrorUtil::kInvalidFormatCode);
    EXPECT_EQ(outcome.code, 200);
}

TEST_F(RequestFaultsE2E, ApprovalCheckTakesA422BodyAsItsAnswer)
{
    struct Case {
        QJsonObject fault;
        bool success;
    };
    int answers = 0;
    int failures = 0;
    // Holds either a JSON value or an error. The failure callback stores into it too, so the
    // counters are what tell which callback ran.
    NetworkService::ApproveAnswer last;
    const auto send = [&] {
        // Remembering the total lets the lambda wait for exactly one more callback, of either
        // kind, and be reused for every step.
        const int before = answers + failures;
        NetworkService::shared().getApprove(
            VersionService::getVersion(),
            [&](const NetworkService::ApproveAnswer& answer) {
                ++answers;
                last = answer;
            },
            [&](const platform::Error& error) {
                ++failures;
                last = error;
            });
        EXPECT_TRUE(settle([&] { return answers + failures > before; }));
        EXPECT_EQ(answers + failures, before + 1);
    };

    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"({"approval":{"can_approve":false}})"}});
    send();
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(std::holds_alternative<QJsonValue>(last));
    EXPECT_EQ(std::get<QJsonValue>(last)["approval"]["can_approve"], false);

    sandbox.fault(QJsonObject{{"status", 422}, {"body", "<html></html>"}, {"content_type", "text/html"}});
    send();
    EXPECT_EQ(answers, 2);
    // A 422 that cannot be read as JSON still arrives through the answer callback, but as an
    // error. Callers have to look at which alternative they got.
    ASSERT_TRUE(std::holds_alternative<platform::Error>(last));

    sandbox.fault(QJsonObject{{"status", 500}, {"body", R"({"errors":"Server"})"}});
    send();
    // Any reading of the body as an answer is limited to 422 here: a 500 with a JSON body takes
    // the failure callback.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(std::get<platform::Error>(last).code, 500);

    // No fault is queued, so the sandbox gives its normal version answer.
    send();  // a 2xx answer
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(std::get<QJsonValue>(last).toObject().contains("min_version"));
}

// The cloud function that takes the usage record is not the service that issued the session: its
// 403 reaches the caller's failure callback and the user stays signed in.
TEST_F(RequestFaultsE2E, CloudFunctionForbiddenIsAnOrdinaryFailure)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"error":"forbidden"})"}});
    // Its callbacks write into this local, so it has to outlive the request; the wait below sees
    // to that.
    NetworkOutcome outcome;
    NetworkService::shared().postOutside(LoginService::postUserInfo(*user), outcome.success(), outcome.failure());
    ASSERT_TRUE(settle([&] { return outcome.calls() > 0; }));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error.code, 403);
    // Together with the next line this shows the difference from the other requests: the same
    // status, but the session is left alone.
    EXPECT_EQ(forcedSignOuts, 0);
    EXPECT_TRUE(User::defaultUser());
}
