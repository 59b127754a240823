#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// A secret header's value ("Authorization", "apikey", "X-Consumer-ID", cookies) as the sandbox's
// request log keeps it: "[redacted 1a2b3c4d]" with the first bytes of the value's SHA-256, the
// scheme of "Bearer TOKEN" kept in front; an empty value or a bare "Bearer" as it came.
QString redactedHeader(const QString& value);

// The lekora-sandbox of this test process, on a free loopback port: started when the first
// object is made (again, should it have gone away) and stopped when the application ends.
// Making an object resets it: the seeded demo store, an empty request log and no pending fault,
// so that every case begins as with a sandbox of its own.
class SandboxProcess {
public:
    // The demo company as seeded, or as `./run` starts it, with a sale of today (`--sale-today`).
    enum class DemoCompany { Seeded, WithTodaysSale };
    explicit SandboxProcess(DemoCompany company = DemoCompany::Seeded);

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    QString baseUrl() const;

    // Signs the demo account `email` in through the sandbox's own sign-in ("v1/login", the road the
    // app takes) and answers the new session's bearer token; empty when the sign-in was refused.
    // Direct requests to the service need one: it answers only sessions it issued.
    QString signIn(const QString& email = QStringLiteral("owner@lekora.test")) const;

    // The requests the sandbox received, oldest first.
    QJsonArray requests() const;
    QJsonObject lastRequest() const;
    void clearRequests() const;
    // Makes the next answer fail: {"status", "body", "content_type"}, {"delay_ms"} or {"drop": true};
    // with {"path"} the next answer to a request whose path holds that text.
    void fault(const QJsonObject& fault) const;
    // Takes back every fault still pending: the service answers again.
    void clearFaults() const;

    // The environment ./run hands the app for this sandbox (variable name -> value): every address
    // the app uses or opens, as the sandbox names them.
    QJsonObject appEnvironment() const;
    // Puts that environment into this process's, for an app started in it.
    void exportAppEnvironment() const;

    // Points the app's bundle settings at this sandbox (BASE_URL, FUNCTIONS_URL and the two
    // cloud-function bases of the older layer).
    void useForBundle() const;

private:
    int port_ = 0;
};

}  // namespace testsupport
