#include "session/user_default_util.h"

#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <gtest/gtest.h>

TEST(UserDefaultUtil, RemoveUserDefaultClearsTheSessionAndKeepsSurveysAndTours)
{
    auto& defaults = platform::UserDefaults::standard();
    const QStringList session{kViewWalkthrough, kUserDefaultLanguage, kUserPrefKeyPinTimeout, kUserPrefKeyPin,
                              kUserPrefKeyPushNotificationSound, kUserPrefKeyPushNotificationVibrate,
                              kUserPrefKeyTouchID, kUserPrefKeyLekoraPayNotification, kUserDefaultSelectedMenu,
                              kCheckSum, kPinTimeCSATDevice, kSaveRoleCSAT};
    for (const QString& key : session)
        defaults.setObject(QStringLiteral("set"), key);
    const QString secret = kUserDefaultSecretKey();
    if (!secret.isEmpty())
        defaults.setObject(QStringLiteral("sealed"), secret);
    const QStringList kept{kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour,
                           PreferenceKeys::csatKeyForUser(57), QStringLiteral("unrelated")};
    for (const QString& key : kept)
        defaults.setObject(true, key);

    UserDefaultUtil::removeUserDefault();

    defaults.reload();  // what was written out
    for (const QString& key : session)
        EXPECT_FALSE(defaults.contains(key)) << key.toStdString();
    if (!secret.isEmpty())
        EXPECT_FALSE(defaults.contains(secret));
    for (const QString& key : kept)
        EXPECT_TRUE(defaults.contains(key)) << key.toStdString();

    // Nothing stored: still fine.
    UserDefaultUtil::removeUserDefault();
    EXPECT_FALSE(defaults.contains(kCheckSum));
}

TEST(UserDefaultUtil, ToursAreSeenByTheirOwnPreferenceAndOtherTypesCountAsSeen)
{
    auto& defaults = platform::UserDefaults::standard();
    const struct {
        qint64 type;
        const QString& key;
    } tours[] = {{1, kCheckSalesQuoteTour}, {2, kCheckSalesApprovalTour}, {3, kCheckCustomerReportTour},
                 {4, kCheckExpensesTour}};
    for (const auto& tour : tours) {
        EXPECT_FALSE(UserDefaultUtil::getExistTours(tour.type)) << tour.type;
        defaults.setObject(true, tour.key);
        EXPECT_TRUE(UserDefaultUtil::getExistTours(tour.type)) << tour.type;
    }
    for (qint64 other : {0, 5, -1})
        EXPECT_TRUE(UserDefaultUtil::getExistTours(other)) << other;
    // Nobody signed in: no test account.
    EXPECT_FALSE(UserDefaultUtil::checkQAEmail());
}
