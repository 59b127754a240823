#pragma once

#include "models/trx_invoice_order.h"

class TransMoreAmount;  // the amount editor's record of the table entry forms; only held here

// The form model of a sales invoice, order or quote of the view-based entry forms.
class TRXInvoiceSales : public TRXInvoiceOrder {
public:
    static std::shared_ptr<TRXInvoiceSales> initOrder();  // a new sales order

    // Screen switches of the forms; none is sent.
    bool isShowMoreAmount = false;
    bool isShowDiscount = false;
    bool isShowDeposit = false;
    bool isShowWithholding = false;
    bool isHiddenAddMoreOtherInfo = false;
    std::shared_ptr<TransMoreAmount> discountTrans;
    std::shared_ptr<TransMoreAmount> depositTrans;
    std::shared_ptr<TransMoreAmount> withholdingTrans;
    bool isAddShippingInfoActive = false;

    // The body of a create or edit request (wrapped under "sales_invoice", "sales_order" or
    // "sales_quote" by the web-service layer). Reads the model only.
    QJsonObject toDictionary() const override;

    // A new model carrying the identity, contact, shipping data, message, memo, reference, tags,
    // attachments, variant, type and shipping switch of this one (the contact is a copy); lines,
    // amounts, accounts, term, dates, number, warehouse, origins and ID keep new-model values.
    std::shared_ptr<TRXInvoiceSales> copy() const;
};
