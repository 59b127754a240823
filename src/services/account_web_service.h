#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class Account;
class AccountOverview;

// The cash and bank service of the older layer: signed-in GETs without parameters. A flag is
// the truth of its answer member; a missing or null member counts as false.
class AccountWebService : public BaseWebService, public SharedInstance<AccountWebService> {
public:
    using FlagBlock = std::function<void(bool showOverviewCashBank)>;
    using FlagsBlock = std::function<void(bool showOverviewCashBank, bool showMainBalance)>;
    using OverviewBlock = std::function<void(const std::shared_ptr<AccountOverview>& overview)>;
    using AccountsBlock = std::function<void(const QList<std::shared_ptr<Account>>& accounts)>;
    using RegisterPageBlock =
        std::function<void(const std::shared_ptr<Account>& account, qint64 totalPages, qint64 currentPage)>;

    // GET "v1/overview/expenses": "show_overview_cashbank".
    void getExpensesOverview(FlagBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/accounts?category_id=3": "show_overview_cashbank", then "show_main_balance".
    void getAccountsOverview(FlagsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/overview/registers/" (with the final "/"): the AccountOverview of "overview".
    void getCashBankOverViewOnSuccess(OverviewBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/accounts/?category_id=<category>": the account tree of "accounts" for the category.
    void getAccountWithCategory(qint64 category, AccountsBlock onSuccess, FailureBlock onFailure) const;
    // GET "internal/accounts/<ID>/transactions?order_desc=true&page=<page>&page_size=10". Fills the
    // given account in place from the answer's "accounts" object: its "transactions" are added to
    // the register (page 1 first empties the date headings, which are then rebuilt over every
    // row held), `number` from "number", the total's balance from "balance_string" (a total is
    // made when the account has none); onSuccess gets the same account, "total_pages" and
    // "current_page" (0 when missing). Without an account nothing is sent: onFailure gets the
    // invalid-format error and 0.
    void getAccountTransactionOnPage(qint64 page, const std::shared_ptr<Account>& account, RegisterPageBlock onSuccess,
                                     FailureBlock onFailure) const;

private:
    friend class SharedInstance<AccountWebService>;
    AccountWebService() = default;
};
