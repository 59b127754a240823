#pragma once

// The entry form's account look-ups (deposit-to and withholding accounts) answered at once from
// two lists; each look-up is logged as "cash accounts" or "all accounts" when a log is given.
#include "models/account.h"
#include "models/enum_util.h"
#include "screens/contact/contact_view_model.h"

#include <QList>
#include <QStringList>

namespace formtest {

class FakeEntryFormAccounts : public ContactViewModel {
public:
    QList<std::shared_ptr<Account>> cashAccounts;
    QList<std::shared_ptr<Account>> allAccounts;
    QStringList* log = nullptr;

    void getAccount(qint64 accountType, qint64, qint64, const QString&, AccountsCompletion completion) const override
    {
        const bool cash = accountType == AccountTypeCash;
        if (log)
            *log << (cash ? "cash accounts" : "all accounts");
        completion(cash ? cashAccounts : allAccounts, std::nullopt);
    }
};

}  // namespace formtest
