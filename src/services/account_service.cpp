/*
 * Describes the account requests as values: a factory function picks the case and stores the
 * numbers it needs, and path() later turns them into the address. A value a case does not use
 * stays 0 and is not read by path().
 */
#include "services/account_service.h"

#include "services/helper.h"
#include "utils/constants_page_size.h"

AccountService AccountService::overviewExpenses(const QString&)
{
    return AccountService(Case::overviewExpenses);
}

AccountService AccountService::checkAccountCashBank(const QString&)
{
    return AccountService(Case::checkAccountCashBank);
}

AccountService AccountService::overviewCashBank(const QString&)
{
    return AccountService(Case::overviewCashBank);
}

AccountService AccountService::getAccount(qint64 category)
{
    AccountService service(Case::getAccount);
    service.category_ = category;
    return service;
}

AccountService AccountService::getDetail(qint64 accountID, qint64 page)
{
    AccountService service(Case::getDetail);
    service.accountID_ = accountID;
    service.page_ = page;
    return service;
}

QString AccountService::baseCore() const
{
    return Helper::getSignedInBaseCore();
}

// The query is part of the path. For example, getDetail(42, 2) gives
// "internal/accounts/42/transactions?order_desc=true&page=2&page_size=10".
QString AccountService::path() const
{
    switch (case_) {
    case Case::overviewExpenses:
        return QStringLiteral("v1/overview/expenses");
    case Case::checkAccountCashBank:
        return QStringLiteral("v1/accounts?category_id=3");
    case Case::overviewCashBank:
        return QStringLiteral("v1/overview/registers");
    case Case::getAccount:
        return QStringLiteral("v1/accounts/?category_id=") + QString::number(category_);
    case Case::getDetail:
        return QStringLiteral("internal/accounts/%1/transactions?order_desc=true&page=%2&page_size=%3")
            .arg(accountID_)
            .arg(page_)
            .arg(Constants::PageSize::kItem10);
    }
    // Reached only if case_ holds none of the listed values. The switch has no default, so a
    // compiler can warn when a new case is left out.
    return QString();
}

std::optional<QJsonObject> AccountService::body() const
{
    // No case carries a body; whatever varies is in the path.
    return std::nullopt;
}

std::optional<EndpointHeaders> AccountService::headers() const
{
    return Helper::getHeaderEnpoint();
}
