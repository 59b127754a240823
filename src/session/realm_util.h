#pragma once

#include <QString>

#include <functional>

// The local object store's set-up: the file, its schema version and the migration.
class RealmUtil {
public:
    static constexpr qint64 kRealmVersion = 26;
    static constexpr const char* kRealmFileName = "LEKORA.realm";  // in the app data folder

    // Makes the store configuration the default one for the whole process; the file opens at
    // the first access after it, and `upkeep` (when given) runs each time it has opened.
    // Call once at launch, before any record is read.
    static void setupRealm(std::function<void()> upkeep = {});
    // Opens a write transaction and commits it without a change; false when the store fails.
    static bool clearRealmData();
};
