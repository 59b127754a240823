#pragma once

#include "models/trx_invoice_order.h"

class TransMoreAmount;  // the amount editor's record of the table entry forms; only held here

// The form model of a purchase invoice or order of the view-based entry forms.
class TRXPurchase : public TRXInvoiceOrder {
public:
    static std::shared_ptr<TRXPurchase> initOrder();  // a new purchase order

    // Screen switches of the forms; only `isAddShippingInfoActive` is sent.
    bool isShowMoreAmount = false;
    bool isShowDiscount = false;
    bool isShowDeposit = false;
    bool isShowWithholding = false;
    bool isHiddenAddMoreOtherInfo = false;
    std::shared_ptr<TransMoreAmount> discountTrans;
    std::shared_ptr<TransMoreAmount> depositTrans;
    std::shared_ptr<TransMoreAmount> withholdingTrans;
    bool isAddShippingInfoActive = false;

    // The body of a create or edit request (wrapped under "purchase_invoice" or
    // "purchase_order" by the web-service layer). Reads the model only.
    QJsonObject toDictionary() const override;

    // A purchase counts as shipped exactly when a shipping date is set.
    bool isShippingInfoDefined() const override;
};
