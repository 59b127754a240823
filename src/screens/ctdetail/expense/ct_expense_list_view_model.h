#pragma once

#include "platform/error.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TransInvoice;

// What the unpaid expense picker asks of the service; a test hands the picker a fake.
class CTExpenseListViewModel {
public:
    using PageCompletion = std::function<void(const QList<std::shared_ptr<TransInvoice>>& expenses, int totalPages)>;
    using FailureCompletion = std::function<void(const platform::Error& error, int code)>;

    virtual ~CTExpenseListViewModel() = default;

    // One page of the unpaid expenses of `personID` (every vendor's for 0), the related expense
    // of the line being edited listed as well, without the expenses of `excludedIDs`; the answer
    // counts its pages (0 when it does not say).
    virtual void getUnpaidExpenses(qint64 personID, qint64 relatedExpenseID, int page, const QString& keyword,
                                   const QList<qint64>& excludedIDs, PageCompletion onSuccess,
                                   FailureCompletion onFailure);
};
