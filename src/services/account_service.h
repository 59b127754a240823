#pragma once

#include "services/endpoint.h"

#include <QString>

// The cash and bank requests of the newer layer: every case is a signed-in GET without
// parameters beyond its path.
//
// | case                 | path                                                                      |
// | overviewExpenses     | "v1/overview/expenses"                                                    |
// | checkAccountCashBank | "v1/accounts?category_id=3"                                               |
// | overviewCashBank     | "v1/overview/registers"                                                   |
// | getAccount           | "v1/accounts/?category_id=<category>"                                     |
// | getDetail            | "internal/accounts/<id>/transactions?order_desc=true&page=<page>&page_size=10" |
class AccountService : public Endpoint {
public:
    enum class Case { overviewExpenses, checkAccountCashBank, overviewCashBank, getAccount, getDetail };

    // The text of the first three cases is not read by any part of the request; callers pass "".
    static AccountService overviewExpenses(const QString& unused = QString());
    static AccountService checkAccountCashBank(const QString& unused = QString());
    static AccountService overviewCashBank(const QString& unused = QString());
    // `category`: the raw value of an AccountCategoryEnum.
    static AccountService getAccount(qint64 category);
    static AccountService getDetail(qint64 accountID, qint64 page);

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

private:
    explicit AccountService(Case kind) : case_(kind) {}

    Case case_;
    qint64 category_ = 0;
    qint64 accountID_ = 0;
    qint64 page_ = 0;
};
