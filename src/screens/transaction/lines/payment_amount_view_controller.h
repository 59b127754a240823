#pragma once

#include "screens/transaction/lines/amount_sheet_controller.h"

#include <QPointer>
#include <QtPlugin>

#include <functional>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPushButton;

// Told the amount entered in the payment amount sheet, after the sheet has gone.
class PaymentAmountViewControllerDelegate {
public:
    virtual ~PaymentAmountViewControllerDelegate() = default;
    virtual void updatedPaymentAmount(double amount) = 0;
};
#define PaymentAmountViewControllerDelegate_iid "PaymentAmountViewControllerDelegate"
Q_DECLARE_INTERFACE(PaymentAmountViewControllerDelegate, PaymentAmountViewControllerDelegate_iid)

// The bottom sheet of the amount a payment pays, always shown with "Rp. " (at most 6 decimals).
// The field takes the focus half a second after loading, and the sheet cannot be dragged while
// it has it; add reports after the sheet has gone, close and a drag of 100 points report nothing.
class PaymentAmountViewController : public AmountSheetController {
    Q_OBJECT
public:
    using Completion = std::function<void(double amount)>;
    static constexpr int kFocusDelayMs = 500;

    explicit PaymentAmountViewController(QWidget* parent = nullptr);

    void setPaymentAmount(double amount) { paymentAmount_ = amount; }
    double paymentAmount() const { return paymentAmount_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    void clickAddAction();
    void closeAppAction();
    void focusPaymentAmountTextfiledAction();
    void textviewChangeAmountAction();
    // The pan recognizer's action: the drag rule of the sheet.
    void panGestureView(double y, bool ended) { gestureMove(y, ended); }

protected:
    void viewDidLoad() override;
    void backdropTapped() override { closeAppAction(); }

private:
    void localization();
    void initData();

    double paymentAmount_ = 0;
    QPointer<QObject> delegate_;
    Completion completion_;

    LKLabel* paymentAmountTitle_ = nullptr;
    QPushButton* addButton_ = nullptr;
    LKLabel* paymentAmountTitle2_ = nullptr;
    platform::ui::TextField* paymentAmountTextfield_ = nullptr;
};
