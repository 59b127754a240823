#pragma once

#include "models/dashboard_base.h"

#include <memory>

class SalesPurchaseData;

// The sales card: open, overdue and all invoices, and the payments received.
class DashboardSales : public DashboardBase {
public:
    std::shared_ptr<SalesPurchaseData> openInvoice;      // "open_invoice"
    std::shared_ptr<SalesPurchaseData> overdueInvoice;   // "overdue_invoice"
    std::shared_ptr<SalesPurchaseData> totalInvoice;     // "total_invoice"
    std::shared_ptr<SalesPurchaseData> paymentReceived;  // "payment_received"

    // The card of a card object; none for an object without keys. Base fields stay unset.
    static std::shared_ptr<DashboardSales> initWithDictionary(const QJsonObject& dictionary);
};
