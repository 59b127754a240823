#pragma once

#include "screens/transaction/form/create_form_view_model.h"

class PaymentMethod;
class Term;

// The requests of the table expense form: those of every entry form, and the terms and payment
// methods it fills a new expense with at start.
class CreateExpensesViewModel : public CreateFormViewModel {
public:
    using TermsCompletion = std::function<void(const QList<std::shared_ptr<Term>>& terms, const Error& error)>;
    using MethodsCompletion =
        std::function<void(const QList<std::shared_ptr<PaymentMethod>>& methods, const Error& error)>;

    // "internal/select2_resources/get_term" with "type" "term", "page" and "q".
    virtual void getTermResourceOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const;
    // "v1/payment_methods" with "key".
    virtual void getPaymentMethodResourceOnPage(qint64 page, const QString& keyword, MethodsCompletion completion) const;
};
