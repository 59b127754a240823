#pragma once

#include "screens/transaction/list/cells/transaction_list_cell.h"

// One document of a contact's transactions page: type and number as the title (blue when a tap
// opens the document, dark grey otherwise), the description, the amount under its caption (the
// total for payments and paid documents, the balance due otherwise, both as the service sent
// them), the status beside its coloured dot, and the paper clip whose room the caller collapses.
// Every updateData() writes each text, colour and width it controls, so a reused row keeps
// nothing of the document it showed before.
class TransactionCellNew : public TransactionListCell {
    Q_OBJECT
public:
    explicit TransactionCellNew(QWidget* parent = nullptr);

    void updateData(const TransInvoice& document, bool showsAttachment);
    void setupLocalization();

protected:
    void initialization() override;
};
