/*
 * Runs the sheet in which the amount of a payment is typed. viewDidLoad builds the title bar and
 * the field, fills in texts and the starting amount, and gives the field the focus after a delay.
 * Each edit is regrouped and read back into paymentAmount_. Add closes the sheet and then reports
 * to the delegate and the completion; close reports nothing.
 */
#include "screens/transaction/lines/payment_amount_view_controller.h"

#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/sheet_rows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PaymentAmountViewController::PaymentAmountViewController(QWidget* parent)
    // Unlike the other sheets, a touch outside the amount field does not end its editing.
    : AmountSheetController(Metrics{-260, 100, 240, 400, KeyboardUse::Manager}, parent)
{
}

void PaymentAmountViewController::viewDidLoad()
{
    AmountSheetController::viewDidLoad();
    QWidget* sheet = vMain();
    QHBoxLayout* bar = SheetRows::titleBar(sheet, &paymentAmountTitle_, QStringLiteral("paymentAmountTitle"));
    addButton_ = LinesChrome::makePrimaryButton(sheet, QStringLiteral("addButton"), QString(), [this] { clickAddAction(); });
    addButton_->setMinimumWidth(80);
    bar->addWidget(addButton_);
    sheetLayout()->addLayout(bar);
    paymentAmountTextfield_ = makeAmountField(QStringLiteral("paymentAmountTextfield"), [this] { textviewChangeAmountAction(); });
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vAmount"), &paymentAmountTitle2_,
                                                   QStringLiteral("paymentAmountTitle2"), paymentAmountTextfield_,
                                                   [this] { focusPaymentAmountTextfiledAction(); }));
    // Both calls use the labels, button and field created above without checking them, so they
    // have to come after the widgets are built.
    localization();
    initData();
    QPointer<PaymentAmountViewController> self(this);
    // The sheet can be closed and destroyed during the delay, so the focus is set only if it still
    // exists.
    platform::MainQueue::after(kFocusDelayMs, this, [self] {
        if (self)
            self->focusPaymentAmountTextfiledAction();
    });
}

void PaymentAmountViewController::localization()
{
    paymentAmountTitle_->setText(platform::localized(QStringLiteral("PaymentCreate-PaymentAmount")));
    paymentAmountTitle2_->setText(platform::localized(QStringLiteral("PaymentCreate-PaymentAmount")));
    addButton_->setText(platform::localized(QStringLiteral("add")));
}

void PaymentAmountViewController::initData()
{
    // Zero is written out as "0", so a sheet opened without an amount shows "Rp. 0" rather than
    // depending on how editText renders zero.
    paymentAmountTextfield_->setText(AmountInput::kPrefix +
                                     (paymentAmount_ == 0 ? QStringLiteral("0") : AmountInput::editText(paymentAmount_)));
}

void PaymentAmountViewController::focusPaymentAmountTextfiledAction()
{
    // Dragging stays off from here until add or close turns it on again.
    setPanEnabled(false);
    paymentAmountTextfield_->setFocus();
}

// Writes the regrouped text back into the field and reads the amount from that same text, so the
// stored number matches what is shown.
void PaymentAmountViewController::textviewChangeAmountAction()
{
    const QString text = AmountInput::regroupedWithPrefix(paymentAmountTextfield_->text());
    paymentAmountTextfield_->setText(text);
    paymentAmount_ = AmountInput::read(text);
}

void PaymentAmountViewController::clickAddAction()
{
    setPanEnabled(true);
    paymentAmountTextfield_->clearFocus();
    // The field is read once more, so text that did not pass through textviewChangeAmountAction
    // counts as well.
    paymentAmount_ = AmountInput::read(AmountInput::regrouped(paymentAmountTextfield_->text()));
    // The callback gets its own copies and never touches the sheet, so the report does not depend
    // on the sheet still being alive. The delegate is held by a QPointer and is skipped if it has
    // been destroyed.
    QPointer<QObject> delegate = delegate_;
    const Completion completion = completion_;
    const double amount = paymentAmount_;
    closeView(300, [delegate, completion, amount] {
        // A delegate that does not adopt the interface is passed over, and the completion still
        // runs.
        if (auto* target = qobject_cast<PaymentAmountViewControllerDelegate*>(delegate.data()))
            target->updatedPaymentAmount(amount);
        if (completion)
            completion(amount);
    });
}

// Closes without a report; paymentAmount_ keeps whatever was typed.
void PaymentAmountViewController::closeAppAction()
{
    setPanEnabled(true);
    closeView(500);
}
