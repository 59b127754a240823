/*
 * Pins the text of the notification names and checks that no two are alike. Posters and observers
 * meet only through these strings at run time, so a changed letter would not stop the build; the
 * notification would just reach nobody.
 */
#include "utils/notification_names.h"

#include "platform/notification_center.h"

#include <QObject>
#include <QSet>

#include <gtest/gtest.h>

TEST(NotificationNames, TransactionChangedIsMatchedLetterForLetter)
{
    QObject owner;
    auto& center = platform::NotificationCenter::defaultCenter();
    int exact = 0;
    int corrected = 0;
    QVariantMap received;
    // The observer uses the literal spelling instead of the constant, so editing the constant
    // breaks the match here. The second observer listens for the regular spelling and must stay
    // silent.
    center.addObserver(&owner, "notifiactionTransactionDetailChanged", [&](const platform::Notification& n) {
        ++exact;
        received = n.userInfo;
    });
    center.addObserver(&owner, "notificationTransactionDetailChanged", [&](const platform::Notification&) {
        ++corrected;
    });
    // The counts are checked straight after the post, so delivery has to be synchronous.
    center.post(kNotificationTransactionDetailChanged, nullptr, {{NotificationKey::kTransaction, 42}});
    EXPECT_EQ(exact, 1);
    EXPECT_EQ(corrected, 0);
    // Read by the literal key, which pins the text of NotificationKey::kTransaction too.
    EXPECT_EQ(received.value("Transaction").toInt(), 42);
    EXPECT_EQ(kNotificationNameLogout, "notificationLogout");
}

TEST(NotificationNames, AllNamesAreDistinct)
{
    // Kept by hand: a new name is checked only once it is added here.
    const QStringList names = {
        kNotificationNameLogout, kNotificationReceivedPushNotification, kNotificationTransactionDetailChanged,
        kNavigateToOtherSalesTab, kEditTransaction, kSelectedAllTransaction, kUpdateTitleSelected,
        kResetEditTransaction, kReloadRequireApproval, kNotificationSubmitFilter, kNotificationReportFilterTagFinish,
        kNotificationSelectFilterTag, kNotificationTourStep3SaleQuote, kNotificationTourStep1CustomerReport,
        kNotificationTourDataReport, kTourLoadDataApproval, kNotificationTourDataApproval, kTourBackStep1Approval,
        kTourBackStep2Approval, kTourApprovalGoToDashboard, kNotificationTourStep1SaleApproval,
        kNotificationSubmitCTContactDetail, kNotificationSubmitCTTerm, kNotificationSubmitCTWarehouse,
        kNotificationSubmitCTProductDetail, kNotificationSubmitCTItemDetail, kNotificationSubmitCTTax,
        kNotificationSubmitCTDiscount, kNotificationSubmitCTShippingFee, kNotificationSubmitCTMessage,
        kNotificationSubmitCTMemo, kNotificationSubmitCTBillingAddress, kNotificationSubmitCTCustomerRefNo,
        kNotificationSubmitCTVendorRefNo, kNotificationSubmitCTWithholding, kNotificationSubmitCTDeposit,
        kNotificationSubmitCTTag, kNotificationSubmitCTPaymentMethod,
    };
    // A set drops repeats, so two equal names would leave it one smaller than the list.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString& name : names)
        EXPECT_FALSE(name.isEmpty());
}
