/*
 * Shows a payment's amounts as a column of title and value rows and passes taps on two of them to
 * a delegate. initialization() builds the rows and wires the taps, then loadTransactionInfo()
 * copies the payment's formatted texts into the value labels. The cell neither calculates nor
 * changes an amount: after an edit elsewhere the payment has to be loaded again for the new
 * figures to appear.
 */
#include "screens/transaction/table/cells/create_balance_payment_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trx_payment.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/table/cells/table_cell_parts.h"
#include "utils/constants_layout.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using namespace TableCellParts;

CreateBalancePaymentCell::CreateBalancePaymentCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CreateBalancePaymentCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, QColor(Qt::white));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);

    // amountRow() sets the two label members through the addresses passed in, so a label can be
    // styled or given text only after the call for its row.
    amountRow(this, column, "balanceDueView", "balanceDueTitleLabel", &balanceDueTitleLabel, "balanceDueValueLabel",
              &balanceDueValueLabel);
    QWidget* payment = amountRow(this, column, "paymentAmountView", "paymentAmountTitleLabel",
                                 &paymentAmountTitleLabel, "paymentAmountValueLabel", &paymentAmountValueLabel);
    // The payment amount and the withholding get the blue style because they can be tapped; the
    // balance due keeps the style amountRow() gave it.
    paymentAmountValueLabel->applyStyle(LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor(),
                                                                  Qt::AlignRight | Qt::AlignTop));
    tapTarget(payment, "paymentAmountButton", [this] { selectPaymentAmountAction(); });
    QWidget* withholding = amountRow(this, column, "withholdingView", "withholdingTitleLabel", &withholdingTitleLabel,
                                     "withholdingValueLabel", &withholdingValueLabel);
    withholdingValueLabel->applyStyle(LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::dodgerBlueColor(),
                                                                Qt::AlignRight | Qt::AlignTop));
    tapTarget(withholding, "withholdingButton", [this] { selectWithholdingAction(); });

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("totalLineView"));
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, UIColorExt::rowLineColor());
    // The column's own spacing is 0, so the gap above the line has to be added by hand.
    column->addSpacing(kPaddingSmall);
    column->addWidget(line);
    QWidget* total = amountRow(this, column, "totalAmountView", "totalAmountTitleLabel", &totalAmountTitleLabel,
                               "totalAmountValueLabel", &totalAmountValueLabel);
    // The total row's margins are replaced to leave a gap only above it, matching the one above
    // the line.
    total->layout()->setContentsMargins(0, kPaddingSmall, 0, 0);
    totalAmountTitleLabel->applyStyle(LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor()));
    totalAmountValueLabel->applyStyle(LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkTextColor(),
                                                                Qt::AlignRight | Qt::AlignTop));
    // Titles are written last because localization() uses the four title labels without testing
    // them.
    localization();
}

void CreateBalancePaymentCell::localization()
{
    const auto capitalised = [](const char* key) {
        return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
    };
    balanceDueTitleLabel->setText(capitalised("TransactionDetail-BalanceDue"));
    paymentAmountTitleLabel->setText(capitalised("PaymentCreate-PaymentAmount"));
    // The withholding title is shown exactly as translated; the other three have their first
    // letter capitalised.
    withholdingTitleLabel->setText(platform::localized("TransactionDetail-Withholding"));
    totalAmountTitleLabel->setText(capitalised("TransactionDetail-TotalAmount"));
}

void CreateBalancePaymentCell::loadTransactionInfo(const std::shared_ptr<TRXPayment>& payment)
{
    // The label pointers are null until initialization() has run, so this comes before any label
    // is used. It also precedes the null test, so a cell given no payment is still built.
    runInitialization();
    // With no payment the labels keep whatever they showed before.
    if (!payment)
        return;
    balanceDueValueLabel->setText(payment->formattedBalanceDue());
    paymentAmountValueLabel->setText(payment->formattedPaymentAmount());
    withholdingValueLabel->setText(payment->formattedWithholding());
    totalAmountValueLabel->setText(payment->formattedTotal());
}

void CreateBalancePaymentCell::selectPaymentAmountAction()
{
    // Without a delegate the tap has no effect.
    if (auto* d = delegate_.get())
        d->selectPaymentAmount();
}

void CreateBalancePaymentCell::selectWithholdingAction()
{
    if (auto* d = delegate_.get())
        d->selectWithholding();
}
