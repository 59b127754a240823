#pragma once

#include "components/base_table_view_cell.h"
#include "models/menu_enums.h"

#include <QString>

#include <functional>

class LKLabel;
class QLineEdit;
class QPushButton;
class ToggleSwitch;
class TRXCreateNormal;

// The one row at the top of the entry form: the document number, the person, the transaction
// date and, by document kind, pay later, due date, term, deposit-to, payment method, pay-from and
// the number of the related document. It never changes the draft: every tap is reported through
// `selectAction`, every edit of the number through `updateTransactionNo`, and the form shows the
// draft again with `loadData`.
//
// Rows are shown as the draft's kind asks and stay shown on later loads; only the expense's
// due-date and term rows, the two person boxes, the e-mail and the person icon are hidden again.
class CreateTransactionHeaderCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CreateTransactionHeaderCell(QWidget* parent = nullptr);

    // Number row
    LKLabel* lblTransactionNoTitle = nullptr;
    QLineEdit* txtTransactionNo = nullptr;
    // Related-document row
    QWidget* vOtherTransaction = nullptr;
    LKLabel* lblOtherTransactionTitle = nullptr;
    LKLabel* lblOtherTransactionValue = nullptr;
    // Person: the empty box with its dashed outline, or the chosen person
    QWidget* vEmptyPerson = nullptr;
    QWidget* vLayerEmptyPerson = nullptr;
    LKLabel* lblSelectPersonTitle = nullptr;
    LKLabel* lblFromPerson = nullptr;
    QWidget* vPerson = nullptr;
    QWidget* vLayerPerson = nullptr;
    LKLabel* lblPersonName = nullptr;
    LKLabel* lblPersonEmail = nullptr;
    QWidget* vPersonIcon = nullptr;
    // Date, pay-later, due-date and term rows
    QWidget* vTransactionDate = nullptr;
    LKLabel* lblTransactionDateTitle = nullptr;
    LKLabel* lblTransactionDateValue = nullptr;
    QWidget* vPayLater = nullptr;
    LKLabel* lblPayLaterTitle = nullptr;
    ToggleSwitch* switchPayLater = nullptr;
    QWidget* vDueDate = nullptr;
    LKLabel* lblDueDateTitle = nullptr;
    LKLabel* lblDueDateValue = nullptr;
    QWidget* vTerm = nullptr;
    LKLabel* lblTermTitle = nullptr;
    LKLabel* lblTermValue = nullptr;
    // Account and payment rows
    QWidget* vDepositTo = nullptr;
    LKLabel* lblDepositToTitle = nullptr;
    LKLabel* lblDepositToValue = nullptr;
    QWidget* vPaymentMethod = nullptr;
    LKLabel* lblPaymentMethodTitle = nullptr;
    LKLabel* lblPaymentMethodValue = nullptr;
    QWidget* vPayFrom = nullptr;
    LKLabel* lblPayFromTitle = nullptr;
    LKLabel* lblPayFromValue = nullptr;
    QPushButton* btnPayfrom = nullptr;

    // Every tap, by what was tapped; nothing until the form sets it.
    std::function<void(CreateHeaderTypeType)> selectAction;
    // The number field's whole text after each edit; nothing until the form sets it.
    std::function<void(const QString&)> updateTransactionNo;

    // Shows `transaction`: which rows apply to its kind, then their texts and states.
    void loadData(const TRXCreateNormal& transaction);

    void textfieldidChanged(const QString& text);
    void selectPersonAction();
    void transactionDateAction();
    void payLaterValueChangeAction();
    void dueDateAction();
    void termAction();
    void depositToAction();
    void paymentMethodAction();
    void payFromAction();

    // Whether a tap on the due-date row is taken (only with the custom term).
    bool isDueDateTappable() const { return isDueDateTappable_; }

protected:
    void initialization() override;

private:
    void build();
    void initUI();
    void localization();
    void showHide(const TRXCreateNormal& transaction);
    void setupData(const TRXCreateNormal& transaction);
    void report(CreateHeaderTypeType type);

    bool isDueDateTappable_ = false;
};
