#pragma once

#include "screens/ctdetail/account/ct_amount_editor_view_controller.h"

// The withholding editor: a value in the company currency (type 0) or a percentage (any other
// type, capped at 100), its amount and the account it is booked to (any account of the chart;
// the first one fills in while none is chosen). Done needs an account and answers
// kNotificationSubmitCTWithholding with the type, the amount without grouping points ("0" when
// empty) and the account; Remove answers type 0, amount "0" and no account.
class CTWithholdingViewController : public CTAmountEditorViewController {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;

    explicit CTWithholdingViewController(QWidget* parent = nullptr);

    // The document's withholding: its type, its amount as shown (kept as given) and its account.
    void setWithholdingWithType(qint64 type, const QString& amount, const std::shared_ptr<Account>& account);
    qint64 withholdingType() const { return unitType(); }

    void btnDoneDidClick() override;

protected:
    void remove() override;
};
