/*
 * Admits a request by its bearer token and runs its handler within the books of the session's
 * company. The lookups set up by keepLookups come first: open uses the one by account to find
 * sessions to end, and sandboxFindSession uses the one by token. serve checks idleness, writes
 * back what changed, then runs the callback inside a SandboxServedSession, whose thread-local
 * pointer lets code called further down reach the session through current.
 */
#include "session_guard.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Borrowed, not owned: it points at the SandboxSession that serve keeps on its stack. Work handed
// to another thread finds null there.
thread_local const SandboxSession* servedSession = nullptr;

// A session's latest use is written again only once it is this much older than the request, so
// that a request writes nothing to the store in the common case.
constexpr qint64 kUseStepMs = 60 * 1000;

QString accountKey(const QJsonObject& session)
{
    const qint64 user = session.value("user_id").toInteger();
    return user > 0 ? QString::number(user) : QString();
}

}  // namespace

void SandboxSessionGuard::keepLookups(DemoStore& store)
{
    store.keepLookup("sessions", "token", [](const QJsonObject& session) { return session.value("token").toString(); });
    store.keepLookup("sessions", "account", accountKey);
}

qint64 SandboxSessionGuard::now() const
{
    return now_ ? now_() : QDateTime::currentMSecsSinceEpoch();
}

bool SandboxSessionGuard::idleTooLong(const QJsonObject& session, qint64 now) const
{
    // The limit itself counts as idle: with 24 hours, a session last used exactly 86,400,000 ms
    // ago ends. A record without "used_at" reads as 0, the epoch.
    return now - session.value("used_at").toInteger() >= qint64(limits_.idle.count());
}

QJsonObject SandboxSessionGuard::open(DemoStore& store, QJsonObject session) const
{
    const qint64 at = now();
    session.insert("used_at", at);
    const QJsonObject stored = store.insert("sessions", session);
    // The account's sessions, oldest first (ids rise as sessions open): the idle ones end, then the
    // oldest of the others while there are more than the limit; the new one stays.
    const qint64 newest = stored.value("id").toInteger();
    std::vector<qint64> open;
    for (const qint64 id : store.lookedUp("sessions", "account", accountKey(stored))) {
        if (id == newest) {
            open.push_back(id);
        } else if (const auto other = store.find("sessions", id)) {
            if (idleTooLong(*other, at))
                store.remove("sessions", id);
            else
                open.push_back(id);
        }
    }
    // A limit of zero or less still leaves room for the session just opened.
    const size_t kept = size_t(std::max(limits_.perAccount, 1));
    // With a limit of 3 and five ids, the first two go. Adding to i, rather than subtracting from
    // size(), keeps the unsigned arithmetic from wrapping when there are fewer sessions than the
    // limit.
    for (size_t i = 0; i + kept < open.size(); ++i) {
        if (open[i] != newest)
            store.remove("sessions", open[i]);
    }
    return stored;
}

QString sandboxBearerToken(const httplib::Request& req)
{
    const QString header = QString::fromStdString(req.get_header_value("Authorization"));
    return header.startsWith(QLatin1String("Bearer ")) ? header.mid(7) : QString();
}

std::optional<SandboxSession> sandboxFindSession(const DemoStore& store, const QString& token)
{
    // Refused before the lookup, since a record stored without a token would be filed under the
    // empty key.
    if (token.isEmpty())
        return std::nullopt;
    const auto session = store.findLookedUp("sessions", QStringLiteral("token"), token);
    if (!session)
        return std::nullopt;
    const auto user = store.find("users", session->value("user_id").toInteger());
    const qint64 company = session->value("company_id").toInteger();
    if (!user || company <= 0 || !store.find("companies", company))
        return std::nullopt;
    return SandboxSession{*session, *user, company};
}

SandboxServedSession::SandboxServedSession(const DemoStore& store, const SandboxSession& admitted)
    : books_(store, admitted.company), previous_(servedSession)
{
    // previous_ has already taken the outer pointer in the initializer list, so nested scopes
    // unwind in order.
    servedSession = &admitted;
}

SandboxServedSession::~SandboxServedSession()
{
    servedSession = previous_;
}

const SandboxSession* SandboxServedSession::current()
{
    return servedSession;
}

bool SandboxSessionGuard::serve(DemoStore& store, const QString& token, const std::function<void()>& serve) const
{
    const std::optional<SandboxSession> admitted = sandboxFindSession(store, token);
    if (!admitted)
        return false;
    const qint64 id = admitted->session.value("id").toInteger();
    const qint64 at = now();
    if (idleTooLong(admitted->session, at)) {
        store.remove("sessions", id);
        return false;
    }
    QJsonObject changes;
    // Null reads back as 0, so later requests skip this step.
    if (const qint64 replaced = admitted->session.value("replaces").toInteger(); replaced > 0) {
        store.remove("sessions", replaced);
        changes.insert("replaces", QJsonValue::Null);
    }
    // A use 59,999 ms after the stored one writes nothing, one at 60,000 ms does. The stored time
    // can thus trail the real last use by just under a minute.
    if (at - admitted->session.value("used_at").toInteger() >= kUseStepMs)
        changes.insert("used_at", at);
    if (!changes.isEmpty())
        store.update("sessions", id, changes);
    if (admitted_)
        admitted_();
    const SandboxServedSession served(store, *admitted);
    // The parameter hides the method of the same name, so this runs the callback.
    serve();
    return true;
}
