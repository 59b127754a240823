// The user and version services of the older layer against the sandbox.
#include "services_e2e_fixture.h"

#include "platform/analytics.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "services/user_web_service.h"
#include "services/version_web_service.h"
#include "session/company.h"
#include "session/record_store.h"
#include "utils/constants_service.h"
#include "utils/preference_keys.h"

#include <QUrl>

namespace {

// These tests run the services' real requests against the sandbox, wait for the callbacks, then
// check three things: what was answered, what was sent and what stayed stored. Faults set on the
// sandbox beforehand replace its normal answers.
class UserWebServiceE2E : public ServicesE2E {
protected:
    using SignIn = testsupport::Outcome<std::shared_ptr<User>>;

    // The password is fixed, so a test picks the outcome by the e-mail: the default one is
    // accepted, an unknown one is refused with 401.
    static SignIn signIn(const QString& email = "owner@lekora.test")
    {
        return testsupport::recordOne<SignIn>([&email](SignIn& o) {
            UserWebService::sharedInstance().signinWithEmail(email, "rahasia", o.success(), o.failure());
        });
    }
};

}  // namespace

TEST_F(UserWebServiceE2E, SignInStoresTheUserAndItsCompanyThenAnswersOnce)
{
    // Set before the sign-in, since the locale header checked below is taken from the current
    // language.
    platform::Localization::shared().setCurrentLanguage("id");
    const SignIn result = signIn();
    // ASSERT here and on the next line, because the checks after them dereference the answer.
    ASSERT_EQ(result.successes, 1);
    ASSERT_TRUE(result.answer);
    EXPECT_EQ(User::defaultUser()->ID, result.answer->ID);
    EXPECT_FALSE(result.answer->token.isEmpty());
    // Company 11 comes from the second request, so finding it here shows that success was reported
    // only after the company had been stored.
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<Company>(QJsonValue(qint64(11))));

    const QJsonArray requests = sandbox.requests();
    // One sign-in makes two requests in a fixed order: the login first, then the company detail,
    // which needs the token the login returned.
    ASSERT_EQ(requests.size(), 2);
    const QJsonObject login = requests[0].toObject();
    EXPECT_EQ(login["method"].toString(), "POST");
    EXPECT_EQ(login["path"].toString(), "/" + Helper::getBaseCore() + "v1/login");
    EXPECT_EQ(login["query"].toObject(), (QJsonObject{{"migration_qzvr", "true"}}));  // a staging build
    EXPECT_EQ(login["json"].toObject(), (QJsonObject{{"email", "owner@lekora.test"}, {"password", "rahasia"}}));
    QJsonObject headers = login["headers"].toObject();
    // The sandbox reports such headers in redacted form, so the expected value goes through the
    // same helper before the two are compared.
    EXPECT_EQ(headers["x-consumer-id"].toString(), testsupport::redactedHeader(kAPIKeyStaging()));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
    // There is no token yet at this point; the company detail below is the first request to carry
    // one.
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));

    const QJsonObject detail = requests[1].toObject();
    EXPECT_EQ(detail["method"].toString(), "GET");
    EXPECT_EQ(detail["path"].toString(), "/" + Helper::getBaseCore() + "v1/companies/11");
    headers = detail["headers"].toObject();
    EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + result.answer->token));
    EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(PreferenceKeys::storedCheckSum().value_or(QString())));

    // The crash-report keys know the user.
    bool sawUser = false;
    // The line may stand anywhere in the log, so one match among all of them is enough.
    for (const QJsonObject& line : platform::Analytics::loggedLines())
        sawUser |= line["kind"] == "customValue" && line["key"] == "userId" && line["value"].toInteger() == result.answer->ID;
    EXPECT_TRUE(sawUser);
}

TEST_F(UserWebServiceE2E, ProductionSignInCarriesTheApiKeyWithoutJwt)
{
    setFlavour("production");
    ASSERT_EQ(signIn().successes, 1);
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0]["path"].toString(), "/" + Helper::getBaseCore() + "v1/login");
    // The migration_qzvr parameter of the staging login must not appear in production.
    EXPECT_EQ(requests[0]["query"].toObject(), QJsonObject());
    EXPECT_EQ(requests[0]["headers"]["apikey"].toString(), testsupport::redactedHeader(Helper::getApiKey()));
    EXPECT_FALSE(requests[0].toObject()["headers"].toObject().contains("authorization"));
    // Only the request that carries a token goes under "/jwt/"; the login above stays on the plain
    // path.
    EXPECT_EQ(requests[1]["path"].toString(), "/jwt/" + Helper::getBaseCore() + "v1/companies/11");
}

TEST_F(UserWebServiceE2E, FailedCompanyDetailIsTheOnlyAnswer)
{
    // Faults are used up in order, one per request. Without this empty one the cut would hit the
    // login instead of the company detail.
    sandbox.fault(QJsonObject{});               // the sign-in passes
    sandbox.fault(QJsonObject{{"drop", true}});  // the company detail is cut off
    const SignIn result = signIn();
    // The login itself went through, but success waits for the company detail, so the caller hears
    // only of the failure.
    EXPECT_EQ(result.successes, 0);
    ASSERT_EQ(result.failures, 1);
    // Two codes are reported: 702 inside the error, and the network layer's own code separately,
    // checked below.
    EXPECT_EQ(result.error.code, 702);
    EXPECT_TRUE(result.error.message.contains("Code=-1005")) << result.error.message.toStdString();
    EXPECT_EQ(result.code, platform::NetworkErrorCode::kConnectionLost);
    EXPECT_TRUE(User::defaultUser());  // the new user stays stored
}

TEST_F(UserWebServiceE2E, SignInFailuresLeaveTheStoredUser)
{
    const auto stored = signInDemoUser();
    ASSERT_TRUE(stored);

    // A valid answer of the wrong shape: the HTTP status stays 200 while the error carries 700.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    SignIn result = signIn();
    EXPECT_EQ(result.error.code, 700);
    EXPECT_EQ(result.code, 200);
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->token, stored->token);

    // No fault is set here; the sandbox itself refuses the unknown address.
    result = signIn("nobody@lekora.test");
    EXPECT_EQ(result.code, 401);
    EXPECT_EQ(result.error.message, "Invalid email or password.");
    // Comparing tokens, not just presence, shows that the stored user was not replaced by another
    // one.
    EXPECT_EQ(User::defaultUser()->token, stored->token);
}

TEST_F(UserWebServiceE2E, SignOutClearsTheSessionOnlyWhenTheServiceAgrees)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(true, kViewWalkthrough);
    defaults.setObject(true, kCheckSalesQuoteTour);  // a tour flag survives

    int successes = 0;
    int failures = 0;
    int code = 0;
    // Signs out and waits for one more answer of either kind. The count is taken anew on each
    // call, so the helper can be used repeatedly while the totals go on growing.
    const auto signOut = [&] {
        const int before = successes + failures;
        UserWebService::sharedInstance().signoutOnSuccess([&] { ++successes; },
                                                          [&](const platform::Error&, int c) {
                                                              ++failures;
                                                              code = c;
                                                          });
        EXPECT_TRUE(settle([&] { return successes + failures > before; }));
    };

    // A sign-out that never reaches agreement must change nothing: the user and the checksum are
    // both still there afterwards.
    sandbox.fault(QJsonObject{{"drop", true}});
    signOut();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(code, platform::NetworkErrorCode::kConnectionLost);
    EXPECT_TRUE(User::defaultUser());
    EXPECT_TRUE(defaults.contains(kCheckSum));

    // The fault was used up by the first try, so this one reaches the service and clears the
    // session.
    signOut();
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_FALSE(defaults.contains(kCheckSum));
    EXPECT_FALSE(defaults.contains(kViewWalkthrough));
    EXPECT_TRUE(defaults.contains(kCheckSalesQuoteTour));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "DELETE");
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "v1/logout");
    // The token is read from the pointer kept since the sign-in, as the stored user is gone by
    // now.
    EXPECT_EQ(request["headers"]["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));

    // An empty successful answer signs out all the same.
    signInDemoUser();
    sandbox.fault(QJsonObject{{"status", 204}, {"body", ""}});
    signOut();
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(User::defaultUser());

    // An answer that comes after the app ended the session itself (too many wrong PINs), or after
    // someone signed in again, leaves what came since alone: it ends only the session it named.
    signInDemoUser();
    // Called directly, because signOut would wait for the answer, and here it must still be on its
    // way when the session is cleared. The failure callback is empty: a failure would leave the
    // count at 2 and the wait below would not be met.
    UserWebService::sharedInstance().signoutOnSuccess([&] { ++successes; }, {});
    User::clearUser();
    // Written after the session ended, so it belongs to what came since; a late answer that
    // cleared the defaults again would remove it.
    defaults.setObject(true, kViewWalkthrough);
    EXPECT_TRUE(settle([&] { return successes == 3; }));
    EXPECT_TRUE(defaults.contains(kViewWalkthrough));

    signInDemoUser();
    UserWebService::sharedInstance().signoutOnSuccess([&] { ++successes; }, {});
    // The second sign-in replaces the session while the sign-out of the first is still unanswered.
    // The token compared at the end tells the two apart.
    const auto next = signInDemoUser();
    ASSERT_TRUE(next);
    EXPECT_TRUE(settle([&] { return successes == 4; }));
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->token, next->token);
}

TEST_F(UserWebServiceE2E, SignUpAnswersTheEmailAndKeepsNoPassword)
{
    // Shared with the service, so the wiping of the password can be seen on this same object after
    // the call.
    auto detail = std::make_shared<User>();
    detail->name = "Sinta";
    detail->email = "sinta@lekora.test";
    detail->password = "rahasia123";
    Company company;
    company.name = "Warung Sinta";
    company.industry = "Service";
    company.language = 1;

    int successes = 0;
    QString email, password;
    UserWebService::sharedInstance().signUpWithUserDetail(
        detail, company, "",
        [&](const QString& e, const QString& p) {
            ++successes;
            email = e;
            password = p;
        },
        [](const platform::Error&, int) { ADD_FAILURE() << "sign-up failed"; });
    ASSERT_TRUE(settle([&] { return successes > 0; }));
    EXPECT_EQ(email, "sinta@lekora.test");
    // The callback still gets the password that was given, although the record itself no longer
    // holds it.
    EXPECT_EQ(password, "rahasia123");
    EXPECT_TRUE(detail->password.isEmpty());  // wiped once the request is over
    EXPECT_FALSE(User::defaultUser());        // nothing stored

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "internal/users");
    const QJsonObject user = request["json"]["user"].toObject();
    EXPECT_EQ(user["full_name"].toString(), "Sinta");
    EXPECT_EQ(user["phone"].toString(), "");
    EXPECT_EQ(user["company"]["industry"].toString(), "Service");
    EXPECT_EQ(user["source"].toString(), "iOS");
    EXPECT_EQ(request["headers"]["x-consumer-id"].toString(), testsupport::redactedHeader(kAPIKeyStaging()));

    // A refused sign-up wipes the password too, and answers only the failure.
    detail->password = "rahasia123";
    int failures = 0;
    int code = 0;
    // The first sign-up took this address, so the second is refused with 422. The password had to
    // be set again because the first call wiped it.
    UserWebService::sharedInstance().signUpWithUserDetail(
        detail, company, "", [&](const QString&, const QString&) { ADD_FAILURE() << "taken e-mail accepted"; },
        [&](const platform::Error&, int c) {
            ++failures;
            code = c;
        });
    ASSERT_TRUE(settle([&] { return failures > 0; }));
    EXPECT_EQ(code, 422);
    EXPECT_TRUE(detail->password.isEmpty());
}

TEST_F(UserWebServiceE2E, UsageRecordIsSentAsJsonAndNeverAnswers)
{
    // Both callbacks raise the same count, which must still be 0 at the end, after an accepted and
    // a refused request.
    int calls = 0;
    const auto post = [&](const std::shared_ptr<User>& user) {
        UserWebService::sharedInstance().postUserInfoWithUser(user, [&] { ++calls; },
                                                              [&](const platform::Error&, int) { ++calls; });
    };

    // Without a user nothing is sent at all.
    post(nullptr);
    settle([] { return true; });
    EXPECT_TRUE(sandbox.requests().isEmpty());

    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    post(user);
    // As neither callback is called, the request's arrival at the sandbox is the only sign to wait
    // for.
    ASSERT_TRUE(settle([&] { return !sandbox.requests().isEmpty(); }));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    // Only the path of the address is compared, as the sandbox records no host. The production
    // functions are used although this is a staging build.
    EXPECT_EQ(request["path"].toString(), QUrl(kEndpointFunctionsProduction()).path() + "saveUserInfo");
    EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json");
    EXPECT_FALSE(request["headers"].toObject().contains("authorization"));
    const QJsonObject body = request["json"].toObject();
    EXPECT_EQ(body.size(), 15);
    // Joined with a dot here, so "1.2" and "34" give "1.2.34", unlike the bracketed form the
    // surveys send.
    EXPECT_EQ(body["app_version"].toString(), platform::Bundle::stringForKey("CFBundleShortVersionString") + "." +
                                                  platform::Bundle::stringForKey("CFBundleVersion"));
    EXPECT_EQ(body["company_id"].toInteger(), 11);
    EXPECT_EQ(body["user_email"].toString(), "owner@lekora.test");
    EXPECT_EQ(body["app_type"].toString(), "LekoraDodive");

    // A 403 of the cloud function ends nothing.
    sandbox.clearRequests();
    // The earlier request was cleared first; otherwise the wait below would be met at once by the
    // old one.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"forbidden"})"}});
    post(user);
    ASSERT_TRUE(settle([&] { return !sandbox.requests().isEmpty(); }));
    // A later round trip, so that the 403 has surely come back by now.
    bool later = false;
    // Either outcome will do, since only the completed round trip matters.
    VersionWebService::sharedInstance().getLatestVersionOnSuccess([&](qint64, qint64, const QString&) { later = true; },
                                                                  [&](const platform::Error&, int) { later = true; });
    ASSERT_TRUE(settle([&] { return later; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(forcedSignOuts, 0);
    EXPECT_TRUE(User::defaultUser());
}

TEST_F(UserWebServiceE2E, VersionRecord)
{
    struct Version : WebOutcome {
        // Starting at -1 tells a value never delivered from the 0 that stands for a missing
        // member.
        qint64 min = -1, current = -1;
        QString extra;
    };
    const auto fetch = [] {
        return testsupport::recordOne<Version>([](Version& o) {
            // The callback takes three values, so it counts its own success; failures go through
            // the shared recorder.
            VersionWebService::sharedInstance().getLatestVersionOnSuccess(
                [&o](qint64 min, qint64 current, const QString& extra) {
                    ++o.successes;
                    o.min = min;
                    o.current = current;
                    o.extra = extra;
                },
                o.failure());
        });
    };

    Version result = fetch();
    EXPECT_EQ(result.min, 1);  // sent as the text "1"
    EXPECT_EQ(result.current, 1);
    // Only the start is compared, because the port differs between runs.
    EXPECT_TRUE(result.extra.startsWith("http://127.0.0.1:"));

    // This time the minimum is a number, not text, and both forms are accepted. The members left
    // out come back as 0 and as empty text.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"min_version": 5})"}});
    result = fetch();
    EXPECT_EQ(result.min, 5);
    EXPECT_EQ(result.current, 0);
    EXPECT_EQ(result.extra, "");
}
