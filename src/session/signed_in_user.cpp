#include "session/signed_in_user.h"

#include "platform/user_defaults.h"
#include "session/record_store.h"
#include "session/user.h"

#include <optional>

namespace {

// What the kept values are compared with: the store's committed writes and generation, and the
// preferences' revision.
struct Revision {
    quint64 committedWrites = 0;
    quint64 storeGeneration = 0;
    quint64 preferences = 0;
    friend bool operator==(const Revision&, const Revision&) = default;
};

Revision revision()
{
    platform::ObjectStore& store = RecordStore::store();
    return Revision{store.committedWriteCount(), store.generation(), platform::UserDefaults::standard().revision()};
}

struct Kept {
    Revision revision;
    std::shared_ptr<User> user;
    QString rolesText;  // the text `roles` was split from
    SignedInUser::Roles roles;
};

SignedInUser::Roles split(const QString& text)
{
    SignedInUser::Roles roles;
    for (const QString& role : text.split(QLatin1Char('#'))) {
        if (role.isEmpty())
            continue;
        roles.asStored.append(role);
        roles.lowerCased.append(role.toLower());
    }
    return roles;
}

// The kept user, read again when the session may have changed. Inside a write the store may hold
// a user that is not committed yet: it is read, and nothing is kept.
Kept& kept()
{
    static std::optional<Kept> kept;
    static Kept uncommitted;
    if (RecordStore::store().isInWriteTransaction()) {
        kept.reset();
        uncommitted.user = User::defaultUser();
        return uncommitted;
    }
    const Revision now = revision();
    if (!kept || !(kept->revision == now))
        kept = Kept{now, User::defaultUser(), QString(), {}};
    return *kept;
}

}  // namespace

std::shared_ptr<User> SignedInUser::user()
{
    return kept().user;
}

const SignedInUser::Roles& SignedInUser::roles()
{
    Kept& held = kept();
    static const Roles none;
    if (!held.user)
        return none;
    // An import changes the live user in place: its roles are split again when their text differs.
    if (held.rolesText != held.user->roles) {
        held.rolesText = held.user->roles;
        held.roles = split(held.rolesText);
    }
    return held.roles;
}
