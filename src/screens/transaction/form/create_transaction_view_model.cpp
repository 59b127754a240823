#include "screens/transaction/form/create_transaction_view_model.h"

#include "models/account.h"
#include "screens/pickers/account/select_payment_view_model.h"
#include "services/contact_service.h"
#include "services/network_service.h"

#include <QJsonObject>

void CreateTransactionViewModel::getAccount(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                            ListCompletion<Account> completion) const
{
    NetworkService::shared().get(
        ContactService::getAccount(accountType, priority, page, keyword),
        [completion](const QJsonValue& answer) {
            SelectPaymentViewModel::readAnswer(
                answer, [&completion](const std::optional<SelectPaymentViewModel::Accounts>& accounts, qint64,
                                      const platform::Error& error) {
                    completion(accounts, accounts ? Error() : Error(error));
                });
        },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}
