#pragma once

#include "books_hold.h"
#include "connection_server.h"
#include "demo_store.h"
#include "elsewhere_listener.h"
#include "mail_sink.h"
#include "session_guard.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The stand-in service: a real HTTP server on loopback that answers the client's endpoints
// under the configured base path (with or without the "jwt/" prefix), logs every request it
// receives and can be told to fail the next one. Started for tests (`testRoutes`), tests drive it
// through "/__sandbox/...": "requests" (GET the log, DELETE to clear it), "fault" (POST the next
// answer's failure, DELETE the pending ones) and "reset" (POST: the seeded demo store, an empty
// log, no pending fault); without it those routes do not exist and nothing is logged.
//
// It answers only what is meant for it: a request whose Host is not the address it listens on
// is refused, and so is a body larger than the client ever sends, before it is read.
class SandboxServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit SandboxServer(std::string baseCore, bool testRoutes = false);

    // How a write route holds its company's books: alone from its start (the rule), or with its turn
    // (other writes kept out, reads let in) until it says `booksChanging`, for a route whose every
    // change of the store comes after that call.
    enum class WriteHold { Alone, AloneWhileChanging };
    // `pattern` is a regular expression for the path under the base path, e.g. "v1/sales_invoices/(\\d+)".
    void route(const std::string& method, const std::string& pattern, Handler handler,
               WriteHold writeHold = WriteHold::Alone);
    // `pattern` is a regular expression for the whole path, outside the base path, e.g. "/functions/saveUserInfo".
    // A test route ("/__sandbox/...") is left out unless the server was started for tests.
    void routeAbsolute(const std::string& method, const std::string& pattern, Handler handler);

    // How long the server waits for a client to send the next part of its request (or to take
    // the next part of the answer) before it closes the connection, and how long an idle
    // connection stays open; a whole request must have arrived within twice as long (see
    // ConnectionServer).
    static constexpr std::chrono::milliseconds kDefaultRequestTimeout{5000};
    void setRequestTimeout(std::chrono::milliseconds timeout);

    int bindToAnyPort();
    bool bindToPort(int port);
    // Serves until stopped; what the store holds now is the seed that a reset goes back to.
    bool listen();
    void stop();

    const std::string& baseCore() const { return baseCore_; }
    DemoStore& store() { return store_; }
    // What lets a request in with its session, and opens the sessions of sign-ins.
    const SandboxSessionGuard& sessions() const { return sessions_; }
    int port() const { return port_; }
    // The mail relay of the stand-in (see MailSink): its port, 0 when it did not start.
    int mailPort() const { return mailSink_.port(); }
    // The mail sink's address ("smtp://127.0.0.1:PORT").
    std::string mailUrl() const { return mailSink_.url(); }

    // Said by a write route of WriteHold::AloneWhileChanging before its first change of the store:
    // it waits for the reads in and holds the books alone from then on.
    static void booksChanging();
    // Said by a write route once it has changed the books, before it builds its answer: the write
    // shares the company's books from then on (reads come in beside it, the next write takes its
    // turn). A route that says nothing holds them to its end.
    static void booksChanged();

    static void sendJson(httplib::Response& res, const QJsonValue& value, int status = 200);
    // An answer whose JSON text is written already (see JsonText).
    static void sendJsonText(httplib::Response& res, const QByteArray& json, int status = 200);
    // Whether the request's body says it is JSON (Content-Type "application/json", any parameters).
    static bool hasJsonBody(const httplib::Request& req);
    // The request's JSON object; an empty one when the body is no JSON object or not sent as JSON.
    static QJsonObject requestJson(const httplib::Request& req);

private:
    struct Fault {
        int status = 0;
        std::string body;
        std::string contentType = "application/json";
        std::vector<std::pair<std::string, std::string>> headers;
        qint64 padBytes = 0;   // spaces after the body
        bool chunked = false;  // sent without a Content-Length
        int delayMs = 0;
        bool drop = false;
        std::string path;  // when set, only a request whose path holds it gets the fault
    };

    void installInfrastructure();
    void installTestRoutes();
    // The refusal of a request that is not meant for this server or whose body is too large,
    // answered before the body is read; Unhandled when it may go on.
    httplib::Server::HandlerResponse refuseUnmeant(const httplib::Request& req, httplib::Response& res) const;
    void startElsewhere();
    void logRequest(const httplib::Request& req, int status);
    void appendLog(const QJsonObject& entry, bool sinceLastReset = true);
    httplib::Server::HandlerResponse applyFault(const httplib::Request& req, httplib::Response& res);
    void sleepInterruptibly(int ms) const;
    // The hold on a company's books: a write route holds it alone from its first rule to its last
    // store, reads share it.
    BooksHold& booksHold(qint64 company);

    ConnectionServer server_;
    DemoStore store_;
    std::string baseCore_;
    bool testRoutes_ = false;
    int port_ = 0;
    std::atomic<bool> stopping_{false};

    std::mutex mutex_;
    QJsonArray log_;
    std::deque<Fault> faults_;
    // The other origin has no reset generation of its own: what reaches it is always logged.
    ElsewhereListener elsewhere_{[this](const QJsonObject& entry) { appendLog(entry, false); }};
    std::atomic<quint64> generation_{0};  // resets so far
    std::mutex holdsMutex_;
    std::map<qint64, std::unique_ptr<BooksHold>> holds_;  // by company
    MailSink mailSink_;
    SandboxSessionGuard sessions_;
};

// Registers the service's endpoints on the server; each area adds its own function.
void registerVersionRoutes(SandboxServer& server);
void registerUserRoutes(SandboxServer& server);
void registerCompanyRoutes(SandboxServer& server);
void registerCatalogueRoutes(SandboxServer& server);
void registerContactRoutes(SandboxServer& server);
void registerReportRoutes(SandboxServer& server);
void registerDashboardRoutes(SandboxServer& server);
void registerTransactionRoutes(SandboxServer& server);
// Adds a sale of today to the seed (PT Maju Jaya's invoice of 10 x 65.000 and 20 x 12.000), as
// the demo company of `./run` and of the walks has made one: today's figures and reports (the one
// the customer-report tour opens on) then have a customer.
void seedTodaysSale(SandboxServer& server);
// Stores a document of the seed under `id`, built from a create `body` as a create builds it and
// posted to the journal with the documents stored before it (type: the TransactionType code).
void seedDocument(DemoStore& store, qint64 id, qint64 type, const QJsonObject& body);
// The books of the demo account's second company (CV Lekora Jasa), a small service business: the
// first company's chart of accounts, taxes, units, terms, tags and warehouses without their
// balances, which a company signed up while the service runs also starts with; then three
// contacts, three products and a few documents of its own. Seeded after every area.
void seedSecondCompany(SandboxServer& server);

// The demo data of an area, seeded once into the store.
void seedReports(DemoStore& store);

void registerAccountRoutes(SandboxServer& server);
// Every account of the chart with its balance on `until` (today when invalid): its opening
// balance with what the stored documents of that day and before moved in and out of it.
QHash<qint64, double> sandboxAccountBalances(const DemoStore& store, const QDate& until);
void registerLookupRoutes(SandboxServer& server);
// The pages the app opens outside the service, and "/__sandbox/app_environment".
void registerSiteRoutes(SandboxServer& server);

// The environment a launcher hands the app (name, value) so that every address it uses or opens
// is this server's, on the port it listens on: printed at start as "app environment: NAME=value"
// lines and answered by "/__sandbox/app_environment".
QList<std::pair<QString, QString>> sandboxAppEnvironment(const SandboxServer& server);

// The session of the request: the one the guard admitted it with (see SandboxSessionGuard), kept
// to the request's end; outside the guard, the one its bearer token names if it has not ended.
std::optional<QJsonObject> sandboxSession(const DemoStore& store, const httplib::Request& req);
// The account of the request's session, as it was when the session was admitted; none without one.
std::optional<QJsonObject> sandboxSessionUser(const DemoStore& store, const httplib::Request& req);
// The company the request's session works in (each session its own, chosen by its sign-in or
// company switch); 0 without a session.
qint64 sandboxSessionCompany(const DemoStore& store, const httplib::Request& req);
// Opens a new session for the account, working in the account's selected company: the "user"
// object of a sign-in or company-switch answer; a switch names the session (its id) that the new
// one replaces.
QJsonObject sandboxSignedInUser(SandboxServer& server, const QJsonObject& user, qint64 replacedSession = 0);
// Hex text of `bytes` bytes from the system's source of secure random numbers.
QString sandboxRandomHex(int bytes);
// An address part no one can guess (128 random bits) that names `id` of `collection` in the
// books of this thread's company: the files the app opens outside its session (a report export,
// a document's PDF) are served only at such addresses.
QString sandboxFileLink(DemoStore& store, const QString& collection, qint64 id);
// Ends the link `token`: its address is no file's any more.
void sandboxEndFileLink(DemoStore& store, const QString& token);
// The object of `collection` that the link `token` names, read from the books it was made in;
// none for a token no link has.
std::optional<QJsonObject> sandboxLinkedFile(const DemoStore& store, const QString& token, const QString& collection);

// A company as the account sees it: "roles" and "is_owner" are the account's own, and the
// "has_..." switches what the company's own documents hold.
QJsonObject sandboxCompanyForUser(const DemoStore& store, QJsonObject company, const QJsonObject& user);
