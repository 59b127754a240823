#pragma once

#include "screens/transaction/list/cells/transaction_list_cell.h"

#include <QColor>
#include <QString>

#include <optional>

// What a row of the view-based transaction lists shows, as its list words it.
struct TransactionRow {
    QString title;
    QColor titleColor;
    QString customer;
    QString status;
    QColor statusColor;  // the dot's; an invalid colour is a clear dot
    QString balance;
    // The caption over the amount; none keeps the one the row shows (the balance due's until a
    // row gives another).
    std::optional<QString> balanceTitle;
    bool hasAttachment = false;  // the paper clip, which takes no room without attachments
};

// One row of the view-based transaction lists: the document row of the newer lists with a round
// status dot beside the status text, filled from the value its list builds for it.
class TransactionCell : public TransactionListCell {
    Q_OBJECT
public:
    explicit TransactionCell(QWidget* parent = nullptr);

    void configure(const TransactionRow& row);
    void setupLocalization();

protected:
    void initialization() override;
};
