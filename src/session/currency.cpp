/*
 * Imports a currency object of a service answer and converts the record to and from its stored
 * JSON form. One table ties each text member to its stored name and answer key, and all three
 * loops run over it; the numeric ID is handled apart.
 */
#include "session/currency.h"

#include "models/stored_values.h"
#include "session/record_store.h"
#include "utils/nsdictionary_ext.h"

namespace {

struct TextField {
    QString Currency::*field;
    const char* name;
    const char* answerKey;
};

const TextField kTexts[] = {
    {&Currency::country, "country", "country"},
    {&Currency::code, "code", "code"},
    {&Currency::symbol, "symbol", "symbol"},
    {&Currency::separator, "separator", "separator"},
    {&Currency::delimiter, "delimiter", "delimiter"},
    {&Currency::currencyInWords, "currencyInWords", "currency_in_words"},
};

}  // namespace

QString Currency::primaryKey()
{
    return QStringLiteral("code");
}

std::shared_ptr<Currency> Currency::initWithDictionary(const QJsonObject& dictionary)
{
    Currency values;
    values.ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    for (const TextField& t : kTexts) {
        // Leaving here, before the import, keeps the store untouched when one text can't be read,
        // so no half-filled currency is written.
        if (!StoredValues::readText(dictionary, QLatin1String(t.answerKey), values.*t.field))
            return nullptr;
    }
    // The key is the code read by the loop above, so the import must follow it. Code "IDR"
    // imported with id 1 and later with id 7 leaves one record, with ID 7.
    return RecordStore::importObject<Currency>(values.storedKey(),
                                               [&values](Currency& currency) { currency = values; });
}

QString Currency::storedTypeName()
{
    return QStringLiteral("Currency");
}

QJsonValue Currency::storedKey() const
{
    return StoredValues::fromText(code);
}

QJsonObject Currency::storedFields() const
{
    QJsonObject fields{{QStringLiteral("ID"), ID}};
    for (const TextField& t : kTexts)
        fields.insert(QLatin1String(t.name), StoredValues::fromText(this->*t.field));
    return fields;
}

void Currency::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    for (const TextField& t : kTexts)
        this->*t.field = StoredValues::toText(fields.value(QLatin1String(t.name)));
}
