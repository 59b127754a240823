#pragma once

#include <QtPlugin>

#include <memory>

class TransInvoice;

// One page of the other-history pager ("HistoryOtherItemController"), as the pager reaches it:
// the page is made by the screen factory under its identifier, so the pager hands it its inputs
// through this interface (qobject_cast), never through its class. Both are set before the page loads.
class HistoryOtherPage {
public:
    virtual ~HistoryOtherPage() = default;

    // The document whose related documents the page lists.
    virtual void setDetail(const std::shared_ptr<TransInvoice>& detail) = 0;
    // The related kind the page lists (a TransactionType).
    virtual void setHistoryType(qint64 type) = 0;
};

Q_DECLARE_INTERFACE(HistoryOtherPage, "HistoryOtherPage")
