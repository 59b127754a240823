#pragma once

#include "models/trx_entry_form.h"

// The form model of a purchase invoice or order of the view-based entry forms.
class TRXPurchase : public TRXEntryForm {
public:
    static std::shared_ptr<TRXPurchase> initOrder();  // a new purchase order

    // The body of a create or edit request (wrapped under "purchase_invoice" or
    // "purchase_order" by the web-service layer). Reads the model only.
    QJsonObject toDictionary() const override;

    // A purchase counts as shipped exactly when a shipping date is set.
    bool isShippingInfoDefined() const override;
};
