#pragma once

// A fake of the e-mail request: every send is recorded and its completion held for the test to
// answer when it wants.
#include "models/trans_invoice.h"
#include "screens/transaction/transaction_view_model.h"

#include <memory>
#include <vector>

namespace emailtest {

struct SentEmail {
    qint64 type;
    QString number, from, to, cc, message;
};

// Over either e-mail request (the entry screens' view model or the detail screens' one).
template <class Model>
class RecordingEmailModel : public Model {
public:
    using EmailCompletion = typename Model::EmailCompletion;
    void sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom, const QString& emailTo,
                                  const QString& emailCc, const QString& message, EmailCompletion completion) const override
    {
        sent->push_back({transaction.type, transaction.transactionNo, emailFrom, emailTo, emailCc, message});
        *held = std::move(completion);
    }
    std::shared_ptr<std::vector<SentEmail>> sent = std::make_shared<std::vector<SentEmail>>();
    std::shared_ptr<EmailCompletion> held = std::make_shared<EmailCompletion>();
};

using FakeEmailModel = RecordingEmailModel<TransactionViewModel>;

}  // namespace emailtest
