#pragma once

#include "screens/transaction/list/cells/transaction_list_cell.h"

// One row of the view-based transaction list: the document row of the newer lists with a round
// status dot beside the status text, filled with the values its list answers for it.
class TransactionCell : public TransactionListCell {
    Q_OBJECT
public:
    explicit TransactionCell(QWidget* parent = nullptr);

    void configureCellWithTitle(const QString& title, const QString& customer, const QString& status,
                                const QColor& statusColor, const QString& balance, bool shouldShowAttachment);
    void setTitleColor(const QColor& color);
    void setStatusColor(const QColor& color);
    void setBalanceTitle(const QString& balanceTitle);
    void setupLocalization();

protected:
    void initialization() override;
};
