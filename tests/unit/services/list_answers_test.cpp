// List answers of the wrong shape fail instead of reading as an empty page; a row that is no
// object is left out and the readable rows stay; a failure with an empty body still says
// something; a dashboard summary without a single card fails.
#include "components/error_presentation.h"
#include "models/account.h"
#include "models/dashboard.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/product/product_view_model.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/answer_reading.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Reads fragments as well as whole documents, so a bare text or null can be a case. Input that
// cannot be read becomes Undefined, which stays distinct from a JSON null.
QJsonValue answerOf(const char* json)
{
    const std::optional<QJsonValue> value = AnswerReading::readJsonFragment(QByteArray(json));
    return value.value_or(QJsonValue(QJsonValue::Undefined));
}

// How one list answer reads: a wrong shape (nothing), or the number of rows kept.
struct ListCase {
    const char* json;
    std::optional<int> rows;
};

// Under the key "data"; the transaction list of sales invoices uses "sales_invoices".
const ListCase kListCases[] = {
    {R"({"data": []})", 0},
    {R"({"data": [{"id": 1}, {"id": 2}]})", 2},
    {R"({"data": [{"id": 1}, 5, "x", null, [], {"id": 2}]})", 2},
    {R"({"data": [1, 2]})", std::nullopt},
    {R"({"data": [null]})", std::nullopt},
    {R"({"data": {}})", std::nullopt},
    {R"({"data": "[]"})", std::nullopt},
    {R"({"data": null})", std::nullopt},
    {R"({"total_pages": 4})", std::nullopt},
    {R"({})", std::nullopt},
    {R"([{"id": 1}])", std::nullopt},
    {R"("data")", std::nullopt},
    {R"(null)", std::nullopt},
};

// Matches the word together with its quotes, and edits a copy, so the shared table keeps its own
// key. In the case that is only the bare text "data" the text itself is renamed, which leaves it
// just as wrong in shape.
QByteArray underKey(const char* json, const char* key)
{
    return QByteArray(json).replace("\"data\"", QByteArray("\"") + key + "\"");
}

}  // namespace

// Rows that are no objects are dropped one by one, but a list that had rows and keeps none fails.
// The mixed case has six rows and keeps two, [1, 2] gives no value, and [] gives an empty array,
// which is a valid page.
TEST(ListAnswers, RowsOfAListAnswer)
{
    for (const ListCase& c : kListCases) {
        const std::optional<QJsonArray> rows = AnswerReading::listRows(answerOf(c.json), QStringLiteral("data"));
        // Must stop the test on a mismatch: if rows had a value where none is expected, the size
        // check below would dereference an empty optional.
        ASSERT_EQ(rows.has_value(), c.rows.has_value()) << c.json;
        if (rows) {
            EXPECT_EQ(rows->size(), *c.rows) << c.json;
            for (const QJsonValue& row : *rows)
                EXPECT_TRUE(row.isObject()) << c.json;
        }
    }
}

// Runs one table through three readers that share the row rules but differ in the order and type
// of their callback arguments. The sales list alone looks under its own key, so its input is
// rewritten first.
TEST(ListAnswers, TheListReadersFailOnTheWrongShapeAndKeepTheReadableRows)
{
    for (const ListCase& c : kListCases) {
        const QByteArray sales = underKey(c.json, "sales_invoices");
        // Expectations inside a callback that is never called would pass unnoticed, so the calls
        // are counted. The count runs on across the three readers: 1 after the first and 3 after
        // the last.
        int calls = 0;
        TransactionViewModel::readListAnswer(
            1, answerOf(sales.constData()),
            [&](const TransactionViewModel::Documents& documents, const TransactionViewModel::Error& error, qint64) {
                ++calls;
                EXPECT_EQ(error.has_value(), !c.rows) << sales.constData();
                if (c.rows) {
                    // Inside a lambda, ASSERT returns from the lambda only. That is enough to keep
                    // the next line from dereferencing missing documents, and the loop still goes
                    // on to the other readers.
                    ASSERT_TRUE(documents) << sales.constData();
                    EXPECT_EQ(documents->size(), *c.rows) << sales.constData();
                } else {
                    EXPECT_EQ(error->message, QStringLiteral("Invalid Response Format"));
                }
            });
        EXPECT_EQ(calls, 1) << sales.constData();

        TransactionViewModel::readApprovalListAnswer(
            answerOf(c.json), [&](const TransactionViewModel::Documents& documents, qint64, const TransactionViewModel::Error& error) {
                ++calls;
                EXPECT_EQ(error.has_value(), !c.rows) << c.json;
                // A failed read may come without any document list, so a missing list counts as
                // zero rows here. The account reader below passes its list by reference and leaves
                // it empty on failure.
                EXPECT_EQ(documents ? int(documents->size()) : 0, c.rows.value_or(0)) << c.json;
            });
        ProductViewModel::readAccountPage(
            answerOf(c.json),
            [&](const QList<std::shared_ptr<Account>>& accounts, int, const ProductViewModel::Error& error) {
                ++calls;
                EXPECT_EQ(error.has_value(), !c.rows) << c.json;
                EXPECT_EQ(int(accounts.size()), c.rows.value_or(0)) << c.json;
            });
        EXPECT_EQ(calls, 3) << c.json;
    }
}

// A failed page whose body is `{}` (or none) has no message of its own: the error view and the
// toast show the app's general failure text instead of nothing.
TEST(ListAnswers, AFailureWithoutAMessageShowsTheGeneralText)
{
    platform::Localization::shared().loadBundledTables();
    const QString general = platform::Localization::shared().localized(QStringLiteral("Common-SomethingWentWrong"));
    // Without these two checks the test could pass on nothing: an empty text, or the key handed
    // back unchanged, would match itself in every comparison below.
    ASSERT_FALSE(general.isEmpty());
    ASSERT_NE(general, QStringLiteral("Common-SomethingWentWrong"));
    // Four bodies that carry no message: an empty object, no bytes at all, blanks only, and an
    // errors entry that is present but empty.
    for (const char* body : {"{}", "", "  ", "{\"errors\": \"\"}"}) {
        platform::Error failed;
        failed.code = 500;
        failed.httpStatus = 500;
        failed.responseBody = QByteArray(body);
        const platform::Error read = AnswerReading::readFailedAnswer(500, failed);
        EXPECT_EQ(ErrorPresentation::messageOf(read.localizedDescription()), general) << body;
        // Both readers of a failed answer get the same error and must lead to the same text,
        // although only the first is also given the status code.
        const platform::Error older = AnswerReading::readFailedDocument(failed);
        EXPECT_EQ(ErrorPresentation::messageOf(older.localizedDescription()), general) << body;
    }
    // A message that has words passes through unchanged, so the general text only fills a gap.
    EXPECT_EQ(ErrorPresentation::messageOf(QStringLiteral("Server is busy")), QStringLiteral("Server is busy"));
}

// A card must hold something to count. Null, {}, [], 0 and "" under the card names all leave the
// dashboard without a card, while the last case passes on its expenses alone, with sales null and
// the other cards absent.
TEST(ListAnswers, ADashboardWithoutASingleCardFails)
{
    const struct {
        const char* json;
        bool fails;
    } cases[] = {
        {R"({"dashboard": null})", true},
        {R"({"dashboard": "x"})", true},
        {R"({})", true},
        {R"({"dashboard": {}})", true},
        {R"({"dashboard": {"sales_info": null, "purchases_info": null, "expenses_info": null,
                           "profit_loss_info": null, "period": null}})",
         true},
        {R"({"dashboard": {"sales_info": {}, "purchases_info": [], "expenses_info": 0, "profit_loss_info": ""}})", true},
        {R"({"dashboard": {"sales_info": null, "expenses_info": {"top_5_expense": [], "total": "Rp 0"}}})", false},
    };
    for (const auto& c : cases) {
        int calls = 0;
        DashboardViewModel::readDashboardAnswer(answerOf(c.json), [&](const std::shared_ptr<Dashboard>& dashboard,
                                                                       const std::optional<platform::Error>& error) {
            // Guards against a reader that never answers or answers twice, since the expectations
            // live inside the callback.
            ++calls;
            EXPECT_EQ(error.has_value(), c.fails) << c.json;
            // The two results exclude each other: a failure brings an error and no dashboard, a
            // success brings a dashboard and no error.
            EXPECT_EQ(dashboard == nullptr, c.fails) << c.json;
        });
        EXPECT_EQ(calls, 1) << c.json;
    }
}
