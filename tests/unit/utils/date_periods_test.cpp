#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/nsdate_ext.h"

#include "platform/clock.h"
#include "platform/localization.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// A local wall-clock moment in the device's zone.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::systemTimeZone());
}

using Period = QDateTime (*)(const QDateTime&);

struct PeriodCase {
    const char* name;
    Period fromNow;   // NSDateExt, with the current moment given
    Period onDate;    // DateExt
    QDateTime start;
    QDateTime expected;
};

void expectPeriods(const std::vector<PeriodCase>& cases)
{
    for (const PeriodCase& c : cases) {
        EXPECT_EQ(c.fromNow(c.start), c.expected) << c.name << " from " << c.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(c.onDate(c.start), c.expected) << c.name << " on " << c.start.toString(Qt::ISODate).toStdString();
    }
}

class DatePeriodsTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};

}  // namespace

TEST_F(DatePeriodsTest, WeeksRunFromMondayToSundayAndKeepTheTimeOfDay)
{
    using namespace NSDateExt;
    expectPeriods({
        // A Sunday belongs to the week that began six days before.
        {"monday", mondayOfTheWeek, DateExt::mondayOfTheWeek, at(2024, 3, 10, 14), at(2024, 3, 4, 14)},
        {"sunday", sundayOfTheWeek, DateExt::sundayOfTheWeek, at(2024, 3, 10, 14), at(2024, 3, 10, 14)},
        {"last monday", mondayOfLastWeek, DateExt::mondayOfLastWeek, at(2024, 3, 10, 14), at(2024, 2, 26, 14)},
        {"last sunday", sundayOfLastWeek, DateExt::sundayOfLastWeek, at(2024, 3, 10, 14), at(2024, 3, 3, 14)},
        {"monday", mondayOfTheWeek, DateExt::mondayOfTheWeek, at(2024, 3, 4, 9, 30), at(2024, 3, 4, 9, 30)},
        {"sunday", sundayOfTheWeek, DateExt::sundayOfTheWeek, at(2024, 3, 4, 9, 30), at(2024, 3, 10, 9, 30)},
        // Saturday; a week across a leap day and one across the year end.
        {"monday", mondayOfTheWeek, DateExt::mondayOfTheWeek, at(2024, 3, 2, 23, 59), at(2024, 2, 26, 23, 59)},
        {"sunday", sundayOfTheWeek, DateExt::sundayOfTheWeek, at(2024, 2, 27, 8), at(2024, 3, 3, 8)},
        {"monday", mondayOfTheWeek, DateExt::mondayOfTheWeek, at(2025, 1, 1), at(2024, 12, 30)},
        {"sunday", sundayOfTheWeek, DateExt::sundayOfTheWeek, at(2024, 12, 31, 7), at(2025, 1, 5, 7)},
        {"last monday", mondayOfLastWeek, DateExt::mondayOfLastWeek, at(2024, 1, 3, 10), at(2023, 12, 25, 10)},
    });
    EXPECT_EQ(mondayOfWeekFromDate(at(2024, 3, 10, 14)), at(2024, 3, 4, 14));
}

TEST_F(DatePeriodsTest, MonthsQuartersAndYearsGiveTheDayAtMidnight)
{
    using namespace NSDateExt;
    expectPeriods({
        {"first of month", firstDateOfMonth, DateExt::firstDateOfMonth, at(2024, 2, 10, 17), at(2024, 2, 1)},
        {"last of month", lastDateOfMonth, DateExt::lastDateOfMonth, at(2024, 2, 10, 17), at(2024, 2, 29)},
        {"last of month", lastDateOfMonth, DateExt::lastDateOfMonth, at(2023, 2, 10), at(2023, 2, 28)},
        {"last of month", lastDateOfMonth, DateExt::lastDateOfMonth, at(1900, 2, 1), at(1900, 2, 28)},
        {"last of month", lastDateOfMonth, DateExt::lastDateOfMonth, at(2000, 2, 1), at(2000, 2, 29)},
        {"last of month", lastDateOfMonth, DateExt::lastDateOfMonth, at(2024, 12, 31, 23, 59), at(2024, 12, 31)},
        {"first of last month", firstDateOfLastMonth, DateExt::firstDateOfLastMonth, at(2024, 3, 31), at(2024, 2, 1)},
        {"last of last month", lastDateOfLastMonth, DateExt::lastDateOfLastMonth, at(2024, 3, 31), at(2024, 2, 29)},
        {"first of last month", firstDateOfLastMonth, DateExt::firstDateOfLastMonth, at(2024, 1, 15), at(2023, 12, 1)},
        {"last of last month", lastDateOfLastMonth, DateExt::lastDateOfLastMonth, at(2024, 1, 15), at(2023, 12, 31)},
        {"last of last month", lastDateOfLastMonth, DateExt::lastDateOfLastMonth, at(2024, 5, 31), at(2024, 4, 30)},
        {"first of quarter", firstDateOfQuarter, DateExt::firstDateOfQuarter, at(2024, 5, 20, 9), at(2024, 4, 1)},
        {"last of quarter", lastDateOfQuarter, DateExt::lastDateOfQuarter, at(2024, 5, 20, 9), at(2024, 6, 30)},
        {"first of quarter", firstDateOfQuarter, DateExt::firstDateOfQuarter, at(2024, 1, 1), at(2024, 1, 1)},
        {"last of quarter", lastDateOfQuarter, DateExt::lastDateOfQuarter, at(2024, 3, 31, 23), at(2024, 3, 31)},
        {"first of quarter", firstDateOfQuarter, DateExt::firstDateOfQuarter, at(2024, 9, 30), at(2024, 7, 1)},
        {"last of quarter", lastDateOfQuarter, DateExt::lastDateOfQuarter, at(2024, 7, 1), at(2024, 9, 30)},
        {"first of quarter", firstDateOfQuarter, DateExt::firstDateOfQuarter, at(2024, 11, 15), at(2024, 10, 1)},
        {"last of quarter", lastDateOfQuarter, DateExt::lastDateOfQuarter, at(2024, 11, 15), at(2024, 12, 31)},
        {"first of year", firstDateOfYear, DateExt::firstDateOfYear, at(2024, 7, 1), at(2024, 1, 1)},
        {"last of year", lastDateOfYear, DateExt::lastDateOfYear, at(2024, 7, 1), at(2024, 12, 31)},
        {"first of last year", firstDateOfLastYear, DateExt::firstDateOfLastYear, at(2024, 7, 1), at(2023, 1, 1)},
        {"last of last year", lastDateOfLastYear, DateExt::lastDateOfLastYear, at(2024, 7, 1), at(2023, 12, 31)},
        {"last of last year", lastDateOfLastYear, DateExt::lastDateOfLastYear, at(2024, 1, 1), at(2023, 12, 31)},
    });
    EXPECT_EQ(firstDateOfMonthFromDate(at(2024, 2, 29, 12)), at(2024, 2, 1));
    EXPECT_EQ(firstDateOfYearFromDate(at(2024, 12, 31, 23, 59)), at(2024, 1, 1));
}

TEST_F(DatePeriodsTest, TheClassOperationsStartFromTheCurrentMoment)
{
    // A Sunday afternoon at the end of a quarter.
    platform::Clock::pin(at(2024, 3, 31, 14, 5));
    EXPECT_EQ(NSDateExt::mondayOfTheWeek(), at(2024, 3, 25, 14, 5));
    EXPECT_EQ(NSDateExt::sundayOfLastWeek(), at(2024, 3, 24, 14, 5));
    EXPECT_EQ(NSDateExt::lastDateOfQuarter(), at(2024, 3, 31));
    EXPECT_EQ(NSDateExt::firstDateOfLastMonth(), at(2024, 2, 1));
    EXPECT_EQ(NSDateExt::lastDateOfLastYear(), at(2023, 12, 31));
}

TEST_F(DatePeriodsTest, NoDateCanBeBuilt)
{
    // The class operations give no date; the operations on a date give the start (the first of
    // the quarter the current moment).
    const QDateTime invalid;
    EXPECT_FALSE(NSDateExt::mondayOfTheWeek(invalid).isValid());
    EXPECT_FALSE(NSDateExt::lastDateOfLastYear(invalid).isValid());
    EXPECT_FALSE(DateExt::sundayOfTheWeek(invalid).isValid());

    // Year 1: the year before cannot be built.
    const QDateTime yearOne = at(1, 6, 15, 10);
    EXPECT_FALSE(NSDateExt::firstDateOfLastYear(yearOne).isValid());
    EXPECT_EQ(DateExt::firstDateOfLastYear(yearOne), yearOne);
    EXPECT_EQ(DateExt::firstDateOfYear(yearOne), at(1, 1, 1));

    platform::Clock::pin(at(2024, 5, 20, 9));
    EXPECT_EQ(DateExt::firstDateOfQuarter(invalid), at(2024, 5, 20, 9));
}

TEST_F(DatePeriodsTest, FormattingFollowsTheAppLanguage)
{
    const QDateTime date = at(2024, 3, 5, 15, 7);
    struct Case {
        const char* language;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "dd/MM/yyyy", "05/03/2024"},        {"id", "dd/MM/yyyy", "05/03/2024"},
        {"en", "MMM, dd yyyy", "Mar, 05 2024"},    {"id", "dd MMM yyyy", "05 Mar 2024"},
        {"en", "dd MMMM yyyy", "05 March 2024"},   {"id", "dd MMMM yyyy", "05 Maret 2024"},
        {"en", "EEEE", "Tuesday"},                 {"id", "EEEE", "Selasa"},
        {"en", "hh:mm a", "03:07 PM"},             {"", "MMMM", "March"},
    };
    for (const Case& c : cases) {
        platform::Localization::shared().setCurrentLanguage(c.language);
        EXPECT_EQ(DateExt::formattedDate(date, c.pattern), c.expected) << c.language << " " << c.pattern;
        EXPECT_EQ(DateExt::formatDate(date, c.pattern), c.expected) << c.language << " " << c.pattern;
    }
    EXPECT_EQ(DateExt::formattedDate(QDateTime(), "dd/MM/yyyy"), "");
}

TEST_F(DatePeriodsTest, DeviceOffsetFromUtc)
{
    const QDateTime moment(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
    EXPECT_DOUBLE_EQ(Helpers::getDeviceUTCOffset(QTimeZone("Asia/Kolkata"), moment), 5.5);
    EXPECT_DOUBLE_EQ(Helpers::getDeviceUTCOffset(QTimeZone("Asia/Jakarta"), moment), 7.0);
    EXPECT_DOUBLE_EQ(Helpers::getDeviceUTCOffset(QTimeZone("America/St_Johns"), moment), -2.5);  // summer time
    platform::Clock::pin(moment);
    EXPECT_DOUBLE_EQ(Helpers::getDeviceUTCOffset(), QTimeZone::systemTimeZone().offsetFromUtc(moment) / 3600.0);

    // Only whole hours move the date, cut toward zero.
    EXPECT_EQ(Helpers::getDateFromHours(moment, 5.5), moment.addSecs(5 * 3600));
    EXPECT_EQ(Helpers::getDateFromHours(moment, -3.5), moment.addSecs(-3 * 3600));
    EXPECT_EQ(Helpers::getDateFromHours(moment, 0.5), moment);
    EXPECT_FALSE(Helpers::getDateFromHours(QDateTime(), 7).isValid());
}
