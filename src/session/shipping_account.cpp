/*
 * Turns a received dictionary into a shipping account kept in the record store, and converts
 * accounts to and from their stored fields. Import reads the lower-case key "id", whereas storage
 * uses "ID".
 */
#include "session/shipping_account.h"

#include "models/stored_values.h"
#include "session/record_store.h"
#include "utils/nsdictionary_ext.h"

QString ShippingAccount::primaryKey()
{
    return QStringLiteral("ID");
}

std::shared_ptr<ShippingAccount> ShippingAccount::initWithDictionary(const QJsonObject& dictionary)
{
    ShippingAccount values;
    values.ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    if (!StoredValues::readText(dictionary, QStringLiteral("name"), values.name) ||
        !StoredValues::readText(dictionary, QStringLiteral("number"), values.number))
        return nullptr;
    // Reached only once both texts have been read, so a rejected dictionary leaves the store
    // untouched. The copy overwrites every field, including the ID that serves as key.
    return RecordStore::importObject<ShippingAccount>(QJsonValue(values.ID),
                                                      [&values](ShippingAccount& account) { account = values; });
}

QString ShippingAccount::storedTypeName()
{
    return QStringLiteral("ShippingAccount");
}

QJsonValue ShippingAccount::storedKey() const
{
    return QJsonValue(ID);
}

QJsonObject ShippingAccount::storedFields() const
{
    // These names must match those in readStoredFields, or a saved value is not found on loading.
    return QJsonObject{
        {QStringLiteral("ID"), ID},
        {QStringLiteral("name"), StoredValues::fromText(name)},
        {QStringLiteral("number"), StoredValues::fromText(number)},
    };
}

void ShippingAccount::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    name = StoredValues::toText(fields.value(QStringLiteral("name")));
    number = StoredValues::toText(fields.value(QStringLiteral("number")));
}
