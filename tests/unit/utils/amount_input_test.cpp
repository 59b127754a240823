// The one typing rule of the amount fields: what may be inserted, the limits, regrouping, the
// prefix and the maximum, and reading a field back.
#include "utils/amount_input.h"

#include <gtest/gtest.h>

namespace {

TEST(AmountInputRule, OnlyDigitsAndCommaGoInWithinTheTextAndTheLength)
{
    struct Case {
        QString current;
        int location;
        int length;
        QString replacement;
        int maxLength;
        bool accepted;
    };
    const QString long25(25, QLatin1Char('1'));
    const QString prefixed = QStringLiteral("Rp. 1.234");  // 9 characters shown
    const Case cases[] = {
        // typing
        {"12", 2, 0, "3", 26, true},
        {"12", 2, 0, ",", 26, true},
        {"12", 2, 0, "a", 26, false},
        {"12", 2, 0, "-", 26, false},
        {"12", 2, 0, ".", 26, false},
        {"12", 2, 0, " ", 26, false},
        {"12", 0, 0, "\u0661", 26, false},  // a digit of another script
        // pastes are judged whole
        {"12", 2, 0, "1,5", 26, true},
        {"12", 2, 0, "1x", 26, false},
        {"12", 2, 0, "1.000", 26, false},
        {"12", 0, 2, "99", 26, true},
        // deletions always pass; a range outside the text never does
        {"12", 1, 1, "", 26, true},
        {"12", 3, 0, "1", 26, false},
        {"12", -1, 0, "1", 26, false},
        {"12", 1, 2, "1", 26, false},
        // the length counts what the field shows, dots and prefix included
        {long25, 25, 0, "1", 26, true},
        {long25, 25, 0, "11", 26, false},
        {long25, 0, 1, "11", 26, true},
        {long25 + "1", 26, 0, "1", -1, true},
        {prefixed, 9, 0, "5", 10, true},
        {prefixed, 9, 0, "56", 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountInput::acceptsChange(c.current, c.location, c.length, c.replacement, c.maxLength), c.accepted)
            << c.current.toStdString() << " @" << c.location << "+" << c.length << " <- " << c.replacement.toStdString();
}

TEST(AmountInputRule, TypedTextIsRegroupedBehindItsPrefixAndCapped)
{
    struct Case {
        QString typed;
        QString regrouped;
        QString withPrefix;
    };
    const Case cases[] = {
        {"", "0", "Rp. 0"},
        {"5", "5", "Rp. 5"},
        {"1234567", "1.234.567", "Rp. 1.234.567"},
        {"1.234.5678", "12.345.678", "Rp. 12.345.678"},  // old groups give way to new ones
        {"Rp. 51.2345", "512.345", "Rp. 512.345"},
        {"1234,", "1.234,", "Rp. 1.234,"},
        {"1234,5", "1.234,5", "Rp. 1.234,5"},
        {"1,1234567", "1,123456", "Rp. 1,123456"},  // six decimals at most
        {"51.234,5,9", "51.234,5", "Rp. 51.234,5"},  // a second comma and what follows are dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountInput::regrouped(c.typed), c.regrouped) << c.typed.toStdString();
        EXPECT_EQ(AmountInput::regroupedWithPrefix(c.typed), c.withPrefix) << c.typed.toStdString();
    }
    EXPECT_EQ(AmountInput::regroupedWithPrefix(QStringLiteral("$ 12345"), QStringLiteral("$ ")), "$ 12.345");
    EXPECT_EQ(AmountInput::regroupedWithMaximum(QStringLiteral("150"), 100), "100");
    EXPECT_EQ(AmountInput::regroupedWithMaximum(QStringLiteral("99,5"), 100), "99,5");
    EXPECT_EQ(AmountInput::stripped(QStringLiteral("Rp. 1.234,5")), "1234,5");
    EXPECT_EQ(AmountInput::stripped(QStringLiteral("1.234,5"), QString()), "1234,5");
}

TEST(AmountInputRule, AFieldReadsBackWithEveryDecimalTyped)
{
    EXPECT_DOUBLE_EQ(AmountInput::read(QStringLiteral("Rp. 51.234,5")), 51234.5);
    EXPECT_DOUBLE_EQ(AmountInput::read(QStringLiteral("1,123456")), 1.123456);
    EXPECT_DOUBLE_EQ(AmountInput::read(QStringLiteral("")), 0);
    EXPECT_DOUBLE_EQ(AmountInput::read(QStringLiteral("abc")), 0);
    EXPECT_EQ(AmountInput::editText(1234.5), "1.234,5");
}

}  // namespace
