#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Keys of the user-preference store. Each key has a global `k` name and, for the keys the newer
// screens use, a `Constants::UserDefault` member with the same name and value.

inline const QString kViewWalkthrough = QStringLiteral("viewWalkThrough");
inline const QString kUserDefaultLanguage = QStringLiteral("defaultLanguage");
inline const QString kUserDefaultSelectedMenu = QStringLiteral("selectedMenu");
inline const QString kUserPrefKeyPin = QStringLiteral("pinPref");
inline const QString kUserPrefKeyPinTimeout = QStringLiteral("pinTimeoutPref");
inline const QString kUserPrefKeyTouchID = QStringLiteral("touchIDPref");
inline const QString kUserPrefKeyPushNotificationSound = QStringLiteral("pushNotificationSoundPref");
inline const QString kUserPrefKeyPushNotificationVibrate = QStringLiteral("pushNotificationVibratePref");
inline const QString kUserPrefKeyLekoraPayNotification = QStringLiteral("lekoraPayNotificationPref");
inline const QString kCheckSum = QStringLiteral("kCheckSum");
inline const QString kCheckSalesQuoteTour = QStringLiteral("kCheckSalesQuoteTour");
inline const QString kCheckSalesApprovalTour = QStringLiteral("kCheckSalesApprovalTour");
inline const QString kCheckCustomerReportTour = QStringLiteral("kCheckCustomerReportTour");
inline const QString kCheckExpensesTour = QStringLiteral("kCheckExpensesTour");
inline const QString kPinTimeCSATDevice = QStringLiteral("pinTimeCSATDevice");
inline const QString kSaveRoleCSAT = QStringLiteral("saveRoleCSAT");

// The per-user satisfaction-survey dictionary is kept under this prefix and the user's identifier.
inline const QString kUserDefaultCSATPrefix = QStringLiteral("csat_");

namespace Constants::UserDefault {
inline const QString kViewWalkthrough = ::kViewWalkthrough;
inline const QString kUserDefaultSelectedMenu = ::kUserDefaultSelectedMenu;
inline const QString kUserPrefKeyPin = ::kUserPrefKeyPin;
inline const QString kUserPrefKeyPinTimeout = ::kUserPrefKeyPinTimeout;
inline const QString kUserPrefKeyTouchID = ::kUserPrefKeyTouchID;
inline const QString kUserPrefKeyPushNotificationSound = ::kUserPrefKeyPushNotificationSound;
inline const QString kUserPrefKeyPushNotificationVibrate = ::kUserPrefKeyPushNotificationVibrate;
inline const QString kUserPrefKeyLekoraPayNotification = ::kUserPrefKeyLekoraPayNotification;
inline const QString kCheckSum = ::kCheckSum;
}  // namespace Constants::UserDefault

// The secure store's secret; it is also the key of one preference entry that a sign-out removes.
// A build setting, read from the bundle.
QString kUserDefaultSecretKey();

namespace PreferenceKeys {

// The survey key of one user: "csat_" and the identifier in decimal.
QString csatKeyForUser(qint64 userID);

// The request checksum of the last sign-in. It is a credential: it is kept sealed by the secure
// store, under the preference key "kCheckSum" (so a sign-out, which removes that key, removes it).
// Reading gives nothing when it is absent or does not open; storing fails without the secret.
std::optional<QString> storedCheckSum();
bool storeCheckSum(const QString& checksum);

// The keys a sign-out removes, the secure store's secret among them. The tour flags and the
// survey dictionaries survive a sign-out.
QStringList signOutClearedKeys();

}  // namespace PreferenceKeys
