// What the stand-in keeps of what it is sent is bounded by what its use needs: a company's texts,
// an account signed up, a sign-on page's challenge and a satisfaction answer.
#include "sandbox_calls.h"
#include "services/sign_on_request.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using testsupport::SandboxProcess;
using namespace sandboxcalls;

namespace {

// Sends the service texts at and beyond its limits and checks which it accepts, with what message
// it refuses the others, and what it stores. The company test patches one company again and again
// and reads it once at the end, so the order of its cases matters. The sign-up and sign-on tests
// send no session and instead vary one part of a request that is otherwise complete. Oversized
// texts come from one helper that repeats a letter.
QString text(int length)
{
    return QString(length, QLatin1Char('a'));
}

}  // namespace

TEST(SandboxBoundsE2E, ACompanyKeepsItsTextsWithinTheirLengthsAndOnlyTheMembersOfItsBankDetail)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    const std::string company = pathOf("v1/companies/11");
    struct Case {
        // Names the case in a failure's trace, since a body of several megabytes would be of no
        // use there.
        const char* what;
        QJsonObject body;
        int status;
        QString reason;  // the refusal's message
    };
    // All cases patch the same company in turn. Only the name of 255 and the address of 5,000
    // characters are accepted, and longer values for both follow them, so the final read shows
    // whether a refused one overwrote them.
    const Case cases[] = {
        {"a name of 255 characters", {{"name", text(255)}}, 200, {}},
        {"a name of 256 characters", {{"name", text(256)}}, 422, "Name is too long (at most 255 characters)"},
        {"an e-mail of 9 MB", {{"company_email", text(9'000'000)}}, 422, "Company email is too long (at most 255 characters)"},
        {"an address of 5,000 characters", {{"address", text(5000)}}, 200, {}},
        {"an address of 9 MB", {{"address", text(9'000'000)}}, 422, "Address is too long (at most 5000 characters)"},
        {"an invoice message of 5,001 characters", {{"defult_invoice_message", text(5001)}}, 422,
         "Default invoice message is too long (at most 5000 characters)"},
        {"a flag that is a list", {{"show_stock", QJsonArray{text(100)}}}, 422, "Show stock is invalid"},
        {"a bank name of 256 characters", {{"company_bank_detail_attributes", QJsonObject{{"bank_name", text(256)}}}}, 422,
         "Bank name is too long (at most 255 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto res = client.Patch(company, json(QJsonObject{{"company", c.body}}), "application/json");
        ASSERT_TRUE(res);
        // Only the start of the answer is printed, to keep a failure readable.
        EXPECT_EQ(res->status, c.status) << res->body.substr(0, 300);
        // The reason must be the first message; accepted cases carry no reason and are skipped.
        if (c.status != 200)
            EXPECT_EQ(jsonOf(res)["error_full_messages"].toArray().first().toString(), c.reason);
    }
    // A refused update leaves the company as it was; a bank detail keeps only its own members.
    const auto bank = client.Patch(
        company,
        json(QJsonObject{{"company", QJsonObject{{"company_bank_detail_attributes",
                                                  QJsonObject{{"bank_name", "Bank Mandiri"}, {"blob", text(100'000)}}}}}}),
        "application/json");
    ASSERT_TRUE(bank && bank->status == 200);
    // Read after every patch, so it shows what the accepted cases left and that the bank detail's
    // update did not disturb it.
    const QJsonObject stored = jsonOf(client.Get(company))["company"].toObject();
    EXPECT_EQ(stored["address"].toString(), text(5000));
    EXPECT_EQ(stored["name"].toString(), text(255));
    EXPECT_EQ(stored["company_bank_detail"]["bank_name"].toString(), "Bank Mandiri");
    // The unknown member does not make the update fail: it answers 200 and the member is dropped.
    EXPECT_FALSE(stored["company_bank_detail"].toObject().contains("blob"));
}

TEST(SandboxBoundsE2E, ASignUpIsRefusedTextsLongerThanAnAccountKeeps)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    // Starts from a complete user and lays the changes over it, so a case differs only in what it
    // names. A change replaces the whole member: one for the company replaces its object, not just
    // a member inside it.
    const auto signUp = [&](const QJsonObject& changes) {
        QJsonObject user{{"full_name", "Rina Kusuma"},
                         {"email", "rina@toko.test"},
                         {"password", "rahasia-rina"},
                         {"company", QJsonObject{{"name", "Toko Rina"}}}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            user.insert(it.key(), it.value());
        return client.Post(pathOf("internal/users"), json(QJsonObject{{"user", user}}), "application/json");
    };
    struct Case {
        const char* what;
        QJsonObject changes;
        QString reason;
    };
    // The e-mail is 246 letters plus the 10 characters of "@toko.test", 256 in all, one over its
    // limit; the password of 129 is likewise one over.
    const Case cases[] = {
        {"a full name of 9 MB", {{"full_name", text(9'000'000)}}, "Full name is too long (at most 255 characters)"},
        {"an e-mail of 256 characters", {{"email", text(246) + "@toko.test"}}, "Email is too long (at most 255 characters)"},
        {"a password of 129 characters", {{"password", text(129)}}, "Password is too long (at most 128 characters)"},
        {"a company name of 256 characters", {{"company", QJsonObject{{"name", text(256)}}}},
         "Company name is too long (at most 255 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto res = signUp(c.changes);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 422);
        EXPECT_TRUE(jsonOf(res)["error_full_messages"].toArray().contains(c.reason)) << res->body.substr(0, 300);
    }
    // Exactly at the limits, 255 and 128 characters, the sign-up succeeds, so the limits
    // themselves are allowed.
    const auto kept = signUp({{"full_name", text(255)}, {"password", text(128)}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status, 201) << kept->body.substr(0, 300);
}

TEST(SandboxBoundsE2E, TheSignOnPageTakesOnlyAnS256Challenge)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    // The app's own visit of the page, with its challenge replaced.
    const SignOnRequest visit;
    // Returns the status of a sign-on form sent with the given challenge and the owner's
    // credentials, or 0 without an answer. The client follows no redirect by default, so an
    // accepted form is seen as 302.
    const auto withChallenge = [&](const QString& challenge) {
        httplib::Params form;
        // The values are taken fully decoded because posting the form encodes them again.
        for (const auto& [name, value] : QUrlQuery(visit.authorizationUrl()).queryItems(QUrl::FullyDecoded)) {
            if (name != QLatin1String("code_challenge"))
                form.emplace(name.toStdString(), value.toStdString());
        }
        form.emplace("code_challenge", challenge.toStdString());
        form.emplace("email", "owner@lekora.test");
        form.emplace("password", "rahasia");
        const auto res = client.Post("/auth", form);
        return res ? res->status : 0;
    };
    const QString digest = SignOnRequest::challengeForVerifier(QStringLiteral("verifier-1"));
    // A SHA-256 digest of 32 bytes is 43 characters in base64url without padding; the refused
    // lengths below are chosen around that.
    ASSERT_EQ(digest.size(), 43);
    EXPECT_EQ(withChallenge(digest), 302);
    // 42 and 44 miss the length by one on either side. The last has the right 43 characters but
    // starts with "+", which is not in the URL-safe alphabet, so checking the length alone would
    // let it through.
    for (const QString& refused : {text(42), text(44), text(1000), QString(digest).replace(0, 1, "+")}) {
        SCOPED_TRACE(refused.size());
        EXPECT_EQ(withChallenge(refused), 400);
    }
}
