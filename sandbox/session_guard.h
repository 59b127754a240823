#pragma once

#include "demo_store.h"

#include <httplib.h>

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// A session of the stand-in as the guard admitted it: read once when its request arrives, and
// kept, with its account and company, until the request has been answered, whatever happens to
// the session meanwhile (a sign-out, or the first use of the session a company switch opened in
// its place, ends it for the requests that come after).
struct SandboxSession {
    QJsonObject session;  // {"id", "token", "user_id", "company_id", "used_at"[, "replaces"]}
    QJsonObject user;
    qint64 company = 0;
};

// The bearer token of the request's "Authorization" header; empty without one.
QString sandboxBearerToken(const httplib::Request& req);

// The session the stand-in issued under `token` that has not ended, with its account; none for
// another token, and none when its account or company is gone. Found by its token in a hash,
// whatever number of sessions are open.
std::optional<SandboxSession> sandboxFindSession(const DemoStore& store, const QString& token);

// How long a session lasts without a request, and how many sessions an account keeps open (a
// sign-in beyond them ends the account's oldest).
struct SandboxSessionLimits {
    std::chrono::milliseconds idle = std::chrono::hours(24);
    int perAccount = 100;
};

// While it lives, this thread serves the request of `admitted`: the store's calls reach the books
// of its company, and `current` answers it. Scopes nest.
class SandboxServedSession {
public:
    SandboxServedSession(const DemoStore& store, const SandboxSession& admitted);
    ~SandboxServedSession();
    SandboxServedSession(const SandboxServedSession&) = delete;
    SandboxServedSession& operator=(const SandboxServedSession&) = delete;

    // The session of the request this thread serves; none outside a scope.
    static const SandboxSession* current();

private:
    DemoStore::CompanyScope books_;
    const SandboxSession* previous_;
};

// Lets a request in only with a session the stand-in issued, and serves it in that session's
// books to its end.
class SandboxSessionGuard {
public:
    explicit SandboxSessionGuard(SandboxSessionLimits limits = {}) : limits_(limits) {}

    // Files the sessions of `store` by their token and by their account, which the guard reads;
    // once, before a session is stored.
    static void keepLookups(DemoStore& store);

    // Stores `session` ({"token", "user_id", "company_id"[, "replaces"]}) as used now, and answers
    // it as stored. The account's sessions that have been idle too long end, and then its oldest
    // while it holds more than the limit.
    QJsonObject open(DemoStore& store, QJsonObject session) const;

    // Admits the session of `token` unless it has been idle too long (then it ends), and counts
    // the request as its latest use: a session opened by a company switch ends the one it replaced
    // when it is first used. Then `serve` runs in a SandboxServedSession of what was admitted.
    // Answers false, and serves nothing, without a session.
    bool serve(DemoStore& store, const QString& token, const std::function<void()>& serve) const;

    // Called between the admission and the choice of the books (tests hold the guard there).
    void setAdmittedHook(std::function<void()> hook) { admitted_ = std::move(hook); }
    // The moment in milliseconds since the epoch (the system clock's unless a test sets one).
    void setClock(std::function<qint64()> now) { now_ = std::move(now); }

private:
    qint64 now() const;
    bool idleTooLong(const QJsonObject& session, qint64 now) const;

    SandboxSessionLimits limits_;
    std::function<qint64()> now_;
    std::function<void()> admitted_;
};
