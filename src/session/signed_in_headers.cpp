#include "session/signed_in_headers.h"

#include "platform/user_defaults.h"
#include "session/record_store.h"
#include "session/user.h"
#include "utils/preference_keys.h"

#include <optional>
#include <utility>

namespace {

struct Kept {
    SignedInHeaders values;
    std::pair<quint64, quint64> revision;  // of the store's committed writes and of the preferences
};

SignedInHeaders readValues()
{
    SignedInHeaders values;
    const std::shared_ptr<User> user = User::defaultUser();
    values.token = user ? user->token : QString();
    values.checksum = PreferenceKeys::storedCheckSum().value_or(QString());
    return values;
}

}  // namespace

const SignedInHeaders& SignedInHeaders::current()
{
    static std::optional<Kept> kept;
    static SignedInHeaders uncommitted;
    platform::ObjectStore& store = RecordStore::store();
    // Inside a write the store may hold a user that is not committed yet: read, keep nothing.
    if (store.isInWriteTransaction()) {
        kept.reset();
        uncommitted = readValues();
        return uncommitted;
    }
    const std::pair<quint64, quint64> revision{store.committedWriteCount(),
                                               platform::UserDefaults::standard().revision()};
    if (!kept || kept->revision != revision)
        kept = Kept{readValues(), revision};
    return kept->values;
}
