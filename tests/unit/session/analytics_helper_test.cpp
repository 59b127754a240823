/*
 * Signs a user in, calls the analytics helper or a service that uses it, and reads the outcome
 * back from the lines platform::Analytics has logged. Two kinds of line matter: "event" lines
 * carry a name and parameters, and "customValue" lines carry one crash-report key each. The stored
 * user and its selected company are the shared input, so each sign-in or clearing has to come
 * before the call it should affect. The log keeps growing within a test, which is why some checks
 * compare counts or take the last value of a key.
 */
#include "session/analytics_helper.h"

#include "platform/analytics.h"
#include "services/company_web_service.h"
#include "services/user_web_service.h"
#include "session/company.h"
#include "utils/constants_analytics.h"

#include "session_fixture.h"
#include "support/records.h"

#include <QJsonObject>

using testsupport::signInAs;

namespace {

class AnalyticsHelperTest : public SessionTest {
protected:
    // Lines keep their logged order, so events[0] belongs to the first logged event, events[1] to
    // the second.
    static QList<QJsonObject> linesOfKind(const QString& kind)
    {
        QList<QJsonObject> lines;
        for (const QJsonObject& line : platform::Analytics::loggedLines()) {
            if (line.value("kind").toString() == kind)
                lines.append(line);
        }
        return lines;
    }

    // The crash-report keys as last set.
    static QJsonObject crashKeys()
    {
        QJsonObject keys;
        // Inserting an existing key replaces its value, so "user_name" logged as "Sari" and then
        // "Budi" reads "Budi". A key that a later update skips still shows its earlier value.
        for (const QJsonObject& line : linesOfKind("customValue"))
            keys.insert(line.value("key").toString(), line.value("value"));
        return keys;
    }
};

}  // namespace

TEST_F(AnalyticsHelperTest, EventsCarryTheStoredUserAndCompany)
{
    // The id is 2^53 + 1, the first whole number a double cannot hold. If it went through a double
    // anywhere on the way it would arrive as 9007199254740992 and the check below would fail.
    ASSERT_TRUE(signInAs({"owner", "sales"}, QJsonObject{{"id", qint64(9007199254740993)}, {"name", "PT Maju Jaya"}}));
    AnalyticsHelper::logEventWithMessage("Create Sales Invoice");
    AnalyticsHelper::logEventWithMessage(kAnalyticsSalesHistory);
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExpensesHistory);

    const QList<QJsonObject> events = linesOfKind("event");
    // The test stops here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].value("name").toString(), "Create Sales Invoice");  // unchanged
    EXPECT_EQ(events[1].value("name").toString(), "SALES_HISTORY");
    EXPECT_EQ(events[2].value("name").toString(), "PURCHASE_HISTORY");
    const QJsonObject parameters = events[0].value("parameters").toObject();
    EXPECT_EQ(parameters.value("company_id").toInteger(), qint64(9007199254740993));  // exact beyond 2^53
    EXPECT_EQ(parameters.value("company_name").toString(), "PT Maju Jaya");
    EXPECT_EQ(parameters.value("user_email").toString(), "sari@contoh.invalid");
    EXPECT_EQ(parameters.value("user_name").toString(), "Sari");
    // The roles array is sent as one text, joined by '#' in the order it was given.
    EXPECT_EQ(parameters.value("user_roles").toString(), "owner#sales");
    // The exact count catches an added parameter that the checks by name would miss.
    EXPECT_EQ(parameters.size(), 5);
}

// Both events have the same name, so only their parameters can differ. The first must still say
// company 11 after the switch to 12, which shows that logging fixes the values at the moment of
// the call.
TEST_F(AnalyticsHelperTest, ParametersAreReadAtEachCall)
{
    ASSERT_TRUE(signInAs({"owner"}, QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}}));
    AnalyticsHelper::logEventWithMessage("SIGN_IN");
    // A company switch stores the user again with the other company.
    ASSERT_TRUE(signInAs({"sales"}, QJsonObject{{"id", 12}, {"name", ""}}));
    AnalyticsHelper::logEventWithMessage("SIGN_IN");

    const QList<QJsonObject> events = linesOfKind("event");
    ASSERT_EQ(events.size(), 2);
    const QJsonObject first = events[0].value("parameters").toObject();
    const QJsonObject second = events[1].value("parameters").toObject();
    EXPECT_EQ(first.value("company_id").toInteger(), 11);
    EXPECT_EQ(second.value("company_id").toInteger(), 12);
    // The "absent" default separates a missing key from an empty name, since a plain toString()
    // gives an empty text for both.
    EXPECT_EQ(second.value("company_name").toString("absent"), "");  // empty, not left out
    EXPECT_EQ(second.value("user_roles").toString(), "sales");
}

TEST_F(AnalyticsHelperTest, NothingIsSentWithoutAUserAndASelectedCompany)
{
    User::clearUser();
    AnalyticsHelper::logEventWithMessage("SIGN_IN");
    AnalyticsHelper::updateUserAnalyticsInfor();
    AnalyticsHelper::updateUserAnalyticsInfo(nullptr);
    // The whole log is checked, not just events, because the two update calls would write
    // "customValue" lines.
    EXPECT_TRUE(platform::Analytics::loggedLines().isEmpty());

    auto user = signInAs({"owner"}, QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}});
    ASSERT_TRUE(user);
    // Only the company link goes; the user stays signed in. A user alone is therefore not enough
    // for an event.
    user->selectedCompany = nullptr;  // a user without a selected company
    AnalyticsHelper::logEventWithMessage("SIGN_IN");
    EXPECT_TRUE(linesOfKind("event").isEmpty());
}

TEST_F(AnalyticsHelperTest, CrashKeysNameTheUserAndKeepTheLastCompanyName)
{
    ASSERT_TRUE(signInAs({"owner"}, QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}}));
    // This form takes no user and works from the stored one, while updateUserAnalyticsInfo() below
    // is handed its user.
    AnalyticsHelper::updateUserAnalyticsInfor();
    QJsonObject keys = crashKeys();
    EXPECT_EQ(keys.value("userId").toInteger(), 501);
    EXPECT_EQ(keys.value("user_name").toString(), "Sari");
    EXPECT_EQ(keys.value("user_email").toString(), "sari@contoh.invalid");
    EXPECT_EQ(keys.value("user_company").toString(), "PT Maju Jaya");

    // A company with an empty name sets the three user keys and leaves "user_company" as it was.
    auto user = signInAs({"owner"}, QJsonObject{{"id", 12}, {"name", ""}},
                         QJsonObject{{"id", 502}, {"name", "Budi"}, {"email", "budi@contoh.invalid"}});
    ASSERT_TRUE(user);
    // Counting lines shows that "user_company" is not written at all. Looking at the key alone
    // could not tell a skipped write from the old name being sent again.
    const qsizetype before = linesOfKind("customValue").size();
    AnalyticsHelper::updateUserAnalyticsInfo(user);
    EXPECT_EQ(linesOfKind("customValue").size(), before + 3);
    keys = crashKeys();
    EXPECT_EQ(keys.value("userId").toInteger(), 502);
    EXPECT_EQ(keys.value("user_name").toString(), "Budi");
    // User 502 now appears beside the company name left by user 501's sign-in, because an empty
    // name does not clear the key.
    EXPECT_EQ(keys.value("user_company").toString(), "PT Maju Jaya");
}

TEST_F(AnalyticsHelperTest, EventNames)
{
    struct Case {
        // The reference binds to the constant itself, so the table compares the real object and
        // not a copy.
        const QString& constant;
        const char* value;
    };
    // The logged texts do not always follow the identifiers: kAnalyticsPurchaseSideMenu is
    // "PURCHASES_SIDE_MENU" and kAnalyticsExpensesHistory is "PURCHASE_HISTORY". Pinning the texts
    // lets a constant be renamed without changing what is logged.
    const Case cases[] = {
        {kAnalyticsDashboardSideMenu, "DASHBOARD_SIDE_MENU"},
        {kAnalyticsPurchaseSideMenu, "PURCHASES_SIDE_MENU"},
        {kAnalyticsCreateExpenses, "CREATE_EXPENSE"},
        {kAnalyticsDetailbProduct, "DETAIL_PRODUCT"},
        {kAnalyticsApprovalReceivePayment, "APPROVED_RECEIVED_PAYMENT"},
        {kAnalyticsExportExcelReport, "EXPORT_EXCEL_REPORT"},
        {Constants::Analytics::kAnalyticsShareOrderLinkSales, "SHARE_ORDER_LINK_SALES"},
        {Constants::Analytics::kAnalyticsExpensesHistory, "PURCHASE_HISTORY"},
        {Constants::Analytics::kAnalyticsApprovalLog, "APPROVAL_LOG"},
        {Constants::Analytics::kAnalyticsCSATCustmerReport, "SALES_BY_CUSTOMER_REPORT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.constant, c.value);
    // The group member and the global constant are the same object.
    EXPECT_EQ(&Constants::Analytics::kAnalyticsSalesHistory, &kAnalyticsSalesHistory);
}

// The user and company services label crash reports with whoever is signed in, and with nobody
// signed in they leave the reports as they are.
TEST_F(AnalyticsHelperTest, TheUserAndCompanyServicesLogTheSignedInUser)
{
    User::clearUser();
    UserWebService::sharedInstance().logUserInfo();
    CompanyWebService::sharedInstance().logUserInfo();
    EXPECT_TRUE(platform::Analytics::loggedLines().isEmpty());

    ASSERT_TRUE(signInAs({"owner"}, QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}}));
    UserWebService::sharedInstance().logUserInfo();
    EXPECT_EQ(crashKeys().value("user_company").toString(), "PT Maju Jaya");
    // The second sign-in changes the user's id, name and email and the company too, so keys left
    // from the first service call cannot satisfy the checks on the second.
    ASSERT_TRUE(signInAs({"owner"}, QJsonObject{{"id", 12}, {"name", "CV Sinar"}},
                         QJsonObject{{"id", 502}, {"name", "Budi"}, {"email", "budi@contoh.invalid"}}));
    CompanyWebService::sharedInstance().logUserInfo();
    const QJsonObject keys = crashKeys();
    EXPECT_EQ(keys.value("userId").toInteger(), 502);
    EXPECT_EQ(keys.value("user_name").toString(), "Budi");
    EXPECT_EQ(keys.value("user_company").toString(), "CV Sinar");
}
