// The cash and bank overview record and its figures.
#include "models/account_overview.h"
#include "models/trans_overview_total.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(AccountOverview, ReadsTheFourFiguresByTheirKeys)
{
    // Each figure carries its amount twice: "total" is the formatted text and "total_value" the
    // number. The payable figure sends its count as the text "5", to show that both forms are
    // accepted.
    const QJsonObject overview{
        {"receivable_next_30_days", QJsonObject{{"name", "Receivable"}, {"count", 3}, {"total", "Rp. 7.500,00"},
                                                {"total_value", 7500.0}}},
        {"payable_next_30_days", QJsonObject{{"name", "Payable"}, {"count", "5"}, {"total", "Rp. 1,50"},
                                             {"total_value", 1.5}}},
        {"cash_balance", QJsonObject{{"name", "Cash"}, {"count", 2}, {"total", "Rp. 9,00"}, {"total_value", 9}}},
        {"credit_card_balance", QJsonObject{{"name", "Card"}, {"count", 1}, {"total", "Rp. 4,00"}, {"total_value", 4}}},
    };
    const auto record = AccountOverview::initWithDictionary(overview);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->receivableNext30Days->name, "Receivable");
    EXPECT_EQ(record->receivableNext30Days->count, 3);
    EXPECT_EQ(record->receivableNext30Days->totalStr, "Rp. 7.500,00");
    // The number comes from "total_value"; the text "Rp. 7.500,00" is kept as sent and not parsed.
    EXPECT_DOUBLE_EQ(record->receivableNext30Days->total.toDouble(), 7500.0);
    EXPECT_EQ(record->payableNext30Days->count, 5);  // a numeric text counts as its number
    EXPECT_DOUBLE_EQ(record->payableNext30Days->total.toDouble(), 1.5);
    EXPECT_EQ(record->cashBalance->name, "Cash");
    EXPECT_EQ(record->creditCardBalance->totalStr, "Rp. 4,00");
}

TEST(AccountOverview, MissingNullOrMalformedFiguresAreEmptyNeverAbsent)
{
    // The first record has no keys at all. The second goes through the wrong shapes: null, an
    // array, a bare text, and an object whose fields are null. "Rp. 5,00" in place of an object is
    // not taken over as the total.
    const QJsonObject cases[] = {
        QJsonObject(),
        QJsonObject{{"receivable_next_30_days", QJsonValue::Null},
                    {"payable_next_30_days", QJsonArray{1, 2}},
                    {"cash_balance", "Rp. 5,00"},
                    {"credit_card_balance", QJsonObject{{"name", QJsonValue::Null}, {"count", QJsonValue::Null}}}},
    };
    for (const QJsonObject& overview : cases) {
        const auto record = AccountOverview::initWithDictionary(overview);
        ASSERT_TRUE(record);
        for (const auto& figure : {record->receivableNext30Days, record->payableNext30Days, record->cashBalance,
                                   record->creditCardBalance}) {
            // Each figure is there whatever was sent, so a screen can read its fields without a
            // null check.
            ASSERT_TRUE(figure);
            EXPECT_EQ(figure->name, "");
            EXPECT_EQ(figure->count, 0);
            EXPECT_EQ(figure->totalStr, "");
            EXPECT_DOUBLE_EQ(figure->total.toDouble(), 0.0);
        }
    }
}
