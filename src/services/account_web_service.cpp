#include "services/account_web_service.h"

#include "models/account.h"
#include "models/account_overview.h"
#include "services/account_service.h"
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
    request(jwtManager(), Method::Get, AccountService::overviewCashBank().path() + QLatin1Char('/'), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(AccountOverview::initWithDictionary(
                        NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("overview")).toObject()));
            },
            std::move(onFailure));
}

void AccountWebService::getAccountWithCategory(qint64 category, AccountsBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, AccountService::getAccount(category).path(), std::nullopt,
            [category, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(Account::initCashCreditWithArray(
                        NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("accounts")), category));
            },
            std::move(onFailure));
}
