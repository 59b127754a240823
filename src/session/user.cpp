/*
 * Turns the user object of a server answer into stored records and reads them back as a linked
 * User. An import first handles the checksum and the companies, then writes the user in one
 * transaction, and links menus and menu groups in a second one, so the user exists in the store
 * before its menus do. The stored form holds keys and row IDs instead of the linked records, and a
 * sealed token instead of the plain one. Replacing, clearing and resealing work on that same
 * stored form, and the push tag is derived from the user and a preference.
 */
#include "session/user.h"

#include "models/stored_values.h"
#include "platform/push_notifications.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "session/company.h"
#include "session/menu.h"
#include "session/record_store.h"
#include "utils/nsdictionary_ext.h"
#include "utils/preference_keys.h"
#include "utils/service_codes.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {


void sendPushTag(const QString& key, const QString& value)
{
    platform::PushNotifications::shared().sendTag(key, value);
}

QString textOrEmpty(const QJsonObject& dictionary, const QString& key)
{
    // A number, a boolean or null counts as missing here, so a token sent as 123 is read as empty
    // and is not turned into "123".
    const QJsonValue value = dictionary.value(key);
    return value.isString() ? StoredValues::toText(value) : StoredValues::emptyText();
}

// The keys of "menu_grouping" ("menu" and a number), ordered by that number.
// Removes, inside the caller's write, the menu groups that no stored user links: a group has no
// key of its own, so every import stores its groups anew and those of the user it replaced (or
// of a user cleared before) would stay in the store for good.
void removeUnlinkedMenuGroups(platform::ObjectStore& store)
{
    // The links are collected from the stored rows, not from User objects in memory, so the user's
    // new `menuGrouping` must already be written when this runs.
    QSet<qint64> linked;
    for (const platform::ObjectStore::Object& user : store.objects(User::storedTypeName())) {
        for (const QJsonValue& row : user.fields.value(QStringLiteral("menuGrouping")).toArray())
            linked.insert(StoredValues::toInteger(row));
    }
    for (const platform::ObjectStore::Object& group : store.objects(MenuGrouping::storedTypeName())) {
        if (!linked.contains(group.rowId))
            store.removeObject(MenuGrouping::storedTypeName(), group.rowId);
    }
}

QStringList groupKeysInOrder(const QJsonObject& grouping)
{
    // The pattern is anchored at both ends: "menu12" is taken, while "menu", "menuA" and
    // "submenu1" are ignored.
    static const QRegularExpression menuNumber(QStringLiteral("^menu(\\d+)$"));
    QList<QPair<qint64, QString>> numbered;
    for (const QString& key : grouping.keys()) {
        const auto match = menuNumber.match(key);
        if (match.hasMatch())
            numbered.append({match.captured(1).toLongLong(), key});
    }
    // Sorting by number puts "menu2" before "menu10", which text order would reverse. Keys with
    // equal numbers, such as "menu01" and "menu1", keep the order in which they were listed.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList keys;
    for (const auto& entry : numbered)
        keys << entry.second;
    return keys;
}

template <class T>
QList<std::shared_ptr<T>> linkedByKeys(const QJsonValue& keys)
{
    // Keeps the order of the keys and skips a key whose record is not in the store, so the result
    // can be shorter than the stored list but holds no null. A value that is not an array gives an
    // empty list.
    QList<std::shared_ptr<T>> records;
    for (const QJsonValue& key : keys.toArray()) {
        if (auto record = RecordStore::objectForPrimaryKey<T>(key))
            records.append(record);
    }
    return records;
}

}  // namespace

QString User::primaryKey()
{
    return QStringLiteral("ID");
}

// Updates the stored user with the same ID or adds a new one. Stored users with other IDs stay,
// which matters because `defaultUser()` takes the first one.
std::shared_ptr<User> User::initWithDictionary(const QJsonObject& dictionary)
{
    return importDictionary(dictionary, false);
}

std::shared_ptr<User> User::replaceWithDictionary(const QJsonObject& dictionary)
{
    return importDictionary(dictionary, true);
}

std::shared_ptr<User> User::importDictionary(const QJsonObject& dictionary, bool replacingStoredUsers)
{
    using namespace NSDictionaryExt;

    // 1. Scalars.
    const qint64 userID = integerValueForKey(dictionary, QStringLiteral("id"));
    const QString userName = textOrEmpty(dictionary, QStringLiteral("name"));
    const QString userEmail = textOrEmpty(dictionary, QStringLiteral("email"));
    const QString userToken = textOrEmpty(dictionary, QStringLiteral("token"));
    const qint64 userManageID = integerReading(numberValueForKey(dictionary, QStringLiteral("manage_id")));

    // 2. The request checksum, when there is one.
    const QString checksum = textOrEmpty(dictionary, QStringLiteral("checksum"));
    // An answer without a checksum does not touch the stored one. A checksum that cannot be stored
    // only logs a warning, and the import goes on.
    if (!checksum.isEmpty() && !PreferenceKeys::storeCheckSum(checksum))
        qWarning("user: the secure store has no secret; the request checksum is not stored");

    // 3-4.
    const QString userRoles = StoredValues::joinedRoles(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("roles")));
    const QJsonObject companyObject = dictionaryValueForKey(dictionary, QStringLiteral("company")).toObject();
    const QJsonArray companyArray = arrayValueForKey(dictionary, QStringLiteral("company_lists")).toArray();
    const QJsonArray menuArray = arrayValueForKey(dictionary, QStringLiteral("menu_credentials")).toArray();
    const QJsonObject grouping = dictionaryValueForKey(dictionary, QStringLiteral("menu_grouping")).toObject();

    // 5. Companies, each committed on its own.
    const QList<std::shared_ptr<Company>> companies = Company::initWithArray(companyArray);
    const std::shared_ptr<Company> selected = Company::initWithDictionary(companyObject);

    // 6. The user.
    auto& store = RecordStore::store();
    // Returning here does not undo the steps above: a checksum or companies already stored remain.
    if (!store.beginWrite())
        return nullptr;
    // Replacing: the stored users go in the write that stores this one, so that no moment (and
    // no failed write) leaves the device without a user.
    if (replacingStoredUsers)
        RecordStore::deleteObjects<User>();
    // When replacing, the lookup is skipped because the stored users were just deleted in this
    // write; a new object is built even if the ID is the same.
    auto user = replacingStoredUsers ? nullptr : RecordStore::first<User>({{QStringLiteral("ID"), QJsonValue(userID)}});
    if (!user) {
        user = std::make_shared<User>();
        user->ID = userID;
    }
    user->name = userName;
    user->email = userEmail;
    user->manageID = userManageID;
    user->token = userToken;
    user->roles = userRoles;
    user->selectedCompany = selected;
    user->companyList.append(companies);
    // Cancelling also takes back the deletion above, so the previous user is still stored when the
    // new one cannot be written.
    if (!RecordStore::addOrUpdate(user) && replacingStoredUsers) {
        store.cancelWrite();
        return nullptr;
    }
    store.commitWrite();

    // 7-8. Menus and their groups.
    const QList<std::shared_ptr<Menu>> menus = Menu::initWithArray(menuArray);
    QList<std::shared_ptr<MenuGrouping>> groups;
    // Groups are only built in memory here. They are stored in the write below, together with the
    // user's links to them.
    for (const QString& key : groupKeysInOrder(grouping)) {
        const QJsonArray content =
            arrayValueForKey(grouping.value(key).toObject(), QStringLiteral("content")).toArray();
        const QList<std::shared_ptr<Menu>> groupMenus = Menu::initWithArray(content);
        // A group whose content is missing or gives no menus is dropped, so no empty group is
        // linked to the user.
        if (groupMenus.isEmpty())
            continue;
        auto group = std::make_shared<MenuGrouping>();
        group->menus = groupMenus;
        groups.append(group);
    }

    // 9. Link them.
    if (store.beginWrite()) {
        // The groups go in before the user is updated: they have no key of their own, and the
        // user's stored field refers to them by row ID.
        for (const auto& group : groups)
            RecordStore::add(group);
        user->menuCredentials.append(menus);
        user->menuGrouping.append(groups);
        // The clean-up depends on the user's new links being in the store. If it ran after a
        // failed update, the groups just added would count as unlinked and be removed.
        if (RecordStore::addOrUpdate(user))
            removeUnlinkedMenuGroups(store);
        store.commitWrite();
    }
    // The user is returned even when the second write could not begin; it is then stored without
    // the menus and groups of this answer.
    return user;
}

std::shared_ptr<User> User::defaultUser()
{
    // No filter is given, so if several users were stored, the store's own order would decide
    // which one counts as signed in.
    return RecordStore::first<User>();
}

void User::clearUser()
{
    auto& store = RecordStore::store();
    if (!store.beginWrite())
        return;
    RecordStore::deleteObjects<User>();
    store.commitWrite();
}

void User::resealStoredTokens()
{
    const QString field = QStringLiteral("sealedToken");
    auto& store = RecordStore::store();
    QList<platform::ObjectStore::Object> changed;
    // Works on the raw stored fields and not on User objects, because `readStoredFields` turns a
    // token it cannot open into "", and saving that would lose the sealed text.
    for (auto object : store.objects(storedTypeName())) {
        const std::optional<QString> sealed =
            platform::SecureStore::standard().resealed(StoredValues::toText(object.fields.value(field)));
        // No value means there is nothing to change for this token, so its row is left out of the
        // write.
        if (!sealed)
            continue;
        object.fields.insert(field, *sealed);
        changed.append(object);
    }
    // A launch with nothing to reseal starts no write at all.
    if (changed.isEmpty())
        return;
    // All changed rows share one write. The loop stops at the first row that cannot be updated and
    // reports false to the store.
    store.write([&] {
        for (const auto& object : changed) {
            if (!store.update(storedTypeName(), object.rowId, object.fields))
                return false;
        }
        return true;
    });
}

std::shared_ptr<User> User::initDefaultSignUpValue()
{
    return std::make_shared<User>();
}

QStringList User::getUserRoles() const
{
    // Empty parts are kept: "admin##sales" gives "admin", "" and "sales".
    return roles.split(QLatin1Char('#'));
}

QList<std::shared_ptr<Company>> User::arrayOfCompany() const
{
    return companyList;
}

QList<std::shared_ptr<MenuGrouping>> User::arrayOfMenu() const
{
    return menuGrouping;
}

QString User::lekoraPayNotificationTag() const
{
    if (!platform::UserDefaults::standard().boolForKey(kUserPrefKeyLekoraPayNotification))
        return QStringLiteral("0");
    // A user without a `manageID` gets the same "0" as one who switched the notifications off; a
    // `manageID` of 42 gives "42".
    return QString::number(manageID.value_or(0));
}

void User::subscribeLekoraPayNotificationBasedOnSettings() const
{
    sendPushTag(kPushNotificationManageIDTag, lekoraPayNotificationTag());
}

void User::unsubscribeLekoraPayNotification() const
{
    // Sends "0" whatever the preference says, and leaves the preference itself unchanged.
    sendPushTag(kPushNotificationManageIDTag, QStringLiteral("0"));
}

QString User::storedTypeName()
{
    return QStringLiteral("User");
}

QJsonValue User::storedKey() const
{
    return QJsonValue(ID);
}

QJsonObject User::storedFields() const
{
    // The token is stored sealed; without the secure store's secret it is not stored at all.
    const QString sealedToken = platform::SecureStore::standard().seal(token);
    // A null result for a non-empty token means that sealing failed. The user is still saved, but
    // once read back from the store its token is "".
    if (sealedToken.isNull() && !token.isEmpty())
        qWarning("user: the secure store has no secret; the session token is kept in memory only");
    // Linked records are written as keys only, so companies, menus and groups must be stored on
    // their own for the links to resolve later. The field names must match those in
    // `readStoredFields`, and "sealedToken" also the one in `resealStoredTokens`.
    return QJsonObject{
        {QStringLiteral("ID"), ID},
        {QStringLiteral("name"), StoredValues::fromText(name)},
        {QStringLiteral("email"), StoredValues::fromText(email)},
        {QStringLiteral("manageID"), StoredValues::fromOptionalInteger(manageID)},
        {QStringLiteral("sealedToken"), StoredValues::fromText(sealedToken)},
        {QStringLiteral("roles"), StoredValues::fromText(roles)},
        {QStringLiteral("selectedCompany"), RecordStore::linkKey(selectedCompany)},
        {QStringLiteral("companyList"), StoredValues::keysOf(companyList)},
        {QStringLiteral("menuCredentials"), StoredValues::keysOf(menuCredentials)},
        {QStringLiteral("menuGrouping"), StoredValues::keysOf(menuGrouping)},
        {QStringLiteral("phone"), StoredValues::fromText(phone)},
    };
}

void User::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    name = StoredValues::toText(fields.value(QStringLiteral("name")));
    email = StoredValues::toText(fields.value(QStringLiteral("email")));
    manageID = StoredValues::toOptionalInteger(fields.value(QStringLiteral("manageID")));
    // A token that cannot be opened becomes empty and does not make the read fail, so the user
    // still loads with all other fields.
    token = platform::SecureStore::standard()
                .open(StoredValues::toText(fields.value(QStringLiteral("sealedToken"))))
                .value_or(StoredValues::emptyText());
    roles = StoredValues::toText(fields.value(QStringLiteral("roles")));
    // Null or an absent field means no company was selected, so no lookup is made for it.
    const QJsonValue selected = fields.value(QStringLiteral("selectedCompany"));
    selectedCompany = selected.isNull() || selected.isUndefined()
                          ? nullptr
                          : RecordStore::objectForPrimaryKey<Company>(selected);
    companyList = linkedByKeys<Company>(fields.value(QStringLiteral("companyList")));
    menuCredentials = linkedByKeys<Menu>(fields.value(QStringLiteral("menuCredentials")));
    // Groups are looked up by row ID, unlike companies and menus, which have primary keys. The
    // list is emptied first because the loop appends; reading into a filled object would otherwise
    // double its groups.
    menuGrouping.clear();
    for (const QJsonValue& row : fields.value(QStringLiteral("menuGrouping")).toArray()) {
        if (auto group = RecordStore::objectForRowId<MenuGrouping>(StoredValues::toInteger(row)))
            menuGrouping.append(group);
    }
}
