/*
 * Checks NumberFormatter in both directions: stringFromNumber turns a double into text with
 * grouping, padding and affixes, and numberFromString reads such text back or gives nullopt.
 * Unless a test changes them, the separators are a dot for groups and a comma for decimals, so
 * "1.234,50" is 1234.5. The settings are public fields, and a change to one takes effect at the
 * next call.
 */
#include "platform/number_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::NumberFormatter;
using Mode = NumberFormatter::RoundingMode;

namespace {
NumberFormatter formatter(int minDigits, int maxDigits, Mode mode)
{
    NumberFormatter f;
    f.minimumFractionDigits = minDigits;
    f.maximumFractionDigits = maxDigits;
    f.roundingMode = mode;
    return f;
}
}  // namespace

TEST(NumberFormatter, RoundsTheShortestDecimalByTheMode)
{
    struct Case {
        double value;
        int maxDigits;
        Mode mode;
        const char* expected;
    };
    // Rounding works on the shortest decimal that stands for the double, not on its exact binary
    // value. The double nearest to 1.005 lies just below it and would round to 1,00, but the
    // digits "1.005" round up to 1,01. HalfEven looks at the last digit kept: 2.345 goes to 2,34
    // and 2.355 to 2,36. A value that rounds to zero loses its minus sign, as -0.001 does, and
    // 999.999 carries into a new group, giving 1.000.
    const Case cases[] = {
        {2.345, 2, Mode::HalfUp, "2,35"},     {2.345, 2, Mode::HalfEven, "2,34"},
        {2.355, 2, Mode::HalfEven, "2,36"},   {0.125, 2, Mode::HalfUp, "0,13"},
        {0.125, 2, Mode::HalfEven, "0,12"},   {1.005, 2, Mode::HalfUp, "1,01"},
        {-2.345, 2, Mode::HalfUp, "-2,35"},   {-2.345, 2, Mode::HalfEven, "-2,34"},
        {2.5, 0, Mode::HalfUp, "3"},          {2.5, 0, Mode::HalfEven, "2"},
        {3.5, 0, Mode::HalfEven, "4"},        {-2.5, 0, Mode::HalfUp, "-3"},
        {2.5, 0, Mode::HalfDown, "2"},        {2.1, 0, Mode::Up, "3"},
        {2.9, 0, Mode::Down, "2"},            {-2.1, 0, Mode::Floor, "-3"},
        {-2.9, 0, Mode::Ceiling, "-2"},       {0.1, 6, Mode::HalfUp, "0,1"},
        {999.999, 2, Mode::HalfUp, "1.000"},  {1234567.891, 2, Mode::HalfUp, "1.234.567,89"},
        {1234, 2, Mode::HalfUp, "1.234"},     {0, 2, Mode::HalfUp, "0"},
        {-0.0, 2, Mode::HalfUp, "0"},         {-0.001, 2, Mode::HalfUp, "0"},
        {1e15, 2, Mode::HalfUp, "1.000.000.000.000.000"},
        {123456789012345.67, 2, Mode::HalfUp, "123.456.789.012.345,67"},
        {1e20, 0, Mode::HalfUp, "100.000.000.000.000.000.000"},
        {-9007199254740993.0, 0, Mode::HalfUp, "-9.007.199.254.740.992"},
        {1e-7, 6, Mode::HalfUp, "0"},         {5e-7, 6, Mode::HalfUp, "0,000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatter(0, c.maxDigits, c.mode).stringFromNumber(c.value), c.expected)
            << c.value << " max " << c.maxDigits << " mode " << int(c.mode);
}

TEST(NumberFormatter, MinimumDigitsGroupingAndAffixes)
{
    NumberFormatter f = formatter(2, 2, Mode::HalfUp);
    EXPECT_EQ(f.stringFromNumber(1234.5), "1.234,50");
    EXPECT_EQ(f.stringFromNumber(0), "0,00");

    f.usesGroupingSeparator = false;
    EXPECT_EQ(f.stringFromNumber(1234567.5), "1234567,50");

    f.usesGroupingSeparator = true;
    f.groupingSeparator = ",";
    f.decimalSeparator = ".";
    EXPECT_EQ(f.stringFromNumber(1234567.5), "1,234,567.50");

    NumberFormatter integers = formatter(0, 2, Mode::HalfUp);
    // The integer part is padded to this many digits, so 7.5 becomes 007,5. With a minimum of 0
    // even the lone zero before the comma goes, so 0.5 becomes ,5.
    integers.minimumIntegerDigits = 3;
    EXPECT_EQ(integers.stringFromNumber(7.5), "007,5");
    integers.minimumIntegerDigits = 0;
    EXPECT_EQ(integers.stringFromNumber(0.5), ",5");

    NumberFormatter money = formatter(2, 2, Mode::HalfUp);
    money.positivePrefix = "Rp.  ";
    money.negativePrefix = "(Rp.  ";
    money.negativeSuffix = ")";
    EXPECT_EQ(money.stringFromNumber(1234.5), "Rp.  1.234,50");
    EXPECT_EQ(money.stringFromNumber(-1234.5), "(Rp.  1.234,50)");
    // The sign is read from the negative prefix and suffix, as these texts have no minus sign.
    // Text with neither prefix is no number for this formatter.
    EXPECT_EQ(money.numberFromString("(Rp.  1.234,50)"), -1234.5);
    EXPECT_EQ(money.numberFromString("Rp.  1.234,50"), 1234.5);
    EXPECT_EQ(money.numberFromString("1.234,50"), std::nullopt);
}

TEST(NumberFormatter, OutOfRangeDigitCountsAreClamped)
{
    // A negative count acts as 0, so 2.5 rounds to 3. Where the minimum exceeds the maximum, the
    // maximum holds: 5 and 1 give one digit, 2,3.
    EXPECT_EQ(formatter(0, -3, Mode::HalfUp).stringFromNumber(2.5), "3");
    EXPECT_EQ(formatter(5, 1, Mode::HalfUp).stringFromNumber(2.25), "2,3");
    EXPECT_EQ(formatter(0, 100000, Mode::HalfUp).stringFromNumber(0.1), "0,1");
    EXPECT_EQ(formatter(-4, 2, Mode::HalfUp).stringFromNumber(7), "7");
}

TEST(NumberFormatter, NotFiniteValuesDoNotCrash)
{
    const NumberFormatter f;
    EXPECT_FALSE(f.stringFromNumber(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_FALSE(f.stringFromNumber(std::numeric_limits<double>::infinity()).isEmpty());
    EXPECT_TRUE(f.stringFromNumber(-std::numeric_limits<double>::infinity()).startsWith('-'));
    // The largest double has 309 integer digits, which take (309 - 1) / 3 = 102 group separators.
    EXPECT_EQ(f.stringFromNumber(std::numeric_limits<double>::max()).size(), 309 + 102);
}

TEST(NumberFormatter, ParsesWholeTextsOnly)
{
    NumberFormatter f = formatter(0, 6, Mode::HalfUp);
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Group separators may be left out, but a second comma, an exponent or a trailing space makes
    // the whole text fail; the good part before it is not returned.
    const Case cases[] = {
        {"1.234,56", 1234.56},  {"1234,56", 1234.56}, {"-1.234,56", -1234.56},
        {"0", 0.0},             {"0,5", 0.5},         {"1.000.000", 1e6},
        {"", std::nullopt},     {"abc", std::nullopt}, {"1,2,3", std::nullopt},
        {"12abc", std::nullopt}, {"1E5", std::nullopt}, {"-", std::nullopt},
        {"1.234,56 ", std::nullopt}, {"NaN", std::nullopt}, {"∞", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.numberFromString(QString::fromUtf8(c.text)), c.expected) << c.text;

    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    // 10^400 is beyond the range of a double, and the answer is nullopt rather than infinity.
    EXPECT_EQ(f.numberFromString(huge), std::nullopt);
    // 2^53 + 1 has no double of its own and is read as its neighbour 2^53, so lost precision is
    // accepted where overflow is not.
    EXPECT_EQ(f.numberFromString(QStringLiteral("9007199254740993")), 9007199254740992.0);
}

TEST(NumberFormatter, FormattedTextsReadBack)
{
    NumberFormatter f = formatter(0, 6, Mode::HalfEven);
    // None of these values has more than six fraction digits, so a maximum of six drops nothing
    // and the value read back can be compared with the first.
    for (double value : {0.0, 1.5, -1.5, 1234.567891, -0.000001, 1e15, 123456789.123456, 42.0}) {
        const std::optional<double> back = f.numberFromString(f.stringFromNumber(value));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_DOUBLE_EQ(*back, value);
    }
}
