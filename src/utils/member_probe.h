#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Who listens to the members the shared JSON readers ask for: while a listener is installed on a
// thread, every lookup of a member through NSDictionaryExt, RecordReading's readings, Fields, Node
// and Members tells it the object asked, the key and whether the object holds the key (a JSON null
// is held), and the request layer tells it each answer it decoded before its readers read it.
// Tests install one to find the members a reader asks for that an answer lacks; the app never
// does, and then a lookup costs one thread-local load.
namespace MemberProbe {

class Listener {
public:
    virtual ~Listener() = default;
    virtual void lookedUp(const QJsonObject& object, const QString& key, bool held) = 0;
    virtual void answered(const QJsonValue& answer) = 0;
};

namespace detail {
inline constinit thread_local Listener* installed = nullptr;
}

// The listener installed on this thread; null when none is (always, in the app).
inline Listener* installed()
{
    return detail::installed;
}

// A lookup in a Qt JSON object.
inline void noteLookup(const QJsonObject& object, const QString& key)
{
    if (Listener* listener = detail::installed) [[unlikely]]
        listener->lookedUp(object, key, object.contains(key));
}

// A decoded answer, before it is read.
inline void noteAnswer(const QJsonValue& answer)
{
    if (Listener* listener = detail::installed) [[unlikely]]
        listener->answered(answer);
}

// Installs a listener on this thread for its lifetime; the one installed before comes back after.
class Scope {
public:
    explicit Scope(Listener& listener) : before_(detail::installed) { detail::installed = &listener; }
    ~Scope() { detail::installed = before_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Listener* before_;
};

}  // namespace MemberProbe
