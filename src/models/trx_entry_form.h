#pragma once

#include "models/trx_invoice_order.h"

class TransMoreAmount;  // the amount editor's record of the table entry forms; only held here

// What the view-based sales and purchase entry forms keep alike above the shared invoice-order
// model: the screen switches of their sections and the request keys both send.
class TRXEntryForm : public TRXInvoiceOrder {
public:
    // Screen switches of the forms; of these only `isAddShippingInfoActive` is ever sent (by the
    // purchase forms).
    bool isShowMoreAmount = false;
    bool isShowDiscount = false;
    bool isShowDeposit = false;
    bool isShowWithholding = false;
    bool isHiddenAddMoreOtherInfo = false;
    std::shared_ptr<TransMoreAmount> discountTrans;
    std::shared_ptr<TransMoreAmount> depositTrans;
    std::shared_ptr<TransMoreAmount> withholdingTrans;
    bool isAddShippingInfoActive = false;

protected:
    // The body keys a sales and a purchase document send in the same way: the contact's address,
    // the amounts received and deposited, the lines, the shipping data, the texts, tags and
    // attachments, the term, the reference and the origin order left null ("selected_po_id").
    // Each form adds the keys it sends its own way.
    QJsonObject entryFormBody() const;
};
