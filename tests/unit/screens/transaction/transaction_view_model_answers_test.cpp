/*
 * Feeds JSON bodies straight to the two answer readers of TransactionViewModel and checks what
 * their callbacks receive, with no request sent. The callback must run exactly once and before the
 * reader returns, because the call counter is read right after the call. Numbers that cannot be
 * used are not reported as errors: the email reader hands over an empty result, the list reader a
 * page count of 0.
 */
#include "screens/transaction/transaction_view_model.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {
// Takes an object or an array at the root. A text that does not parse ends up as an empty array,
// so a typing mistake in a row would test that instead.
QJsonValue answerOf(const char* json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}
}  // namespace

// "sent_total" counts only when it is a whole number that fits 64 bits; any other number (huge,
// fractional) gives nothing at all, as a missing count does.
TEST(TransactionViewModelAnswers, EmailAnswerTakesOnlyAWholeSentTotal)
{
    struct Case {
        const char* json;
        std::optional<qint64> sent;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the row passes only if the
    // number is kept as an integer all the way. 2.0 counts as whole, the text "2" does not, and a
    // message that is not a text spoils the answer even with a good count.
    const Case cases[] = {
        {R"({"message": "ok", "sent_total": 2})", 2},
        {R"({"message": "ok", "sent_total": 0})", 0},
        {R"({"message": "ok", "sent_total": 9007199254740993})", 9007199254740993},
        {R"({"message": "ok", "sent_total": 9223372036854775807})", std::numeric_limits<qint64>::max()},
        {R"({"message": "ok", "sent_total": -9223372036854775808})", std::numeric_limits<qint64>::min()},
        {R"({"message": "ok", "sent_total": 2.0})", 2},
        {R"({"message": "ok", "sent_total": 9223372036854775808})", std::nullopt},  // 2^63
        {R"({"message": "ok", "sent_total": 1e300})", std::nullopt},
        {R"({"message": "ok", "sent_total": -1e300})", std::nullopt},
        {R"({"message": "ok", "sent_total": 1.5})", std::nullopt},
        {R"({"message": "ok", "sent_total": "2"})", std::nullopt},
        {R"({"message": "ok"})", std::nullopt},
        {R"({"message": 5, "sent_total": 2})", std::nullopt},
        {R"([{"message": "ok", "sent_total": 2}])", std::nullopt},
    };
    for (const Case& c : cases) {
        int calls = 0;
        TransactionViewModel::readEmailAnswer(answerOf(c.json), [&](const QString& message,
                                                                    const std::optional<qint64>& sent,
                                                                    const TransactionViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(sent, c.sent) << c.json;
            // Message and count arrive together or not at all: with a bad count even the valid
            // "ok" is withheld.
            EXPECT_EQ(message.isNull(), !c.sent) << c.json;
            EXPECT_FALSE(error) << c.json;
        });
        EXPECT_EQ(calls, 1) << c.json;
    }
}

// "total_pages" of a list is taken when whole, else 0, also far outside 64 bits.
TEST(TransactionViewModelAnswers, ListAnswerTotalPages)
{
    const struct {
        const char* json;
        qint64 pages;
    } cases[] = {
        {R"({"sales_invoices": [], "total_pages": 3})", 3},
        {R"({"sales_invoices": [], "total_pages": 1e300})", 0},
        {R"({"sales_invoices": [], "total_pages": -1e300})", 0},
        {R"({"sales_invoices": [], "total_pages": 2.5})", 0},
        {R"({"sales_invoices": [], "total_pages": "3"})", 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        TransactionViewModel::readListAnswer(1, answerOf(c.json), [&](const TransactionViewModel::Documents& documents,
                                                                    const TransactionViewModel::Error& error,
                                                                    qint64 totalPages) {
            ++calls;
            // A bad page count does not spoil the list. The empty list still arrives as a value,
            // which is different from having no documents at all.
            EXPECT_TRUE(documents.has_value()) << c.json;
            EXPECT_FALSE(error) << c.json;
            EXPECT_EQ(totalPages, c.pages) << c.json;
        });
        EXPECT_EQ(calls, 1) << c.json;
    }
}
