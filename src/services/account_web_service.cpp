/*
 * Sends the account requests and turns their JSON answers into flags or model objects. Each method
 * takes its path from AccountService, passes it to request() as a GET without a body, and hands
 * over the failure callback unchanged. The success callbacks are optional and tested before use.
 * Most methods build a new result, while getAccountTransactionOnPage updates the account it was
 * given.
 */
#include "services/account_web_service.h"

#include "models/account.h"
#include "models/account_overview.h"
#include "models/account_total.h"
#include "models/record_reading.h"
#include "services/account_service.h"
#include "services/error_util.h"
#include "utils/nsdictionary_ext.h"

void AccountWebService::getExpensesOverview(FlagBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, AccountService::overviewExpenses().path(), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(NSDictionaryExt::boolValueForKey(answer, QStringLiteral("show_overview_cashbank")));
            },
            std::move(onFailure));
}

// Reads just two flags from the answer. The callback gets them in a fixed order, cash and bank
// first and main balance second; both are of the same type, so a swap would compile unnoticed.
void AccountWebService::getAccountsOverview(FlagsBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, AccountService::checkAccountCashBank().path(), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(NSDictionaryExt::boolValueForKey(answer, QStringLiteral("show_overview_cashbank")),
                              NSDictionaryExt::boolValueForKey(answer, QStringLiteral("show_main_balance")));
            },
            std::move(onFailure));
}

void AccountWebService::getCashBankOverViewOnSuccess(OverviewBlock onSuccess, FailureBlock onFailure) const
{
    // This call adds a slash that path() leaves out, so the request goes to
    // "v1/overview/registers/".
    request(jwtManager(), Method::Get, AccountService::overviewCashBank().path() + QLatin1Char('/'), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // toObject() yields an empty object when the value is not one, so the model is
                // then built from an empty dictionary.
                if (onSuccess)
                    onSuccess(AccountOverview::initWithDictionary(
                        NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("overview")).toObject()));
            },
            std::move(onFailure));
}

void AccountWebService::getAccountWithCategory(qint64 category, AccountsBlock onSuccess, FailureBlock onFailure) const
{
    // The category is used twice: in the path, and again when the answer is read, which is why the
    // lambda captures it.
    request(jwtManager(), Method::Get, AccountService::getAccount(category).path(), std::nullopt,
            [category, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(Account::initCashCreditWithArray(
                        NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("accounts")), category));
            },
            std::move(onFailure));
}

// Loads one page of an account's transactions into the account itself. The lambda shares
// ownership, so the account lives until the answer comes; a failed request leaves its fields as
// they were.
void AccountWebService::getAccountTransactionOnPage(qint64 page, const std::shared_ptr<Account>& account,
                                                    RegisterPageBlock onSuccess, FailureBlock onFailure) const
{
    // A missing account is reported at once, before any request is sent, because the path needs
    // its ID.
    if (!account) {
        if (onFailure)
            onFailure(ErrorUtil::invalidFormatError(), 0);
        return;
    }
    request(jwtManager(), Method::Get, AccountService::getDetail(account->ID, page).path(), std::nullopt,
            [page, account, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // Here "accounts" is a single object, whereas getAccountWithCategory reads an
                // array under the same key.
                const QJsonObject accounts =
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("accounts")).toObject();
                // Page 1 starts the list of dates over, and this must happen before the new
                // transactions are set up. Page 2 and later keep the dates already there.
                if (page == 1)
                    account->arrTransactionDate = QStringList();
                account->setupTransactionWithArray(NSDictionaryExt::valueForKey(accounts, QStringLiteral("transactions")));
                account->number = RecordReading::textForKey(accounts, QStringLiteral("number"));
                // Created only when absent; an existing total is kept and just its balance text is
                // replaced.
                if (!account->total)
                    account->total = std::make_shared<AccountTotal>();
                account->total->balance = RecordReading::textForKey(accounts, QStringLiteral("balance_string"));
                if (onSuccess)
                    onSuccess(account, NSDictionaryExt::integerValueForKey(accounts, QStringLiteral("total_pages")),
                              NSDictionaryExt::integerValueForKey(accounts, QStringLiteral("current_page")));
            },
            std::move(onFailure));
}
