/*
 * Registers the store's file name, schema version and migration for the process, and offers an
 * empty write that shows whether the store accepts one.
 */
#include "session/realm_util.h"

#include "platform/object_store.h"
#include "session/company.h"

void RealmUtil::setupRealm(std::function<void()> upkeep)
{
    platform::ObjectStore::Configuration configuration;
    configuration.fileName = QLatin1String(kRealmFileName);
    configuration.schemaVersion = kRealmVersion;
    configuration.migration = [](platform::ObjectStore& store, qint64 oldSchemaVersion) {
        // Stores older than 26: tax-inclusive prices start switched off on every company.
        if (oldSchemaVersion < 26) {
            // Works on the raw fields by row, without making Company objects. A store at version
            // 25 gets the field on every company, overwriting any value there; one already at 26
            // is left alone.
            for (auto object : store.objects(Company::storedTypeName())) {
                object.fields.insert(QStringLiteral("useTaxInclusive"), false);
                store.update(Company::storedTypeName(), object.rowId, object.fields);
            }
        }
    };
    configuration.upkeep = std::move(upkeep);
    platform::ObjectStore::setDefaultConfiguration(configuration);
}

bool RealmUtil::clearRealmData()
{
    auto& store = platform::ObjectStore::defaultStore();
    if (!store.beginWrite())
        return false;
    return store.commitWrite();
}
