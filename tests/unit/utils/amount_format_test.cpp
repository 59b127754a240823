/*
 * Pins the exact texts that the amount formatters make from doubles, and the numbers that the
 * readers make from such texts. Dots group the thousands and a comma starts the decimals
 * throughout; the families differ in rounding, in trailing zeros and in how they mark a negative
 * value. The first table sends one value through each family, so a row shows those differences
 * side by side. Later tests take the digit arguments, signs around zero and extreme doubles, then
 * the way back from text to number and the full round trip.
 */
#include "utils/amount_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NSStringExt;

TEST(AmountFormat, WorkedExamplesOfEveryFamily)
{
    struct Case {
        double value;
        const char* plain;        // formattedWithoutCurrencyWithNumber, max 2 half-up
        const char* edit;         // edit form, 2 digits, half-even
        const char* app;          // app format 2/2
        // The prefix ends in two spaces and stands inside the parentheses of a negative amount:
        // -1234.5 gives "(Rp.  1.234,50)".
        const char* appCurrency;  // app format with the prefix
        const char* currency;     // fixed two digits, half-even
        // Here the prefix ends in one space and the minus sign goes before it: -1234.5 gives "-Rp.
        // 1.234,50", where the currency column has "Rp.  -1.234,50".
        const char* toString;     // DoubleExt::formatToString defaults
    };
    // The ties separate the two roundings: 0.125 gives 0,13 half-up and 0,12 half-even. The double
    // nearest to 1.005 lies slightly below it, yet half-up gives 1,01, so rounding has to follow
    // the decimal digits of the value and not its exact binary amount.
    const Case cases[] = {
        {1234567.891, "1.234.567,89", "1.234.567,89", "1.234.567,89", "Rp.  1.234.567,89", "Rp.  1.234.567,89",
         "Rp. 1.234.567,89"},
        {1234.5, "1.234,5", "1.234,5", "1.234,50", "Rp.  1.234,50", "Rp.  1.234,50", "Rp. 1.234,50"},
        {-1234.5, "-1.234,5", "-1.234,5", "(1.234,50)", "(Rp.  1.234,50)", "Rp.  -1.234,50", "-Rp. 1.234,50"},
        {0, "0", "0", "0,00", "Rp.  0,00", "Rp.  0,00", "Rp. 0,00"},
        {2.345, "2,35", "2,34", "2,35", "Rp.  2,35", "Rp.  2,34", "Rp. 2,35"},
        {0.125, "0,13", "0,12", "0,13", "Rp.  0,13", "Rp.  0,12", "Rp. 0,13"},
        {999.999, "1.000", "1.000", "1.000,00", "Rp.  1.000,00", "Rp.  1.000,00", "Rp. 1.000,00"},
        {1000000, "1.000.000", "1.000.000", "1.000.000,00", "Rp.  1.000.000,00", "Rp.  1.000.000,00",
         "Rp. 1.000.000,00"},
        {1234, "1.234", "1.234", "1.234,00", "Rp.  1.234,00", "Rp.  1.234,00", "Rp. 1.234,00"},
        {1.005, "1,01", "1", "1,01", "Rp.  1,01", "Rp.  1,00", "Rp. 1,01"},
        {-0.125, "-0,13", "-0,12", "(0,13)", "(Rp.  0,13)", "Rp.  -0,12", "-Rp. 0,13"},
        {1e15, "1.000.000.000.000.000", "1.000.000.000.000.000", "1.000.000.000.000.000,00",
         "Rp.  1.000.000.000.000.000,00", "Rp.  1.000.000.000.000.000,00", "Rp. 1.000.000.000.000.000,00"},
        {-98765432109876.5, "-98.765.432.109.876,5", "-98.765.432.109.876,5", "(98.765.432.109.876,50)",
         "(Rp.  98.765.432.109.876,50)", "Rp.  -98.765.432.109.876,50", "-Rp. 98.765.432.109.876,50"},
        {1e21, "1.000.000.000.000.000.000.000", "1.000.000.000.000.000.000.000", "1.000.000.000.000.000.000.000,00",
         "Rp.  1.000.000.000.000.000.000.000,00", "Rp.  1.000.000.000.000.000.000.000,00",
         "Rp. 1.000.000.000.000.000.000.000,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formattedWithoutCurrencyWithNumber(c.value), c.plain) << c.value;
        EXPECT_EQ(editFormattedWithoutCurrencyWithNumber(c.value, 2), c.edit) << c.value;
        EXPECT_EQ(editQuantityFormattedWithoutCurrencyWithNumber(c.value, 2), c.edit) << c.value;
        // Passing the digits also changes the rounding of this function: 0.125 gives "0,13"
        // without the argument and "0,12" with 2. Adding or dropping the argument at a call can
        // therefore move the last digit.
        EXPECT_EQ(formattedWithoutCurrencyWithNumber(c.value, 2), c.edit) << c.value;
        EXPECT_EQ(Helpers::formatDecimalWith(c.value, 2), c.edit) << c.value;
        EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(c.value), c.app) << c.value;
        EXPECT_EQ(formattedWithoutCurrencyInLekoraWebFormatWithNumber(c.value), c.app) << c.value;
        // The flag decides about the prefix alone; digits, rounding and parentheses are the same
        // for both values.
        EXPECT_EQ(formattedWithCurrency(false, c.value), c.app) << c.value;
        EXPECT_EQ(formattedWithCurrencyInLekoraFormatWithNumber(c.value), c.appCurrency) << c.value;
        EXPECT_EQ(formattedWithCurrency(true, c.value), c.appCurrency) << c.value;
        EXPECT_EQ(formattedWithCurrencyWithNumber(c.value), c.currency) << c.value;
        EXPECT_EQ(DoubleExt::formatToString(c.value), c.toString) << c.value;
    }
}

TEST(AmountFormat, DigitArgumentsAndSourceText)
{
    // App-format core with 6/0 and the source text that keeps an empty field empty.
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(1234.5, 6, 0, "1234,5"), "1.234,5");
    // The source text counts only as empty or not. Its content is not read, so "x" still lets 0.1
    // be shown.
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(0.1, 6, 0, "x"), "0,1");
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(12, 6, 0, "12"), "12");
    // An empty source wins over the value: 12 is not shown at all. The result is empty but not
    // null, and a null source counts as empty too.
    const QString empty = formattedWithoutCurrencyInLekoraFormatWithNumber(12, 6, 0, "");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(formattedWithoutCurrencyInLekoraFormatWithNumber(12, 6, 0, QString()).isEmpty());
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(12.3456, 3), "12,346");
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(12.5, 3, 0), "12,5");
    EXPECT_EQ(formattedWithCurrencyInLekoraFormatWithNumber(12.3456, 3), "Rp.  12,346");
    EXPECT_EQ(formattedWithCurrencyInLekoraFormatWithNumber(-12.5, 4, 0), "(Rp.  12,5)");
    EXPECT_EQ(formattedWithoutCurrencyInLekoraWebFormatWithNumber(-12.3456, 3), "(12,346)");
    EXPECT_EQ(formattedWithoutCurrencyInLekoraWebFormatWithNumber(-12.5, 4, 0), "(12,5)");

    // Web format core.
    EXPECT_EQ(formattedWithCurrency(false, -7, 2, 2), "(7,00)");
    EXPECT_EQ(formattedWithCurrency(true, -7, 2, 2), "(Rp.  7,00)");
    // 7.125 is an exact tie, so ",13" shows that this function rounds half-up; half-even would
    // give ",12".
    EXPECT_EQ(formattedWithCurrency(true, -7.125, 2), "(Rp.  7,13)");

    // Plain families.
    EXPECT_EQ(formatDoubleToString(1234.5678, 2), "1.234,57");
    EXPECT_EQ(formatDoubleToString(0, 2), "0");
    // Negative zero compares equal to zero but carries a sign bit, which must not reach the text.
    EXPECT_EQ(formatDoubleToString(-0.0, 2), "0");
    EXPECT_EQ(formatDoubleToString(2.5, 0), "3");
    // The same arguments as in the line above give 2 and not 3, because this function rounds the
    // tie to the even neighbour.
    EXPECT_EQ(formattedWithoutCurrencyWithNumber(2.5, 0), "2");
    EXPECT_EQ(editFormattedWithoutCurrencyWithNumber(10.50, 2), "10,5");
    EXPECT_EQ(editFormattedWithoutCurrencyWithNumber(10.00, 2), "10");
    EXPECT_EQ(editFormattedWithoutCurrencyWithNumber(0.1234567, 6), "0,123457");

    // The double's own prefix and digits.
    EXPECT_EQ(DoubleExt::formatToString(12.5, "", 6, 0), "12,5");
    // Zero is a case of its own: it keeps two decimals although the fewest is 0, while 12.5 with
    // the same digits gives "12,5".
    EXPECT_EQ(DoubleExt::formatToString(0, "Rp. ", 6, 0), "Rp. 0,00");
    EXPECT_EQ(DoubleExt::formatToString(-0.5), "-Rp. 0,50");
    EXPECT_EQ(DoubleExt::formatToString(1234.5, "IDR ", 2, 0), "IDR 1.234,5");
    // The prefix is used as given, with no space added, so a caller who wants one puts it in the
    // prefix, as "IDR " does.
    EXPECT_EQ(DoubleExt::formatToString(-1234.5, "$"), "-$1.234,50");

    EXPECT_EQ(addCurrencySymbolToString("1.234,50"), "Rp.  1.234,50");
    EXPECT_EQ(addCurrencySymbolToString(""), "Rp.  ");
}

TEST(AmountFormat, AppFormatNeverShowsAMinusSign)
{
    // -0.004 is zero at two decimals but not at six, and the last value has more decimals than any
    // of the formats shows, so the check covers amounts that vanish and amounts that are cut.
    for (double value : {-0.004, -0.005, -1.0, -1234.5, -1e15, -123456789.987654}) {
        for (const QString& text : {formattedWithoutCurrencyInLekoraFormatWithNumber(value),
                                    formattedWithCurrencyInLekoraFormatWithNumber(value, 6, 0),
                                    formattedWithCurrency(false, value, 4, 1)}) {
            EXPECT_FALSE(text.contains('-')) << text.toStdString();
        }
    }
    // The loop would also pass if the sign were simply lost; this line shows that parentheses take
    // its place.
    EXPECT_TRUE(formattedWithCurrencyInLekoraFormatWithNumber(-5).startsWith("(Rp.  "));
}

TEST(AmountFormat, NegativeValuesThatRoundToZeroShowNoSign)
{
    // The sign follows the rounded amount, not the value given: -0.001 is 0 after rounding and so
    // loses its minus.
    EXPECT_EQ(formattedWithoutCurrencyWithNumber(-0.001), "0");
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(-0.004), "0,00");
    EXPECT_EQ(formattedWithCurrencyWithNumber(-0.004), "Rp.  0,00");
    EXPECT_EQ(DoubleExt::formatToString(-0.001), "Rp. 0,00");
    // The other side of the limit: half-up takes the tie at -0.005 away from zero, so the amount
    // is 0,01 and the parentheses appear.
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(-0.005), "(0,01)");
}

TEST(AmountFormat, ShortFormBesideACurrencyText)
{
    // The sign goes before the currency; the digits keep at most two decimals and no trailing zeros.
    const struct {
        double value;
        // One space always joins this text to the digits, so an empty currency leaves a leading
        // space: 7500 gives " 7.500".
        const char* currency;
        const char* text;
    } cases[] = {
        {1500, "Rp.", "Rp. 1.500"},
        {-2000.5, "Rp.", "-Rp. 2.000,5"},
        {0, "Rp.", "Rp. 0"},
        {-0.0, "Rp.", "Rp. 0"},
        {-0.001, "Rp.", "Rp. 0"},  // rounds to zero: no sign
        {12.5, "(US)$", "(US)$ 12,5"},
        {1234567.891, "Rp.", "Rp. 1.234.567,89"},
        {1.005, "Rp.", "Rp. 1,01"},
        {7500, "", " 7.500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formattedShortWithCurrency(c.value, QString::fromUtf8(c.currency)), c.text) << c.value;
    EXPECT_FALSE(formattedShortWithCurrency(std::numeric_limits<double>::quiet_NaN(), "Rp.").isEmpty());
}

TEST(AmountFormat, OddArgumentsNeverCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double value : {nan, inf, -inf, std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                         std::numeric_limits<double>::denorm_min()}) {
        // For these values only a non-empty text is asked for; the wording for NaN or infinity is
        // not fixed. The next two calls add digit counts that are negative or far too large.
        EXPECT_FALSE(formattedWithCurrencyInLekoraFormatWithNumber(value).isEmpty());
        EXPECT_FALSE(formattedWithoutCurrencyWithNumber(value, -5).isEmpty());
        EXPECT_FALSE(DoubleExt::formatToString(value, "Rp. ", 1000, -1).isEmpty());
    }
    // A minimum above the maximum is held to the maximum.
    EXPECT_EQ(formattedWithoutCurrencyInLekoraFormatWithNumber(1.25, 1, 4), "1,3");
}

TEST(AmountFormat, ReadingTexts)
{
    struct Case {
        const char* text;
        // The strict reading: nullopt means that the whole text is not a number. Prefixes,
        // parentheses, a plus sign, blanks and a comma without digits on both sides are all
        // refused.
        std::optional<double> number;
        // The text with its dots taken out and nothing else changed, whether or not it is a
        // number: "1..2" becomes "12" and "abc" stays.
        const char* parsable;
        // The lenient reading starts from the text without dots, takes parentheses as a minus and
        // passes over a leading blank: "(1.234,56)" gives -1234.56 and " 5" gives 5. A currency
        // prefix still gives 0.
        double converted;
    };
    // Groups need not have three digits, so "1.2345" reads as 12345 in each column, but the strict
    // reading refuses a leading or doubled dot. ".5" is nullopt there, while the lenient one gives
    // 5 and not one half.
    const Case cases[] = {
        {"1.234,56", 1234.56, "1234,56", 1234.56},
        {"1234,56", 1234.56, "1234,56", 1234.56},
        {"-1.234,56", -1234.56, "-1234,56", -1234.56},
        {"(1.234,56)", std::nullopt, "(1234,56)", -1234.56},
        {"Rp.  1.234,56", std::nullopt, "Rp  1234,56", 0},
        {"abc", std::nullopt, "abc", 0},
        {"", std::nullopt, "", 0},
        {"1.234", 1234, "1234", 1234},
        {"1234", 1234, "1234", 1234},
        {"1.2345", 12345, "12345", 12345},
        {"0,5", 0.5, "0,5", 0.5},
        {"1,2,3", std::nullopt, "1,2,3", 0},
        {",5", std::nullopt, ",5", 0},
        {"5,", std::nullopt, "5,", 0},
        {"1..2", std::nullopt, "12", 12},
        {".5", std::nullopt, "5", 5},
        {"+5", std::nullopt, "+5", 0},
        {" 5", std::nullopt, " 5", 5},
        {"1e3", std::nullopt, "1e3", 0},
        {"--5", std::nullopt, "--5", 0},
        {"1.000.000.000.000.000,25", 1e15 + 0.25, "1000000000000000,25", 1e15 + 0.25},
        {"(Rp.  7,00)", std::nullopt, "(Rp  7,00)", 0},
        {"\xd9\xa1\xd9\xa2", std::nullopt, "\xd9\xa1\xd9\xa2", 0},  // digits of another script
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(numberFromLekoraFormattedString(text), c.number) << c.text;
        // The readers that return a plain double give 0 for a text that is no number, so a caller
        // cannot tell "abc" from "0" with them.
        EXPECT_EQ(formattedToDoubleFromString(text), c.number.value_or(0.0)) << c.text;
        EXPECT_EQ(StringExt::formatToDouble(text), c.number.value_or(0.0)) << c.text;
        EXPECT_EQ(parsableStringFromLekoraFormattedString(text), QString::fromUtf8(c.parsable)) << c.text;
        EXPECT_EQ(Helpers::convertAmountStrToDouble(text), c.converted) << c.text;
        // The way back changes nothing: "1234,56" stays without its dot, so this call does not
        // group the digits again.
        EXPECT_EQ(lekoraFormattedStringFromParsableString(text), text);
    }
    // Beyond the double range there is no number; a long but finite text still reads.
    EXPECT_EQ(numberFromLekoraFormattedString(QString(400, '9')), std::nullopt);
    // Doubles near 1e30 lie far more than 1 apart, so thirty nines read as 1e30 itself.
    EXPECT_EQ(formattedToDoubleFromString(QString(30, '9')), 1e30);
    EXPECT_EQ(formattedToDoubleFromString("1," + QString(500, '1')), 1.1111111111111112);
}

TEST(AmountFormat, FormattedTextsReadBack)
{
    // No value has more than two decimals, so formatting to two loses nothing and the reading can
    // be held to the value given.
    for (double value : {0.0, 0.5, 1234.5, -1234.56, 1e15, 123456789012.34, -0.01, 99.99}) {
        EXPECT_DOUBLE_EQ(formattedToDoubleFromString(formattedWithoutCurrencyWithNumber(value)), value) << value;
        EXPECT_DOUBLE_EQ(formattedToDoubleFromString(editFormattedWithoutCurrencyWithNumber(value, 6)), value);
        // The app format writes -1234.56 in parentheses, which formattedToDoubleFromString would
        // read as 0. Only the lenient reader brings these texts back.
        EXPECT_DOUBLE_EQ(Helpers::convertAmountStrToDouble(formattedWithoutCurrencyInLekoraFormatWithNumber(value)),
                         value);
        EXPECT_DOUBLE_EQ(Helpers::convertAmountStrToDouble(formattedWithCurrency(false, value, 6, 0)), value);
    }
}
