#pragma once

#include "models/trx_entry_form.h"

// The form model of a sales invoice, order or quote of the view-based entry forms.
class TRXInvoiceSales : public TRXEntryForm {
public:
    static std::shared_ptr<TRXInvoiceSales> initOrder();  // a new sales order

    // The body of a create or edit request (wrapped under "sales_invoice", "sales_order" or
    // "sales_quote" by the web-service layer). Reads the model only.
    QJsonObject toDictionary() const override;

    // A new model carrying the identity, contact, shipping data, message, memo, reference, tags,
    // attachments, variant, type and shipping switch of this one (the contact is a copy); lines,
    // amounts, accounts, term, dates, number, warehouse, origins and ID keep new-model values.
    std::shared_ptr<TRXInvoiceSales> copy() const;
};
