#pragma once

#include "platform/push_notifications.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A push notification as it is kept in the local object store, keyed by the push's own
// identifier and tagged with the account (`manageID`) of the user signed in when it came.
class NotificationObject {
public:
    QString ID;
    QDateTime dateReceived;   // invalid when "created_at" does not read
    QString dateReceivedStr;  // "MMM, dd yyyy"; none without a date
    QString title;
    QString body;
    bool isOpened = false;
    qint64 type = 0;  // the document kind; EnumUtil::kNotFound for a type text of no kind
    std::optional<qint64> transactionID;
    std::optional<qint64> manageID;

    // Stores the push unless its identifier is already stored (that record is left exactly as
    // it is) and answers the stored record; nothing when the store refused it.
    static std::shared_ptr<NotificationObject> initWithPayload(const platform::PushPayload& payload);
    // The document kind of a push's "type" text (the kind's singular key, "sales_invoice"),
    // EnumUtil::kNotFound for any other text. Every kind's key is read, not "receive_payment"
    // alone: a push about any other document would otherwise open a detail screen of no kind,
    // which asks the service for a document at an empty path.
    static qint64 transactionTypeForPushType(const QString& text);

    void setOpened();
    void deleteNotificationFromDatabase();

    // The signed-in user's records (those stored without a user while nobody is signed in).
    static QList<std::shared_ptr<NotificationObject>> getNotifications();  // newest first
    static bool isHasData();
    static qint64 getUnreadNotificationsCount();

    static QString primaryKey();  // "ID"
    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};

// The older layout of the same record; nothing stores new ones.
class Notification : public NotificationObject {
public:
    // Moves the signed-in user's older records that carry a date text into NotificationObject
    // (a record whose identifier is stored there already takes the older values) and deletes
    // all of that user's older records.
    static void importToNewObject();

    static QString storedTypeName();
};
