#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class LKLabel;
class TransInvoice;

// One document paid by a payment: its kind and number, its memo, and the part of the payment
// applied to it as the service formatted it.
class PaymentInvoicesCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit PaymentInvoicesCell(QWidget* parent = nullptr);

    LKLabel* invoiceNameLabel = nullptr;
    LKLabel* paymentAmountTitleLabel = nullptr;
    LKLabel* memoLabel = nullptr;
    LKLabel* amountValueLabel = nullptr;
    // The record last shown.
    std::shared_ptr<TransInvoice> detail;

    void loadData(const std::shared_ptr<TransInvoice>& record);

    // The key of the paid document's kind: "Common-Invoice" for a purchase invoice,
    // "Common-Order" for a purchase order payment, "Sales-SalesInvoice" for anything else.
    static QString kindKey(qint64 type);

protected:
    void initialization() override;
};
