#pragma once

#include "screens/transaction/transaction_view_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;

// The requests of the entry form: saving and the stock of its lines (those of the document view
// model) and the accounts its defaults come from (its terms and payment methods come from the
// company view model). Each completion runs once; a failure hands on no list and the error.
class CreateTransactionViewModel : public TransactionViewModel {
public:
    template <class T>
    using ListCompletion = std::function<void(const std::optional<QList<std::shared_ptr<T>>>& list, const Error& error)>;

    // GET "internal/select2_resources/get_account" with the texts of the AccountType and the
    // AccountPriority, the page, the keyword and "size" 10: the answer's "data" as accounts
    // (possibly none); an answer without "data" is the shape error.
    virtual void getAccount(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                            ListCompletion<Account> completion) const;
};
