// The account and register reads: the shape checks (an answer that is not an object, a register
// without its "accounts" object), the defaults of missing or mistyped members, the tree of a
// category and the request paths.
#include "models/account.h"
#include "models/account_overview.h"
#include "models/trans_invoice.h"
#include "models/trans_overview_total.h"
#include "screens/cashbank/account_view_model.h"
#include "services/account_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Anything that is not an array comes out as an object, even text that does not parse, which gives
// an empty one. Scalars and null therefore cannot be made with this helper and are built directly
// as QJsonValue.
QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void expectFormatError(const AccountViewModel::Error& error)
{
    // Stops the helper before the optional is dereferenced. A fatal assertion only leaves the
    // function it stands in, so the calling test still goes on to its own checks.
    ASSERT_TRUE(error.has_value());
    // The code is 200 because the request itself went through; only the content of the answer
    // could not be used.
    EXPECT_EQ(error->code, 200);
    EXPECT_EQ(error->message, "Invalid Response Format");
}

TEST(AccountViewModel, AnswersThatAreNotObjectsAreFormatErrorsForEveryRead)
{
    // An array, a null and a plain string: three ways of not being an object. All four readers
    // must turn each away before looking for any member.
    for (const QJsonValue& answer : {json("[1, 2]"), QJsonValue(), QJsonValue(QStringLiteral("ok"))}) {
        // The expectations sit inside the completions, so a reader that never called back would
        // pass unnoticed. The count, reset for each answer, catches that as well as a second call.
        int calls = 0;
        AccountViewModel::readFlags(answer, [&](std::optional<bool> overview, std::optional<bool> balance,
                                                const AccountViewModel::Error& error) {
            ++calls;
            // Both flags must be absent and not false, so that a failed read is not mistaken for
            // an answer that switches something off.
            EXPECT_FALSE(overview.has_value());
            EXPECT_FALSE(balance.has_value());
            expectFormatError(error);
        });
        AccountViewModel::readOverview(answer, [&](const std::shared_ptr<AccountOverview>& overview,
                                                   const AccountViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(overview, nullptr);
            expectFormatError(error);
        });
        AccountViewModel::readAccounts(answer, 3, [&](const auto& accounts, const AccountViewModel::Error& error) {
            ++calls;
            EXPECT_FALSE(accounts.has_value());
            expectFormatError(error);
        });
        AccountViewModel::readDetail(answer, [&](const std::optional<AccountObject>& page,
                                                 const AccountViewModel::Error& error) {
            ++calls;
            EXPECT_FALSE(page.has_value());
            expectFormatError(error);
        });
        EXPECT_EQ(calls, 4) << "each completion runs once";
    }
}

TEST(AccountViewModel, FlagsAreAbsentWhenMissingOrNotBooleans)
{
    const struct {
        const char* answer;
        // Three states: true, false and not told. The text "true" and the number 1 are not
        // booleans and count as not told; nothing is converted.
        std::optional<bool> overview;
        std::optional<bool> balance;
    } cases[] = {
        {R"({"show_overview_cashbank": true})", true, std::nullopt},
        {R"({"show_overview_cashbank": false, "show_main_balance": true})", false, true},
        {R"({"show_overview_cashbank": "true", "show_main_balance": 1})", std::nullopt, std::nullopt},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        AccountViewModel::readFlags(json(c.answer), [&](std::optional<bool> overview, std::optional<bool> balance,
                                                        const AccountViewModel::Error& error) {
            // A flag of the wrong type is no failure of the read. The answer is an object, and
            // that is all this reader insists on.
            EXPECT_FALSE(error.has_value()) << c.answer;
            EXPECT_EQ(overview, c.overview) << c.answer;
            EXPECT_EQ(balance, c.balance) << c.answer;
        });
    }
}

// Callers can use the four figures without null checks: each exists even when the answer has no
// "overview" at all, with an empty text and a count of 0.
TEST(AccountViewModel, AnEmptyOverviewGivesFourEmptyFigures)
{
    std::shared_ptr<AccountOverview> read;
    AccountViewModel::readOverview(json("{}"), [&](const auto& overview, const auto& error) {
        EXPECT_FALSE(error.has_value());
        read = overview;
    });
    // The assertion has to stop the test here, as the loop below dereferences the overview.
    ASSERT_NE(read, nullptr);
    for (const auto& figure : {read->receivableNext30Days, read->payableNext30Days, read->cashBalance,
                               read->creditCardBalance}) {
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->totalStr.isEmpty());
        EXPECT_EQ(figure->count, 0);
    }
    // With only one figure given, the others must still be filled in. The earlier result had an
    // empty cash balance, so the text checked next can only come from this second read.
    AccountViewModel::readOverview(json(R"({"overview": {"cash_balance": {"total": "-Rp 1.500", "count": 2}}})"),
                                   [&](const auto& overview, const auto&) { read = overview; });
    // The amount is kept as the text the server formatted, with its sign and separators, and is
    // not parsed into a number.
    EXPECT_EQ(read->cashBalance->totalStr, "-Rp 1.500");
    EXPECT_TRUE(read->payableNext30Days->totalStr.isEmpty());
}

TEST(AccountViewModel, AccountsComeAsTheCategorysTreeAndMissingAccountsAsAnEmptyList)
{
    std::optional<QList<std::shared_ptr<Account>>> read;
    // The list is flat and a row names its parent by id. Row 3 goes under row 2; row 4 points at
    // 99, which is not in the list, and has no place in the tree. Of four rows, two remain at the
    // top.
    AccountViewModel::readAccounts(json(R"({"accounts": [
            {"id": 1, "name": "Kas", "number": "1-1", "balance": "Rp 10"},
            {"id": 2, "name": "Bank", "number": "1-2"},
            {"id": 3, "name": "BCA", "number": "1-3", "parent": [{"id": 2}]},
            {"id": 4, "name": "Lost", "number": "1-4", "parent": [{"id": 99}]}]})"),
                                   9, [&](const auto& accounts, const auto& error) {
                                       EXPECT_FALSE(error.has_value());
                                       read = accounts;
                                   });
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2) << "a child sits under its parent; an orphan is dropped";
    EXPECT_EQ(read->at(0)->name, "Kas");
    // Row 1 is the only one with a balance; the others show that a missing balance does not cost a
    // row its place.
    EXPECT_EQ(read->at(0)->total->balance, "Rp 10");
    ASSERT_EQ(read->at(1)->children.size(), 1);
    EXPECT_EQ(read->at(1)->children.first()->name, "BCA");
    // The rows carry no category of their own. The 9 is the one passed to the reader, which writes
    // it into the accounts.
    EXPECT_EQ(read->at(1)->type, 9);

    // Unlike the register read, this one takes a missing or mistyped "accounts" as an empty
    // category and reports no error.
    for (const char* answer : {"{}", R"({"accounts": {"id": 1}})"}) {
        AccountViewModel::readAccounts(json(answer), 3, [&](const auto& accounts, const auto& error) {
            EXPECT_FALSE(error.has_value()) << answer;
            ASSERT_TRUE(accounts.has_value()) << answer;
            EXPECT_TRUE(accounts->isEmpty()) << answer;
        });
    }
}

TEST(AccountViewModel, ARegisterPageTakesItsFiguresAndDefaultsWhatIsMissing)
{
    std::optional<AccountObject> read;
    // Four rows, two usable: one has the id 0, another a number where the transaction number must
    // be text. They are left out without an error because readable rows remain.
    AccountViewModel::readDetail(json(R"({"accounts": {"number": "1-10003", "balance_string": "Rp 45.250.000",
            "total_pages": 3, "current_page": 1, "transactions": [
            {"id": 7, "transaction_no": "BD/00007", "type": "Bank Deposit", "transaction_type_id": 5,
             "transaction_date": "17/12/2026", "debit": 100, "debit_currency_format": "Rp 100",
             "credit_currency_format": "Rp 0"},
            {"id": 8, "transaction_no": "BW/00008", "type": "Bank Withdrawal", "transaction_type_id": 7,
             "transaction_date": "16/12/2026", "debit": 0, "credit": 50, "debit_currency_format": "Rp 0",
             "credit_currency_format": "Rp 50"},
            {"id": 0, "transaction_no": "BD/00000", "transaction_date": "16/12/2026"},
            {"id": 9, "transaction_no": 9, "transaction_date": "16/12/2026"}]}})"),
                                 [&](const auto& page, const auto& error) {
                                     EXPECT_FALSE(error.has_value());
                                     read = page;
                                 });
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->number, "1-10003");
    EXPECT_EQ(read->balance, "Rp 45.250.000");
    EXPECT_EQ(read->totalPage, 3);
    EXPECT_EQ(read->currentPage, 1);
    ASSERT_EQ(read->transactions.size(), 2);
    // One text stands for both columns. A row with a debit of 100 shows its debit text as it is; a
    // row with a credit of 50 shows the credit text with a minus in front.
    EXPECT_EQ(read->transactions.at(0)->totalStr, "Rp 100");
    EXPECT_EQ(read->transactions.at(1)->totalStr, "-Rp 50");

    // Mistyped members take their defaults; they are no error.
    AccountViewModel::readDetail(json(R"({"accounts": {"number": 12, "total_pages": "3", "current_page": 1.5,
            "transactions": {"id": 1}}})"),
                                 [&](const auto& page, const auto& error) {
                                     EXPECT_FALSE(error.has_value());
                                     read = page;
                                 });
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->number, "");
    EXPECT_EQ(read->totalPage, 0);
    EXPECT_EQ(read->currentPage, 0);
    EXPECT_TRUE(read->transactions.isEmpty());

    // Without its "accounts" object, or with rows none of which can be read, the answer has the
    // wrong shape.
    for (const char* answer : {"{}", R"({"accounts": [1]})", R"({"accounts": null})",
                               R"({"accounts": {"transactions": [{}, 3, {"id": 4, "transaction_date": "16/12/2026"}]}})"}) {
        // The last of these answers has the "accounts" object, but its rows are an empty object, a
        // number and a row without a transaction number. Rows that all fail count as a wrong
        // shape, whereas a register without rows is just empty.
        AccountViewModel::readDetail(json(answer), [&](const auto& page, const auto& error) {
            EXPECT_FALSE(page.has_value()) << answer;
            expectFormatError(error);
        });
    }
}

TEST(AccountViewModel, RequestPathsAreWrittenAsTheServiceExpects)
{
    // The whole text is compared, so the order of the parameters and the slash before the question
    // mark in the category path are part of the expectation.
    EXPECT_EQ(AccountService::checkAccountCashBank().path(), "v1/accounts?category_id=3");
    EXPECT_EQ(AccountService::overviewCashBank().path(), "v1/overview/registers");
    EXPECT_EQ(AccountService::getAccount(9).path(), "v1/accounts/?category_id=9");
    // The first argument is the account and the second the page. The page size of 10 and the
    // descending order are fixed by the service and not chosen by the caller.
    EXPECT_EQ(AccountService::getDetail(12, 2).path(),
              "internal/accounts/12/transactions?order_desc=true&page=2&page_size=10");
}

}  // namespace
