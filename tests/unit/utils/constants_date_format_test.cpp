#include "utils/constants_date_format.h"

#include "platform/date_formatter.h"

#include <gtest/gtest.h>

using platform::DateFormatter;

namespace {
const QTimeZone kJakarta("Asia/Jakarta");
const QDateTime kFifthOfMarch(QDate(2021, 3, 5), QTime(14, 7, 9), kJakarta);
}  // namespace

TEST(DateFormatConstants, NamespaceMembersEqualTheGlobals)
{
    EXPECT_EQ(Constants::FormatType::kDateFormat1, kDateFormat1);
    EXPECT_EQ(Constants::FormatType::kDateFormat2, kDateFormat2);
    EXPECT_EQ(Constants::FormatType::kDateFormat3, kDateFormat3);
    EXPECT_EQ(Constants::FormatType::kDateFormat7, kDateFormat7);
    EXPECT_EQ(Constants::FormatType::kDateFormatImageFilename, kDateFormatImageFilename);
    EXPECT_EQ(kDateFormat2, "dd/MM/yyyy");
}

TEST(DateFormatConstants, ServiceDatesAndTheirDisplay)
{
    struct Case {
        const QString& pattern;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {kDateFormat2, "en_US_POSIX", "05/03/2021"},
        {kDateFormat2, "id_ID", "05/03/2021"},
        {kDateFormat1, "en_US_POSIX", "Mar, 05 2021"},
        {kDateFormat1, "id_ID", "Mar, 05 2021"},
        {kDateFormat3, "en_US_POSIX", "05/03/2021, 02:07:09 PM"},
        {kDateFormat7, "id_ID", "05 Mar 2021"},
        {kDateFormatImageFilename, "en_US_POSIX", "20210305_140709"},
        {Constants::FormatType::kTimeFormat8, "en_US_POSIX", "Mar 05"},
    };
    for (const Case& c : cases) {
        const DateFormatter formatter(c.pattern, c.locale, kJakarta);
        EXPECT_EQ(formatter.stringFromDate(kFifthOfMarch), c.expected) << c.pattern.toStdString();
    }

    // A plain service date is read with the wire pattern and shown with the display ones.
    const QDateTime read = DateFormatter(kDateFormat2, "en_US_POSIX", kJakarta).dateFromString("17/08/2024");
    EXPECT_EQ(DateFormatter(kDateFormat1, "en_US_POSIX", kJakarta).stringFromDate(read), "Aug, 17 2024");
    EXPECT_EQ(DateFormatter(kDateFormat1, "id_ID", kJakarta).stringFromDate(read), "Agu, 17 2024");
    EXPECT_EQ(DateFormatter(kDateFormat7, "id_ID", kJakarta).stringFromDate(read), "17 Agu 2024");
}

TEST(DateFormatConstants, TimestampsOfDocumentAnswers)
{
    // The 24-hour pattern first, then the 12-hour one.
    const auto readTimestamp = [](const QString& text) {
        QDateTime date = DateFormatter(kDateFormat4, "en_US_POSIX", kJakarta).dateFromString(text);
        if (!date.isValid())
            date = DateFormatter(kDateFormat6, "en_US_POSIX", kJakarta).dateFromString(text);
        return date;
    };
    EXPECT_EQ(readTimestamp("2021-03-05T14:07:09.000Z"), kFifthOfMarch);
    EXPECT_EQ(readTimestamp("2021-03-05T02:07:09.000Z"), QDateTime(QDate(2021, 3, 5), QTime(2, 7, 9), kJakarta));
    EXPECT_FALSE(readTimestamp("2021-03-05T14:07:09.123Z").isValid());
    EXPECT_FALSE(readTimestamp("").isValid());

    const QDateTime pushed =
        DateFormatter(kDateFormat5, "en_US_POSIX", kJakarta).dateFromString("2021-03-05T07:07:09.000Z");
    EXPECT_EQ(pushed, kFifthOfMarch);
}

TEST(DateFormatConstants, ApprovalLogTimes)
{
    using namespace Constants::FormatType;
    const QDateTime read = DateFormatter(kTimeFormatApprovalLog1, "en", kJakarta).dateFromString("05 Mar 2021 02:07 PM");
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(DateFormatter(kTimeFormatApprovalLog2, "en", kJakarta).stringFromDate(read), "05 Mar 2021 at 14:07");
    EXPECT_EQ(DateFormatter(kTimeFormatApprovalLog3, "en", kJakarta).stringFromDate(read), "05 Mar 2021 pada 14:07");
    EXPECT_EQ(DateFormatter(kTimeFormatApprovalLog3, "id_ID", kJakarta).stringFromDate(read), "05 Mar 2021 pada 14:07");
}
