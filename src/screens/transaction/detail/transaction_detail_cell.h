#pragma once

#include "components/base_table_view_cell.h"

#include <QColor>

#include <functional>

class LKLabel;
class QPushButton;
class TransInvoice;

// The card at the top of a document's detail: the number in the status colour, the status with
// its marker, the contact, and up to four caption/value rows chosen by the document's kind
// (dates and term; payment method, date and account; an expense's dates, term and payment). For
// payments row 3 is a link, reported through `onLinkDeposit`; the card knows nothing of where it
// leads. Each fill sets only what the kind uses: the rest keeps what it showed.
class TransactionDetailCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionDetailCell(QWidget* parent = nullptr);

    QWidget* vMain = nullptr;
    LKLabel* lblTransactionNo = nullptr;
    QWidget* vGroupStatus = nullptr;
    LKLabel* lblStatus = nullptr;
    QWidget* vStatusColor = nullptr;
    LKLabel* lblTitle1 = nullptr;
    LKLabel* lblName = nullptr;
    LKLabel* lblEmail = nullptr;
    LKLabel* lblTypeTitle1 = nullptr;
    LKLabel* lblTypeValue1 = nullptr;
    LKLabel* lblTypeTitle2 = nullptr;
    LKLabel* lblTypeValue2 = nullptr;
    LKLabel* lblTypeTitle3 = nullptr;
    LKLabel* lblTypeValue3 = nullptr;
    QPushButton* btnDeposit = nullptr;
    QWidget* vRow4 = nullptr;
    LKLabel* lblTypeTitle4 = nullptr;
    LKLabel* lblTypeValue4 = nullptr;
    QWidget* vShadow = nullptr;
    std::function<void()> onLinkDeposit = [] {};

    // The action of `btnDeposit`: runs `onLinkDeposit` once.
    void depositAction();
    void loadData(const TransInvoice& detail);
    // The part every kind shares: number and status in the status colour, contact and e-mail.
    void loadNormal(const TransInvoice& detail);

    // The colour of a status: red overdue, grey closed and draft, green paid, amber otherwise.
    static QColor statusColor(qint64 status);

protected:
    void initialization() override;
    // The card's shadow follows its size on every layout pass.
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillDocumentRows(const TransInvoice& detail);
    void fillPaymentRows(const TransInvoice& detail);
    void fillExpenseRows(const TransInvoice& detail);
};
