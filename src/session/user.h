#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Company;
class Menu;
class MenuGrouping;

// The signed-in user, kept in the local object store (at most one). The app counts as signed
// in exactly when `defaultUser()` gives a user.
//
// The session token is a secret: the store keeps it sealed by platform::SecureStore (never in
// the clear), so the secure store must have its secret before a user is stored or read; a
// token that cannot be opened reads as "". Nothing here logs it.
class User {
public:
    qint64 ID = 0;
    QString name;
    QString email;
    std::optional<qint64> manageID;  // the account that push notifications are keyed by
    QString token;                   // the session token
    QString roles;                   // role names joined by "#"
    std::shared_ptr<Company> selectedCompany;
    QList<std::shared_ptr<Company>> companyList;
    QList<std::shared_ptr<Menu>> menuCredentials;
    QList<std::shared_ptr<MenuGrouping>> menuGrouping;
    QString phone;     // nothing fills it
    QString password;  // nothing fills it; never written to the store

    static QString primaryKey();  // "ID"

    // Imports the "user" object of a sign-in or switch-company answer and gives the stored user.
    // Callers clear the stored user first (`clearUser`).
    static std::shared_ptr<User> initWithDictionary(const QJsonObject& dictionary);
    // The same for the user of a sign-in or switch answer that takes the place of every stored
    // user: they are deleted in the write transaction that stores this one (one write, so the
    // device never holds no user between the two). Nothing, and the stored users as they were,
    // when that write fails.
    static std::shared_ptr<User> replaceWithDictionary(const QJsonObject& dictionary);
    // The first stored user, or nothing when nobody is signed in.
    static std::shared_ptr<User> defaultUser();
    // Deletes every stored user in one write transaction; companies, menus and groups stay.
    static void clearUser();
    // Seals the stored session tokens that an older release sealed under its older key again
    // under the secure store's current key, in one write; a token that opens under neither is
    // left as it is (and reads as ""). Called at launch, after the store is set up and before
    // any user is read.
    static void resealStoredTokens();
    // A new unsaved user with every field at its default.
    static std::shared_ptr<User> initDefaultSignUpValue();

    // `roles` split at "#" (an empty text gives one empty name).
    QStringList getUserRoles() const;
    QList<std::shared_ptr<Company>> arrayOfCompany() const;
    QList<std::shared_ptr<MenuGrouping>> arrayOfMenu() const;

    // The push tag "manage_id" of the payment-service notifications: the decimal `manageID`
    // while the preference "lekoraPayNotificationPref" is on, else "0".
    QString lekoraPayNotificationTag() const;
    void subscribeLekoraPayNotificationBasedOnSettings() const;
    void unsubscribeLekoraPayNotification() const;

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);

private:
    static std::shared_ptr<User> importDictionary(const QJsonObject& dictionary, bool replacingStoredUsers);
};
