#include "platform/date_formatter.h"

#include <gtest/gtest.h>

using platform::DateFormatter;

namespace {
const QTimeZone kJakarta("Asia/Jakarta");

QDateTime jakarta(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), kJakarta);
}
}  // namespace

TEST(DateFormatter, WritesPatternsInEachLocale)
{
    const QDateTime date = jakarta(2021, 3, 5, 14, 7, 9);
    struct Case {
        const char* pattern;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "en", "05/03/2021"},
        {"dd/MM/yyyy", "id_ID", "05/03/2021"},
        {"dd/MM/yyyy", "en_US_POSIX", "05/03/2021"},
        {"dd/MM/yyyy", "en_GB", "05/03/2021"},
        {"MMM, dd yyyy", "en", "Mar, 05 2021"},
        {"MMM, dd yyyy", "en_US_POSIX", "Mar, 05 2021"},
        {"dd/MM/yyyy, hh:mm:ss a", "en_US_POSIX", "05/03/2021, 02:07:09 PM"},
        {"yyyyMMdd_HHmmss", "en_US_POSIX", "20210305_140709"},
        {"EEEE", "en", "Friday"},
        {"EEEE", "id_ID", "Jumat"},
        {"MMMM", "id_ID", "Maret"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", "en_US_POSIX", "2021-03-05T14:07:09.000+07:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter(c.pattern, c.locale, kJakarta).stringFromDate(date), c.expected)
            << c.pattern << " " << c.locale;
}

TEST(DateFormatter, MonthNamesRoundTripInEnglishAndIndonesian)
{
    // Abbreviated month names of each month, and the date read back from them.
    const char* english[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* indonesian[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};
    for (int month = 1; month <= 12; ++month) {
        const QDateTime date = jakarta(2024, month, 28);
        for (const auto& [locale, names] : {std::pair{"en", english}, std::pair{"id_ID", indonesian}}) {
            const DateFormatter formatter("dd MMM yyyy", locale, kJakarta);
            const QString text = formatter.stringFromDate(date);
            EXPECT_EQ(text, QStringLiteral("28 %1 2024").arg(names[month - 1])) << locale;
            EXPECT_EQ(formatter.dateFromString(text), date) << locale << " " << text.toStdString();
        }
    }
}

TEST(DateFormatter, ReadsInTheFormattersZone)
{
    // The trailing Z is a quoted letter: the reading zone decides the instant.
    const DateFormatter stamp("yyyy-MM-dd'T'HH:mm:ss.000'Z'", "en_US_POSIX", kJakarta);
    const QDateTime read = stamp.dateFromString("2021-03-05T14:07:09.000Z");
    EXPECT_EQ(read, jakarta(2021, 3, 5, 14, 7, 9));
    EXPECT_EQ(read.toUTC(), QDateTime(QDate(2021, 3, 5), QTime(7, 7, 9), Qt::UTC));
    EXPECT_EQ(read.timeZone(), kJakarta);

    // A real offset in the text wins over the formatter's zone.
    const DateFormatter push("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", "en_US_POSIX", QTimeZone::utc());
    EXPECT_EQ(push.dateFromString("2021-03-05T14:07:09.123+07:00"), jakarta(2021, 3, 5, 14, 7, 9, 123));
    EXPECT_EQ(push.dateFromString("2021-03-05T14:07:09.123Z"),
              QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9, 123), Qt::UTC));

    // A plain date reads as midnight in the zone.
    EXPECT_EQ(DateFormatter("dd/MM/yyyy", "en_US_POSIX", kJakarta).dateFromString("05/03/2021"), jakarta(2021, 3, 5));
}

TEST(DateFormatter, RejectsTextsThatDoNotMatch)
{
    const DateFormatter wire("dd/MM/yyyy", "en_US_POSIX", kJakarta);
    for (const char* text : {"", "abc", "05/03/2021 extra", "31/02/2021", "05-03-2021", "05/13/2021", "//"})
        EXPECT_FALSE(wire.dateFromString(text).isValid()) << text;
    // Twelve-hour hours stop at 12.
    const DateFormatter twelve("yyyy-MM-dd'T'hh:mm:ss.000'Z'", "en_US_POSIX", kJakarta);
    EXPECT_FALSE(twelve.dateFromString("2021-03-05T14:07:09.000Z").isValid());
    EXPECT_EQ(twelve.dateFromString("2021-03-05T02:07:09.000Z"), jakarta(2021, 3, 5, 2, 7, 9));
    // No pattern, no date; an invalid date writes nothing.
    EXPECT_FALSE(DateFormatter("", "en", kJakarta).dateFromString("05/03/2021").isValid());
    EXPECT_EQ(wire.stringFromDate(QDateTime()), "");
}

TEST(DateFormatter, ZonesAndLocalesOutsideICUsListStillWork)
{
    const QDateTime instant(QDate(2021, 3, 5), QTime(7, 7, 9), Qt::UTC);
    // A fixed-offset zone that has no IANA name.
    const DateFormatter offset("dd/MM/yyyy HH:mm", "en", QTimeZone(7 * 3600));
    EXPECT_EQ(offset.stringFromDate(instant), "05/03/2021 14:07");
    EXPECT_EQ(offset.dateFromString("05/03/2021 14:07"), instant.addSecs(-9));
    // An unknown locale falls back to root data rather than failing.
    EXPECT_EQ(DateFormatter("dd/MM/yyyy", "xx_YY", QTimeZone::utc()).stringFromDate(instant), "05/03/2021");
    // The default zone is the device's.
    EXPECT_EQ(DateFormatter("HH:mm", "en").stringFromDate(instant),
              instant.toTimeZone(QTimeZone::systemTimeZone()).toString("HH:mm"));
}

TEST(DateFormatter, FixedWidthNumericPatternsReadAsICUsParserDoes)
{
    // "dd/MM/yyyy" and the time stamp are read field by field; the one-letter patterns go
    // through ICU's text parser. Both must agree on every text, in zones whose midnight can be
    // missing (Sao Paulo, 2018-11-04) or repeated (Havana, 2021-11-07 01:00 back to 00:00).
    const QTimeZone zones[] = {kJakarta, QTimeZone("America/Sao_Paulo"), QTimeZone("America/Havana"),
                               QTimeZone(7 * 3600)};
    const char* dates[] = {"05/03/2021", "29/02/2024", "29/02/2023", "31/04/2021", "00/01/2021", "01/00/2021",
                           "01/13/2021", "04/11/2018", "07/11/2021", "15/10/1582", "04/10/1582", "01/01/0999",
                           "05/03/2021 ", "0a/03/2021"};
    const char* stamps[] = {"2021-03-05T14:07:09.000Z", "2021-03-05T24:00:00.000Z", "2021-03-05T23:60:00.000Z",
                            "2018-11-04T00:30:00.000Z", "2021-11-07T00:30:00.000Z", "2021-03-05T14:07:09.001Z"};
    for (const QTimeZone& zone : zones) {
        for (const char* text : dates) {
            const QDateTime fast = DateFormatter("dd/MM/yyyy", "en_US_POSIX", zone).dateFromString(text);
            const QDateTime parsed = DateFormatter("d/M/y", "en_US_POSIX", zone).dateFromString(text);
            EXPECT_EQ(fast, parsed) << zone.id().toStdString() << " " << text;
            EXPECT_EQ(fast.isValid(), parsed.isValid()) << zone.id().toStdString() << " " << text;
        }
        for (const char* text : stamps) {
            const QDateTime fast =
                DateFormatter("yyyy-MM-dd'T'HH:mm:ss.000'Z'", "en_US_POSIX", zone).dateFromString(text);
            const QDateTime parsed = DateFormatter("y-M-d'T'H:m:s.000'Z'", "en_US_POSIX", zone).dateFromString(text);
            EXPECT_EQ(fast, parsed) << zone.id().toStdString() << " " << text;
            EXPECT_EQ(fast.isValid(), parsed.isValid()) << zone.id().toStdString() << " " << text;
        }
    }
}
