#pragma once

#include "screens/transaction/transaction_view_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PaymentMethod;
class Term;

// The requests of the entry form: saving and the stock of its lines (those of the document view
// model) and the term and payment-method lists its defaults come from (its accounts come from the
// contact view model). Each completion runs once; a failure hands on no
// list and the error.
class CreateTransactionViewModel : public TransactionViewModel {
public:
    template <class T>
    using ListCompletion = std::function<void(const std::optional<QList<std::shared_ptr<T>>>& list, const Error& error)>;

    // GET "internal/select2_resources/get_term": the answer's "data" as unsaved terms; an empty or
    // missing list is the shape error.
    virtual void getTerm(qint64 page, const QString& keyword, ListCompletion<Term> completion) const;
    // GET "v1/payment_methods" with "key": the answer's "payment_methods"; an empty or missing list
    // is the shape error.
    virtual void getPaymentMethod(qint64 page, const QString& keyword, ListCompletion<PaymentMethod> completion) const;
};
