// Both request layers against a hostile server: a redirect elsewhere, an oversized answer, a
// sign-in answer without a user, and the key header as it goes on the wire.
#include "services_e2e_fixture.h"

#include "e2e/sandbox_elsewhere.h"
#include "platform/user_defaults.h"
#include "services/company_service.h"
#include "services/company_web_service.h"
#include "services/helper.h"
#include "services/user_web_service.h"
#include "session/company.h"
#include "utils/preference_keys.h"

namespace {

// Both helpers turn a callback request into a plain result: they start it, wait in settle() until
// a callback has come, and check that exactly one came. A test queues its fault in the sandbox
// before calling them, because the request leaves at once.
class RequestSecurityE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QStringLiteral("staging"));
    }

    // Runs one request of either layer; `start` calls `done` once with whether it succeeded.
    bool succeeded(const std::function<void(std::function<void(bool)>)>& start)
    {
        // A count rather than a flag, so that a second call shows as well as a missing one. The
        // lambda writes to these locals by reference, so `done` has to come while settle() still
        // holds this method here.
        int calls = 0;
        bool success = false;
        start([&](bool ok) {
            ++calls;
            success = ok;
        });
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        return success;
    }

    // What one sign-in through the older layer came to. `error` and `code` are written by the
    // failure callback alone, so after a success they still hold their defaults.
    struct SignIn {
        int successes = 0;
        int failures = 0;
        platform::Error error;
        int code = 0;
    };

    // The credentials are fixed, since the tests steer the answer through the fault they queue
    // first. The counts are summed in the wait, so it ends on either callback and a test can then
    // tell which one ran.
    SignIn olderSignIn()
    {
        SignIn result;
        UserWebService::sharedInstance().signinWithEmail(
            "owner@lekora.test", "rahasia", [&result](const std::shared_ptr<User>&) { ++result.successes; },
            [&result](const platform::Error& error, int code) {
                ++result.failures;
                result.error = error;
                result.code = code;
            });
        EXPECT_TRUE(settle([&] { return result.successes + result.failures > 0; }));
        EXPECT_EQ(result.successes + result.failures, 1);
        return result;
    }
};

using Done = std::function<void(bool)>;

}  // namespace

// Sign-out and company detail are each tried through both layers. For each road a 302 to another
// origin has to end as a failure, with nothing received there and the stored session unchanged.
TEST_F(RequestSecurityE2E, TheSessionHeadersNeverFollowARedirectToAnotherOrigin)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    // An empty address would turn the Location into plain "steal", which resolves within the
    // service's own origin, and the checks for another origin would then prove nothing.
    const QString elsewhere = testsupport::elsewhereUrl(sandbox);
    ASSERT_FALSE(elsewhere.isEmpty());

    // Each entry fits one request to the single `done(bool)` that succeeded() expects, dropping
    // the answer and the error. The order matters: the last part of the test picks the newer
    // company detail as roads[3].
    const std::pair<const char*, std::function<void(Done)>> roads[] = {
        {"older sign-out",
         [](Done done) {
             UserWebService::sharedInstance().signoutOnSuccess([done] { done(true); },
                                                               [done](const platform::Error&, int) { done(false); });
         }},
        {"newer sign-out",
         [](Done done) {
             NetworkService::shared().deleteResource(LoginService::signOut(), [done](const QJsonValue&) { done(true); },
                                                     [done](const platform::Error&) { done(false); });
         }},
        {"older company detail",
         [](Done done) {
             CompanyWebService::sharedInstance().getCompanyDetailWithId(
                 11, [done](const std::shared_ptr<Company>&) { done(true); },
                 [done](const platform::Error&, int) { done(false); });
         }},
        {"newer company detail",
         [](Done done) {
             NetworkService::shared().get(CompanyService::getDetail(11), [done](const QJsonValue&) { done(true); },
                                          [done](const platform::Error&) { done(false); });
         }},
    };
    for (const auto& [name, road] : roads) {
        // Queued afresh for each road and before its request starts, so that the request meets the
        // redirect and not the normal answer.
        sandbox.fault(QJsonObject{{"status", 302}, {"headers", QJsonObject{{"Location", elsewhere + "steal"}}}});
        EXPECT_FALSE(succeeded(road)) << name;
        // Stricter than looking for the headers: no request at all may reach the other origin, not
        // even one stripped of them.
        EXPECT_EQ(testsupport::requestsElsewhere(sandbox).size(), 0) << name;
        // Two of the roads are sign-outs. A failed one must leave the user stored, and the next
        // road needs that session to have any headers to lose.
        ASSERT_TRUE(User::defaultUser()) << name;
        EXPECT_EQ(User::defaultUser()->token, user->token) << name;
    }
    EXPECT_EQ(forcedSignOuts, 0);

    // Within the service's own origin a redirect still works, with the session.
    sandbox.clearRequests();
    // A Location that begins with "/" names no host, so it resolves against the origin the request
    // was sent to. It points at company 11, the same record the request asks for.
    sandbox.fault(QJsonObject{{"status", 301},
                              {"headers", QJsonObject{{"Location", "/" + Helper::getBaseCore() + "v1/companies/11"}}}});
    EXPECT_TRUE(succeeded(roads[3].second));
    // The records were cleared before this redirect, so the last request is the one that followed
    // it. The token is compared in redacted form, as the sandbox's record shows it.
    EXPECT_EQ(sandbox.lastRequest()["headers"].toObject()["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
}

TEST_F(RequestSecurityE2E, AnAnswerAboveTenMegabytesFailsOnBothRoads)
{
    const auto stored = signInDemoUser();
    ASSERT_TRUE(stored);
    // A well-formed sign-in answer, padded past the bound.
    const QString answer = R"({"user":{"id":9,"name":"Besar","token":"sbx-big","company":{"id":11}}})";
    // 10 × 1024 × 1024 + 1 is 10485761 bytes, so the padding alone passes ten megabytes, whatever
    // the length of the answer it is added to.
    const qint64 padding = 10 * 1024 * 1024 + 1;

    const QString json = QStringLiteral("application/json; charset=utf-8");  // sent as it is, not compressed
    sandbox.fault(QJsonObject{{"status", 200}, {"body", answer}, {"pad_bytes", padding}, {"content_type", json}});
    const SignIn older = olderSignIn();
    EXPECT_EQ(older.successes, 0);
    // The code shows that the size was the reason. The answer is valid JSON with a user and a
    // token, so a layer without the bound would have signed in with "sbx-big", which the token
    // check below would catch.
    EXPECT_EQ(older.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->token, stored->token);

    // Without a Content-Length the bound is met while the answer arrives.
    sandbox.fault(QJsonObject{
        {"status", 200}, {"body", answer}, {"pad_bytes", padding}, {"chunked", true}, {"content_type", json}});
    NetworkOutcome newer;
    NetworkService::shared().post(LoginService::signIn("owner@lekora.test", "rahasia"), newer.success(),
                                  newer.failure());
    ASSERT_TRUE(settle([&] { return newer.calls() > 0; }));
    EXPECT_EQ(newer.calls(), 1);
    EXPECT_EQ(newer.failures, 1);
    EXPECT_EQ(newer.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
    // What had arrived before the bound was met is not handed on with the error.
    EXPECT_TRUE(newer.error.responseBody.isEmpty());
}

TEST_F(RequestSecurityE2E, ASignInAnswerWithoutAUserChangesNothing)
{
    const auto stored = signInDemoUser();
    ASSERT_TRUE(stored);
    // In turn: no user, a null one, a number in its place, a user without a token, one whose token
    // is a number, and one whose token is empty. The number 12345 must not be turned into the text
    // "12345".
    const char* answers[] = {
        "{}",
        R"({"user": null})",
        R"({"user": 501})",
        R"({"user": {"id": 9, "name": "Tanpa Token", "company": {"id": 11}}})",
        R"({"user": {"id": 9, "token": 12345}})",
        R"({"user": {"id": 9, "token": ""}})",
    };
    for (const char* body : answers) {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        const SignIn result = olderSignIn();
        EXPECT_EQ(result.successes, 0) << body;
        EXPECT_EQ(result.error.message, "Invalid Response Format") << body;
        // The failure still carries the HTTP status, so a code of 200 does not mean that the
        // sign-in worked.
        EXPECT_EQ(result.code, 200) << body;
        ASSERT_TRUE(User::defaultUser()) << body;
        // The session from the start of the test serves all the passes. Several of the answers
        // carry id 9, so a user imported halfway would show here even if the token had stayed.
        EXPECT_EQ(User::defaultUser()->ID, stored->ID) << body;
        EXPECT_EQ(User::defaultUser()->token, stored->token) << body;
    }

    // The company switch imports its user the same way.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"user": {"id": 9}})"}});
    int failures = 0;
    CompanyWebService::sharedInstance().switchCompanyWithID(
        12, [](const std::shared_ptr<User>&) { ADD_FAILURE() << "a switch without a session succeeded"; },
        [&failures](const platform::Error& error, int code) {
            ++failures;
            EXPECT_EQ(error.message, "Invalid Response Format");
            EXPECT_EQ(code, 200);
        });
    ASSERT_TRUE(settle([&] { return failures > 0; }));
    EXPECT_EQ(User::defaultUser()->token, stored->token);

    // A well-formed user is still imported as leniently as ever.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"user": {"id": 9, "token": "sbx-min", "name": 7}})"}});
    // Its session is made up, not one the service issued: the read of its company that follows is
    // answered as for a session the service knows (none of that number), not as an ended one.
    sandbox.fault(QJsonObject{{"status", 404}, {"body", R"({"errors": "Company not found"})"}, {"path", "v1/companies/"}});
    const SignIn minimal = olderSignIn();
    EXPECT_EQ(minimal.failures + minimal.successes, 1);
    // The result is judged by the stored user: id 9 and token "sbx-min" have replaced the demo
    // user, although the name is a number and no company was given.
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->ID, 9);
    EXPECT_EQ(User::defaultUser()->token, "sbx-min");
}

TEST_F(RequestSecurityE2E, AnEmptyKeyHeaderGoesOnTheWire)
{
    // Signed in in staging with no stored checksum.
    User::clearUser();
    ASSERT_TRUE(User::initWithDictionary(QJsonObject{{"id", 5}, {"token", "sbx-five"}}));
    // The precondition for both header checks below, which describe a session with no stored
    // checksum.
    ASSERT_FALSE(platform::UserDefaults::standard().contains(kCheckSum));
    const QString elsewhere = testsupport::elsewhereUrl(sandbox);
    ASSERT_FALSE(elsewhere.isEmpty());
    setBaseUrl(elsewhere);

    NetworkOutcome newer;
    NetworkService::shared().get(CompanyService::getDetail(11), newer.success(), newer.failure());
    // The first request is waited for before the second starts. That fixes the order of arrival,
    // by which the records are told apart below: 0 is the newer layer, 1 the older.
    ASSERT_TRUE(settle([&] { return newer.calls() > 0; }));
    WebOutcome older;
    CompanyWebService::sharedInstance().getCompanyDetailWithId(
        11, [&older](const std::shared_ptr<Company>&) { ++older.successes; }, older.failure());
    ASSERT_TRUE(settle([&] { return older.calls() > 0; }));

    const QJsonArray arrived = testsupport::requestsElsewhere(sandbox);
    ASSERT_EQ(arrived.size(), 2);
    const QJsonObject newerHeaders = arrived.at(0)["headers"].toObject();
    // Needed beside the comparison with "", because toString() of a missing key is empty too and
    // would hide a header that was never sent.
    EXPECT_TRUE(newerHeaders.contains("apikey"));
    EXPECT_EQ(newerHeaders["apikey"].toString(), "");
    EXPECT_EQ(newerHeaders["authorization"].toString(), testsupport::redactedHeader("Bearer sbx-five"));
    // The older layer sends no key header without a checksum.
    const QJsonObject olderHeaders = arrived.at(1)["headers"].toObject();
    EXPECT_FALSE(olderHeaders.contains("apikey"));
    EXPECT_EQ(olderHeaders["authorization"].toString(), testsupport::redactedHeader("Bearer sbx-five"));
}
