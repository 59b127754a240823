#pragma once

#include "screens/transaction/transaction_view_model.h"

// The document requests of the view-based sales, purchase and payment details. They send what
// the shared TransactionViewModel sends, but for the approval, which goes through the older
// layer (TransactionWebService): PATCH "v1/<path>/<ID>/approve" without a body.
class DetailWebViewModel : public TransactionViewModel {
public:
    // Any JSON-object answer approves (true, none); another answer is the layer's
    // "Invalid Response Format" failure with code 200.
    void approve(const TransInvoice& transaction, FlagCompletion completion) const override;
};
