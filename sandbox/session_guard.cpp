#include "session_guard.h"

namespace {

thread_local const SandboxSession* servedSession = nullptr;

}  // namespace

QString sandboxBearerToken(const httplib::Request& req)
{
    const QString header = QString::fromStdString(req.get_header_value("Authorization"));
    return header.startsWith(QLatin1String("Bearer ")) ? header.mid(7) : QString();
}

std::optional<SandboxSession> sandboxFindSession(const DemoStore& store, const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    const auto session = store.findWhere("sessions", QStringLiteral("token"), token);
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
    if (const qint64 replaced = admitted->session.value("replaces").toInteger(); replaced > 0) {
        store.remove("sessions", replaced);
        store.update("sessions", admitted->session.value("id").toInteger(), QJsonObject{{"replaces", QJsonValue::Null}});
    }
    if (admitted_)
        admitted_();
    const SandboxServedSession served(store, *admitted);
    serve();
    return true;
}
