/*
 * Fetches the flags, overview figures, account trees and register pages of the cash and bank
 * screens and turns the JSON answers into models. Each request hands its answer to a static
 * reading step, which calls the completion with either a result or a format error. A network
 * failure skips the reading step and reaches the completion directly, without a value. The reading
 * steps touch no members, so they can be run on a JSON value alone.
 */
#include "screens/cashbank/account_view_model.h"

#include "models/account.h"
#include "models/account_overview.h"
#include "models/trans_invoice.h"
#include "services/account_service.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Keeps "not said" apart from "no": a missing member, a null, a 1 or the text "true" all give
// nullopt, and the caller chooses the default.
std::optional<bool> flag(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

// Gives an empty string that is not null when the member is missing or is not a text.
QString text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString("");
}

// A whole number sent as a JSON number; 0 for anything else.
qint64 integer(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // A fraction changes when it is cut to a whole number, so 2.5 is compared with 2, fails and
    // reads as 0, while 3.0 reads as 3.
    return number == double(qint64(number)) ? qint64(number) : 0;
}

}  // namespace

void AccountViewModel::readFlags(const QJsonValue& answer, const FlagsCompletion& completion)
{
    if (!answer.isObject()) {
        completion(std::nullopt, std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonObject object = answer.toObject();
    completion(flag(object, QStringLiteral("show_overview_cashbank")), flag(object, QStringLiteral("show_main_balance")),
               std::nullopt);
}

void AccountViewModel::readOverview(const QJsonValue& answer, const OverviewCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // An answer without an overview object is not an error. The overview is then built from an
    // empty object.
    const QJsonValue overview = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("overview"));
    completion(AccountOverview::initWithDictionary(overview.isObject() ? overview.toObject() : QJsonObject()),
               std::nullopt);
}

void AccountViewModel::readAccounts(const QJsonValue& answer, qint64 category, const AccountsCompletion& completion)
{
    if (!answer.isObject()) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue accounts = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("accounts"));
    // Anything but an array is read as an empty one, so an answer without accounts goes through
    // the same path as a category that has none. The category goes along because the accounts are
    // read for it.
    completion(Account::initCashCreditWithArray(accounts.isArray() ? accounts : QJsonValue(QJsonArray()), category),
               std::nullopt);
}

void AccountViewModel::readDetail(const QJsonValue& answer, const DetailCompletion& completion)
{
    // Here "accounts" must be a single object, unlike in readAccounts, where it is a list. A value
    // that is not an object fails the whole answer.
    const QJsonValue accounts = answer.isObject() ? NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("accounts")) : QJsonValue();
    if (!accounts.isObject()) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonObject object = accounts.toObject();
    AccountObject page;
    const QJsonValue transactions = NSDictionaryExt::valueForKey(object, QStringLiteral("transactions"));
    // Without a transactions array the page keeps its empty list and is still delivered with its
    // number, balance and paging figures.
    if (transactions.isArray()) {
        const auto rows = TransInvoice::initReadableAccountTransactionsWithArray(transactions);
        // No value means that the rows could not be read. The page then fails as a whole, so that
        // it is not taken for a register without transactions.
        if (!rows) {
            completion(std::nullopt, AnswerReading::invalidResponseFormat());
            return;
        }
        page.transactions = *rows;
    }
    page.number = text(object, QStringLiteral("number"));
    page.totalPage = integer(object, QStringLiteral("total_pages"));
    page.currentPage = integer(object, QStringLiteral("current_page"));
    page.balance = text(object, QStringLiteral("balance_string"));
    completion(page, std::nullopt);
}

void AccountViewModel::overviewExpenses(FlagCompletion completion) const
{
    NetworkService::shared().get(
        AccountService::overviewExpenses(),
        [completion](const QJsonValue& answer) {
            // Uses the same reading step as checkAccountCashBank and drops the main balance flag,
            // which this completion has no place for.
            readFlags(answer, [completion](std::optional<bool> overview, std::optional<bool>, const Error& error) {
                completion(overview, error);
            });
        },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}

void AccountViewModel::checkAccountCashBank(FlagsCompletion completion) const
{
    NetworkService::shared().get(
        AccountService::checkAccountCashBank(), [completion](const QJsonValue& answer) { readFlags(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, std::nullopt, error); });
}

void AccountViewModel::overviewCashBank(OverviewCompletion completion) const
{
    NetworkService::shared().get(
        AccountService::overviewCashBank(), [completion](const QJsonValue& answer) { readOverview(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void AccountViewModel::getAccount(qint64 category, AccountsCompletion completion) const
{
    NetworkService::shared().get(
        AccountService::getAccount(category),
        [category, completion](const QJsonValue& answer) { readAccounts(answer, category, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}

void AccountViewModel::getDetail(qint64 accountID, qint64 page, DetailCompletion completion) const
{
    NetworkService::shared().get(
        AccountService::getDetail(accountID, page), [completion](const QJsonValue& answer) { readDetail(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}
