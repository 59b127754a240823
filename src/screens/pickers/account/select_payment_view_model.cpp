/*
 * Requests one page of accounts and hands the caller's completion either the parsed list with its
 * page count or an error, both network outcomes ending in that same callback.
 */
#include "screens/pickers/account/select_payment_view_model.h"

#include "services/contact_service.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "utils/constants_page_size.h"

#include <QJsonArray>
#include <QJsonObject>

void SelectPaymentViewModel::readAnswer(const QJsonValue& answer, const AccountsCompletion& completion)
{
    const std::optional<QJsonArray> data = AnswerReading::listRows(answer, QStringLiteral("data"));
    if (!data) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    const Accounts accounts = Account::initWithArray(*data);
    const QJsonValue total = answer.toObject().value(QStringLiteral("total_pages"));
    // The count must be a JSON number equal to its integer form: 3 passes, while 2.5, -1, the text
    // "3" or a missing field gives 0.
    const bool whole = total.isDouble() && total.toDouble() == double(total.toInteger()) && total.toInteger() >= 0;
    const qint64 totalPages = whole ? total.toInteger() : 0;
    completion(accounts, totalPages, {});
}

void SelectPaymentViewModel::getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                                      AccountsCompletion completion) const
{
    // Both lambdas hold their own copy of the completion, and readAnswer() is static, so a running
    // request does not refer back to this view model.
    NetworkService::shared().get(
        ContactService::getAccountWithSelectType(selectType, page, keyword, Constants::PageSize::kItem10),
        [completion](const QJsonValue& answer) { readAnswer(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, 0, error); });
}
