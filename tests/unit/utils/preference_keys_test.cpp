/*
 * Pins the stored preference keys, whose text must not change or values saved earlier are no
 * longer found, and checks which of them a sign-out clears.
 */
#include "utils/preference_keys.h"

#include <gtest/gtest.h>

TEST(PreferenceKeys, KeysAndSignOutSet)
{
    EXPECT_EQ(Constants::UserDefault::kCheckSum, "kCheckSum");
    EXPECT_EQ(Constants::UserDefault::kUserPrefKeyPin, kUserPrefKeyPin);
    // The user's id is part of the key, so each user has a separate entry.
    EXPECT_EQ(PreferenceKeys::csatKeyForUser(42), "csat_42");

    const QStringList cleared = PreferenceKeys::signOutClearedKeys();
    for (const QString& key : {QString("viewWalkThrough"), QString("defaultLanguage"), QString("pinPref"),
                               QString("selectedMenu"), QString("kCheckSum"), QString("saveRoleCSAT")})
        EXPECT_TRUE(cleared.contains(key)) << key.toStdString();
    // Tours and surveys survive a sign-out.
    for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
        EXPECT_FALSE(cleared.contains(key)) << key.toStdString();
}
