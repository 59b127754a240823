// Who the stand-in answers: only sessions it issued, only requests addressed to it, only bodies it
// can take; its test routes only when it was started for tests.
#include "services/helper.h"

#include "support/build_paths.h"
#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QRegularExpression>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

using testsupport::SandboxProcess;

namespace {

std::string servicePath(const QString& path)
{
    return ("/" + Helper::getBaseCore() + path).toStdString();
}

QJsonObject bodyOf(const httplib::Result& res)
{
    return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
}

QString signOut(const SandboxProcess& sandbox, const QString& token)
{
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(token.toStdString());
    const auto res = client.Delete(servicePath("v1/logout"));
    EXPECT_TRUE(res && res->status == 200);
    return token;
}

// The status of a signed-in read of the product list with `token`.
int readWith(const SandboxProcess& sandbox, const QString& token)
{
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(token.toStdString());
    const auto res = client.Get(servicePath("v1/products/minified_data"));
    return res ? res->status : 0;
}

// What the stand-in answers to a request head sent alone, without the body it announces.
std::string answerToHeadAlone(int port, const std::string& head)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(s, head.data(), head.size(), MSG_NOSIGNAL) == ssize_t(head.size())) {
        timeval limit{10, 0};
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // The head, then the body its Content-Length announces.
        char buffer[4096];
        ssize_t n = 0;
        while (answer.find("\r\n\r\n") == std::string::npos && (n = ::recv(s, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, size_t(n));
        const auto headEnd = answer.find("\r\n\r\n");
        const auto length = answer.find("Content-Length: ");
        const size_t bodyLength = length < headEnd ? std::stoul(answer.substr(length + 16)) : 0;
        while (headEnd != std::string::npos && answer.size() < headEnd + 4 + bodyLength &&
               (n = ::recv(s, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, size_t(n));
    }
    ::close(s);
    return answer;
}

}  // namespace

TEST(SandboxSessionsE2E, OnlyASessionItIssuedOnARequestAddressedToItGetsIn)
{
    const SandboxProcess sandbox;
    const std::string own = "127.0.0.1:" + std::to_string(sandbox.port());
    struct Case {
        const char* what;
        QString token;  // none: no Authorization header
        std::string host;
        int status;
    };
    const Case cases[] = {
        {"a session it issued", sandbox.signIn(), own, 200},
        {"no session", QString(), own, 403},
        {"a session never issued", QStringLiteral("sbx-%1").arg(QString(48, QLatin1Char('7'))), own, 403},
        {"a signed-out session", signOut(sandbox, sandbox.signIn()), own, 403},
        {"the sales clerk's session", sandbox.signIn(QStringLiteral("sales@lekora.test")), own, 200},
        {"a foreign Host", sandbox.signIn(), "lekora.example:" + std::to_string(sandbox.port()), 421},
        {"another port", sandbox.signIn(), "127.0.0.1:1", 421},
        {"a host name for the same address", sandbox.signIn(), "localhost:" + std::to_string(sandbox.port()), 421},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        httplib::Client client("127.0.0.1", sandbox.port());
        httplib::Headers headers{{"Host", c.host}};
        if (!c.token.isNull())
            headers.emplace("Authorization", ("Bearer " + c.token).toStdString());
        for (const auto& [method, path] : {std::pair{"GET", "v1/products/minified_data"}, std::pair{"GET", "v1/dashboard"},
                                           std::pair{"POST", "v1/customers"}}) {
            SCOPED_TRACE(path);
            const httplib::Result res = std::string(method) == "GET"
                                            ? client.Get(servicePath(path), headers)
                                            : client.Post(servicePath(path), headers, R"({"customer":{}})", "application/json");
            ASSERT_TRUE(res);
            if (c.status == 200) {
                EXPECT_NE(res->status, 403);
                EXPECT_NE(res->status, 421);
                continue;
            }
            EXPECT_EQ(res->status, c.status);
            // With a reason the client shows ({"errors": ...}).
            EXPECT_FALSE(bodyOf(res)["errors"].toString().isEmpty()) << res->body;
        }
    }
}

TEST(SandboxSessionsE2E, ASignedOutClientReachesItsStartAndSignInRoadsAndNothingElse)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    // The version check of the start-up screen and the sign-on page.
    EXPECT_EQ(client.Get(servicePath("internal/version_managers/mobileios"))->status, 200);
    EXPECT_EQ(client.Get("/auth?client_id=x")->status, 400);  // the page's own refusal, not a session's
    // Signing in, and the sign-on page's code exchange (refused for its code, not for a session).
    const auto signIn = client.Post(servicePath("v1/login"), R"({"email":"owner@lekora.test","password":"rahasia"})",
                                    "application/json");
    EXPECT_EQ(signIn->status, 200);
    EXPECT_EQ(client.Post(servicePath("v1/sso_login"), R"({"code":"none"})", "application/json")->status, 422);
    // Signing up.
    EXPECT_EQ(client.Post(servicePath("internal/users"), R"({"user":{}})", "application/json")->status, 422);
    // The same service with its "jwt/" prefix is signed in all the same.
    EXPECT_EQ(client.Get("/jwt" + servicePath("v1/dashboard"))->status, 403);
    EXPECT_EQ(client.Delete(servicePath("v1/logout"))->status, 403);
}

TEST(SandboxSessionsE2E, ACompanySwitchReplacesTheSessionOnceTheNewOneIsUsed)
{
    const SandboxProcess sandbox;
    const QString before = sandbox.signIn();
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(before.toStdString());
    const auto switched = client.Post(servicePath("v1/users/switch_company?company_id=12"));
    ASSERT_TRUE(switched);
    ASSERT_EQ(switched->status, 200) << switched->body;
    const QString after = bodyOf(switched)["user"].toObject()["token"].toString();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NE(after, before);
    // Requests already under way with the old session still get in ...
    EXPECT_EQ(readWith(sandbox, before), 200);
    // ... until the new one is used: from then on the old one has ended.
    EXPECT_EQ(readWith(sandbox, after), 200);
    EXPECT_EQ(readWith(sandbox, before), 403);
    EXPECT_EQ(readWith(sandbox, after), 200);
}

TEST(SandboxSessionsE2E, AnAccountKeepsItsHundredNewestSessionsOpenAndItsOldestEndsFirst)
{
    const SandboxProcess sandbox;
    const QString oldest = sandbox.signIn();
    const QString next = sandbox.signIn();
    const QString clerk = sandbox.signIn(QStringLiteral("sales@lekora.test"));
    // One sign-in more than an account keeps open, on as many devices.
    for (int i = 2; i <= 100; ++i)
        sandbox.signIn();
    EXPECT_EQ(readWith(sandbox, oldest), 403);  // the client's "sign in again"
    EXPECT_EQ(readWith(sandbox, next), 200);
    EXPECT_EQ(readWith(sandbox, clerk), 200) << "another account's sessions are its own";
}

TEST(SandboxSessionsE2E, AnAccountIsFoundByItsEmailWithoutRegardToCase)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    const auto signIn = client.Post(servicePath("v1/login"), R"({"email":" OWNER@Lekora.Test ","password":"rahasia"})",
                                    "application/json");
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 200);
    EXPECT_EQ(bodyOf(signIn)["user"].toObject()["id"].toInteger(), 501);
    const auto signUp = client.Post(
        servicePath("internal/users"),
        R"({"user":{"full_name":"Budi","email":"Sales@LEKORA.test","password":"rahasia1","company":{"name":"Toko Budi"}}})",
        "application/json");
    ASSERT_TRUE(signUp);
    EXPECT_EQ(signUp->status, 422);
    EXPECT_TRUE(bodyOf(signUp)["error_full_messages"].toArray().contains(QJsonValue("Email has already been taken")))
        << signUp->body;
}

TEST(SandboxSessionsE2E, TheLogKeepsSecretHeadersOnlyAsPresent)
{
    const SandboxProcess sandbox;
    const QString token = sandbox.signIn();
    sandbox.clearRequests();
    httplib::Client client("127.0.0.1", sandbox.port());
    client.Get(servicePath("v1/dashboard"), {{"Authorization", ("Bearer " + token).toStdString()},
                                             {"apikey", "chk-0123456789abcdef"},
                                             {"Cookie", "session=s3cr3t"},
                                             {"X-Lekora-Locale", "id"}});
    const QJsonObject headers = sandbox.lastRequest()["headers"].toObject();
    const QString logged = QString::fromUtf8(QJsonDocument(headers).toJson());
    for (const QString& secret : {token, QStringLiteral("chk-0123456789abcdef"), QStringLiteral("s3cr3t")})
        EXPECT_FALSE(logged.contains(secret)) << secret.toStdString();
    EXPECT_TRUE(headers["authorization"].toString().startsWith("Bearer [redacted "));
    EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + token));
    EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader("chk-0123456789abcdef"));
    EXPECT_EQ(headers["cookie"].toString(), testsupport::redactedHeader("session=s3cr3t"));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
}

TEST(SandboxSessionsE2E, ABodyLargerThanTheClientSendsIsRefusedBeforeItIsRead)
{
    const SandboxProcess sandbox;
    const std::string token = sandbox.signIn().toStdString();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(sandbox.port()) + "\r\n";
    struct Case {
        const char* what;
        std::string path;
        std::string length;  // the header line that tells the body's length, if any
        const char* status;  // the answer's status line starts with it
    };
    const Case cases[] = {
        {"a document of 500 MB", servicePath("v1/sales_invoices"), "Content-Length: 500000000\r\n", "HTTP/1.1 413"},
        {"an attachment above its bound", servicePath("internal/transaction_attachments"), "Content-Length: 11000000\r\n",
         "HTTP/1.1 413"},
        {"a picture above the largest the client encodes", servicePath("v1/products/1/upload_product_image"),
         "Content-Length: 40000000\r\n", "HTTP/1.1 413"},
        // A body of no told length would be read until the connection ends, however long.
        {"a chunked body", servicePath("v1/sales_invoices"), "Transfer-Encoding: chunked\r\n", "HTTP/1.1 411"},
        {"a body of no length", servicePath("v1/sales_invoices"), "", "HTTP/1.1 411"},
        // A usage record is a few hundred bytes, and so is a satisfaction answer with its comment.
        {"a usage record of 20 kB", "/functions/saveUserInfo", "Content-Length: 20000\r\n", "HTTP/1.1 413"},
        {"a survey answer of 20 kB", "/functions/csatgivefeedback", "Content-Length: 20000\r\n", "HTTP/1.1 413"},
        {"a feature survey answer of 20 kB", "/staging/functions/csatfeedback_feature", "Content-Length: 20000\r\n",
         "HTTP/1.1 413"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The head alone: the answer comes without the body being sent, so it was never read.
        const std::string answer =
            answerToHeadAlone(sandbox.port(), "POST " + c.path + " HTTP/1.1\r\n" + host + "Authorization: Bearer " +
                                                  token + "\r\nContent-Type: application/json\r\n" + c.length + "\r\n");
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << answer;
        EXPECT_NE(answer.find("\"errors\""), std::string::npos) << answer;
    }
}

TEST(SandboxSessionsE2E, TheLargestBodiesTheClientSendsGetThrough)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Tens of megabytes take the stand-in seconds on a busy machine: the answer is waited for as
    // long as the app's own requests wait (30 s), not the client library's default of 5 s.
    client.set_read_timeout(std::chrono::seconds(30));
    client.set_write_timeout(std::chrono::seconds(30));
    // An attachment of the largest size the client takes (10,240,000 bytes), and a product picture
    // as large as the PNG of a picture near the largest the app decodes (32 MiB of pixels).
    const std::string png = "\x89PNG\r\n\x1a\n";
    struct Case {
        const char* what;
        std::string path;
        httplib::MultipartFormDataItems parts;
    };
    const Case cases[] = {
        {"an attachment", servicePath("internal/transaction_attachments"),
         {{"file", std::string(10'240'000, 'a'), "scan.pdf", "application/pdf"}, {"source", "sales_invoice", "", ""}}},
        {"a product picture", servicePath("v1/products/1/upload_product_image"),
         {{"product[image]", png + std::string(32 * 1024 * 1024, 'p'), "product_1_image.png", "image/png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto res = client.Post(c.path, c.parts);
        ASSERT_TRUE(res);
        EXPECT_TRUE(res->status == 200 || res->status == 201) << res->status << " " << res->body.substr(0, 200);
    }
}

TEST(SandboxSessionsE2E, OnlyABodySentAsJsonIsReadAsJson)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    const std::string credentials = R"({"email":"owner@lekora.test","password":"rahasia"})";
    // What a web page can post without asking: a form or plain text.
    for (const char* type : {"text/plain", "application/x-www-form-urlencoded", "multipart/form-data; boundary=x"}) {
        SCOPED_TRACE(type);
        const auto res = client.Post(servicePath("v1/login"), credentials, type);
        ASSERT_TRUE(res);
        // Refused as a sign-in without credentials (a broken multipart body even before that).
        EXPECT_TRUE(res->status == 401 || res->status == 400) << res->status;
        EXPECT_FALSE(bodyOf(res).contains("user"));
    }
    EXPECT_EQ(client.Post(servicePath("v1/login"), credentials, "application/json; charset=utf-8")->status, 200);
}

// A lekora-sandbox of the test's own, started with `arguments` on a free port, and what it
// printed up to its app environment; stopped when it goes.
class OwnSandbox {
public:
    explicit OwnSandbox(const QStringList& arguments)
    {
        process.setProgram(testsupport::sandboxProgram());
        process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        process.start();
        if (!process.waitForStarted(10000))
            return;
        while (!printed.contains("app environment: LEKORA_BASE_URL=") && process.waitForReadyRead(10000))
            printed += process.readAllStandardOutput();
        const auto listening =
            QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(printed));
        port = listening.hasMatch() ? listening.captured(1).toInt() : 0;
    }
    ~OwnSandbox()
    {
        process.terminate();
        process.waitForFinished(3000);
    }

    QProcess process;
    QByteArray printed;
    int port = 0;
};

TEST(SandboxSessionsE2E, WithoutTheTestFlagThereAreNoTestRoutesAndTheAppEnvironmentIsPrinted)
{
    const OwnSandbox sandbox({});
    ASSERT_GT(sandbox.port, 0) << sandbox.printed.toStdString();
    const int port = sandbox.port;
    EXPECT_TRUE(sandbox.printed.contains(QStringLiteral("app environment: LEKORA_BASE_URL=http://127.0.0.1:%1/").arg(port).toUtf8()));

    httplib::Client client("127.0.0.1", port);
    for (const char* path : {"/__sandbox/requests", "/__sandbox/mail", "/__sandbox/app_environment", "/__sandbox/elsewhere"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    for (const char* path : {"/__sandbox/reset", "/__sandbox/fault", "/__sandbox/version"})
        EXPECT_EQ(client.Post(path, "{}", "application/json")->status, 404) << path;
    // The pages the app opens are there all the same.
    EXPECT_EQ(client.Get("/help/id")->status, 200);
}

namespace {

// A socket connected to the loopback port; -1 when it could not connect.
int connectedTo(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Reads what the server still sends on `s` until it ends the connection (30 s at most).
void expectEndedByTheServer(int s)
{
    timeval limit{30, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::recv(s, buffer, sizeof buffer, 0)) > 0) {
    }
    EXPECT_TRUE(n == 0 || errno == ECONNRESET) << "still open: " << std::strerror(errno);
}

}  // namespace

TEST(SandboxSessionsE2E, SixteenClientsThatSendSlowlyHoldUpNobodyElse)
{
    // Its time-out a few seconds: long enough to answer another request well within it, short
    // enough to see it end the slow clients.
    const OwnSandbox sandbox({QStringLiteral("--request-timeout-ms"), QStringLiteral("3000")});
    ASSERT_GT(sandbox.port, 0) << sandbox.printed.toStdString();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(sandbox.port) + "\r\n";
    // Half send a head without its end, half a head and part of the body it announces.
    std::vector<int> slow;
    for (int i = 0; i < 16; ++i) {
        const std::string part = i % 2 == 0 ? "GET /" + Helper::getBaseCore().toStdString() + "v1/taxes HTTP/1.1\r\n" + host
                                            : "POST /functions/saveUserInfo HTTP/1.1\r\n" + host +
                                                  "Content-Type: application/json\r\nContent-Length: 400\r\n\r\n{\"user_id\":";
        const int s = connectedTo(sandbox.port);
        ASSERT_GE(s, 0);
        ASSERT_EQ(::send(s, part.data(), part.size(), MSG_NOSIGNAL), ssize_t(part.size()));
        slow.push_back(s);
    }

    // An ordinary request is answered while all sixteen still wait for their next bytes.
    httplib::Client client("127.0.0.1", sandbox.port);
    const auto answer = client.Get(servicePath("internal/version_managers/mobileios"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    for (const int s : slow) {
        char byte = 0;
        EXPECT_EQ(::recv(s, &byte, 1, MSG_DONTWAIT), -1) << "a slow client was let go before the answer";
    }

    // Each slow client's connection is ended by the time-out.
    for (const int s : slow) {
        expectEndedByTheServer(s);
        ::close(s);
    }
}

TEST(SandboxSessionsE2E, TwiceAsManySlowClientsAsItOnceHadThreadsHoldUpNobodyAndEachIsEndedByItsDeadline)
{
    // Its time-out 3 seconds: a whole request must have arrived within 6.
    const OwnSandbox sandbox({QStringLiteral("--request-timeout-ms"), QStringLiteral("3000")});
    ASSERT_GT(sandbox.port, 0) << sandbox.printed.toStdString();
    const std::string head = "GET /" + Helper::getBaseCore().toStdString() + "v1/taxes HTTP/1.1\r\nHost: 127.0.0.1:" +
                             std::to_string(sandbox.port) + "\r\nX-Slow: ";
    std::vector<int> slow;
    for (int i = 0; i < 128; ++i) {
        const int s = connectedTo(sandbox.port);
        ASSERT_GE(s, 0);
        ASSERT_EQ(::send(s, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        slow.push_back(s);
    }
    // Each sends one more byte of its head every second, well within the time-out.
    std::atomic<bool> sending{true};
    std::thread trickle([&] {
        while (sending) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            for (const int s : slow)
                ::send(s, "a", 1, MSG_NOSIGNAL);
        }
    });

    // An ordinary request is answered while all of them are still held.
    httplib::Client client("127.0.0.1", sandbox.port);
    client.set_read_timeout(std::chrono::seconds(30));
    const auto answer = client.Get(servicePath("internal/version_managers/mobileios"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    int held = 0;
    for (const int s : slow) {
        char byte = 0;
        held += ::recv(s, &byte, 1, MSG_DONTWAIT) == -1 && errno == EAGAIN;
    }
    EXPECT_EQ(held, 128) << "slow clients were let go before the answer";

    // However steadily they send, each is ended once its request's deadline has passed.
    for (const int s : slow)
        expectEndedByTheServer(s);
    sending = false;
    trickle.join();
    for (const int s : slow)
        ::close(s);
}

namespace {

// A request of the session `token` (none: no session); the answer, or nothing without one.
httplib::Result send(const SandboxProcess& sandbox, const QString& token, const char* method, const std::string& path,
                     const QJsonObject& body = QJsonObject())
{
    httplib::Client client("127.0.0.1", sandbox.port());
    if (!token.isEmpty())
        client.set_bearer_token_auth(token.toStdString());
    const std::string json = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
    if (std::string(method) == "POST")
        return client.Post(path, json, "application/json");
    if (std::string(method) == "PATCH")
        return client.Patch(path, json, "application/json");
    return client.Get(path);
}

// An account signed up while the stand-in runs, signed in: its session's token.
QString signedUpAccount(const SandboxProcess& sandbox)
{
    const QJsonObject user{{"full_name", "Rina Kusuma"},
                           {"email", "rina@toko.test"},
                           {"password", "rahasia-rina"},
                           {"company", QJsonObject{{"name", "Toko Rina"}}}};
    const auto signedUp = send(sandbox, QString(), "POST", servicePath("internal/users"), QJsonObject{{"user", user}});
    EXPECT_TRUE(signedUp && signedUp->status == 201);
    const auto signedIn = send(sandbox, QString(), "POST", servicePath("v1/login"),
                               QJsonObject{{"email", "rina@toko.test"}, {"password", "rahasia-rina"}});
    EXPECT_TRUE(signedIn && signedIn->status == 200);
    return bodyOf(signedIn)["user"].toObject()["token"].toString();
}

}  // namespace

TEST(SandboxSessionsE2E, AnAccountReachesOnlyItsOwnCompanies)
{
    const SandboxProcess sandbox;
    const QString owner = sandbox.signIn();
    const QString other = signedUpAccount(sandbox);
    ASSERT_FALSE(other.isEmpty());
    const qint64 own = bodyOf(send(sandbox, other, "GET", servicePath("v1/companies/active")))["company"].toObject()["id"].toInteger();
    ASSERT_GT(own, 12);

    EXPECT_EQ(send(sandbox, other, "GET", servicePath(QStringLiteral("v1/companies/%1").arg(own)))->status, 200);
    // The demo company is not its own: "not found", which does not end its session as a 403 would.
    const QJsonObject phone{{"company", QJsonObject{{"phone", "0800-000"}}}};
    for (const QString& company : {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("999")}) {
        SCOPED_TRACE(company.toStdString());
        const std::string path = servicePath("v1/companies/" + company);
        EXPECT_EQ(send(sandbox, other, "GET", path)->status, 404);
        EXPECT_EQ(send(sandbox, other, "PATCH", path, phone)->status, 404);
        EXPECT_EQ(send(sandbox, other, "POST", servicePath("v1/users/switch_company?company_id=" + company))->status, 404);
    }
    const QJsonObject demo = bodyOf(send(sandbox, owner, "GET", servicePath("v1/companies/11")))["company"].toObject();
    EXPECT_EQ(demo["phone"].toString(), "021-5550101");
    // Its own books: none of the demo company's customers.
    EXPECT_EQ(bodyOf(send(sandbox, other, "GET", servicePath("v1/customers?key=Budi")))["customers"].toArray().size(), 0);
    EXPECT_EQ(bodyOf(send(sandbox, owner, "GET", servicePath("v1/customers?key=Budi")))["customers"].toArray().size(), 1);
}

TEST(SandboxSessionsE2E, EachSessionWorksInItsOwnCompanyWhateverAnotherDeviceSwitchesTo)
{
    const SandboxProcess sandbox;
    const QString phone = sandbox.signIn();
    const QString tablet = sandbox.signIn();
    // The tablet switches to the second company; the phone stays in the first.
    const auto switched = send(sandbox, tablet, "POST", servicePath("v1/users/switch_company?company_id=12"));
    ASSERT_TRUE(switched && switched->status == 200);
    const QString second = bodyOf(switched)["user"].toObject()["token"].toString();
    const auto activeOf = [&](const QString& token) {
        return bodyOf(send(sandbox, token, "GET", servicePath("v1/companies/active")))["company"].toObject()["id"].toInteger();
    };
    EXPECT_EQ(activeOf(second), 12);
    EXPECT_EQ(activeOf(phone), 11);

    // What the phone saves goes into the first company's books.
    const QJsonObject customer{{"customer", QJsonObject{{"display_name", "Toko Sebelah"}, {"people_type", "customer"}}}};
    const auto saved = send(sandbox, phone, "POST", servicePath("v1/customers"), customer);
    ASSERT_TRUE(saved && saved->status == 201) << (saved ? saved->body : std::string());
    const auto found = [&](const QString& token) {
        return bodyOf(send(sandbox, token, "GET", servicePath("v1/customers?key=Toko%20Sebelah")))["customers"].toArray().size();
    };
    EXPECT_EQ(found(phone), 1);
    EXPECT_EQ(found(second), 0);
    // A sign-in opens in the company last switched to.
    EXPECT_EQ(activeOf(sandbox.signIn()), 12);
}

TEST(SandboxSessionsE2E, FilesOpenedOutsideTheSessionLieAtAddressesNoOneCanGuess)
{
    const SandboxProcess sandbox;
    const QString token = sandbox.signIn();
    const QRegularExpression secret(QStringLiteral("^/(exports|files/transaction_pdfs|files/products)/[0-9a-f]{32}/[^/]+$"));
    const auto urlOf = [](const httplib::Result& res) {
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : std::string());
        return QUrl(bodyOf(res)["url"].toString());
    };
    struct Case {
        const char* what;
        std::function<QUrl()> address;  // the file's address as the session's answer names it
        bool eachTimeAnew;              // each export its own file
        const char* holds;              // what the file holds
        std::string guessed;            // an address made of counters and names
    };
    const Case cases[] = {
        {"a report export",
         [&] { return urlOf(send(sandbox, token, "GET", servicePath("v1/balance_sheet/export?export_type=csv"))); }, true,
         "Number", "/exports/1001/balance_sheet.csv"},
        {"a document's PDF",
         [&] {
             return urlOf(send(sandbox, token, "POST", servicePath("v1/transaction_pdfs/export"),
                               QJsonObject{{"export", QJsonObject{{"transaction_type_id", 1}, {"transaction_no", "INV/00012"}}}}));
         },
         true, "%PDF", "/files/transaction_pdfs/3101/Sales_Invoice_INV-00012.pdf"},
        {"a product's picture",
         [&] {
             const QJsonObject product = bodyOf(send(sandbox, token, "GET", servicePath("v1/products/1")))["product"].toObject();
             return QUrl(product["image"].toObject()["url"].toString());
         },
         false, "PNG", "/files/products/1/image.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QUrl address = c.address();
        ASSERT_TRUE(secret.match(address.path()).hasMatch()) << address.toString().toStdString();
        // Fetched as the app fetches it, without a session.
        httplib::Client client("127.0.0.1", sandbox.port());
        const auto file = client.Get(address.path(QUrl::FullyEncoded).toStdString());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->status, 200);
        EXPECT_NE(file->body.find(c.holds), std::string::npos);
        EXPECT_EQ(c.address().path() != address.path(), c.eachTimeAnew);
        // None at a guessed address or at another token.
        EXPECT_EQ(client.Get(c.guessed)->status, 404);
        const QString other = address.path().replace(QRegularExpression(QStringLiteral("[0-9a-f]{32}")), QString(32, QLatin1Char('0')));
        EXPECT_EQ(client.Get(other.toStdString())->status, 404);
    }

    // A file of the second company is found in its books.
    const auto switched = send(sandbox, token, "POST", servicePath("v1/users/switch_company?company_id=12"));
    const QString second = bodyOf(switched)["user"].toObject()["token"].toString();
    const auto made = send(sandbox, second, "POST", servicePath("v1/transaction_pdfs/export"),
                           QJsonObject{{"export", QJsonObject{{"transaction_type_id", 1}, {"transaction_no", "INV/00001"}}}});
    ASSERT_TRUE(made && made->status == 200) << (made ? made->body : std::string());
    httplib::Client client("127.0.0.1", sandbox.port());
    const auto file = client.Get(QUrl(bodyOf(made)["url"].toString()).path().toStdString());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
}

// A read changes nothing the books share: a picture's address is made when the picture is stored,
// so readers at once all read the one address; it ends when the picture is replaced. An export
// is a file of its own at its own address, which ends with its file when the oldest go.
TEST(SandboxSessionsE2E, AReadMakesNoAddressAndAnExportsAddressEndsWithItsFile)
{
    const SandboxProcess sandbox;
    const QString token = sandbox.signIn();
    httplib::Client files("127.0.0.1", sandbox.port());
    const auto pathOf = [](const QString& url) { return QUrl(url).path(QUrl::FullyEncoded).toStdString(); };
    const auto picture = [&] {
        const QJsonObject product = bodyOf(send(sandbox, token, "GET", servicePath("v1/products/1")))["product"].toObject();
        return product["image"].toObject()["url"].toString();
    };
    // The first reads of the seeded picture, at once.
    std::vector<QString> seen(8);
    std::vector<std::thread> readers;
    for (QString& url : seen)
        readers.emplace_back([&url, &picture] { url = picture(); });
    for (std::thread& reader : readers)
        reader.join();
    const QString first = seen.front();
    ASSERT_FALSE(first.isEmpty());
    for (const QString& url : seen)
        EXPECT_EQ(url, first);
    EXPECT_EQ(files.Get(pathOf(first))->status, 200);
    // Replaced: the new picture at a new address, the old one's gone.
    httplib::Client owner("127.0.0.1", sandbox.port());
    owner.set_bearer_token_auth(token.toStdString());
    const std::string png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==").toStdString();
    const auto uploaded =
        owner.Post(servicePath("v1/products/1/upload_product_image"),
                   httplib::MultipartFormDataItems{{"product[image]", png, "product_1_image.png", "image/png"}});
    ASSERT_TRUE(uploaded && uploaded->status == 200) << (uploaded ? uploaded->body : std::string());
    const QString replaced = picture();
    EXPECT_NE(replaced, first);
    EXPECT_EQ(files.Get(pathOf(first))->status, 404);
    EXPECT_EQ(files.Get(pathOf(replaced))->status, 200);
    ASSERT_TRUE(owner.Delete(servicePath("v1/products/1/remove_product_image")));
    EXPECT_EQ(files.Get(pathOf(replaced))->status, 404);

    // Each export its own file, the latest 200 of each kind kept: the oldest's address ends with it.
    const struct {
        const char* what;
        std::function<QString()> exported;
    } exports[] = {
        {"a report", [&] { return bodyOf(send(sandbox, token, "GET", servicePath("v1/balance_sheet/export?export_type=csv")))["url"].toString(); }},
        {"a document's PDF",
         [&] {
             return bodyOf(send(sandbox, token, "POST", servicePath("v1/transaction_pdfs/export"),
                                QJsonObject{{"export", QJsonObject{{"transaction_type_id", 1}, {"transaction_no", "INV/00012"}}}}))["url"]
                 .toString();
         }},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.what);
        const QString oldest = e.exported();
        const QString second = e.exported();
        for (int more = 0; more < 198; ++more)
            e.exported();
        EXPECT_EQ(files.Get(pathOf(oldest))->status, 200);
        const QString latest = e.exported();
        EXPECT_EQ(files.Get(pathOf(oldest))->status, 404);
        EXPECT_EQ(files.Get(pathOf(second))->status, 200);
        EXPECT_EQ(files.Get(pathOf(latest))->status, 200);
    }
}

TEST(SandboxSessionsE2E, AUsageRecordIsKeptOnlyWithTheManageIdItsAccountWasGiven)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    // The account's id and manage id, as its sign-in answer gives them.
    const auto signedIn = client.Post(servicePath("v1/login"), R"({"email":"owner@lekora.test","password":"rahasia"})",
                                      "application/json");
    ASSERT_TRUE(signedIn && signedIn->status == 200);
    const QJsonObject user = bodyOf(signedIn)["user"].toObject();
    const qint64 id = user["id"].toInteger();
    const qint64 manage = user["manage_id"].toInteger();
    ASSERT_GT(manage, 0);
    // The app sends it without a session, as a form or as JSON.
    EXPECT_EQ(client.Post("/functions/saveUserInfo",
                          QStringLiteral("user_id=%1&manage_id=%2&app_type=LekoraDodive").arg(id).arg(manage).toStdString(),
                          "application/x-www-form-urlencoded")
                  ->status,
              200);
    EXPECT_EQ(client.Post("/functions/saveUserInfo", QStringLiteral(R"({"user_id":%1,"manage_id":%2})").arg(id).arg(manage).toStdString(),
                          "application/json")
                  ->status,
              200);
    // Ids that can be guessed (counters, the account's id with a number near it) name no account.
    const QString guesses[] = {
        QStringLiteral(R"({"user_id":%1,"manage_id":7001})").arg(id),
        QStringLiteral(R"({"user_id":%1,"manage_id":%2})").arg(id).arg(id + 9000),
        QStringLiteral(R"({"user_id":%1,"manage_id":%2})").arg(id).arg(manage + 1),
        QStringLiteral(R"({"user_id":999,"manage_id":%1})").arg(manage),
        QStringLiteral("{}"),
    };
    for (const QString& record : guesses) {
        SCOPED_TRACE(record.toStdString());
        const auto res = client.Post("/functions/saveUserInfo", record.toStdString(), "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 422);
    }
}
