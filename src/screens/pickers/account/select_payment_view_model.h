#pragma once

#include "models/account.h"
#include "platform/error.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The account look-up of the account picker sheet: one page of ten accounts of a picker kind
// (SelectType), optionally filtered by a search text.
class SelectPaymentViewModel {
public:
    using Accounts = QList<std::shared_ptr<Account>>;
    // The accounts (none on failure), the total pages (0 when the answer does not say) and the error.
    using AccountsCompletion =
        std::function<void(const std::optional<Accounts>& accounts, qint64 totalPages, const platform::Error& error)>;

    virtual ~SelectPaymentViewModel() = default;

    // GET "internal/select2_resources/get_account", page size 10. An answer without a "data" list
    // gives the error "Invalid Response Format" (code 200).
    virtual void getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                          AccountsCompletion completion) const;

    // The reading of one page of accounts, as the request's completion receives it (also the
    // reading of the entry form's and the line picker's account requests): "data" as accounts,
    // "total_pages" when it is a whole number of at least 0.
    static void readAnswer(const QJsonValue& answer, const AccountsCompletion& completion);
};
