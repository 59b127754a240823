/*
 * Turns incoming pushes into stored records and answers questions about the signed-in user's ones.
 * A push enters through initWithPayload, which stamps it with the current manageID; the list, the
 * has-data check and the unread count then filter by that same value through userQuery, so a
 * change of user changes what they see without touching the records. Records reach the table
 * through storedFields and come back through readStoredFields, so the two must agree on each
 * field's name and form. Every change runs in a write transaction opened and committed by the
 * method itself, so none of these methods may be called inside another write. importToNewObject
 * carries records over from the older table, using the same field layout.
 */
#include "session/notification_object.h"

#include "models/enum_util.h"
#include "models/record_reading.h"
#include "models/stored_values.h"
#include "platform/date_formatter.h"
#include "session/record_store.h"
#include "session/user.h"
#include "utils/nsdictionary_ext.h"

#include <QUuid>

#include <algorithm>

namespace {

// These three names are used both in the stored fields and in queries. Changing one here changes
// both sides together, but records already stored keep the old name and would no longer match.
const QString kID = QStringLiteral("ID");
const QString kManageID = QStringLiteral("manageID");
const QString kIsOpened = QStringLiteral("isOpened");

// Gives no value both when nobody is signed in and when the user has no manageID, so the two cases
// share one set of records.
std::optional<qint64> signedInManageID()
{
    const auto user = User::defaultUser();
    return user ? user->manageID : std::nullopt;
}

platform::ObjectStore::Query userQuery()
{
    // storedFields converts manageID with the same function, so the filter compares like with
    // like, including when there is no value.
    return {{kManageID, StoredValues::fromOptionalInteger(signedInManageID())}};
}

// The document kind is kept as decimal text: the not-found kind does not survive a double.
QJsonValue typeValue(qint64 type)
{
    return QString::number(type);
}

// Reads what typeValue wrote: "12" gives 12. A JSON number gives an empty text from toString,
// which does not parse, so a kind stored as a number reads as kNotFound rather than as that
// number.
qint64 typeOf(const QJsonValue& value)
{
    bool ok = false;
    const qint64 type = value.toString().toLongLong(&ok);
    return ok ? type : EnumUtil::kNotFound;
}

// The document a push names: a whole number, as a JSON number or as decimal text; none for
// anything else ("abc", "12abc", 12.5, an empty text).
std::optional<qint64> documentID(const QJsonValue& id)
{
    if (id.isString()) {
        bool ok = false;
        const qint64 number = id.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    return RecordReading::wholeNumber(id);
}

}  // namespace

qint64 NotificationObject::transactionTypeForPushType(const QString& text)
{
    // Answered before the loop so that an empty text cannot match a kind whose key is itself
    // empty.
    if (text.isEmpty())
        return EnumUtil::kNotFound;
    // Kinds are tried in ascending order and the first whose key equals the text wins; the
    // comparison is case-sensitive. A kind above 31 is not recognised until this bound is raised.
    for (qint64 type = 1; type <= 31; ++type) {
        if (EnumUtil::keyDetailForTransactionType(type) == text)
            return type;
    }
    return EnumUtil::kNotFound;
}

// Looks the push up and adds it within one write transaction. A push already stored skips the
// whole filling block, so a second delivery neither resets isOpened nor changes the manageID of
// the first.
std::shared_ptr<NotificationObject> NotificationObject::initWithPayload(const platform::PushPayload& payload)
{
    const QJsonObject data = payload.additionalData;
    // The fixed locale keeps the reading of "created_at" independent of the device's language. A
    // missing or unreadable text gives an invalid date, which does not stop the push from being
    // stored.
    const QDateTime date = platform::DateFormatter(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ"),
                                                   QStringLiteral("en_US_POSIX"))
                               .dateFromString(NSDictionaryExt::stringValueForKey(data, QStringLiteral("created_at")).toString());
    const std::optional<qint64> transactionID = documentID(data.value(QStringLiteral("id")));
    const std::optional<qint64> manageID = signedInManageID();
    // A push without an identifier of its own (none, or one holding a NUL) is a notification of
    // its own: it never takes the place of another.
    const QString& pushID = payload.notificationID;
    const bool identified = !pushID.isEmpty() && !pushID.contains(QChar(0));

    auto& store = RecordStore::store();
    if (!store.beginWrite())
        return nullptr;
    // A push without a usable identifier skips the lookup and always gets a new record.
    auto record = identified ? RecordStore::objectForPrimaryKey<NotificationObject>(pushID) : nullptr;
    // Starts as true because a record found in the store needs no write and must still be
    // returned.
    bool stored = true;
    if (!record) {
        record = std::make_shared<NotificationObject>();
        // The random part gives each unidentified push a key of its own, so two of them are kept
        // as two records. The prefix marks the key as made here.
        record->ID = identified ? pushID : QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        record->dateReceived = date;
        if (date.isValid())
            record->dateReceivedStr = platform::DateFormatter(QStringLiteral("MMM, dd yyyy")).stringFromDate(date);
        record->title = payload.title;
        record->body = payload.body;
        record->isOpened = false;
        record->type = transactionTypeForPushType(NSDictionaryExt::stringValueForKey(data, QStringLiteral("type")).toString());
        record->transactionID = transactionID;
        record->manageID = manageID;
        stored = RecordStore::addOrUpdate(record);
    }
    // Commits even when addOrUpdate refused the record, so that the transaction does not stay open
    // and block later writes. The record is returned only when both steps succeeded.
    const bool committed = store.commitWrite();
    return stored && committed ? record : nullptr;
}

void NotificationObject::setOpened()
{
    auto& store = RecordStore::store();
    if (!store.beginWrite())
        return;
    isOpened = true;
    // addOrUpdate needs a shared pointer, and this object cannot hand out one to itself, so a copy
    // is passed. If a live record with this ID exists it takes over the copy's values; otherwise
    // the copy becomes the live one.
    auto self = std::make_shared<NotificationObject>(*this);
    RecordStore::addOrUpdate(self);
    store.commitWrite();
}

void NotificationObject::deleteNotificationFromDatabase()
{
    auto& store = RecordStore::store();
    if (!store.beginWrite())
        return;
    // deleteObjects also lets go of every live NotificationObject, not only this one. Later reads
    // make new objects, so references held from before no longer follow stored changes.
    RecordStore::deleteObjects<NotificationObject>({{kID, ID}});
    store.commitWrite();
}

QList<std::shared_ptr<NotificationObject>> NotificationObject::getNotifications()
{
    auto records = RecordStore::objects<NotificationObject>(userQuery());
    // The store gives records in storing order, so reversing puts the last stored first.
    // dateReceived plays no part in the order.
    std::reverse(records.begin(), records.end());
    return records;
}

bool NotificationObject::isHasData()
{
    // The limit of 1 is enough to tell whether there is a record, without building the whole list.
    return !RecordStore::objects<NotificationObject>(userQuery(), 1).isEmpty();
}

qint64 NotificationObject::getUnreadNotificationsCount()
{
    auto query = userQuery();
    query.append({kIsOpened, false});
    // The store does the counting, so no record objects are made for it.
    return RecordStore::store().count(storedTypeName(), query);
}

QString NotificationObject::primaryKey()
{
    return kID;
}

QString NotificationObject::storedTypeName()
{
    return QStringLiteral("NotificationObject");
}

QJsonValue NotificationObject::storedKey() const
{
    return ID;
}

QJsonObject NotificationObject::storedFields() const
{
    // The date is kept as milliseconds since the epoch, which does not depend on the time zone:
    // half past one second after the epoch is 1500. An invalid date is stored as no value, not as
    // 0, since 0 is itself a real date.
    return QJsonObject{
        {kID, ID},
        {QStringLiteral("dateReceived"),
         StoredValues::fromOptionalInteger(dateReceived.isValid() ? std::optional<qint64>(dateReceived.toMSecsSinceEpoch())
                                                                   : std::nullopt)},
        {QStringLiteral("dateReceivedStr"), StoredValues::fromText(dateReceivedStr)},
        {QStringLiteral("title"), StoredValues::fromText(title)},
        {QStringLiteral("body"), StoredValues::fromText(body)},
        {kIsOpened, isOpened},
        {QStringLiteral("type"), typeValue(type)},
        {QStringLiteral("transactionID"), StoredValues::fromOptionalInteger(transactionID)},
        {kManageID, StoredValues::fromOptionalInteger(manageID)},
    };
}

void NotificationObject::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toText(fields.value(kID));
    const auto msecs = StoredValues::toOptionalInteger(fields.value(QStringLiteral("dateReceived")));
    dateReceived = msecs ? QDateTime::fromMSecsSinceEpoch(*msecs) : QDateTime();
    dateReceivedStr = StoredValues::toText(fields.value(QStringLiteral("dateReceivedStr")));
    title = StoredValues::toText(fields.value(QStringLiteral("title")));
    body = StoredValues::toText(fields.value(QStringLiteral("body")));
    isOpened = StoredValues::toBool(fields.value(kIsOpened));
    type = typeOf(fields.value(QStringLiteral("type")));
    transactionID = StoredValues::toOptionalInteger(fields.value(QStringLiteral("transactionID")));
    manageID = StoredValues::toOptionalInteger(fields.value(kManageID));
}

QString Notification::storedTypeName()
{
    return QStringLiteral("Notification");
}

// Needs a signed-in user, because only that user's older records are moved; those of others wait
// until their user is signed in when this runs.
void Notification::importToNewObject()
{
    const auto user = User::defaultUser();
    if (!user)
        return;
    const platform::ObjectStore::Query query{{kManageID, StoredValues::fromOptionalInteger(user->manageID)}};
    const auto older = RecordStore::objects<Notification>(query);
    // Leaves before a transaction is opened, so a run with nothing to move writes nothing.
    if (older.isEmpty())
        return;
    auto& store = RecordStore::store();
    if (!store.beginWrite())
        return;
    for (const auto& record : older) {
        if (record->dateReceivedStr.isEmpty())
            continue;
        auto moved = std::make_shared<NotificationObject>();
        *moved = static_cast<const NotificationObject&>(*record);
        // Add or update: a record moved before (a launch that stopped half-way) is written over
        // instead of failing the whole move.
        RecordStore::addOrUpdate(moved);
    }
    // Uses the query the records were read with, so records skipped above for lack of a date text
    // are deleted too. The adds and this deletion share one transaction.
    RecordStore::deleteObjects<Notification>(query);
    store.commitWrite();
}
