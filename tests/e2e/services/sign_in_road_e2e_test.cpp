// The sign-on road against the sandbox: the page of a visit (state and PKCE challenge), its
// form, the redirect the app intercepts and the code exchange of the sign-in view model.
#include "services_e2e_fixture.h"

#include "platform/ui/toast.h"
#include "platform/ui/web_view.h"
#include "platform/ui/window.h"
#include "screens/login/login_sso_controller.h"
#include "screens/login/login_view_model.h"
#include "screens/login/sign_in_routes.h"
#include "services/company_service.h"
#include "services/sign_on_request.h"
#include "session/company.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QUrlQuery>

namespace {

// What a view model's callback delivered: the user and error of its last call, and how often it
// was called. The count lets a test tell "never answered" (0) from "answered twice" (2), which the
// two values alone would not show.
struct Exchanged {
    int calls = 0;
    std::shared_ptr<User> user;
    std::optional<platform::Error> error;
};

// Adds the browser's half of the sign-on to the services fixture, played with a plain HTTP client,
// and readers of the sandbox's request log. Tests combine them: build a visit, send its form, let
// the visit decide on the redirect, exchange the code, then look at what the sandbox received.
class SignInRoadE2E : public ServicesE2E {
protected:
    // The target (path and query) of the visit's page on the sandbox.
    static std::string pageTarget(const QUrl& page)
    {
        // Both parts stay percent-encoded because the string goes into the request line as it is.
        // A decoded redirect_uri could carry characters that split the query differently.
        return (page.path(QUrl::FullyEncoded) + QLatin1Char('?') + page.query(QUrl::FullyEncoded)).toStdString();
    }

    // Opens the visit's page, sends its form with the e-mail and password and returns the answer
    // to the form.
    httplib::Result sendForm(const QUrl& page, const QString& email, const QString& password) const
    {
        // httplib does not follow redirects unless told to, so the caller gets the 302 itself and
        // can read its Location header.
        httplib::Client client("127.0.0.1", sandbox.port());
        // The checks here are EXPECTs because ASSERT cannot be used in a function that returns a
        // value. The form is therefore sent even when the page failed to show, and `shown` is
        // tested before it is dereferenced.
        const auto shown = client.Get(pageTarget(page));
        EXPECT_TRUE(shown && shown->status == 200);
        EXPECT_NE(shown ? shown->body.find("<form") : std::string::npos, std::string::npos);
        httplib::Params form;
        // The form repeats the page's own query items next to the credentials, so state and
        // challenge reach the sandbox with the password. Names and values are taken fully decoded
        // since httplib encodes the parameters itself; encoded ones would arrive encoded twice.
        for (const auto& [name, value] : QUrlQuery(page).queryItems(QUrl::FullyDecoded))
            form.emplace(name.toStdString(), value.toStdString());
        form.emplace("email", email.toStdString());
        form.emplace("password", password.toStdString());
        // The result converts to false when the connection failed, so callers test it before they
        // read the status.
        return client.Post("/auth", form);
    }

    // Where the page sends the browser after the demo user signs in.
    QUrl redirectAfterSignIn(const SignOnRequest& visit) const
    {
        // The visit is the caller's: its state is in the redirect and its verifier belongs to the
        // code, so the same object has to be used for deciding and exchanging afterwards.
        const auto answer = sendForm(visit.authorizationUrl(), "owner@lekora.test", "rahasia");
        EXPECT_TRUE(answer && answer->status == 302);
        // Without an answer or a Location header this gives an empty URL, which the caller's own
        // checks then reject.
        return QUrl(QString::fromStdString(answer ? answer->get_header_value("Location") : std::string()));
    }

    // Runs the code exchange to its end and returns what the callback got. If nothing arrives
    // before settle gives up, `calls` stays 0 and both values stay empty.
    static Exchanged exchange(const QString& code, const QString& verifier)
    {
        Exchanged result;
        // The view model is a temporary, gone at the end of this statement and before the wait
        // begins, so the answer has to arrive without it. The callback writes to the local
        // `result`, which is why the wait comes before the return.
        LoginViewModel().loginSSO(code, verifier,
                                  [&result](const std::shared_ptr<User>& user, const std::optional<platform::Error>& error) {
                                      ++result.calls;
                                      result.user = user;
                                      result.error = error;
                                  });
        settle([&] { return result.calls > 0; });
        return result;
    }

    // Requests the sandbox received with an "Authorization" header whose bearer token is empty.
    int requestsWithAnEmptyBearer() const
    {
        // Counts over the log since it was last cleared. "Bearer" followed by blanks leaves
        // nothing after the removal and trimming and is counted; "Bearer abc" leaves "abc" and is
        // not. A request without the header is not counted either.
        int count = 0;
        for (const QJsonValue& request : sandbox.requests()) {
            const QJsonObject headers = request["headers"].toObject();
            if (headers.contains("authorization") &&
                headers["authorization"].toString().remove(QLatin1String("Bearer")).trimmed().isEmpty())
                ++count;
        }
        return count;
    }

    // Compares only the end of the path, because what comes before it depends on the build flavour
    // and the base core, as in the fixture's signedInPath.
    bool sandboxReceived(const QString& method, const QString& pathEnd) const
    {
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["method"].toString() == method && request["path"].toString().endsWith(pathEnd))
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(SignInRoadE2E, TheCodeOfTheReturnAddressIsExchangedWithTheVerifierAndTheUserStored)
{
    const SignOnRequest visit;
    const QUrl redirect = redirectAfterSignIn(visit);
    EXPECT_TRUE(SignOnRequest::isRedirectAddress(redirect)) << redirect.toString().toStdString();

    const SignOnRequest::Navigation navigation = visit.decide(redirect);
    // ASSERT, because a visit that decided otherwise has no code worth sending and the rest of the
    // test would only repeat that failure.
    ASSERT_EQ(navigation.decision, SignOnRequest::Decision::Exchange);
    ASSERT_FALSE(navigation.code.isEmpty());

    const Exchanged result = exchange(navigation.code, visit.codeVerifier());
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.user) << (result.error ? result.error->message.toStdString() : std::string());
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.user->email, "owner@lekora.test");
    ASSERT_TRUE(User::defaultUser());
    EXPECT_EQ(User::defaultUser()->ID, result.user->ID);

    // Takes the JSON body of the first exchange request in the log. If none was sent the result is
    // an empty object, and the comparison below fails instead of passing by accident.
    const QJsonObject sent = [&] {
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().endsWith("v1/sso_login"))
                return request["json"].toObject();
        }
        return QJsonObject();
    }();
    // Compares the whole body, so an additional field fails the test just as a missing one does.
    EXPECT_EQ(sent, (QJsonObject{{"code", navigation.code}, {"code_verifier", visit.codeVerifier()}}));
    // The selected company's detail follows without being waited for.
    EXPECT_TRUE(settle([&] { return sandboxReceived("GET", "v1/companies/11"); }));
}

TEST_F(SignInRoadE2E, AnotherVerifierIsRefusedAndSpendsTheCode)
{
    const SignOnRequest visit;
    const SignOnRequest::Navigation navigation = visit.decide(redirectAfterSignIn(visit));
    ASSERT_EQ(navigation.decision, SignOnRequest::Decision::Exchange);

    // A message handler is a plain function pointer, so the lambda below cannot capture; a static
    // local is reachable without capturing. Being static it outlives the test, hence the clear for
    // a repeated run in the same process.
    static QStringList told;
    told.clear();
    // The handler is process-wide. It is put back right after the exchange and before the first
    // ASSERT, since an early return would otherwise leave it installed for the tests that follow.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.startsWith(QLatin1String("SSO - Error: ")))
            told << message;
    });
    // A new visit has a verifier of its own, which does not match the challenge the code was
    // issued for.
    const Exchanged wrong = exchange(navigation.code, SignOnRequest().codeVerifier());
    qInstallMessageHandler(previous);
    EXPECT_FALSE(wrong.user);
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->code, 422);
    EXPECT_FALSE(User::defaultUser());
    // The console is told of the failure with the error's text.
    EXPECT_EQ(told, QStringList{"SSO - Error: " + wrong.error->localizedDescription()});

    // The right verifier now fails too: the refused attempt has used up the code. The order
    // matters, as exchanging with the right verifier first would succeed.
    const Exchanged late = exchange(navigation.code, visit.codeVerifier());
    EXPECT_FALSE(late.user);
    EXPECT_TRUE(late.error);
}

TEST_F(SignInRoadE2E, ARedirectOfAnotherVisitOrAnAlteredStateIsNotExchanged)
{
    const SignOnRequest visit;
    const QUrl redirect = redirectAfterSignIn(visit);

    // Same redirect, but the deciding visit is a fresh one whose state differs from the state the
    // redirect carries.
    EXPECT_EQ(SignOnRequest().decide(redirect).decision, SignOnRequest::Decision::Refuse);
    QUrl altered = redirect;
    QUrlQuery query(altered);
    // addQueryItem appends and does not replace, so the old state has to go first; otherwise the
    // query would hold two.
    query.removeAllQueryItems("state");
    query.addQueryItem("state", visit.state() + "x");
    altered.setQuery(query);
    EXPECT_EQ(visit.decide(altered).decision, SignOnRequest::Decision::Refuse);
}

TEST_F(SignInRoadE2E, ThePageRefusesAnUnregisteredReturnAddressAndRequestsWithoutStateOrChallenge)
{
    const QUrl page = SignOnRequest().authorizationUrl();
    // One altered query item per case, the others staying as a valid visit has them, so a refusal
    // can be put down to that item.
    struct Case {
        const char* name;
        const char* item;
        QString value;  // null: the item is left out
    };
    // QString() is null and drops the item, as for "no state". An empty but non-null text would
    // instead send the item with an empty value.
    const Case cases[] = {
        {"another host", "redirect_uri", "http://attacker.test/auth/callback"},
        {"another path", "redirect_uri", "http://127.0.0.1/elsewhere"},
        {"another scheme", "redirect_uri", "https://127.0.0.1/auth/callback"},
        {"no state", "state", QString()},
        {"no challenge", "code_challenge", QString()},
        {"plain challenge", "code_challenge_method", "plain"},
        {"unknown client", "client_id", "someone-else"},
    };
    httplib::Client client("127.0.0.1", sandbox.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QUrl changed = page;
        QUrlQuery query(changed);
        query.removeAllQueryItems(c.item);
        // The value is percent-encoded before it is added, so the colon and slashes of an address
        // stay part of the value when the query is put together.
        if (!c.value.isNull())
            query.addQueryItem(c.item, QString::fromLatin1(QUrl::toPercentEncoding(c.value)));
        changed.setQuery(query);
        const auto shown = client.Get(pageTarget(changed));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, 400);
        EXPECT_EQ(shown->body.find("<form"), std::string::npos);
        // Nor does a form sent straight to the page hand out a code.
        httplib::Params form;
        // Posts the altered items directly with valid demo credentials, so the 400 comes from the
        // altered item and not from the sign-in.
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
            form.emplace(name.toStdString(), value.toStdString());
        form.emplace("email", "owner@lekora.test");
        form.emplace("password", "rahasia");
        const auto sent = client.Post("/auth", form);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->status, 400);
        EXPECT_FALSE(sent->has_header("Location"));
    }
}

TEST_F(SignInRoadE2E, AWrongPasswordShowsTheFormAgainWithoutACode)
{
    const auto answer = sendForm(SignOnRequest().authorizationUrl(), "nobody@lekora.test", "rahasia");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 401);
    // No Location means no redirect, and so no code that could be exchanged.
    EXPECT_FALSE(answer->has_header("Location"));
    EXPECT_NE(answer->body.find("Invalid email or password."), std::string::npos);
    EXPECT_NE(answer->body.find("<form"), std::string::npos);
}

TEST_F(SignInRoadE2E, ASignInAnswerIsStoredAsTheDesignSays)
{
    // An answer that is no object, or has no "user" object, changes nothing; a user without a
    // selected company asks for no company detail.
    ASSERT_TRUE(signInDemoUser());
    // `userStored` says whether the callback gets a user; `storedUserKept` says whether the user
    // stored before the case must still be there after it.
    struct Case {
        const char* name;
        QJsonValue answer;
        bool userStored;
        bool storedUserKept;
    };
    // The order counts, because the cases share one stored user: the first two must leave the demo
    // user in place, and the last replaces it with user 777.
    const Case cases[] = {
        {"not an object", QJsonArray{1, 2}, false, true},
        {"no user object", QJsonObject{{"user", "text"}}, false, true},
        {"no selected company",
         QJsonObject{{"user", QJsonObject{{"id", 777}, {"name", "No Company"}, {"email", "x@lekora.test"},
                                         {"token", "t-1"}, {"roles", QJsonArray{"owner"}}}}},
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, since an earlier one may have changed the stored user; 0
        // stands for none.
        const qint64 before = User::defaultUser() ? User::defaultUser()->ID : 0;
        Exchanged result;
        // The callback is expected before this call returns: the count is checked below without
        // waiting.
        LoginViewModel::storeSignedInUser(c.answer, [&](const std::shared_ptr<User>& user, const auto& error) {
            ++result.calls;
            result.user = user;
            result.error = error;
        });
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(bool(result.user), c.userStored);
        if (!c.userStored) {
            ASSERT_TRUE(result.error);
            // The error carries the HTTP status of the answer, 200: the request itself succeeded
            // and only its content was unusable.
            EXPECT_EQ(result.error->message, "Invalid Response Format");
            EXPECT_EQ(result.error->code, 200);
        }
        const auto stored = User::defaultUser();
        if (c.storedUserKept)
            EXPECT_TRUE(stored && stored->ID == before);
        else if (!c.userStored)
            EXPECT_FALSE(stored);
    }
    // A later request has arrived: none of a company's detail came before it. (Its session is the
    // made-up one stored above, which the service never issued: it is answered as for a known one.)
    sandbox.fault(QJsonObject{{"status", 404}, {"body", R"({"errors": "Company not found"})"}});
    // This request marks the end of the wait. Proving that nothing was sent needs a later event to
    // wait for, and its arrival serves better than a fixed delay.
    const NetworkOutcome later = run([](NetworkOutcome& o) {
        NetworkService::shared().get(CompanyService::getDetail(12), o.success(), o.failure());
    });
    EXPECT_EQ(later.calls(), 1);
    // The marker request is itself a company detail, so the expected count is 1. A detail asked
    // for by one of the cases would make it 2. The demo sign-in adds nothing, as signInDemoUser
    // clears the log.
    int details = 0;
    for (const QJsonValue& request : sandbox.requests())
        details += request["path"].toString().contains("v1/companies/") ? 1 : 0;
    EXPECT_EQ(details, 1);
}

namespace {

// The sign-on screen's page, loading nothing: the test hands the screen the page's redirect.
class StillPage : public platform::ui::WebView {
public:
    using WebView::WebView;
    // With loading switched off the page causes no navigation of its own, so the screen sees just
    // the redirects the test passes to decideNavigation.
    void load(const QUrl&) override {}
    void stop() override {}
    void clearWebData() override {}
};

}  // namespace

TEST_F(SignInRoadE2E, AnAnswerThatSignsNobodyInOpensNothingKeepsTheStoredUserAndSendsNoEmptyBearer)
{
    const std::shared_ptr<User> signedIn = signInDemoUser();
    ASSERT_TRUE(signedIn);
    // ID and token are copied now, so the later comparison does not depend on the shared user
    // object staying unchanged.
    const qint64 storedID = signedIn->ID;
    const QString storedToken = signedIn->token;

    int shells = 0;
    // Route and maker are static and outlive the test, so a destructor resets them, also when an
    // ASSERT returns early. It is declared after `shells`, which the route refers to, and so runs
    // while that counter still exists.
    struct Restore {
        ~Restore()
        {
            platform::ui::WebView::setMaker({});
            SignInRoutes::setSignedInRoute({});
        }
    } restore;
    // Counts how often the app would have opened its signed-in part; it has to stay 0 throughout.
    SignInRoutes::setSignedInRoute([&shells](platform::ui::ViewController*) { ++shells; });
    // Has to be set before loadViewIfNeeded, which is when the screen gets its web view.
    platform::ui::WebView::setMaker([](QWidget* parent) { return new StillPage(parent); });
    platform::ui::Window window;
    auto* page = new LoginSSOController;
    window.setRootViewController(page);
    window.show();
    page->loadViewIfNeeded();
    ASSERT_TRUE(page->webView());

    // Each with a selected company, whose detail a stored user would ask for at once.
    const QJsonObject company{{"id", 11}, {"name", "Toko Lekora"}};
    // Undefined leaves the token out, while Null puts in a token that is null; the two are
    // separate cases below.
    const auto user = [&company](const QJsonValue& token) {
        QJsonObject object{{"id", 5}, {"name", "Nobody"}, {"email", "nobody@lekora.test"}, {"company", company}};
        if (!token.isUndefined())
            object.insert("token", token);
        return object;
    };
    struct Case {
        const char* name;
        QJsonObject answer;
    };
    const Case cases[] = {
        {"empty token", QJsonObject{{"user", user("")}}},
        {"numeric token", QJsonObject{{"user", user(5)}}},
        {"no token", QJsonObject{{"user", user(QJsonValue::Undefined)}}},
        {"null token", QJsonObject{{"user", user(QJsonValue::Null)}}},
        {"no user", QJsonObject{{"company", company}}},
        {"user not an object", QJsonObject{{"user", "5"}}},
    };
    // Both ways of signing in are given the same answers, so the rule about unusable tokens is
    // checked for each of them.
    for (const bool signOnPage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(signOnPage ? "sign-on page, " : "e-mail, ") + c.name);
            // Cleared per case, so the count of empty bearers below covers this case's requests
            // alone.
            sandbox.clearRequests();
            // Makes the sandbox answer with status 200 and the case's body. The code "abc" used
            // below can therefore be made up: the prepared answer comes back whatever was sent.
            sandbox.fault({{"status", 200},
                           {"body", QString::fromUtf8(QJsonDocument(c.answer).toJson(QJsonDocument::Compact))},
                           {"content_type", "application/json"}});
            if (signOnPage) {
                // Read anew for each case because a failure starts a fresh visit; a redirect with
                // the previous state would be refused and no exchange would take place.
                const QString state = page->signOnRequest().state();
                QUrl redirect = SignOnRequest::redirectUrl();
                redirect.setQuery("code=abc&state=" + state);
                ASSERT_TRUE(page->webView());
                // False tells the web view not to follow the redirect: the screen takes the code
                // from it and does the exchange itself.
                EXPECT_FALSE(page->webView()->decideNavigation(redirect, platform::ui::WebView::NavigationType::Redirect));
                // The failure shows its message and a fresh visit's page.
                settle([&] { return page->signOnRequest().state() != state || shells > 0; });
                // The wait above also ends when the signed-in route opens, so a wrong success
                // shows up here at once and not after the full waiting time.
                EXPECT_NE(page->signOnRequest().state(), state);
                const platform::ui::Toast* toast = platform::ui::Toast::current(page);
                EXPECT_EQ(toast ? toast->message() : QString(), "Invalid Response Format");
            } else {
                Exchanged result;
                LoginViewModel().signIn("owner@lekora.test", "rahasia",
                                        [&result](const std::shared_ptr<User>& signedInUser, const auto& error) {
                                            ++result.calls;
                                            result.user = signedInUser;
                                            result.error = error;
                                        });
                ASSERT_TRUE(settle([&] { return result.calls > 0; }));
                EXPECT_FALSE(result.user);
                ASSERT_TRUE(result.error);
                EXPECT_EQ(result.error->message, "Invalid Response Format");
                EXPECT_EQ(result.error->code, 200);
            }
            // A later request of the session goes with the token stored before.
            const NetworkOutcome later = run([](NetworkOutcome& o) {
                // Sent after the sign-in attempt, so a token wrongly stored by it would show in
                // this request's header. Its outcome is left open; only its single callback and
                // its header matter.
                NetworkService::shared().get(CompanyService::getDetail(12), o.success(), o.failure());
            });
            EXPECT_EQ(later.calls(), 1);
            const auto stored = User::defaultUser();
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->ID, storedID);
            // EXPECT_TRUE on the comparison reports only the expression when it fails, so the
            // tokens are not printed.
            EXPECT_TRUE(stored->token == storedToken);
            EXPECT_EQ(requestsWithAnEmptyBearer(), 0);
            EXPECT_EQ(shells, 0);
        }
    }
}

TEST_F(SignInRoadE2E, SignOutEndsTheSessionAndAFailedOneKeepsIt)
{
    ASSERT_TRUE(signInDemoUser());
    std::optional<platform::Error> error;
    // Count and error are shared by the sign-outs below; the count is set back to 0 before each
    // further one, or its wait would end at once.
    int calls = 0;
    LoginViewModel().signOut([&](const std::optional<platform::Error>& e) {
        ++calls;
        error = e;
    });
    settle([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_TRUE(sandboxReceived("DELETE", "v1/logout"));

    // A sign-out the service fails keeps the user stored meanwhile.
    ASSERT_TRUE(User::initWithDictionary(QJsonObject{{"id", 501}, {"token", "sbx-unknown"}}));
    // The prepared 500 is used up by the next sign-out, so the one after it gets the sandbox's own
    // answer to the unknown token.
    sandbox.fault(QJsonObject{{"status", 500}, {"body", R"({"errors": "Internal error"})"}});
    calls = 0;
    LoginViewModel().signOut([&](const std::optional<platform::Error>& e) {
        ++calls;
        error = e;
    });
    settle([&] { return calls > 0; });
    EXPECT_TRUE(error);
    EXPECT_TRUE(User::defaultUser());

    // The service never knew that session: it answers 403, on which the session ends here too.
    calls = 0;
    LoginViewModel().signOut([&](const std::optional<platform::Error>&) { ++calls; });
    // Waits for the notification the fixture counts and not for the callback, because a forced
    // sign-out ends the session without calling back. Waiting on `calls` would run until settle
    // gives up.
    ASSERT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(User::defaultUser());
}

TEST_F(SignInRoadE2E, TheEMailSignInStoresTheUserAndARefusedOneStoresNothing)
{
    Exchanged refused;
    // The refused attempt comes first, while no user is stored, so the empty default user
    // afterwards shows that it stored nothing.
    LoginViewModel().signIn("nobody@lekora.test", "rahasia", [&](const std::shared_ptr<User>& user, const auto& error) {
        ++refused.calls;
        refused.user = user;
        refused.error = error;
    });
    settle([&] { return refused.calls > 0; });
    EXPECT_FALSE(refused.user);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->message, "Invalid email or password.");
    EXPECT_FALSE(User::defaultUser());

    Exchanged signedIn;
    LoginViewModel().signIn("owner@lekora.test", "rahasia", [&](const std::shared_ptr<User>& user, const auto& error) {
        ++signedIn.calls;
        signedIn.user = user;
        signedIn.error = error;
    });
    settle([&] { return signedIn.calls > 0; });
    // ASSERT, since the next line dereferences the stored user.
    ASSERT_TRUE(signedIn.user);
    EXPECT_EQ(User::defaultUser()->email, "owner@lekora.test");
}

TEST_F(SignInRoadE2E, ASignUpGivesTheNewEMailAndTheTypedPasswordAndStoresNothing)
{
    // A local user that is only filled in, not made with User::initWithDictionary, so it does not
    // become the stored one; the check for no default user below relies on that.
    User user;
    user.name = "Sari";
    user.email = "sari@lekora.test";
    user.password = "rahasia-baru";
    user.phone = "0812";
    Company company;
    company.name = "Toko Sari";
    company.industry = "Service";
    company.language = 2;
    QString email;
    QString password;
    int calls = 0;
    std::optional<platform::Error> error;
    LoginViewModel().signUp(user, company, "", [&](const QString& e, const QString& p, const auto& err) {
        ++calls;
        email = e;
        password = p;
        error = err;
    });
    settle([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error);
    EXPECT_EQ(email, "sari@lekora.test");
    EXPECT_EQ(password, "rahasia-baru");
    EXPECT_FALSE(User::defaultUser());

    // The same e-mail again is refused with the service's text.
    calls = 0;
    // Sends the same user and company again, so the e-mail is now taken.
    LoginViewModel().signUp(user, company, "", [&](const QString& e, const QString&, const auto& err) {
        ++calls;
        email = e;
        error = err;
    });
    settle([&] { return calls > 0; });
    ASSERT_TRUE(error);
    // `email` still held the address from the first sign-up, so finding it empty shows that the
    // failing callback passed an empty one.
    EXPECT_TRUE(email.isEmpty());
    EXPECT_EQ(error->message, "Email has already been taken");
}
