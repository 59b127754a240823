// The HTTP client against a real lekora-sandbox process on loopback.
#include "platform/http_client.h"

#include "support/outcome.h"
#include "support/sandbox_process.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using platform::Error;
using platform::HttpClient;
using testsupport::awaitOne;
using testsupport::SandboxProcess;
using testsupport::waitUntil;

namespace {

// What one request ended with: the answer of either callback and the error of a failure.
using Outcome = testsupport::Outcome<HttpClient::Response>;

// GoogleTest builds a new fixture object for every test, so each one gets its own SandboxProcess
// and HttpClient. The tests arm a fault or send a request through these members, wait for the
// callback, then read what the sandbox logged.
class HttpClientE2E : public ::testing::Test {
protected:
    // Must stay above the client: members are initialized in declaration order, and the client's
    // initializer calls sandbox.baseUrl(). Destruction runs in reverse, so the client goes before
    // the process it talks to.
    SandboxProcess sandbox;
    HttpClient client{QUrl(sandbox.baseUrl())};
};

}  // namespace

TEST_F(HttpClientE2E, GetSendsParametersInTheQueryAndHeadersAsGiven)
{
    Outcome outcome;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: through a double
    // it would turn into 9007199254740992. The keyword has a space in it so that query encoding is
    // exercised too.
    client.get("api/internal/version_managers/mobileios",
               QJsonObject{{"page", 2}, {"keyword", "Kopi Susu"}, {"id", qint64(9007199254740993)}},
               {{"X-Consumer-ID", "demo"}, {"X-Lekora-Locale", "id"}}, outcome.success(), outcome.failure());
    // A fatal assertion, here and in the other tests, because without a callback the outcome and
    // the sandbox's log have nothing meaningful to compare.
    ASSERT_TRUE(awaitOne(outcome));
    EXPECT_EQ(outcome.answer.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(outcome.answer.body).object().value("min_version").toString(), "1");

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "GET");
    EXPECT_EQ(request["path"].toString(), "/api/internal/version_managers/mobileios");
    // Query values are text on the wire, so the number 2 is expected back as the string "2" and
    // the id with all sixteen digits.
    EXPECT_EQ(request["query"].toObject(),
              (QJsonObject{{"page", "2"}, {"keyword", "Kopi Susu"}, {"id", "9007199254740993"}}));
    EXPECT_EQ(request["body"].toString(), "");
    const QJsonObject headers = request["headers"].toObject();
    // The log holds this header in redacted form, so the expected value goes through the same
    // redaction; the locale is compared as plain text. Header names are looked up in lower case,
    // whatever case they were sent in.
    EXPECT_EQ(headers["x-consumer-id"].toString(), testsupport::redactedHeader("demo"));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
}

TEST_F(HttpClientE2E, GetWithoutParametersSendsNoQuery)
{
    Outcome outcome;
    client.get("api/internal/version_managers/mobileios", std::nullopt, {}, outcome.success(), outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));
    // Compares the target instead of the path, as the path is logged without the query. Even a
    // lone "?" after it would fail the comparison.
    EXPECT_EQ(sandbox.lastRequest()["target"].toString(), "/api/internal/version_managers/mobileios");
}

TEST_F(HttpClientE2E, PostAndPatchSendOneJsonObject)
{
    // The null memo has to arrive as a member with a null value: a QJsonObject without the key is
    // not equal to one that holds null.
    const QJsonObject body{{"sales_invoice", QJsonObject{{"person_id", qint64(9007199254740993)}, {"memo", QJsonValue::Null}}}};
    for (const QByteArray& method : {QByteArray("POST"), QByteArray("PATCH")}) {
        // Declared inside the loop so that the second method starts with fresh counts and cannot
        // pass on the answer of the first.
        Outcome outcome;
        if (method == "POST")
            client.post("api/v1/sales_invoices", body, {}, outcome.success(), outcome.failure());
        else
            client.patch("api/v1/sales_invoices/5", body, {}, outcome.success(), outcome.failure());
        ASSERT_TRUE(awaitOne(outcome));
        const QJsonObject request = sandbox.lastRequest();
        EXPECT_EQ(request["method"].toString(), QString::fromLatin1(method));
        EXPECT_EQ(request["headers"].toObject()["content-type"].toString(), "application/json");
        EXPECT_EQ(request["json"].toObject(), body);
        // Searches the raw text as well, so the digits of the id are checked without relying on
        // how the body was parsed into numbers.
        EXPECT_TRUE(request["body"].toString().contains("9007199254740993"));
    }
}

TEST_F(HttpClientE2E, DeleteCarriesParametersInTheQuery)
{
    Outcome outcome;
    client.deleteResource("api/v1/sales_invoices/5", QJsonObject{{"reason", "dup"}}, {}, outcome.success(),
                          outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "DELETE");
    EXPECT_EQ(request["query"].toObject(), (QJsonObject{{"reason", "dup"}}));
}

// The status alone makes these answers failures. The content type and the shape of the body vary
// from row to row, down to an empty body, and must not change the error code or lose the text.
TEST_F(HttpClientE2E, FailedAnswersKeepTheirStatusAndBody)
{
    struct Case {
        int status;
        const char* body;
        const char* contentType;
    };
    const Case cases[] = {
        {422, R"({"errors":"Name can't be blank"})", "application/json"},
        {500, "<html><body>Internal Server Error</body></html>", "text/html"},
        {401, "<!DOCTYPE html><html><body>Unauthorized</body></html>", "text/html"},
        {400, R"("plain text")", "application/json"},
        {404, "", "text/plain"},
    };
    for (const Case& c : cases) {
        // A fault without a count is used up by one request, so each round arms its own before
        // sending.
        sandbox.fault(QJsonObject{{"status", c.status}, {"body", c.body}, {"content_type", c.contentType}});
        Outcome outcome;
        client.get("api/internal/version_managers/mobileios", std::nullopt, {}, outcome.success(),
                   outcome.failure());
        ASSERT_TRUE(awaitOne(outcome));
        EXPECT_EQ(outcome.failures, 1) << c.status;
        EXPECT_EQ(outcome.error.httpStatus, c.status);
        // The code is the same for every row; a caller that must tell a 401 from a 500 has to look
        // at httpStatus.
        EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kBadServerResponse);
        EXPECT_EQ(outcome.error.responseBody, QByteArray(c.body));
        // The failure callback hands over the response along with the error, so the status can be
        // read from either.
        EXPECT_EQ(outcome.answer.status, c.status);
    }
}

TEST_F(HttpClientE2E, NoAnswerWithinTheTimeOutIsTimedOut)
{
    // A client of its own with a time-out of 300, far below the delay of 5000 ms, so a slow
    // machine does not blur which comes first. The fixture's client keeps its default.
    HttpClient impatient(QUrl(sandbox.baseUrl()), 300);
    sandbox.fault(QJsonObject{{"delay_ms", 5000}});
    Outcome outcome;
    impatient.get("api/internal/version_managers/mobileios", std::nullopt, {}, outcome.success(),
                  outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));
    EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kTimedOut);
    // Zero stands for "no status": the time-out struck before any answer arrived.
    EXPECT_EQ(outcome.error.httpStatus, 0);
}

TEST_F(HttpClientE2E, DroppedConnectionIsConnectionLost)
{
    sandbox.fault(QJsonObject{{"drop", true}});
    Outcome outcome;
    client.get("api/internal/version_managers/mobileios", std::nullopt, {}, outcome.success(), outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kConnectionLost);
}

TEST_F(HttpClientE2E, UnreachablePortIsNotConnected)
{
    HttpClient nowhere{QUrl(testsupport::closedPortAddress())};
    Outcome outcome;
    nowhere.get("api/internal/version_managers/mobileios", std::nullopt, {}, outcome.success(), outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));
    // Differs from the dropped connection above: there the sandbox accepted the request and then
    // cut it off, here no connection is made at all.
    EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kNotConnected);
}

TEST_F(HttpClientE2E, MultipartUploadSendsFieldsAndTheFilePart)
{
    Outcome outcome;
    client.postMultipart("api/internal/transaction_attachments", QJsonObject{{"token", "abc"}, {"source", "ios"}},
                         {HttpClient::FilePart{"file", "nota.pdf", "application/pdf", QByteArray("%PDF-1.4 demo")}}, {},
                         outcome.success(), outcome.failure());
    ASSERT_TRUE(awaitOne(outcome));  // the route does not exist yet: a 404 is fine here
    const QJsonArray parts = sandbox.lastRequest()["parts"].toArray();
    // Two form fields and one file make three parts. The count is checked first, so an extra or
    // repeated part cannot slip through the sorting below.
    ASSERT_EQ(parts.size(), 3);
    QJsonObject file;
    QStringList fields;
    for (const QJsonValue& p : parts) {
        const QJsonObject part = p.toObject();
        if (part["name"].toString() == "file")
            file = part;
        else
            fields << part["name"].toString() + "=" + part["content"].toString();
    }
    // Sorted so that the test does not depend on the order in which the client writes the fields.
    fields.sort();
    EXPECT_EQ(fields, (QStringList{"source=ios", "token=abc"}));
    EXPECT_EQ(file["filename"].toString(), "nota.pdf");
    EXPECT_EQ(file["content_type"].toString(), "application/pdf");
    // "%PDF-1.4" is 8 bytes, the space 1 and "demo" 4, which makes 13.
    EXPECT_EQ(file["size"].toInt(), 13);
}

TEST_F(HttpClientE2E, DownloadStoresTheAnswerWhereTheDestinationSays)
{
    const QString target = QDir(testsupport::testDataRoot()).filePath("version.json");
    QString storedAt;
    std::optional<Error> error;
    int completions = 0;
    QString suggested;
    // Takes a full URL, not a path below the base URL as get() does. The first callback sees the
    // response and picks the destination; the second reports the path and an error, if there was
    // one. Both write to the locals above, which are read only after the wait.
    client.download(QUrl(sandbox.baseUrl() + "api/internal/version_managers/mobileios"), {{"apikey", "k"}}, 60000,
                    [&](const HttpClient::Response& r) {
                        suggested = r.suggestedFilename;
                        return HttpClient::DownloadTarget{target, false};
                    },
                    [&](const HttpClient::Response&, const QString& path, const std::optional<Error>& e) {
                        ++completions;
                        storedAt = path;
                        error = e;
                    });
    ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(storedAt, target);
    // Equal to the last segment of the URL's path. The destination callback is free to ignore the
    // suggestion, as it does here by choosing version.json.
    EXPECT_EQ(suggested, "mobileios");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("min_version"));
    EXPECT_EQ(sandbox.lastRequest()["headers"].toObject()["apikey"].toString(), testsupport::redactedHeader("k"));
}
