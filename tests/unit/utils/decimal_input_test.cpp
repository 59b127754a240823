/*
 * Checks the formatters that turn the raw text of an amount field into the text it shows, with
 * dots between thousands and a comma before the decimals. Tables of keystrokes drive two families:
 * free functions that work on the text itself, and Helpers::formatDecimalInputText, which always
 * ends in a number. The formatters see only the new text, not the previous one. The last test
 * therefore feeds every result back in with the next key, then passes the final text to three
 * amount readers that must agree on its value.
 */
#include "utils/decimal_input.h"

#include "utils/amount_format.h"
#include "utils/language_util.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSStringExt;

namespace {
// One keystroke: the field held `before`, the keystroke made it `typed`, the field shows `shown`.
struct Keystroke {
    // Only KeystrokesWithGrouping feeds this to a formatter. In the other tables it is context for
    // the reader, at most printed on failure, so a wrong value there fails no test.
    const char* before;
    const char* typed;
    const char* shown;
};
}  // namespace

TEST(DecimalInputTextFamily, KeystrokesWithGrouping)
{
    // Dots in the input are dropped and set anew: "1.2345" is read as 12345 and shown as "12.345".
    // A typed dot is therefore never a decimal separator, and "0." falls back to "0". Only a comma
    // starts the decimals, and a second comma ends them, so "1,2,5" shows "1,2".
    const Keystroke cases[] = {
        {"", "1", "1"},
        {"123", "1234", "1.234"},
        {"1.234", "1.2345", "12.345"},
        {"12.345", "12.345,", "12.345,"},
        {"12.345,", "12.345,5", "12.345,5"},
        {"12.345,123456", "12.345,1234567", "12.345,123456"},  // past the limit: undone
        {"0", "05", "5"},
        {"0", "0,", "0,"},  // the zero before the comma stays
        {"", ",", "0,"},    // and a comma typed first gets one
        {"0,", "0,5", "0,5"},
        {"0,", ",5", "0,5"},
        {"0", "0.", "0"},
        {"1.234", "1.23", "123"},  // a digit deleted: re-grouped
        {"1,2", "1,2,", "1,2"},    // a second comma goes
        {"0,", "0,,", "0,"},
        {"1", "", ""},
        {"123.456", "1.234.567", "1.234.567"},
        {"1.234.567", "1.234.567,", "1.234.567,"},
        {"1,25", "1,2,5", "1,2"},  // a comma typed inside the decimals drops the rest
        {"9.999", "99.999", "99.999"},
        {"999.999", "9.999.990", "9.999.990"},
        {"0", "00", "0"},
        {"1.234,5", "1.234,5a", "1.234,5a"},  // letters are kept; filtering is the caller's
    };
    for (const Keystroke& k : cases) {
        // What the field showed before the keystroke is stable under the re-formatting.
        EXPECT_EQ(formatToNumberWithStringAndMaxDecimalDigit(k.before, 6), k.before) << k.before;
        // The formatter gets the typed text and the limit, not `before`, so "undone" has to follow
        // from the text alone: cutting "12.345,1234567" to six decimals gives the previous text
        // because the extra digit stood at the end.
        EXPECT_EQ(formatToNumberWithStringAndMaxDecimalDigit(k.typed, 6), k.shown)
            << "before " << k.before << ", typed " << k.typed;
    }
}

TEST(DecimalInputTextFamily, QuantityFieldsAndMaximum)
{
    // With false as the last argument no dots are put in, but those in the input are still
    // dropped: "1.234,5" becomes "1234,5". The rules for leading zeros and a trailing comma stay
    // the same.
    const Keystroke ungrouped[] = {
        {"123", "1234", "1234"},
        {"1234", "1.234,5", "1234,5"},  // a grouped text pasted in
        {"1234567", "12345678", "12345678"},
        {"0", "05", "5"},
        {"1", "1,", "1,"},
    };
    for (const Keystroke& k : ungrouped)
        EXPECT_EQ(formatToNumberWithStringAndMaxDecimalDigitWithGroupingSeparator(k.typed, 6, false), k.shown)
            << k.typed;

    // A whole part above the maximum is replaced by it: "1.000" is a thousand once its dot is
    // gone, so it shows "100". In "100,5" the whole part is 100, not above the maximum, so the
    // text stays. An empty field stays empty and does not turn into "0".
    const Keystroke percent[] = {
        {"10", "101", "100"},
        {"100", "1.000", "100"},
        {"100", "100,", "100,"},
        {"100,", "100,5", "100,5"},  // only the whole part is compared
        {"99", "99,5", "99,5"},
        {"1", "12", "12"},
        {"", "", ""},
        {"10", "10a", "10a"},
    };
    for (const Keystroke& k : percent)
        EXPECT_EQ(formatToNumberWithStringAndMaxDecimalDigitWithMaximumNumber(k.typed, 6, 100), k.shown) << k.typed;
    // The decimal limit still applies under the maximum.
    EXPECT_EQ(formatToNumberWithStringAndMaxDecimalDigitWithMaximumNumber("9,123", 2, 100), "9,12");
}

TEST(DecimalInputTextFamily, GroupingHelpers)
{
    // Dots are placed by counting threes from the right, with none at the very start: 1234567 has
    // seven characters and gets two dots, while 123 gets none.
    EXPECT_EQ(addGroupingSeparatorWithString("1234567"), "1.234.567");
    EXPECT_EQ(addGroupingSeparatorWithString("123"), "123");
    EXPECT_EQ(addGroupingSeparatorWithString("1234"), "1.234");
    EXPECT_EQ(addGroupingSeparatorWithString(""), "");
    // Four characters put a dot before the last three, even though the first one is a sign. The
    // helper does not look at what it groups.
    EXPECT_EQ(addGroupingSeparatorWithString("-123"), "-.123");  // every character counts
    EXPECT_EQ(reversedString("abc,1"), "1,cba");
    EXPECT_EQ(reversedString(""), "");
    // Characters outside the basic plane stay whole.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    // In a QString this character takes two QChars. Reversing QChar by QChar would swap the two
    // halves and leave invalid text.
    EXPECT_EQ(reversedString("a" + emoji), emoji + "a");
    EXPECT_EQ(addGroupingSeparatorWithString(emoji + "123"), emoji + ".123");
}

TEST(DecimalInputNumberFamily, Keystrokes)
{
    // Unlike the text family, this one always shows a number: an emptied field and "abc" both give
    // "0", where the text family keeps "" and letters. The text is still more than a printed
    // number, since a trailing comma ("12,") and a trailing decimal zero ("1.234,567890") survive;
    // without that the user could not go on typing decimals.
    const Keystroke cases[] = {
        {"123", "1234", "1.234"},
        {"1.234", "1.2345", "12.345"},
        {"0", "05", "5"},
        {"5", "", "0"},
        {"", ",5", "0,5"},
        {"0,", "0,5", "0,5"},
        {"1.234,567890", "1.234,5678901", "1.234,567890"},  // decimals cut to the limit
        {"1,2", "1,2,3", "1,2"},
        {"1.234", "1.23", "123"},
        {"12", "12,", "12,"},
        {"1.234", "1.234,", "1.234,"},
        {"999.999", "9.999.999", "9.999.999"},
        {"abc", "abc", "0"},
        {"1.000.000.000.000", "1.000.000.000.0000", "10.000.000.000.000"},
    };
    for (const Keystroke& k : cases)
        EXPECT_EQ(Helpers::formatDecimalInputText(k.typed, 6), k.shown) << "before " << k.before << ", typed "
                                                                          << k.typed;
}

TEST(DecimalInputNumberFamily, Maximum)
{
    // The whole value is compared, so "100,5" is above 100 and shows "100", where the percentage
    // formatter of the text family leaves it alone. "100," is exactly 100 and keeps its comma.
    const Keystroke cases[] = {
        {"100,", "100,5", "100"},  // decimals count here
        {"99,", "99,5", "99,5"},
        {"10", "101", "100"},
        {"100", "100,", "100,"},
        {"", "", "0"},
    };
    for (const Keystroke& k : cases)
        EXPECT_EQ(Helpers::formatDecimalInputText(k.typed, 6, 100), k.shown) << k.typed;
    // The maximum may have decimals itself; it is then shown with a comma like any other amount.
    EXPECT_EQ(Helpers::formatDecimalInputText("1000", 6, 99.5), "99,5");
}

TEST(DecimalInputNumberFamily, InsertedTextFilter)
{
    // An empty text has to pass, as does a lone comma, which the formatters turn into "0,".
    for (const char* valid : {"", "0", "123", ",", "1,5", "9876543210"})
        EXPECT_TRUE(Helpers::isValidInputNumber(valid)) << valid;
    // Dots are refused because grouping is the formatters' work. The last entry is not ASCII,
    // hence fromUtf8 for the whole list.
    for (const char* invalid : {".", "1.5", "-1", "a", " ", "1 ", "+", "\xd9\xa1"})
        EXPECT_FALSE(Helpers::isValidInputNumber(QString::fromUtf8(invalid))) << invalid;
}

// What the user types, key by key, is what the field shows and what the amount readers read back,
// whichever app language is on (amounts have one number style in both).
TEST(DecimalInput, TypedKeysReadBackAsTyped)
{
    struct Typing {
        // Typed one at a time, each at the end of what the field shows by then.
        const char* keys;
        const char* shown;
        // What all three amount readers must return for the final text.
        double value;
    };
    using Formatter = QString (*)(const QString&);
    // The lambdas capture nothing, so each converts to the same plain function pointer type and
    // fits one table.
    const Formatter textFamily = [](const QString& text) { return formatToNumberWithStringAndMaxDecimalDigit(text, 6); };
    const Formatter quantity = [](const QString& text) {
        return formatToNumberWithStringAndMaxDecimalDigitWithGroupingSeparator(text, 6, false);
    };
    const Formatter percent = [](const QString& text) {
        return formatToNumberWithStringAndMaxDecimalDigitWithMaximumNumber(text, 6, 100);
    };
    const Formatter numberFamily = [](const QString& text) { return Helpers::formatDecimalInputText(text, 6); };
    // Typing key by key can differ from formatting the whole text at once. For "1,2,3" the second
    // comma is dropped as soon as it is typed, so the 3 joins the decimals and "1,23" results. The
    // seventh decimal of "0,1234567" is cut, not rounded, which would have given a final 7.
    const struct {
        const char* name;
        Formatter format;
        std::vector<Typing> typings;
    } fields[] = {
        {"amount",
         textFamily,
         {{"0,5", "0,5", 0.5},
          {",5", "0,5", 0.5},
          {"0,05", "0,05", 0.05},
          {"00,5", "0,5", 0.5},
          {"05", "5", 5},
          {"0", "0", 0},
          {"0,", "0,", 0},
          {"10,25", "10,25", 10.25},
          {"1234,5", "1.234,5", 1234.5},
          {"12345678", "12.345.678", 12345678},
          {"0,1234567", "0,123456", 0.123456},
          {"1,2,3", "1,23", 1.23}}},
        {"quantity", quantity, {{"0,5", "0,5", 0.5}, {",75", "0,75", 0.75}, {"1234,5", "1234,5", 1234.5}}},
        {"percentage", percent, {{"0,5", "0,5", 0.5}, {"99,9", "99,9", 99.9}, {"101", "100", 100}}},
        {"number family", numberFamily, {{"0,5", "0,5", 0.5}, {",5", "0,5", 0.5}, {"1234,5", "1.234,5", 1234.5}}},
    };
    // The language is process-wide state and keeps the last code set here after the test.
    for (const char* language : {"id", "en"}) {
        LanguageUtil::setCurrentLanguage(language);
        for (const auto& field : fields) {
            for (const Typing& typing : field.typings) {
                QString shown;
                // Each output is the next input, so a formatter that misreads its own dots fails
                // here: "1234,5" goes through 1, 12, 123, 1.234, "1.234," and "1.234,5".
                for (const QChar key : QString::fromLatin1(typing.keys))
                    shown = field.format(shown + key);
                const auto where = testing::Message() << language << ", " << field.name << ", keys " << typing.keys;
                EXPECT_EQ(shown, typing.shown) << where;
                EXPECT_DOUBLE_EQ(formattedToDoubleFromString(shown), typing.value) << where;
                EXPECT_DOUBLE_EQ(StringExt::formatToDouble(shown, 6, 0), typing.value) << where;
                EXPECT_DOUBLE_EQ(Helpers::convertAmountStrToDouble(shown), typing.value) << where;
            }
        }
    }
}
