#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class TransInvoice;

// The card at the top of an expense's detail: the number in the status colour, the status badge,
// the beneficiary and e-mail, the transaction date, then either the due date and term (an expense
// paid later) or the pay-from account (one paid at once), and the payment method. Every outlet
// carries its name as objectName.
class DetailHeaderInfoCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit DetailHeaderInfoCell(QWidget* parent = nullptr);

    QWidget* mainView = nullptr;
    LKLabel* transactionNumberLabel = nullptr;
    QWidget* groupTransactionTypeView = nullptr;
    LKLabel* transactionTypeLabel = nullptr;
    QWidget* transactionTypeView = nullptr;
    LKLabel* toTitleLabel = nullptr;
    LKLabel* customerNameLabel = nullptr;
    LKLabel* emailNameLabel = nullptr;
    QWidget* transactionDateView = nullptr;
    LKLabel* transactionDateLabel = nullptr;
    LKLabel* transactionDateValueLabel = nullptr;
    QWidget* dueDateView = nullptr;
    LKLabel* dueDateTitleLable = nullptr;
    LKLabel* dueDateValueLabel = nullptr;
    QWidget* termView = nullptr;
    LKLabel* termTitleLabe = nullptr;
    LKLabel* termValueLabel = nullptr;
    QWidget* paymentMethodView = nullptr;
    LKLabel* paymentMethodTitleLabel = nullptr;
    LKLabel* paymentMethodValueLabel = nullptr;
    QWidget* payFromView = nullptr;
    LKLabel* payFromTitleLabel = nullptr;
    LKLabel* payFromValueLabel = nullptr;

    // Fills the card from `invoice`.
    void loadData(const TransInvoice& invoice);
    // The row captions in the app language.
    void localization();
    // The number, status badge, contact and its colour.
    void loadNormal(const TransInvoice& invoice);

protected:
    void initialization() override;
    // The card's shadow follows its size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // A caption and value row in the card's column, named `<name>View`, its labels as given.
    QWidget* addRow(const char* name, LKLabel*& title, const char* titleName, LKLabel*& value, const char* valueName);
};
