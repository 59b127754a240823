#pragma once

#include "models/trans_more_amount_object.h"
#include "screens/transaction/lines/more_amount_sheet_controller.h"

#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <optional>

namespace platform::ui {
class TextField;
}
class Account;
class LKLabel;
class QPushButton;

// Told the deposit edited in the deposit sheet, after the sheet has gone: the record and false
// after add, no record and true after delete.
class DepositControllerDelegate {
public:
    virtual ~DepositControllerDelegate() = default;
    virtual void updatedDeposit(const std::optional<TransMoreAmountObject>& item, bool isRemoved) = 0;
};
#define DepositControllerDelegate_iid "DepositControllerDelegate"
Q_DECLARE_INTERFACE(DepositControllerDelegate, DepositControllerDelegate_iid)

// The bottom sheet of a document's deposit: the cash or bank account it is paid into and its
// amount ("Rp. " prefix, at most 6 decimals). It edits its own copy of the record; add and
// delete report after the sheet has gone, close and a drag of 120 points report nothing.
class DepositController : public MoreAmountSheetController {
    Q_OBJECT
public:
    explicit DepositController(QWidget* parent = nullptr);

    void changeAccountAction();
    // The account picker's answer: the chosen account goes on the deposit.
    void tableSelectViewControllerDidSelectResource(const std::shared_ptr<Account>& account);
    void selectedTextfieldInput();
    void textfieldDidChange();

protected:
    void viewDidLoad() override;
    platform::ui::TextField* amountField() const override;
    void tellDelegate(QObject* delegate, const std::optional<TransMoreAmountObject>& item, bool isRemoved) override;

private:
    void build();
    void initData();
    void localization();
    void showAccount();

    LKLabel* lblAccountTitle_ = nullptr;
    LKLabel* lblAccountValue_ = nullptr;
    LKLabel* lblAmountTitle_ = nullptr;
    platform::ui::TextField* txtAmount_ = nullptr;
};
