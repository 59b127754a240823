/*
 * Checks how members of JSON objects are read when the service may send a number, a text, null or
 * nothing under the same key. Some readers pass the stored value through and only fill in a
 * default; others convert it to an integer, a double or a truth value. The tables set these
 * readings side by side, because the same text can give a different answer in each, and they cover
 * the ends of the 64-bit range and of exact doubles.
 */
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace NSDictionaryExt;

namespace {
// Broken JSON gives an empty object here, not an error, so a slip in a literal shows up as missing
// keys.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}
}  // namespace

TEST(NSDictionaryExt, ReadingsOfTexts)
{
    struct Case {
        const char* text;
        qint64 integer;
        double real;
        bool truth;
    };
    // The integer reading stops at the first character that is no digit, while the double reading
    // also takes a fraction and an exponent: "1e3" is 1 and 1000. A comma ends both, so "1.234,56"
    // is 1 and 1.234. The truth follows the integer, hence false for "0.5", except for words such
    // as "yes", which are true though they read as 0. Too many digits stop at the largest qint64.
    const Case cases[] = {
        {"15", 15, 15.0, true},          {"12.7", 12, 12.7, true},     {"1.234", 1, 1.234, true},
        {"1,5", 1, 1.0, true},           {"1.234,56", 1, 1.234, true}, {"   42", 42, 42.0, true},
        {"-5x", -5, -5.0, true},         {"1e3", 1, 1000.0, true},     {"0.5", 0, 0.5, false},
        {"007", 7, 7.0, true},           {"true", 0, 0.0, true},       {"yes", 0, 0.0, true},
        {"Yes", 0, 0.0, true},           {"false", 0, 0.0, false},     {"no", 0, 0.0, false},
        {"abc", 0, 0.0, false},          {"", 0, 0.0, false},          {"+0009", 9, 9.0, true},
        {"-", 0, 0.0, false},            {".5", 0, 0.5, false},        {"1e", 1, 1.0, true},
        {"99999999999999999999", std::numeric_limits<qint64>::max(), 1e20, true},
    };
    for (const Case& c : cases) {
        const QJsonObject o{{"v", c.text}};
        EXPECT_EQ(integerValueForKey(o, "v"), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(doubleValueForKey(o, "v"), c.real) << c.text;
        EXPECT_EQ(boolValueForKey(o, "v"), c.truth) << c.text;
    }
}

TEST(NSDictionaryExt, MissingAndNullGiveTheDefaults)
{
    // A null member and a missing one must be indistinguishable, for hasKey as well.
    for (const char* json : {R"({"id": null})", "{}"}) {
        const QJsonObject o = parse(json);
        EXPECT_EQ(stringValueForKey(o, "id"), QJsonValue(""));
        EXPECT_EQ(numberValueForKey(o, "id"), QJsonValue(0));
        EXPECT_EQ(arrayValueForKey(o, "id"), QJsonValue(QJsonArray()));
        EXPECT_EQ(dictionaryValueForKey(o, "id"), QJsonValue(QJsonObject()));
        EXPECT_EQ(integerValueForKey(o, "id"), 0);
        EXPECT_EQ(doubleValueForKey(o, "id"), 0.0);
        EXPECT_FALSE(boolValueForKey(o, "id"));
        EXPECT_FALSE(hasKey(o, "id"));
    }
}

TEST(NSDictionaryExt, PassThroughKeepsKindsAndConvertingReadersAgree)
{
    // The same key holds a text in one object and a number in the other, and "tags" holds an
    // object where an array may be expected.
    const QJsonObject text = parse(R"({"id": "15", "quantity": 0, "tags": {"id": 1}})");
    const QJsonObject number = parse(R"({"id": 15, "big": 9223372036854775807, "neg": -15.9, "q": 15.9})");
    EXPECT_EQ(stringValueForKey(text, "id"), QJsonValue("15"));
    // Despite its name this reader does not convert: a stored number comes back as a number.
    // Callers that need one kind must put a reading such as integerReading on top.
    EXPECT_EQ(stringValueForKey(number, "id"), QJsonValue(15));
    EXPECT_EQ(integerReading(stringValueForKey(text, "id")), 15);
    EXPECT_EQ(integerReading(stringValueForKey(number, "id")), 15);
    // Exact only if the value never passes through a double, which would round it to 2^63.
    EXPECT_EQ(integerValueForKey(number, "big"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(integerValueForKey(number, "q"), 15);
    // Fractions are cut towards zero, so -15.9 gives -15 and not -16.
    EXPECT_EQ(integerValueForKey(number, "neg"), -15);
    // Being present and being true are separate questions: a stored 0 exists but reads as false.
    EXPECT_TRUE(hasKey(text, "quantity"));
    EXPECT_FALSE(boolValueForKey(text, "quantity"));
    EXPECT_EQ(numberValueForKey(text, "quantity"), QJsonValue(0));
    EXPECT_EQ(arrayValueForKey(text, "tags"), QJsonValue(QJsonObject{{"id", 1}}));

    EXPECT_TRUE(boolValueForKey(parse(R"({"b": "true"})"), "b"));
    EXPECT_FALSE(boolValueForKey(parse(R"({"b": "false"})"), "b"));
    EXPECT_TRUE(boolValueForKey(parse(R"({"b": 1})"), "b"));
    EXPECT_FALSE(boolValueForKey(parse(R"({"b": "0"})"), "b"));
    EXPECT_EQ(integerValueForKey(parse(R"({"b": true})"), "b"), 1);
    // An array has no integer reading and gives 0, even with a single number inside.
    EXPECT_EQ(integerValueForKey(parse(R"({"b": [1]})"), "b"), 0);
}

TEST(NSDictionaryExt, TextReadingOfNumbers)
{
    // This is 2^53 + 1, which no double can hold; printing it by way of a double would change the
    // last digit.
    EXPECT_EQ(textReading(QJsonValue(qint64(9007199254740993))), "9007199254740993");
    EXPECT_EQ(textReading(QJsonValue(2.0)), "2");
    EXPECT_EQ(textReading(QJsonValue(0.1)), "0.1");
    EXPECT_EQ(textReading(QJsonValue(1.0 / 3.0)), "0.3333333333333333");
    EXPECT_EQ(textReading(QJsonValue("x")), "x");
    EXPECT_EQ(textReading(QJsonValue()), "");
}

// Numbers far beyond 64 bits, as a tax's "compound" or any other key may hold them: the integer
// reading holds them at the ends of the range and the truth reading follows it.
TEST(NSDictionaryExt, ExtremeNumbers)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char* json;
        qint64 integer;
        bool truth;
    };
    // Converting a double outside the range of qint64 is undefined in C++, so the value has to be
    // held at the ends before the conversion. As text "1e300" takes another path: the digits stop
    // at the "e" and give 1. Fractions between -1 and 1 are cut to 0 and so read as false.
    const Case cases[] = {
        {R"({"compound": 1e300})", kMax, true},
        {R"({"compound": -1e300})", kMin, true},
        {R"({"compound": 9223372036854775808})", kMax, true},   // 2^63
        {R"({"compound": -9223372036854775809})", kMin, true},
        {R"({"compound": 18446744073709551616})", kMax, true},  // 2^64
        {R"({"compound": 0.4})", 0, false},
        {R"({"compound": -0.9})", 0, false},
        {R"({"compound": "1e300"})", 1, true},
        {R"({"compound": "NaN"})", 0, false},
        {R"({"compound": "-Infinity"})", 0, false},
        {R"({"compound": "99999999999999999999999"})", kMax, true},
    };
    for (const Case& c : cases) {
        const QJsonObject o = parse(c.json);
        EXPECT_EQ(integerValueForKey(o, "compound"), c.integer) << c.json;
        EXPECT_EQ(boolValueForKey(o, "compound"), c.truth) << c.json;
    }
    // The double reading does not hold at an end as the integer one does; it overflows to infinity
    // with the sign kept.
    EXPECT_EQ(doubleValueForKey(parse(R"({"v": "1e999"})"), "v"), HUGE_VAL);
    EXPECT_EQ(doubleValueForKey(parse(R"({"v": "-1e999"})"), "v"), -HUGE_VAL);
    EXPECT_EQ(textReading(parse(R"({"v": 1e300})").value("v")), "1e+300");
}

// Whole numbers read alike whether JSON gave them as integers or as doubles, except beyond 2^53
// where only an integer is exact (and the text of a double from 1e16 on is in exponent form).
// Every reading, of a value and of a member in place, matches what its kind says.
TEST(NSDictionaryExt, NumbersNearTheEndOfExactDoubles)
{
    struct Case {
        QJsonValue value;
        qint64 integer;
        const char* text;
    };
    // The integer and the text of one value can disagree: 4503599627370495.5 is cut to ...495 as
    // an integer, but its text is rounded to ...496. The text of negative zero has no sign.
    const Case cases[] = {
        {QJsonValue(qint64(9007199254740991)), 9007199254740991, "9007199254740991"},
        {QJsonValue(9007199254740991.0), 9007199254740991, "9007199254740991"},
        {QJsonValue(qint64(9007199254740992)), 9007199254740992, "9007199254740992"},
        {QJsonValue(9007199254740992.0), 9007199254740992, "9007199254740992"},
        {QJsonValue(qint64(-9007199254740993)), -9007199254740993, "-9007199254740993"},
        {QJsonValue(qint64(10000000000000001)), 10000000000000001, "10000000000000001"},
        {QJsonValue(1e16), 10000000000000000, "1e+16"},
        {QJsonValue(qint64(100000000000000000)), 100000000000000000, "100000000000000000"},
        {QJsonValue(1e17), 100000000000000000, "1e+17"},
        {QJsonValue(-0.0), 0, "0"},
        {QJsonValue(-2.5), -2, "-2.5"},
        {QJsonValue(4503599627370495.5), 4503599627370495, "4503599627370496"},
        {QJsonValue(qint64(0)), 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QJsonObject holder{{QStringLiteral("n"), c.value}};
        // A reference into the object, not a copy, so `holder` has to stay alive and unchanged
        // while it is used. It goes through the overloads that read a member in place.
        const QJsonValueConstRef member = *holder.constBegin();
        EXPECT_EQ(integerReading(c.value), c.integer);
        EXPECT_EQ(integerReading(member), c.integer);
        // The truth comes from the cut integer: -2.5 gives -2 and is true.
        EXPECT_EQ(truthReading(c.value), c.integer != 0);
        EXPECT_EQ(truthReading(member), c.integer != 0);
        EXPECT_EQ(textReading(c.value), QString::fromLatin1(c.text));
        EXPECT_EQ(textReading(member), QString::fromLatin1(c.text));
    }
}
