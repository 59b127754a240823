/*
 * Fetches terms and payment methods for a page and keyword. Both requests run through one helper
 * that sends the endpoint, takes the named list out of the answer and passes it to a reader; the
 * completion then gets either the read list or an error.
 */
#include "screens/transaction/form/create_transaction_view_model.h"

#include "models/payment_method.h"
#include "models/term.h"
#include "services/answer_reading.h"
#include "services/company_service.h"
#include "services/network_service.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The list under `key` of an object answer; none when the answer has no such list.
std::optional<QJsonArray> listIn(const QJsonValue& answer, const QString& key)
{
    if (!answer.isObject())
        return std::nullopt;
    // A missing key gives an undefined value, which fails the array test below just as a null
    // would.
    const QJsonValue list = answer.toObject().value(key);
    if (!list.isArray())
        return std::nullopt;
    return list.toArray();
}

}  // namespace

// Sends `endpoint` and reads the non-empty list under `key` with `read`; an empty or missing list
// is the shape error.
template <class T, class Endpoint, class Reader>
void getNonEmptyList(const Endpoint& endpoint, const QString& key, Reader read,
                     CreateTransactionViewModel::ListCompletion<T> completion)
{
    // The callbacks hold copies of the completion, key and reader, since the answer may arrive
    // after this call has returned.
    NetworkService::shared().get(
        endpoint,
        [completion, key, read](const QJsonValue& answer) {
            const auto data = listIn(answer, key);
            // An answer such as {"data": []} also ends as an error, so a caller asking for a page
            // past the last entry gets a failure, not an empty list.
            if (!data || data->isEmpty()) {
                completion(std::nullopt, AnswerReading::invalidResponseFormat());
                return;
            }
            completion(read(*data), std::nullopt);
        },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}

void CreateTransactionViewModel::getTerm(qint64 page, const QString& keyword, ListCompletion<Term> completion) const
{
    getNonEmptyList<Term>(CompanyService::getTerm(page, keyword), QStringLiteral("data"),
                          [](const QJsonArray& data) { return Term::initUnsaveWithArray(data); }, completion);
}

void CreateTransactionViewModel::getPaymentMethod(qint64 page, const QString& keyword,
                                                  ListCompletion<PaymentMethod> completion) const
{
    // The list sits under a different key than the terms do; with the wrong key, even a full
    // answer would end as the shape error.
    getNonEmptyList<PaymentMethod>(CompanyService::getPaymentMethod(page, keyword), QStringLiteral("payment_methods"),
                                   [](const QJsonArray& data) { return PaymentMethod::initWithArray(data); },
                                   completion);
}
