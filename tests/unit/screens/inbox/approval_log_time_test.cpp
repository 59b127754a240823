// The approval log's times: the service's 12-hour English texts read whatever the device's
// language, shown in the app language; texts that are not such times shown as received.
#include "screens/inbox/approval_log_time.h"

#include "platform/clock.h"
#include "platform/localization.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Checks the approval log's display texts against a device locale, an app language and a clock
// that the tests control. All three are process-wide, so SetUp loads the bundled tables before a
// test and TearDown sets the three again after it. The shown helper switches the app language
// first and then asks for the text, so its result also reflects the locale and clock the test has
// set by then.
class ApprovalLogTimeTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Localization::shared().loadBundledTables(); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        platform::Localization::shared().setCurrentLanguage(QString());
        platform::Clock::pin(QDateTime());
    }
    static QString shown(const char* text, const char* language)
    {
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(language));
        // The language reaches displayText twice, as the app's current language and as a flag that
        // is true for "en" only. Setting both here keeps them in agreement.
        return ApprovalLogTime::displayText(QString::fromUtf8(text), QLatin1String(language) == QLatin1String("en"));
    }
};

TEST_F(ApprovalLogTimeTest, TwelveHourTimesShowInTheAppLanguageOnAnyDevice)
{
    // "01:30pm" gains twelve hours and shows 13:30, while 12:45pm stays 12:45 and 12:00AM becomes
    // 00:00. The comma after the year is optional and the capitals in AM make no difference.
    const struct {
        const char* text;
        const char* english;
        const char* indonesian;
    } cases[] = {
        {"05 Feb 2023, 01:30pm", "05 Feb 2023 at 13:30", "05 Feb 2023 pada 13:30"},
        {"13 Jan 2013 13:05pm", "13 Jan 2013 at 13:05", "13 Jan 2013 pada 13:05"},  // only the hour is mended
        {"05 Feb 2023 00:15am", "05 Feb 2023 at 00:15", "05 Feb 2023 pada 00:15"},
        {"05 Feb 2023, 12:00AM", "05 Feb 2023 at 00:00", "05 Feb 2023 pada 00:00"},
        {"05 Feb 2023, 12:45pm", "05 Feb 2023 at 12:45", "05 Feb 2023 pada 12:45"},
    };
    // An Indonesian device: "Feb" and "pm" are still read as the service wrote them.
    for (const char* device : {"en_US", "id_ID"}) {
        // This changes what a default-constructed QLocale means, so a reading that leaned on it
        // would differ between the two devices.
        QLocale::setDefault(QLocale(QString::fromLatin1(device)));
        for (const auto& c : cases) {
            EXPECT_EQ(shown(c.text, "en"), QString::fromLatin1(c.english)) << c.text << " on " << device;
            EXPECT_EQ(shown(c.text, "id"), QString::fromLatin1(c.indonesian)) << c.text << " on " << device;
        }
    }
}

TEST_F(ApprovalLogTimeTest, TextsThatAreNoSuchTimeShowAsReceived)
{
    // The current moment is never shown in place of the approval's time.
    platform::Clock::pin(QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    // Near misses count as much as nonsense: a space before "pm", a time without a date, the month
    // before the day, and 31 Feb, which has the right form but is no calendar day.
    for (const char* text : {"", "pm", "1pm", "05 Feb 2023 01:30 pm", "05/02/2023 13:30", "1:30pm", "01:30pm",
                             "31 Feb 2023, 01:30pm", "Feb 05 2023, 01:30pm", "05 Feb 2023, 0a:30pm"})
        EXPECT_EQ(shown(text, "en"), QString::fromUtf8(text)) << text;
}

TEST_F(ApprovalLogTimeTest, TheRequestTimeIsTheLastUpdateOrNow)
{
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    const QDateTime updated(QDate(2024, 3, 9), QTime(10, 5));
    const QString shownUpdate = ApprovalLogTime::requestedText(updated, true);
    // The neighbouring days are accepted too, so the check holds in any time zone: 10:05 moved
    // back eleven hours falls on 8 March.
    EXPECT_TRUE(shownUpdate.startsWith(QStringLiteral("09 Mar 2024 at ")) ||
                shownUpdate.startsWith(QStringLiteral("08 Mar 2024 at ")) ||
                shownUpdate.startsWith(QStringLiteral("10 Mar 2024 at ")))
        << shownUpdate.toStdString();
    platform::Clock::pin(QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    // The app language is still "en" here, yet the joining word is the Indonesian one, so it
    // follows the flag and not the current language.
    EXPECT_TRUE(ApprovalLogTime::requestedText(QDateTime(), false).contains(QStringLiteral(" pada ")));
    // With a null update the pinned clock supplies the time. 08:00 on 1 January 2030 moved back
    // more than eight hours lands in 2029, so both years pass.
    EXPECT_TRUE(ApprovalLogTime::requestedText(QDateTime(), false).contains(QStringLiteral("2030")) ||
                ApprovalLogTime::requestedText(QDateTime(), false).contains(QStringLiteral("2029")));
}

}  // namespace
