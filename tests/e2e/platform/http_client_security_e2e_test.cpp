// What the HTTP client accepts from a hostile server: redirects, answer sizes, and the headers
// it puts on the wire, against a real lekora-sandbox process on loopback.
#include "platform/http_client.h"

#include "support/outcome.h"
#include "e2e/sandbox_elsewhere.h"
#include "support/sandbox_process.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::Error;
using platform::HttpClient;
using testsupport::SandboxProcess;
using testsupport::waitUntil;

namespace {

// Has no leading slash because it is appended to base URLs that end in one. Where a test needs the
// path as the server sees it, it puts "/" in front.
const QString kVersionPath = QStringLiteral("api/internal/version_managers/mobileios");

using Outcome = testsupport::Outcome<HttpClient::Response>;

// Adds two helpers to the sandbox and client pair: send() issues one request with the session
// headers, and finish() checks that it ended exactly once. Tests that need other headers or a
// multipart body call the client themselves and then finish().
class HttpClientSecurityE2E : public ::testing::Test {
protected:
    void finish(Outcome& outcome)
    {
        // A fatal assertion leaves only this helper, not the test that called it. After a time-out
        // the caller goes on with zero counts, and its own expectations fail as well.
        ASSERT_TRUE(waitUntil([&] { return outcome.calls() > 0; }, 10000));
        // Runs the event loop once more after the first callback, so that a second one already
        // queued is counted and breaks the sum of 1 below.
        QCoreApplication::processEvents();
        EXPECT_EQ(outcome.successes + outcome.failures, 1);
    }

    // Sends `verb` to `path` with the session headers.
    Outcome send(const QByteArray& verb, const QString& path)
    {
        Outcome outcome;
        // GET and DELETE are matched by name; any other verb is sent as a POST with a small JSON
        // body, which the redirect test looks for again at the new address.
        if (verb == "GET")
            client.get(path, std::nullopt, kSession, outcome.success(), outcome.failure());
        else if (verb == "DELETE")
            client.deleteResource(path, std::nullopt, kSession, outcome.success(), outcome.failure());
        else
            client.post(path, QJsonObject{{"email", "owner@lekora.test"}}, kSession, outcome.success(),
                        outcome.failure());
        // Has to come before the return, so that the caller receives the final counts and not
        // those of a request still under way.
        finish(outcome);
        return outcome;
    }

    // The bearer needs a token behind it: with a bare one the client cancels the request before
    // sending, as the last test shows.
    const HttpClient::Headers kSession{{"Authorization", "Bearer sbx-secret"}, {"apikey", "chk-secret"}};
    SandboxProcess sandbox;
    // Initialized from sandbox.baseUrl(), so it has to stay below the sandbox.
    HttpClient client{QUrl(sandbox.baseUrl())};
};

}  // namespace

TEST_F(HttpClientSecurityE2E, ARedirectToAnotherOriginIsRefusedAndCarriesNothingThere)
{
    // A second origin that keeps its own record of requests. An empty address would make the
    // Location below relative and the test meaningless, hence the fatal check.
    const QString elsewhere = testsupport::elsewhereUrl(sandbox);
    ASSERT_FALSE(elsewhere.isEmpty());
    for (const QByteArray verb : {"GET", "DELETE", "POST"}) {
        for (const int status : {302, 307}) {
            // Armed anew for each of the six pairs of verb and status, since one fault answers one
            // request.
            sandbox.fault(QJsonObject{{"status", status},
                                      {"headers", QJsonObject{{"Location", elsewhere + "collect?from=lekora"}}},
                                      {"body", ""}});
            const Outcome outcome = send(verb, kVersionPath);
            EXPECT_EQ(outcome.failures, 1) << verb.constData() << " " << status;
            EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kBadServerResponse);
            // The redirect itself is reported as the failed answer: its own 302 or 307 reaches the
            // caller, not a status from the other origin.
            EXPECT_EQ(outcome.error.httpStatus, status);
        }
    }
    // Checked once after the loops, so it covers all six requests: a single one that followed its
    // Location would show up here.
    EXPECT_EQ(testsupport::requestsElsewhere(sandbox).size(), 0);
}

TEST_F(HttpClientSecurityE2E, ARedirectWithinTheOriginIsFollowedWithTheHeaders)
{
    // The same destination written in both forms a Location can take: a path on the server and a
    // full URL with the sandbox's own origin.
    const QString addresses[] = {"/" + kVersionPath, sandbox.baseUrl() + kVersionPath};
    for (const QString& location : addresses) {
        for (const QByteArray verb : {"GET", "DELETE"}) {
            sandbox.clearRequests();
            sandbox.fault(QJsonObject{{"status", 302}, {"headers", QJsonObject{{"Location", location}}}});
            // The fault is used up by api/moved, so the repeated request gets the regular answer
            // of the version route. The last logged request is therefore the redirected one.
            const Outcome outcome = send(verb, "api/moved");
            EXPECT_EQ(outcome.successes, 1) << location.toStdString() << " " << verb.constData();
            const QJsonObject arrived = sandbox.lastRequest();
            EXPECT_EQ(arrived["path"].toString(), "/" + kVersionPath);
            EXPECT_EQ(arrived["headers"].toObject()["authorization"].toString(), testsupport::redactedHeader("Bearer sbx-secret"));
            EXPECT_EQ(arrived["headers"].toObject()["apikey"].toString(), testsupport::redactedHeader("chk-secret"));
        }
    }

    // 307 repeats the method and the body, a multipart body too.
    sandbox.fault(QJsonObject{{"status", 307}, {"headers", QJsonObject{{"Location", "/api/v1/login"}}}});
    // The failure comes from the login route, not from the redirect, which the logged path, method
    // and body below confirm.
    EXPECT_EQ(send("POST", "api/moved").failures, 1);  // the sign-in refuses the lone e-mail
    QJsonObject arrived = sandbox.lastRequest();
    EXPECT_EQ(arrived["path"].toString(), "/api/v1/login");
    EXPECT_EQ(arrived["method"].toString(), "POST");
    EXPECT_EQ(arrived["json"].toObject(), (QJsonObject{{"email", "owner@lekora.test"}}));
    EXPECT_EQ(arrived["headers"].toObject()["authorization"].toString(), testsupport::redactedHeader("Bearer sbx-secret"));

    sandbox.fault(QJsonObject{{"status", 308}, {"headers", QJsonObject{{"Location", "/api/uploads"}}}});
    Outcome upload;
    // Called on the client directly because send() has no multipart form; finish() then applies
    // the same check for a single callback.
    client.postMultipart("api/moved", QJsonObject{{"source", "ios"}},
                         {HttpClient::FilePart{"file", "nota.pdf", "application/pdf", QByteArray("%PDF-1.4")}}, kSession,
                         upload.success(), upload.failure());
    finish(upload);
    arrived = sandbox.lastRequest();
    EXPECT_EQ(arrived["path"].toString(), "/api/uploads");
    // One field and one file: both parts must be sent again after the 308.
    EXPECT_EQ(arrived["parts"].toArray().size(), 2);

    // A redirect loop ends after the last hop allowed.
    sandbox.clearRequests();
    // The address redirects to itself. The first request and kMaxRedirects hops make kMaxRedirects
    // + 1 requests, and the count arms the fault for exactly that many. With a limit of 3, for
    // example, four requests would be logged and the fourth 302 reported as the failure.
    sandbox.fault(QJsonObject{{"status", 302},
                              {"headers", QJsonObject{{"Location", "/api/moved"}}},
                              {"count", HttpClient::kMaxRedirects + 1}});
    const Outcome loop = send("GET", "api/moved");
    EXPECT_EQ(loop.failures, 1);
    EXPECT_EQ(loop.error.httpStatus, 302);
    EXPECT_EQ(sandbox.requests().size(), HttpClient::kMaxRedirects + 1);
}

TEST_F(HttpClientSecurityE2E, AnAnswerAboveTheBoundFailsWithoutItsBody)
{
    // 64 * 1024 is 65536 bytes. The rows below pad to 102400 bytes, which is above it, or to
    // 32768, which is below, once for each way of sending: plain, chunked and compressed.
    client.setMaxAnswerBytes(64 * 1024);
    struct Case {
        bool chunked;     // no Content-Length: the bound is met while reading
        bool compressed;  // the bound counts the inflated bytes
        qint64 padding;
        bool fits;
    };
    const Case cases[] = {{false, false, 100 * 1024, false}, {true, false, 100 * 1024, false},
                          {false, true, 100 * 1024, false},  {false, false, 32 * 1024, true},
                          {true, false, 32 * 1024, true},    {false, true, 32 * 1024, true}};
    for (const Case& c : cases) {
        // The sandbox compresses answers without a charset when the client accepts it.
        sandbox.fault(QJsonObject{{"status", 200},
                                  {"body", R"({"name":"big"})"},
                                  {"pad_bytes", c.padding},
                                  {"chunked", c.chunked},
                                  {"content_type", c.compressed ? "application/json" : "application/json; charset=utf-8"}});
        const Outcome outcome = send("GET", kVersionPath);
        SCOPED_TRACE(testing::Message() << "chunked " << c.chunked << ", compressed " << c.compressed << ", padding "
                                        << c.padding);
        // Makes sure that the row tests what it claims: without this header the answer was not
        // compressed, and the row would only repeat the plain case.
        if (c.compressed)
            EXPECT_FALSE(outcome.answer.header("Content-Encoding").isEmpty());
        if (c.fits) {
            EXPECT_EQ(outcome.successes, 1);
            // {"name":"big"} is 14 bytes, so a fitting answer has 32768 + 14 = 32782. The
            // compressed row expects the same size, as the caller gets the inflated body.
            EXPECT_EQ(outcome.answer.body.size(), c.padding + 14);
            continue;
        }
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
        // The server did answer with 200, and that status is kept; only the code tells the caller
        // that the answer was refused.
        EXPECT_EQ(outcome.error.httpStatus, 200);
        // Neither the error nor the response may hold the part read before the bound was met, or a
        // caller could take a cut-off body for a whole one.
        EXPECT_TRUE(outcome.error.responseBody.isEmpty());
        EXPECT_TRUE(outcome.answer.body.isEmpty());
    }
}

TEST_F(HttpClientSecurityE2E, AnAnswerThatCannotBeInflatedIsAFailure)
{
    // No bound is set in this test, so the client's default applies; the first row needs it to be
    // below 12 MiB. In the second row the charset keeps the sandbox from compressing the body
    // itself, so the plain text goes out under a gzip header.
    const struct {
        QJsonObject fault;
        int code;
    } cases[] = {
        // Inflating past the answer bound: refused as too large while it is being inflated.
        {{{"status", 200}, {"body", "{}"}, {"pad_bytes", 12 * 1024 * 1024}},
         platform::NetworkErrorCode::kDataLengthExceedsMaximum},
        // Not what its encoding says.
        {{{"status", 200},
          {"body", "this is not gzip"},
          {"headers", QJsonObject{{"Content-Encoding", "gzip"}}},
          {"content_type", "application/json; charset=utf-8"}},
         platform::NetworkErrorCode::kUnknown},
    };
    for (const auto& c : cases) {
        sandbox.fault(c.fault);
        const Outcome outcome = send("GET", kVersionPath);
        EXPECT_EQ(outcome.failures, 1) << c.fault["body"].toString().toStdString();
        EXPECT_EQ(outcome.error.code, c.code);
        // Both failures arise after a 200 has arrived, so a good status alone does not mean that
        // there is a usable body.
        EXPECT_EQ(outcome.error.httpStatus, 200);
    }
}

TEST_F(HttpClientSecurityE2E, DownloadsAreBoundByTheirOwnCapNotTheAnswerBound)
{
    // Set to 65536 bytes so that the download of about 200 KiB would fail if this bound applied to
    // it. Chunked sending also means that no length is announced beforehand.
    client.setMaxAnswerBytes(64 * 1024);
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "%PDF"}, {"pad_bytes", 200 * 1024}, {"chunked", true},
                              {"content_type", "application/pdf"}});
    const QString target = QDir(testsupport::testDataRoot()).filePath("big.pdf");
    int completions = 0;
    std::optional<Error> error;
    client.download(QUrl(sandbox.baseUrl() + kVersionPath), {}, 60000,
                    [&](const HttpClient::Response&) { return HttpClient::DownloadTarget{target, false}; },
                    [&](const HttpClient::Response&, const QString&, const std::optional<Error>& e) {
                        ++completions;
                        error = e;
                    });
    ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
    EXPECT_FALSE(error.has_value());
    // Measured on disk: the 4 bytes of "%PDF" and 204800 of padding, 204804 in all, so a file cut
    // off at the bound would be noticed.
    EXPECT_EQ(QFileInfo(target).size(), 4 + 200 * 1024);
}

TEST_F(HttpClientSecurityE2E, AHeaderWithAnEmptyValueGoesOnTheWire)
{
    const QString elsewhere = testsupport::elsewhereUrl(sandbox);
    ASSERT_FALSE(elsewhere.isEmpty());
    // Talks to the second origin directly, because its record is compared with plain header
    // values, while the sandbox's own log holds apikey in redacted form.
    HttpClient wire{QUrl(elsewhere)};
    Outcome outcome;
    // One value is a null QString and the other an empty one; both headers must be sent. No bearer
    // is given, so the rule for ended sessions does not stop the request.
    wire.get("api/v1/companies/11", std::nullopt,
             {{"apikey", QString()}, {"X-Empty", QStringLiteral("")}, {"X-Lekora-Locale", "id"}}, outcome.success(),
             outcome.failure());
    finish(outcome);
    const QJsonArray arrived = testsupport::requestsElsewhere(sandbox);
    ASSERT_EQ(arrived.size(), 1);
    const QJsonObject headers = arrived.first()["headers"].toObject();
    // Presence is checked separately, since toString() on a missing key returns an empty string
    // too and the comparison below would pass without the header.
    EXPECT_TRUE(headers.contains("apikey"));
    EXPECT_EQ(headers["apikey"].toString(), "");
    EXPECT_TRUE(headers.contains("x-empty"));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
}

// Covers a bearer with and without the trailing space, each through get, post and download. All
// six calls must fail locally with kCancelled while still reporting back through their callbacks.
TEST_F(HttpClientSecurityE2E, ARequestOfAnEndedSessionIsNotSent)
{
    // The session's token is gone (signed out, or its PIN tried too often): a bearer without it.
    const HttpClient::Headers ended[] = {{{"Authorization", "Bearer "}, {"apikey", ""}}, {{"Authorization", "Bearer"}}};
    // Empties the log so that the check after the loops counts only what this test sent.
    sandbox.clearRequests();
    for (const HttpClient::Headers& headers : ended) {
        for (const QByteArray& verb : {QByteArray("GET"), QByteArray("POST")}) {
            SCOPED_TRACE(verb.constData());
            Outcome outcome;
            if (verb == "GET")
                client.get(kVersionPath, std::nullopt, headers, outcome.success(), outcome.failure());
            else
                client.post(kVersionPath, QJsonObject{{"a", 1}}, headers, outcome.success(), outcome.failure());
            // Even a request that is never sent has to end in exactly one callback, or a caller
            // waiting for its answer would hang.
            finish(outcome);
            EXPECT_EQ(outcome.failures, 1);
            EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kCancelled);
            EXPECT_EQ(outcome.error.message, "The session has ended.");
        }
        std::optional<Error> error;
        int completions = 0;
        client.download(QUrl(sandbox.baseUrl() + kVersionPath), headers, 60000,
                        [](const HttpClient::Response&) {
                            return HttpClient::DownloadTarget{QDir(testsupport::testDataRoot()).filePath("x.pdf"), true};
                        },
                        [&](const HttpClient::Response&, const QString&, const std::optional<Error>& e) {
                            ++completions;
                            error = e;
                        });
        ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
        // Fatal because the next line dereferences the optional.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, platform::NetworkErrorCode::kCancelled);
    }
    EXPECT_TRUE(sandbox.requests().isEmpty());
    // A bearer with its token goes out as before.
    EXPECT_EQ(send("GET", kVersionPath).successes, 1);
    // Exactly one: the valid request went out, and none of the cancelled ones was held back and
    // sent along with it.
    EXPECT_EQ(sandbox.requests().size(), 1);
}
