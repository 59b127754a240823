#pragma once

#include "models/dashboard_base.h"

#include <memory>

class SalesPurchaseData;

// The purchases card: open, overdue and all purchase invoices, and the payments sent.
class DashboardPurchase : public DashboardBase {
public:
    std::shared_ptr<SalesPurchaseData> openPurchase;     // "open_purchases"
    std::shared_ptr<SalesPurchaseData> overduePurchase;  // "overdue_purchases"
    std::shared_ptr<SalesPurchaseData> totalPurchase;    // "total_purchase"
    std::shared_ptr<SalesPurchaseData> paymentSent;      // "payment_sent"

    // The card of a card object; none for an object without keys. Base fields stay unset.
    static std::shared_ptr<DashboardPurchase> initWithDictionary(const QJsonObject& dictionary);
};
