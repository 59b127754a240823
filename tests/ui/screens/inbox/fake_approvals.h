#pragma once

// A fake of the document requests the inbox's screens make: every call is recorded with its
// completion, which the test answers when it wants (loading states, answers in any order, answers
// after the screen is gone).
#include "models/approval_log_result.h"
#include "models/trans_invoice.h"
#include "screens/transaction/transaction_view_model.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <memory>

namespace inboxtest {

struct ListCall {
    int kind = 0;  // 0 sales, 1 purchases, 2 expenses
    qint64 page = 0;
    TransactionViewModel::ApprovalListCompletion completion;
};

struct LogCall {
    qint64 transactionID = 0;
    TransactionViewModel::ApprovalLogCompletion completion;
};

struct DetailCall {
    qint64 transactionID = 0;
    TransactionViewModel::DocumentCompletion completion;
};

struct Calls {
    QList<ListCall> lists;
    QList<LogCall> logs;
    QList<DetailCall> details;
};

class FakeApprovals : public TransactionViewModel {
public:
    explicit FakeApprovals(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void getListApproval(qint64 page, ApprovalListCompletion completion) const override
    {
        calls_->lists.append({0, page, completion});
    }
    void getPurchaseListApproval(qint64 page, ApprovalListCompletion completion) const override
    {
        calls_->lists.append({1, page, completion});
    }
    void getExpenseListApproval(qint64 page, ApprovalListCompletion completion) const override
    {
        calls_->lists.append({2, page, completion});
    }
    void getApprovalLog(qint64 transactionID, ApprovalLogCompletion completion) const override
    {
        calls_->logs.append({transactionID, completion});
    }
    void getDetail(const TransInvoice& transaction, DocumentCompletion completion) const override
    {
        calls_->details.append({transaction.ID, completion});
    }

private:
    std::shared_ptr<Calls> calls_;
};

// A failed request with the code and message.
inline platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

// `count` waiting documents of the kind, numbered from `first`.
inline QList<std::shared_ptr<TransInvoice>> waitingDocuments(int count, int first = 1, qint64 type = 1)
{
    QList<std::shared_ptr<TransInvoice>> documents;
    for (int i = 0; i < count; ++i) {
        auto document = std::make_shared<TransInvoice>();
        document->ID = 5000 + first + i;
        document->type = type;
        document->transactionNo = QStringLiteral("INV/%1").arg(first + i, 5, 10, QLatin1Char('0'));
        document->personName = i % 2 ? QStringLiteral("CV Sinar Abadi") : QStringLiteral("PT Maju Jaya");
        document->transactionDate = QDateTime(QDate(2024, 2, 5 + i % 20), QTime(9, 0));
        document->totalStr = QStringLiteral("Rp. %1.500").arg(120 + i);
        documents.append(document);
    }
    return documents;
}

// An approval log read from the service's answer `json`.
inline std::shared_ptr<ApprovalLogResult> logOf(const char* json)
{
    return ApprovalLogResult::initWithDictionary(QJsonDocument::fromJson(QByteArray(json)).object());
}

// Stage 1 either-of, approved twice; stage 2 all-of, one of two approved; stage 3 all-of, waiting.
inline const char* const kThreeStages = R"({
  "current_step": 2,
  "approval_logs": [
    {"step": 1, "operator": "any",
     "approved_by": [{"approver_name": "Rina Keuangan", "approve_date": "05 Feb 2023, 01:30pm"},
                     {"approver_name": "Joko Gudang", "approve_date": "05 Feb 2023, 02:00pm"}],
     "current_approvers": ["Rina Keuangan", "Joko Gudang"]},
    {"step": 2, "operator": "all",
     "approved_by": [{"approver_name": "Demo Owner", "approve_date": "06 Feb 2023, 09:10am"}],
     "current_approvers": ["Demo Owner", "Budi Santoso"]},
    {"step": 3, "operator": "all", "approved_by": [], "current_approvers": ["Sari Dewi", "Andi Wijaya"]}
  ]})";

}  // namespace inboxtest
