/*
 * Builds a column of four title and value rows and fills it from a payment draft. The labels are
 * null until initialization has made them, so loadData starts with runInitialization before it
 * sets a text. The values are formatted copies, and a draft that changes later needs another
 * loadData to show it. Taps travel the other way, from the recognizers on two of the rows through
 * the action methods to the delegate's onSelect.
 */
#include "screens/transaction/lines/cells/create_payment_cell.h"

#include "components/lk_label.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/rows/product_other_field_cell.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The first letter is raised here so that each row title starts with a capital whatever the
// translation holds.
QString title(const char* key)
{
    return StringExt::capitalizingFirstLetter(
        platform::localized(QString::fromLatin1(key), QStringLiteral("Transaction")));
}

}  // namespace

CreatePaymentCell::CreatePaymentCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

// Makes one row and hands its two labels back through the pointer arguments, so the caller can
// keep them as members. `tappable` changes only the look, a blue value and a hand cursor; the
// caller has to attach the tap recognizer itself. `bold` applies to both labels, otherwise the
// title is regular and the value medium.
QWidget* CreatePaymentCell::addRow(const QString& name, LKLabel** titleLabel, const QString& titleName,
                                   LKLabel** valueLabel, const QString& valueName, bool tappable, bool bold)
{
    auto* row = new QWidget(this);
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    const LabelWeight weight = bold ? LabelWeight::Bold : LabelWeight::Regular;
    *titleLabel = LinesChrome::makeLabel(row, titleName, 2, LinesChrome::greyText(), weight);
    *valueLabel = LinesChrome::makeLabel(row, valueName, 2, tappable ? UIColorExt::blueColor() : LinesChrome::darkText(),
                                         bold ? LabelWeight::Bold : LabelWeight::Medium);
    (*valueLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The title takes the spare width, which pushes the value to the right edge at its own width.
    layout->addWidget(*titleLabel, 1);
    layout->addWidget(*valueLabel);
    if (tappable)
        row->setCursor(Qt::PointingHandCursor);
    return row;
}

void CreatePaymentCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(addRow(QStringLiteral("vBalanceDue"), &lblBalanceDueTitle_, QStringLiteral("lblBalanceDueTitle"),
                             &lblBalanceDueValue_, QStringLiteral("lblBalanceDueValue"), false, false));
    // This row and the withholding row are kept in a local variable because a recognizer must be
    // attached to each of them; it covers the whole row, not just the value.
    QWidget* payment = addRow(QStringLiteral("vPaymentAmount"), &lblPaymentAmountTitle_,
                              QStringLiteral("lblPaymentAmountTitle"), &lblPaymentAmountValue_,
                              QStringLiteral("lblPaymentAmountValue"), true, false);
    platform::ui::addTapRecognizer(payment, [this] { paymentAmountAction(); });
    column->addWidget(payment);
    QWidget* withholding = addRow(QStringLiteral("vWithholding"), &lblWithholdingTitle_,
                                  QStringLiteral("lblWithholdingTitle"), &lblWithholdingValue_,
                                  QStringLiteral("lblWithholdingValue"), true, false);
    platform::ui::addTapRecognizer(withholding, [this] { withholdingAction(); });
    column->addWidget(withholding);
    column->addWidget(addRow(QStringLiteral("vTotalAmount"), &lblTotalAmountTitle_, QStringLiteral("lblTotalAmountTitle"),
                             &lblTotalAmountValue_, QStringLiteral("lblTotalAmountValue"), false, true));
}

void CreatePaymentCell::loadData(const TRXCreateNormal& draft)
{
    runInitialization();
    lblBalanceDueTitle_->setText(title("TransactionDetail-BalanceDue"));
    lblPaymentAmountTitle_->setText(title("PaymentCreate-PaymentAmount"));
    lblWithholdingTitle_->setText(title("TransactionDetail-Withholding"));
    lblTotalAmountTitle_->setText(title("TransactionDetail-TotalAmount"));
    // The payment amount below is a plain field of the draft, while the other three amounts are
    // asked from its methods at this moment.
    lblBalanceDueValue_->setText(DoubleExt::formatToString(draft.balanceDueAmount()));
    lblPaymentAmountValue_->setText(DoubleExt::formatToString(draft.paymentAmount));
    lblWithholdingValue_->setText(DoubleExt::formatToString(draft.withholdingAmount()));
    lblTotalAmountValue_->setText(DoubleExt::formatToString(draft.totalAmount()));
}

void CreatePaymentCell::setDelegate(ProductOtherFieldCellDelegate* delegate)
{
    delegate_ = delegate;
}

void CreatePaymentCell::paymentAmountAction()
{
    // The weak reference is read once into a local, so the null check and the call use the same
    // pointer.
    if (auto* target = delegate_.get())
        target->onSelect(ProductOtherFieldType::payment);
}

void CreatePaymentCell::withholdingAction()
{
    if (auto* target = delegate_.get())
        target->onSelect(ProductOtherFieldType::withholding);
}
