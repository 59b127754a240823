/*
 * Checks how push payloads become stored NotificationObject records: which account they belong to,
 * how their type, date and document number are read, and how they are listed, counted and deleted.
 * The signed-in user's manage_id is shared state throughout: it is stamped on a new record and
 * later selects the records that lists and counts return. The last test covers
 * Notification::importToNewObject, which moves records of the older kind into the new one.
 */
#include "session/notification_object.h"

#include "models/enum_util.h"
#include "session/record_store.h"
#include "session/user.h"
#include "session_fixture.h"
#include "support/records.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

platform::PushPayload push(const QString& id, const QJsonObject& data = {}, const QString& title = "Paid")
{
    platform::PushPayload payload;
    payload.notificationID = id;
    payload.title = title;
    payload.body = "Invoice #1 was paid";
    payload.additionalData = data;
    return payload;
}

class NotificationObjectTest : public SessionTest {
protected:
    // Signing in again switches the account that later stores, lists and counts work for; records
    // already stored keep the account they were given.
    static void signInWithManageID(qint64 manageID)
    {
        testsupport::signInAs({"Owner"}, {}, QJsonObject{{"manage_id", manageID}});
    }

    static QStringList ids(const QList<std::shared_ptr<NotificationObject>>& records)
    {
        QStringList result;
        for (const auto& record : records)
            result << record->ID;
        return result;
    }
};

TEST_F(NotificationObjectTest, StoresThePayloadOnceForTheSignedInAccount)
{
    signInWithManageID(77);
    // The type text "receive_payment" is turned into kind 2, and the payload's "id" becomes the
    // document number, separate from the push identifier "n-1" that keys the record.
    const auto record = NotificationObject::initWithPayload(
        push("n-1", {{"created_at", "2026-03-05T10:20:30.000+07:00"}, {"type", "receive_payment"}, {"id", 901}}));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->manageID, 77);
    EXPECT_EQ(record->transactionID, 901);
    EXPECT_EQ(record->type, 2);
    EXPECT_TRUE(record->dateReceived.isValid());
    EXPECT_EQ(record->dateReceivedStr, "Mar, 05 2026");
    EXPECT_FALSE(record->isOpened);

    record->setOpened();
    // The same push again: still one record, still opened, texts unchanged.
    const auto again = NotificationObject::initWithPayload(push("n-1", {}, "Changed"));
    ASSERT_TRUE(again);
    reopenStore();
    // The repeated push had no type and another title, yet the first values must stand. Had it
    // been written over the record, the kind would be lost and the opened mark might be too.
    const auto stored = NotificationObject::getNotifications();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.first()->isOpened);
    EXPECT_EQ(stored.first()->title, "Paid");
    EXPECT_EQ(stored.first()->type, 2);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 0);
}

// An unknown, empty, non-text or missing type still gives a stored record, marked with kNotFound,
// so the push itself is not lost.
TEST_F(NotificationObjectTest, TypeTextsMapToTheirDocumentKind)
{
    const struct {
        QJsonValue type;
        qint64 kind;
    } cases[] = {
        {"receive_payment", 2},   {"sales_invoice", 1}, {"purchase_order", 16}, {"expense", 4},
        {"sales_quote", 20},      {"unknown_kind", EnumUtil::kNotFound},     {"", EnumUtil::kNotFound},
        {42, EnumUtil::kNotFound}, {QJsonValue(), EnumUtil::kNotFound},
    };
    int n = 0;
    for (const auto& c : cases) {
        QJsonObject data{{"type", c.type}};
        const auto record = NotificationObject::initWithPayload(push(QString("t-%1").arg(n++), data));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->type, c.kind) << qPrintable(c.type.toVariant().toString());
    }
    reopenStore();
    // Cases are numbered from 0, so "t-5" is the "unknown_kind" row; its kNotFound must be stored
    // as well, not just set on the live record.
    EXPECT_EQ(RecordStore::objectForPrimaryKey<NotificationObject>("t-5")->type, EnumUtil::kNotFound);
}

TEST_F(NotificationObjectTest, OnlyAWholeNumberNamesTheDocument)
{
    // The number 9007199254740993 is 2^53 + 1, which a double cannot hold and would round to
    // ...992, so it shows that the value is read as a 64-bit integer. Texts must be whole numbers
    // from end to end: "12" passes, "12abc" does not.
    const struct {
        QJsonValue id;
        std::optional<qint64> document;
    } cases[] = {
        {901, 901},
        {"12", 12},
        {QJsonValue(qint64(9007199254740993)), qint64(9007199254740993)},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {12.5, std::nullopt},
        {true, std::nullopt},
        {QJsonArray{5}, std::nullopt},
        {QJsonValue(), std::nullopt},
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto record = NotificationObject::initWithPayload(push(QString("d-%1").arg(n++), {{"id", c.id}}));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->transactionID, c.document) << qPrintable(c.id.toVariant().toString());
    }
}

TEST_F(NotificationObjectTest, APushWithoutAnIdentifierOfItsOwnIsKeptApart)
{
    NotificationObject::initWithPayload(push("n", {}, "Kept"));
    // Two null identifiers and two with an embedded zero character must each make their own
    // record. Cut at the zero character, the last two would both become "n" and collide with the
    // first push. One plus four gives the 5 expected below.
    for (const QString& id : {QString(), QString(), QString("n") + QChar(0), QString("n") + QChar(0) + "x"})
        ASSERT_TRUE(NotificationObject::initWithPayload(push(id, {}, "Also kept")));
    reopenStore();
    const auto stored = NotificationObject::getNotifications();
    ASSERT_EQ(stored.size(), 5);
    EXPECT_EQ(stored.last()->title, "Kept");
    EXPECT_EQ(RecordStore::objectForPrimaryKey<NotificationObject>("n")->title, "Kept");
}

TEST_F(NotificationObjectTest, ListsNewestFirstAndCountsPerAccount)
{
    signInWithManageID(1);
    for (const char* id : {"A", "B", "C"})
        NotificationObject::initWithPayload(push(id, {{"created_at", "not a date"}}));
    // None of the dates can be parsed, so the order has to come from the order of arrival: C was
    // stored last and is listed first.
    EXPECT_EQ(ids(NotificationObject::getNotifications()), QStringList({"C", "B", "A"}));
    EXPECT_TRUE(NotificationObject::getNotifications().first()->dateReceivedStr.isNull());

    signInWithManageID(2);
    EXPECT_FALSE(NotificationObject::isHasData());
    NotificationObject::initWithPayload(push("D"));
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 1);

    User::clearUser();
    NotificationObject::initWithPayload(push("E"));  // nobody signed in
    // With nobody signed in, a push is still stored and the list shows just the records that have
    // no account, leaving out those of accounts 1 and 2.
    EXPECT_EQ(ids(NotificationObject::getNotifications()), QStringList({"E"}));

    signInWithManageID(1);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 3);
    // The first entry is the newest, C, which leaves B and A. Back on account 1, D and E never
    // counted.
    NotificationObject::getNotifications().first()->deleteNotificationFromDatabase();
    EXPECT_EQ(ids(NotificationObject::getNotifications()), QStringList({"B", "A"}));
}

TEST_F(NotificationObjectTest, OlderRecordsMoveForTheSignedInUserOnly)
{
    signInWithManageID(5);
    auto older = [](const QString& id, const QString& dateText, std::optional<qint64> manageID) {
        auto record = std::make_shared<Notification>();
        record->ID = id;
        record->dateReceivedStr = dateText;
        record->title = "older " + id;
        record->isOpened = true;
        record->type = 2;
        record->manageID = manageID;
        return record;
    };
    // addOrUpdate is called here inside one explicit write, committed before the import starts.
    ASSERT_TRUE(store().beginWrite());
    RecordStore::addOrUpdate(older("o-1", "Jan, 02 2025", 5));
    RecordStore::addOrUpdate(older("o-2", "", 5));             // no date text: deleted, not copied
    RecordStore::addOrUpdate(older("o-3", "Jan, 03 2025", 9));  // another account: stays
    RecordStore::addOrUpdate(older("dup", "Jan, 04 2025", 5));
    ASSERT_TRUE(store().commitWrite());
    NotificationObject::initWithPayload(push("dup"));  // already moved once

    Notification::importToNewObject();
    reopenStore();
    // "dup" stays behind "o-1" although its date text is later. It already had a new record before
    // the import, and the import fills that record instead of adding a second.
    EXPECT_EQ(ids(NotificationObject::getNotifications()), QStringList({"o-1", "dup"}));
    EXPECT_EQ(RecordStore::objectForPrimaryKey<NotificationObject>("dup")->title, "older dup");
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<NotificationObject>("o-1")->isOpened);
    // Moved records and the one without a date text are gone from the older kind; only the record
    // of account 9 is left, waiting for its own user.
    const auto left = RecordStore::objects<Notification>();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first()->ID, "o-3");
}

}  // namespace
