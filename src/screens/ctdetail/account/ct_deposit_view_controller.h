#pragma once

#include "screens/ctdetail/account/ct_amount_editor_view_controller.h"

// The deposit (down payment) editor: the amount and the cash or bank account that receives it
// (the first one fills in while none is chosen). Done needs an account and answers
// kNotificationSubmitCTDeposit with the amount without grouping points ("0" when empty) and the
// account; Remove answers an empty amount and no account.
class CTDepositViewController : public CTAmountEditorViewController {
    Q_OBJECT
public:
    explicit CTDepositViewController(QWidget* parent = nullptr);

    // The document's deposit: its amount as shown (kept as given) and its account (or none).
    void setDepositWithAmount(const QString& amount, const std::shared_ptr<Account>& account);

    void btnDoneDidClick() override;

protected:
    void remove() override;
};
