#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;
class AccountOverview;
class TransInvoice;

// One page of an account's register as the service sends it: the account's number and balance
// texts, the paging figures and the page's rows.
struct AccountObject {
    QString number;                                    // "number"
    QString balance;                                   // "balance_string", formatted by the service
    qint64 totalPage = 0;                              // "total_pages"
    qint64 currentPage = 0;                            // "current_page"
    QList<std::shared_ptr<TransInvoice>> transactions;  // "transactions"
};

// The account and register reads of the cash and bank screens. Every completion runs once, on
// the main thread, with a result or with an error. An answer that is not a JSON object (and a
// register answer without its "accounts" object) is "Invalid Response Format" with code 200;
// missing or mistyped members inside a valid answer take their defaults.
class AccountViewModel {
public:
    using Error = std::optional<platform::Error>;
    using FlagCompletion = std::function<void(std::optional<bool> showOverview, const Error& error)>;
    using FlagsCompletion =
        std::function<void(std::optional<bool> showOverview, std::optional<bool> showMainBalance, const Error& error)>;
    using OverviewCompletion = std::function<void(const std::shared_ptr<AccountOverview>& overview, const Error& error)>;
    using AccountsCompletion =
        std::function<void(const std::optional<QList<std::shared_ptr<Account>>>& accounts, const Error& error)>;
    using DetailCompletion = std::function<void(const std::optional<AccountObject>& page, const Error& error)>;

    AccountViewModel() = default;
    virtual ~AccountViewModel() = default;

    // "show_overview_cashbank" of "v1/overview/expenses".
    virtual void overviewExpenses(FlagCompletion completion) const;
    // "show_overview_cashbank" and "show_main_balance" of "v1/accounts?category_id=3".
    virtual void checkAccountCashBank(FlagsCompletion completion) const;
    // The four figures of "v1/overview/registers".
    virtual void overviewCashBank(OverviewCompletion completion) const;
    // The account tree of one category (3 cash and bank, 9 credit card): its roots in answer order.
    virtual void getAccount(qint64 category, AccountsCompletion completion) const;
    // One page (10 rows, newest first) of an account's register; rows that cannot be read are left
    // out, and a page whose rows none of them can be read is "Invalid Response Format".
    virtual void getDetail(qint64 accountID, qint64 page, DetailCompletion completion) const;

    // The reading steps, one per operation.
    static void readFlags(const QJsonValue& answer, const FlagsCompletion& completion);
    static void readOverview(const QJsonValue& answer, const OverviewCompletion& completion);
    static void readAccounts(const QJsonValue& answer, qint64 category, const AccountsCompletion& completion);
    static void readDetail(const QJsonValue& answer, const DetailCompletion& completion);
};
