/*
 * Fetches pages of payment terms and payment methods through the shared resource service. The
 * service answers through separate success and failure callbacks; both methods join these into one
 * completion that gets either the list and no error, or an empty list and the error with its code.
 */
#include "screens/transaction/table/create_expenses_view_model.h"

#include "models/payment_method.h"
#include "models/term.h"
#include "services/select_resources_service.h"

void CreateExpensesViewModel::getTermResourceOnPage(qint64 page, const QString& keyword,
                                                    TermsCompletion completion) const
{
    // A page without rows is a success too, so the error tells a failure, not the empty list.
    SelectResourcesService::sharedInstance().getTermResourceOnPage(
        page, keyword,
        [completion](const QList<std::shared_ptr<Term>>& terms, const QJsonValue&) { completion(terms, std::nullopt); },
        [completion](const platform::Error& error, int code) { completion({}, error.withCode(code)); });
}

void CreateExpensesViewModel::getPaymentMethodResourceOnPage(qint64 page, const QString& keyword,
                                                             MethodsCompletion completion) const
{
    SelectResourcesService::sharedInstance().getPaymentMethodResourceOnPage(
        page, keyword,
        [completion](const QList<std::shared_ptr<PaymentMethod>>& methods, const QJsonValue&) {
            completion(methods, std::nullopt);
        },
        [completion](const platform::Error& error, int code) { completion({}, error.withCode(code)); });
}
