/*
 * Exercises the survey counters, tour flags, date helpers and test-account check of
 * UserDefaultUtil against the real preference store, with the clock, remote switch and bundle
 * settings controlled by the tests. User 57 is signed in and surveys are on before each test body
 * runs. Survey state lives in one dictionary per user, with a count, a save flag and a time for
 * each feature, all read back as text. Most checks call the utility and then read that dictionary
 * after a reload, so they see what was written out and not just what is held in memory.
 */
#include "session/user_default_util.h"

#include "platform/bundle.h"
#include "platform/clock.h"
#include "platform/remote_config.h"
#include "platform/user_defaults.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"
#include "utils/preference_keys.h"

#include "session_fixture.h"
#include "support/records.h"

#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

using testsupport::signInAs;

namespace {

// Adds a signed-in user and switched-on surveys to the session fixture, and undoes the
// process-wide clock and remote configuration changes afterwards.
class UserDefaultUtilTest : public SessionTest {
protected:
    void SetUp() override
    {
        // The base step goes first: it sets the store secret and sets up the realm that signInAs
        // then relies on to clear and store the user.
        SessionTest::SetUp();
        switchSurveys(true);
        // The extra object is inserted last, so id 57 replaces the helper's default 501. It
        // matches the default argument of stored().
        signInAs({"owner"}, {}, QJsonObject{{"id", 57}});
    }
    void TearDown() override
    {
        // Clock and remote configuration are shared by the whole process, so a pinned day or a
        // changed switch would otherwise carry over into the next test.
        platform::Clock::pin(QDateTime());
        platform::RemoteConfig::shared().reset();
        SessionTest::TearDown();
    }

    static void switchSurveys(bool on) { platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", on}}); }
    // Takes an ISO day such as "2026-01-05" and pins the clock to 09:30 UTC on it, away from
    // midnight so that the day is unambiguous.
    static void onDay(const QString& day)
    {
        platform::Clock::pin(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(9, 30), QTimeZone::utc()));
    }
    // The stored dictionary as written out.
    static QVariantMap stored(qint64 userID = 57)
    {
        // Reloading first makes the read reflect what was written out. A missing entry, or one
        // that is no dictionary, comes back as an empty map.
        platform::UserDefaults::standard().reload();
        return platform::UserDefaults::standard().objectForKey(PreferenceKeys::csatKeyForUser(userID)).toMap();
    }
};

}  // namespace

TEST_F(UserDefaultUtilTest, RemoveUserDefaultClearsTheSessionAndKeepsSurveysAndTours)
{
    // Each key gets a value before the removal, since a key that was never set would pass the "not
    // contained" checks without proving anything.
    auto& defaults = platform::UserDefaults::standard();
    const QStringList session{kViewWalkthrough, kUserDefaultLanguage, kUserPrefKeyPinTimeout, kUserPrefKeyPin,
                              kUserPrefKeyPushNotificationSound, kUserPrefKeyPushNotificationVibrate,
                              kUserPrefKeyTouchID, kUserPrefKeyLekoraPayNotification, kUserDefaultSelectedMenu,
                              kCheckSum, kPinTimeCSATDevice, kSaveRoleCSAT};
    for (const QString& key : session)
        defaults.setObject(QStringLiteral("set"), key);
    // The name of this key is computed and may be empty. In that case it is neither set here nor
    // checked below.
    const QString secret = kUserDefaultSecretKey();
    if (!secret.isEmpty())
        defaults.setObject(QStringLiteral("sealed"), secret);
    // Creates user 57's survey dictionary with a count of 1, which must still be there after the
    // removal. This needs the survey switch from SetUp, because nothing is counted while surveys
    // are off.
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesQuote);
    const QStringList kept{kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour,
                           QStringLiteral("unrelated")};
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
    EXPECT_EQ(stored().value("sales_quote_count").toString(), "1");

    // Nothing stored: still fine.
    UserDefaultUtil::removeUserDefault();
    EXPECT_FALSE(defaults.contains(kCheckSum));
}

TEST_F(UserDefaultUtilTest, ToursAreSeenByTheirOwnPreferenceAndOtherTypesCountAsSeen)
{
    const struct {
        qint64 type;
        const QString& key;
    } tours[] = {{1, kCheckSalesQuoteTour}, {2, kCheckSalesApprovalTour}, {3, kCheckCustomerReportTour},
                 {4, kCheckExpensesTour}};
    // Types outside 1 to 4 must not create a preference, so the full key list is compared before
    // and after saving 0 and 5.
    const QStringList before = platform::UserDefaults::standard().allKeys();
    UserDefaultUtil::saveTours(0);
    UserDefaultUtil::saveTours(5);
    EXPECT_EQ(platform::UserDefaults::standard().allKeys(), before);
    // Each tour is checked as unseen just before it is saved. A type that wrote to another tour's
    // key would therefore fail when the loop reaches that other tour.
    for (const auto& tour : tours) {
        EXPECT_FALSE(UserDefaultUtil::getExistTours(tour.type)) << tour.type;
        UserDefaultUtil::saveTours(tour.type);
        platform::UserDefaults::standard().reload();
        EXPECT_TRUE(platform::UserDefaults::standard().boolForKey(tour.key)) << tour.type;
        EXPECT_TRUE(UserDefaultUtil::getExistTours(tour.type)) << tour.type;
    }
    for (qint64 other : {0, 5, -1})
        EXPECT_TRUE(UserDefaultUtil::getExistTours(other)) << other;
    // Nobody signed in: no test account.
    User::clearUser();
    EXPECT_FALSE(UserDefaultUtil::checkQAEmail());
}

// One feature's survey through counting, due, answered and re-armed, one step a row.
TEST_F(UserDefaultUtilTest, SurveyStateMachine)
{
    // Use goes through updateCountCSAT and Answer through saveCSAT.
    enum Action { Use, Answer };
    // The day, type and action are the input. The other members are the state expected after the
    // action, with the stored values compared as text.
    struct Step {
        const char* day;
        qint64 type;
        Action action;
        const char* count;
        const char* save;
        const char* time;
        bool due;
    };
    // Rows build on one another, so their order matters. An entry is stale only when its date lies
    // strictly before the day two months back. On 2026-03-15 that limit is 2026-01-15, equal to
    // the stored date, so the count just goes from 7 to 8. On 2026-03-16 the limit is 2026-01-16,
    // so the count drops to 5 and the save flag to 0. On 2026-05-17 the limit is 2026-03-17, one
    // day after the stored 2026-03-16.
    const Step steps[] = {
            // Sales quote, threshold 5: counting moves the date along.
            {"2026-01-05", 1, Use, "1", "0", "2026-01-05", false},
            {"2026-01-06", 1, Use, "2", "0", "2026-01-06", false},
            {"2026-01-07", 1, Use, "3", "0", "2026-01-07", false},
            {"2026-01-08", 1, Use, "4", "0", "2026-01-08", false},
            {"2026-01-09", 1, Use, "5", "0", "2026-01-09", true},
            // Due and unanswered: counts on, the date stays.
            {"2026-01-12", 1, Use, "6", "0", "2026-01-09", true},
            // Answered: not due, however often it is used within two months.
            {"2026-01-15", 1, Answer, "6", "1", "2026-01-15", false},
            {"2026-02-20", 1, Use, "7", "1", "2026-01-15", false},
            {"2026-03-15", 1, Use, "8", "1", "2026-01-15", false},
            // The first use past two calendar months re-arms it at the threshold.
            {"2026-03-16", 1, Use, "5", "0", "2026-03-16", true},
            {"2026-03-17", 1, Use, "6", "0", "2026-03-16", true},
            // Never answered, date gone stale: back to the threshold and today, still due.
            {"2026-05-17", 1, Use, "5", "0", "2026-05-17", true},
            // Approval, threshold 3; the other features keep their own entries.
            {"2026-05-17", 2, Use, "1", "0", "2026-05-17", false},
            {"2026-05-18", 2, Use, "2", "0", "2026-05-18", false},
            {"2026-05-19", 2, Use, "3", "0", "2026-05-19", true},
            {"2026-05-19", 3, Use, "1", "0", "2026-05-19", false},
            {"2026-05-19", 4, Use, "1", "0", "2026-05-19", false},
            // An answer keeps the count and records the day.
            {"2026-05-20", 3, Answer, "1", "1", "2026-05-20", false},
    };
    // Indexed by survey type. The empty first entry fills index 0, so that types 1 to 4 can be
    // used directly.
    const char* prefixes[] = {"", "sales_quote", "sales_approval", "customer_report", "expense_tour"};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.day) + " type " + std::to_string(step.type));
        onDay(step.day);
        if (step.action == Use)
            UserDefaultUtil::updateCountCSAT(step.type);
        else
            UserDefaultUtil::saveCSAT(step.type);
        const QVariantMap survey = stored();
        const QString prefix = prefixes[step.type];
        EXPECT_EQ(survey.value(prefix + "_count").toString(), step.count);
        EXPECT_EQ(survey.value(prefix + "_save").toString(), step.save);
        EXPECT_EQ(survey.value(prefix + "_time").toString(), step.time);
        // Asked while the step's day is still pinned, and laid out by type like the prefixes, with
        // a filler at index 0.
        const bool dueNow[] = {false, UserDefaultUtil::isCheckCSATSalesQuote(),
                               UserDefaultUtil::isCheckCSATSalesApproval(),
                               UserDefaultUtil::isCheckCSATCustomerReport(), UserDefaultUtil::isCheckCSATExpenses()};
        EXPECT_EQ(dueNow[step.type], step.due);
    }
    // Both the quote and the approval survey are due: the quote comes first.
    EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), CSATTypeSalesQuote);
    UserDefaultUtil::saveCSAT(CSATTypeSalesQuote);
    // Answering one survey takes only that one out of the queue. After both answers nothing is
    // due, as the customer report was answered in the last row and the expenses count is only 1.
    EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), CSATTypeSalesApproval);
    UserDefaultUtil::saveCSAT(CSATTypeSalesApproval);
    EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), CSATTypeNone);
}

TEST_F(UserDefaultUtilTest, NothingIsCountedWhileSurveysAreOffButAnswersAreKept)
{
    onDay("2026-04-01");
    EXPECT_TRUE(UserDefaultUtil::checkCSATFirebase());

    switchSurveys(false);
    EXPECT_FALSE(UserDefaultUtil::checkCSATFirebase());
    UserDefaultUtil::updateCountCSAT(CSATTypeExpenses);
    // Counting while switched off must leave no entry at all, not even an empty dictionary.
    EXPECT_FALSE(platform::UserDefaults::standard().contains(PreferenceKeys::csatKeyForUser(57)));
    UserDefaultUtil::saveCSAT(CSATTypeExpenses);
    EXPECT_EQ(stored().value("expense_tour_save").toString(), "1");

    // A switch the configuration file gives as text or number.
    for (const QJsonValue& value : {QJsonValue("true"), QJsonValue(1)}) {
        platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", value}});
        EXPECT_TRUE(UserDefaultUtil::checkCSATFirebase());
    }
    // Other text, zero and a JSON null all read as off.
    for (const QJsonValue& value : {QJsonValue("no"), QJsonValue(0), QJsonValue()}) {
        platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", value}});
        EXPECT_FALSE(UserDefaultUtil::checkCSATFirebase());
    }

    // A test account never gets surveys, whatever the switch says.
    switchSurveys(true);
    // No pattern is overridden here, so the address built from the lower-cased prefix, an "x" and
    // the lower-cased suffix has to match the configured one.
    const QString tester = Constants::Whitelist::prefix().toLower() + "x" + Constants::Whitelist::suffix().toLower();
    signInAs({"owner"}, {}, QJsonObject{{"id", 58}, {"email", tester}});
    EXPECT_TRUE(UserDefaultUtil::checkQAEmail());
    EXPECT_FALSE(UserDefaultUtil::checkCSATFirebase());
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesQuote);
    // User 58 has no earlier entry, so a missing key shows that the blocked count wrote nothing.
    EXPECT_FALSE(platform::UserDefaults::standard().contains(PreferenceKeys::csatKeyForUser(58)));
}

// A test account is one whose whole address matches the pattern of the build setting, letter
// case included; the tours' own test (prefix and suffix in any case) is another rule.
TEST_F(UserDefaultUtilTest, ATestAccountsWholeAddressMatchesThePatternOfTheSetting)
{
    // Clears the override when the test body ends, also if it is left early. The fixture's
    // TearDown does not touch the bundle, so a leftover pattern would affect later tests.
    struct Restore {
        ~Restore() { platform::Bundle::setInfoDictionaryOverride(std::nullopt); }
    } restore;
    QJsonObject info = platform::Bundle::infoDictionary();
    // The doubled backslash is C++ escaping. The pattern itself contains a backslash and a full
    // stop, which matches only a literal ".".
    info.insert("TestAccountEmailPattern", "lkqa\\.[a-z]+@lekora\\.test");
    platform::Bundle::setInfoDictionaryOverride(info);
    const struct {
        const char* email;
        bool tester;
    } cases[] = {
        {"lkqa.budi@lekora.test", true},
        {"LKQA.budi@lekora.test", false},           // another letter case
        {"lkqa.budi@LEKORA.TEST", false},
        {"lkqa.budi7@lekora.test", false},          // a digit the pattern does not allow
        {"xlkqa.budi@lekora.test", false},          // the whole address, not a part of it
        {"lkqa.budi@lekora.test.example.org", false},
        {"lkqa-budi@lekora.test", false},           // "." in the pattern is a full stop
        {"", false},
    };
    for (const auto& c : cases) {
        signInAs({"owner"}, {}, QJsonObject{{"id", 58}, {"email", c.email}});
        EXPECT_EQ(UserDefaultUtil::checkQAEmail(), c.tester) << c.email;
        // The switch is on from SetUp, so whether surveys are allowed depends here on the account
        // alone and is the exact opposite of the tester result.
        EXPECT_EQ(UserDefaultUtil::checkCSATFirebase(), !c.tester) << c.email;
    }
    // An unreadable or empty pattern marks nobody.
    for (const char* pattern : {"lkqa(", ""}) {
        info.insert("TestAccountEmailPattern", pattern);
        platform::Bundle::setInfoDictionaryOverride(info);
        // The address equals the broken pattern character for character, so falling back to a
        // plain text comparison would be noticed. With the empty pattern, an unanchored match
        // would accept any address.
        signInAs({"owner"}, {}, QJsonObject{{"id", 58}, {"email", "lkqa("}});
        EXPECT_FALSE(UserDefaultUtil::checkQAEmail()) << pattern;
    }
}

TEST_F(UserDefaultUtilTest, EachUserKeepsOwnCountersAndOtherNumbersChangeNothing)
{
    onDay("2026-04-01");
    // Three uses reach the approval threshold of 3 for user 57, giving a due survey that must not
    // show up for the next user.
    for (int i = 0; i < 3; ++i)
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATSalesApproval());

    signInAs({"owner"}, {}, QJsonObject{{"id", 90}});
    EXPECT_FALSE(UserDefaultUtil::isCheckCSATSalesApproval());
    EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), CSATTypeNone);
    for (qint64 other : {0, 5, -3}) {
        UserDefaultUtil::updateCountCSAT(other);
        UserDefaultUtil::saveCSAT(other);
    }
    // User 90 has an entry by now, but it holds no counters: the unknown types added nothing to
    // it.
    EXPECT_TRUE(platform::UserDefaults::standard().contains(PreferenceKeys::csatKeyForUser(90)));
    EXPECT_TRUE(stored(90).isEmpty());
    EXPECT_EQ(stored(57).value("sales_approval_count").toString(), "3");

    // Runs with user 90 signed in, and must leave the counters of user 57 in place as well.
    UserDefaultUtil::removeUserDefault();
    EXPECT_EQ(stored(57).value("sales_approval_count").toString(), "3");
}

TEST_F(UserDefaultUtilTest, DueTestReadsTextsLeniently)
{
    struct Case {
        QVariantMap survey;
        bool due;
    };
    // Due needs both entries, a count of at least 5 and a save flag of exactly "0", so an empty
    // flag does not qualify. Counts are read by their leading digits: "5x" is 5 and due, while
    // "five" is 0 and not due.
    const Case cases[] = {
            {{}, false},
            {{{"sales_quote_count", "5"}}, false},
            {{{"sales_quote_save", "0"}}, false},
            {{{"sales_quote_count", "5"}, {"sales_quote_save", "0"}}, true},
            {{{"sales_quote_count", "9"}, {"sales_quote_save", "0"}}, true},
            {{{"sales_quote_count", "4"}, {"sales_quote_save", "0"}}, false},
            {{{"sales_quote_count", "5"}, {"sales_quote_save", "1"}}, false},
            {{{"sales_quote_count", "5"}, {"sales_quote_save", ""}}, false},
            {{{"sales_quote_count", "5x"}, {"sales_quote_save", "0"}}, true},
            {{{"sales_quote_count", "five"}, {"sales_quote_save", "0"}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDefaultUtil::isCheckCSATSalesQuote(c.survey), c.due) << QVariant(c.survey).toString().toStdString();
    // The same count of 3 is enough for approvals and customer reports but not for expenses, whose
    // threshold is higher.
    const QVariantMap three{{"sales_approval_count", "3"}, {"sales_approval_save", "0"},
                            {"customer_report_count", "3"}, {"customer_report_save", "0"},
                            {"expense_tour_count", "3"}, {"expense_tour_save", "0"}};
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATSalesApproval(three));
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATCustomerReport(three));
    EXPECT_FALSE(UserDefaultUtil::isCheckCSATExpenseTour(three));

    // A stored value that is no dictionary reads as none; a garbled count counts from zero.
    platform::UserDefaults::standard().setObject(QStringLiteral("garbage"), PreferenceKeys::csatKeyForUser(57));
    EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), CSATTypeNone);
    onDay("2026-04-01");
    UserDefaultUtil::updateCountCSAT(CSATTypeSalesQuote);
    EXPECT_EQ(stored().value("sales_quote_count").toString(), "1");
}

TEST_F(UserDefaultUtilTest, DatesAreGMTDaysAndTwoCalendarMonthsBack)
{
    // One minute before midnight UTC, a conversion to a local zone east of Greenwich would already
    // give the 17th.
    platform::Clock::pin(QDateTime(QDate(2026, 3, 16), QTime(23, 59), QTimeZone::utc()));
    EXPECT_EQ(UserDefaultUtil::getDate(), "2026-03-16");
    struct Case {
        const char* date;
        bool valid;
    };
    // Valid means old enough to re-arm. Two months before 2026-03-16 is 2026-01-16: that day
    // itself is not old enough, the day before is. Future dates and texts that are no ISO date,
    // such as month 13 or day-first order, are not valid either.
    const Case cases[] = {
            {"2026-01-15", true}, {"2026-01-16", false}, {"2025-12-31", true},
            {"2026-03-16", false}, {"2026-04-01", false}, {"", false},
            {"15-01-2026", false}, {"2026-13-01", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDefaultUtil::isValidTime(c.date), c.valid) << c.date;
}
