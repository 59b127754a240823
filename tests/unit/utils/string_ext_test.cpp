/*
 * Checks the text helpers against tables of inputs and expected results: letter case, measured
 * width, slicing by visible character, e-mail shape, line joining and number text. Both constants
 * hold one visible character made of several QChars, 2 for the accented letter and 4 for the flag,
 * so a helper that counted code units would fail the offset cases. The cases share only these
 * constants and can run in any order.
 */
#include "utils/int_ext.h"
#include "utils/string_ext.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace StringExt;

namespace {
const QString kEAcute = QString::fromUtf8("e\u0301");  // e with a combining acute accent
const QString kFlag = QString::fromUtf8("\U0001F1EE\U0001F1E9");
}  // namespace

TEST(StringExt, CapitalizingFirstLetter)
{
    // Letters after the first character are lowered, and a blank in first place is left as it is,
    // so " aB" gives " ab". The ß case grows by one letter because its upper case is written SS.
    const std::pair<QString, QString> cases[] = {
        {"hELLO wORLD", "Hello world"},
        {"1ST pLACE", "1st place"},
        {QString::fromUtf8("ßtraße"), QString::fromUtf8("SStraße")},
        {kEAcute + "LAN", kEAcute.toUpper() + "lan"},
        {"", ""},
        {"a", "A"},
        {" aB", " ab"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(capitalizingFirstLetter(text), expected) << text.toStdString();
}

TEST(StringExt, WidthIsWholeAndTakesTheWidestLine)
{
    QFont font;
    font.setPointSizeF(13.5);
    EXPECT_EQ(width("", 20, font), 0.0);
    const double one = width("Sales invoice", 20, font);
    EXPECT_GT(one, 0.0);
    // A whole number that is also not below the measured advance means a fraction is rounded up,
    // not down.
    EXPECT_EQ(one, std::floor(one));
    EXPECT_GE(one, QFontMetricsF(font).horizontalAdvance("Sales invoice"));
    EXPECT_EQ(width("Sales invoice\nSI", 20, font), one);
    EXPECT_EQ(width("SI\nSales invoice", 5, font), one);
}

TEST(StringExt, OffsetsCountCharactersNotCodeUnits)
{
    const QString text = kEAcute + "cole" + kFlag + "!";  // 7 characters, 10 code units
    EXPECT_EQ(subString(text, 0, 1), kEAcute);
    EXPECT_EQ(subString(text, 5, 1), kFlag);
    EXPECT_EQ(subString(text, 1, 4), "cole");
    EXPECT_EQ(subString(text, 7, 0), "");
    EXPECT_EQ(subString("#FFAA00", 1, 6), "FFAA00");
    EXPECT_EQ(startIndex(text, 0), 0);
    // Character 1 starts at code unit 2, behind the e and its combining accent.
    EXPECT_EQ(startIndex(text, 1), 2);
    EXPECT_EQ(startIndex(text, 7), text.size());
    EXPECT_EQ(subscript(text, 6), "!");
    EXPECT_EQ(subscript("12:30:45", 7), "5");
    // Outside the text: clamped, never a crash.
    EXPECT_EQ(subString(text, 6, 10), "!");
    EXPECT_EQ(subString(text, 20, 2), "");
    EXPECT_EQ(subString(text, -3, 1), "");
    // The range covers positions -1 and 0, so only character 0 is left of it.
    EXPECT_EQ(subString(text, -1, 2), kEAcute);
    EXPECT_EQ(subscript(text, 7), "");
    EXPECT_EQ(subscript(text, -1), "");
    EXPECT_EQ(startIndex(text, 99), text.size());
}

TEST(StringExt, IsValidEmail)
{
    const std::pair<const char*, bool> cases[] = {
        {"budi@toko.co.id", true},
        {"budi.santoso+kas_1%x@toko.com", true},
        {"budi@toko..com", true},
        {"budi@toko.c", false},
        {"budi@toko.c0m", false},
        {" budi@toko.com", false},
        {"budi@toko.com ", false},
        {"b\u00fcdi@toko.com", false},
        {"budi@t\u00f6ko.com", false},
        {"budi@toko.comé", false},
        {"budi.toko.com", false},
        {"budi@tokocom", false},
        {"", false},
        {"a@b.cd\nx@y.zz", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isValidEmail(QString::fromUtf8(text)), valid) << text;
    EXPECT_TRUE(RegexMatch("abc", "a.c"));
    // The expression must cover the whole text: "abcd" holds a match for a.c and still fails.
    EXPECT_FALSE(RegexMatch("abcd", "a.c"));
    EXPECT_FALSE(RegexMatch("ABC", "abc"));
    EXPECT_FALSE(RegexMatch("a(", "a("));  // an invalid expression never matches
}

TEST(StringExt, AppendNewLineObjectAndIntegerText)
{
    EXPECT_EQ(appendNewLineObject("Memo", ""), "Memo");
    // The line break depends on the second text alone, so it is added even after an empty first
    // one.
    EXPECT_EQ(appendNewLineObject("", "Ref 1"), "\nRef 1");
    EXPECT_EQ(appendNewLineObject("Memo", "Ref 1"), "Memo\nRef 1");
    EXPECT_EQ(IntExt::string(0), "0");
    EXPECT_EQ(IntExt::string(-1234567), "-1234567");
    EXPECT_EQ(IntExt::string(std::numeric_limits<qint64>::max()), "9223372036854775807");
}
