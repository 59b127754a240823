#pragma once

// Fakes of the detail screens' requests: the history pages' calls go to the same record as the
// entry screens' history fakes (without a page: the whole list is one request), and the e-mail
// sends are recorded and held as the entry screens' ones are.
#include "ui/screens/transaction/email/fake_email_model.h"
#include "ui/screens/transaction/history/fake_history.h"
#include "view_screens/detail/detail_documents_view_model.h"

#include <memory>

namespace detailtest {

class FakeDetailHistory : public DetailDocumentsViewModel {
public:
    explicit FakeDetailHistory(std::shared_ptr<historytest::Calls> calls) : calls_(std::move(calls)) {}

    void getHistoryTransaction(qint64 transactionID, qint64 transactionType, qint64 type,
                               HistoryCompletion completion) const override
    {
        calls_->related.append({transactionID, transactionType, type, 0, completion});
    }

private:
    std::shared_ptr<historytest::Calls> calls_;
};

using FakeDetailEmail = emailtest::RecordingEmailModel<DetailDocumentsViewModel>;

}  // namespace detailtest
