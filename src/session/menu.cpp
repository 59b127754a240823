/*
 * Imports menu entries of a service answer, keeps them in the record store and reads them back
 * with their links. An array goes element by element through the dictionary import, which stores
 * the entry first and only then decides by its English title whether to hand it back. Links
 * between entries, and from a grouping to its entries, are stored as keys and looked up again on
 * reading, so a linked entry must have a record of its own.
 */
#include "session/menu.h"

#include "models/stored_values.h"
#include "session/record_store.h"
#include "utils/language_util.h"
#include "utils/nsdictionary_ext.h"

namespace {

// The English section titles whose entries the side menu shows, and the feedback form's entry
// (opened by the side menu like a section).
bool isAcceptedTitle(const QString& title)
{
    // The match is exact and case-sensitive: "Sales" passes, "sales" does not.
    static const QStringList titles{
        QStringLiteral("Dashboard"), QStringLiteral("Reports"),  QStringLiteral("Sales"),
        QStringLiteral("Purchases"), QStringLiteral("Expenses"), QStringLiteral("Contacts"),
        QStringLiteral("Cash & Bank"), QStringLiteral("Products"), QStringLiteral("Give us Feedback"),
    };
    return titles.contains(title);
}

QString nameText(const QJsonValue& value)
{
    const QString text = NSDictionaryExt::textReading(value);
    return text.isNull() ? StoredValues::emptyText() : text;
}

QList<std::shared_ptr<Menu>> menusOfKeys(const QJsonValue& keys)
{
    QList<std::shared_ptr<Menu>> menus;
    // A value that is not an array yields no keys, and a key without a record is skipped, so the
    // result can be shorter than the stored list; the order of the rest is kept.
    for (const QJsonValue& key : keys.toArray()) {
        if (auto menu = RecordStore::objectForPrimaryKey<Menu>(key))
            menus.append(menu);
    }
    return menus;
}

}  // namespace

QString Menu::primaryKey()
{
    return QStringLiteral("key");
}

QList<std::shared_ptr<Menu>> Menu::initWithArray(const QJsonArray& array)
{
    QList<std::shared_ptr<Menu>> menus;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        if (auto menu = initWithDictionary(element.toObject()))
            menus.append(menu);
    }
    return menus;
}

std::shared_ptr<Menu> Menu::initWithDictionary(const QJsonObject& dictionary, const QString& parentKey)
{
    Menu values;
    values.key = NSDictionaryExt::textReading(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("key")));
    // Tested before the parent's key is put in front; afterwards an empty key would look filled,
    // as in "reports-".
    if (values.key.isEmpty())
        return nullptr;
    // Parent "reports" and key "sales" give "reports-sales", so the same child key under two
    // parents makes two records.
    if (!parentKey.isEmpty())
        values.key = parentKey + QLatin1Char('-') + values.key;
    values.nameID = nameText(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("id")));
    values.nameEN = nameText(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("en")));

    // Copies field by field because `values.content` is empty here: assigning the whole object
    // would wipe the links `menu` already holds.
    auto stored = RecordStore::importObject<Menu>(values.storedKey(), [&values](Menu& menu) {
        menu.key = values.key;
        menu.nameID = values.nameID;
        menu.nameEN = values.nameEN;
    });
    // A refused title leaves the entry in the store; only the caller gets nothing. Null therefore
    // doesn't tell a failed import from an unlisted title.
    if (!stored || !isAcceptedTitle(stored->nameEN))
        return nullptr;
    return stored;
}

QString Menu::name() const
{
    // `nameID` is the text for the language "id", not an identifier; every other language gets the
    // English name.
    return LanguageUtil::currentLanguage() == QLatin1String("id") ? nameID : nameEN;
}

QString Menu::storedTypeName()
{
    return QStringLiteral("Menu");
}

QJsonValue Menu::storedKey() const
{
    return StoredValues::fromText(key);
}

QJsonObject Menu::storedFields() const
{
    return QJsonObject{
        {QStringLiteral("key"), StoredValues::fromText(key)},
        {QStringLiteral("nameID"), StoredValues::fromText(nameID)},
        {QStringLiteral("nameEN"), StoredValues::fromText(nameEN)},
        {QStringLiteral("content"), StoredValues::keysOf(content)},
    };
}

void Menu::readStoredFields(const QJsonObject& fields)
{
    key = StoredValues::toText(fields.value(QStringLiteral("key")));
    nameID = StoredValues::toText(fields.value(QStringLiteral("nameID")));
    nameEN = StoredValues::toText(fields.value(QStringLiteral("nameEN")));
    content = menusOfKeys(fields.value(QStringLiteral("content")));
}

QString MenuGrouping::primaryKey()
{
    // No field acts as the key; the record goes by `storeRowID`, which is not among the stored
    // fields.
    return QString();
}

QString MenuGrouping::storedTypeName()
{
    return QStringLiteral("MenuGrouping");
}

QJsonValue MenuGrouping::storedKey() const
{
    return QJsonValue(storeRowID);
}

QJsonObject MenuGrouping::storedFields() const
{
    return QJsonObject{{QStringLiteral("menus"), StoredValues::keysOf(menus)}};
}

void MenuGrouping::readStoredFields(const QJsonObject& fields)
{
    menus = menusOfKeys(fields.value(QStringLiteral("menus")));
}
