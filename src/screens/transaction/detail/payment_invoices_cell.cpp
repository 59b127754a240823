/*
 * Shows one paid document as a table row in two columns: name above memo on the left, a fixed
 * caption above the amount on the right. initialization() makes the labels and places them in the
 * grid; loadData() then fills them from a TransInvoice. loadData() uses the labels unchecked, so
 * initialization() has to have run before it.
 */
#include "screens/transaction/detail/payment_invoices_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>

PaymentInvoicesCell::PaymentInvoicesCell(QWidget* parent) : BaseTableViewCell(parent) {}

void PaymentInvoicesCell::initialization()
{
    BaseTableViewCell::initialization();
    // No ground of its own: the table's shows through.
    platform::ui::setBackgroundColor(this, Qt::transparent);
    const DocumentRow row(this, DocumentRowStyle::payment());
    invoiceNameLabel = row.label("invoiceNameLabel", LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::dodgerBlueColor()));
    paymentAmountTitleLabel = row.label("paymentAmountTitleLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                                       UIColorExt::mediumGreyColor(),
                                                                                       Qt::AlignRight | Qt::AlignTop));
    memoLabel = row.label("memoLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    amountValueLabel = row.label("amountValueLabel", LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                                         Qt::AlignRight | Qt::AlignTop));
    // Keeps the amount on a single line, however narrow its column gets.
    amountValueLabel->setWordWrap(false);
    QGridLayout* grid = row.grid();
    grid->addWidget(invoiceNameLabel, 0, 0);
    grid->addWidget(paymentAmountTitleLabel, 0, 1);
    grid->addWidget(memoLabel, 1, 0);
    grid->addWidget(amountValueLabel, 1, 1, Qt::AlignTop);
    // The caption is set once per cell.
    paymentAmountTitleLabel->setText(platform::Localization::shared().localized(QStringLiteral("PaymentCreate-PaymentAmount")));
}

QString PaymentInvoicesCell::kindKey(qint64 type)
{
    if (type == TransactionTypePurchaseInvoice)
        return QStringLiteral("Common-Invoice");
    if (type == TransactionTypePurchaseOrderPayment)
        return QStringLiteral("Common-Order");
    // The fallback, so an unknown type still gets a caption.
    return QStringLiteral("Sales-SalesInvoice");
}

void PaymentInvoicesCell::loadData(const std::shared_ptr<TransInvoice>& record)
{
    detail = record;
    // A null record is remembered in detail, but the labels keep their texts.
    if (!record)
        return;
    const QString kind = platform::Localization::shared().localized(kindKey(record->type));
    // Both places are filled by one arg() call, so a percent sign inside the kind or number isn't
    // taken for a place marker. A kind of "Order" and number "1002" give "Order #1002".
    invoiceNameLabel->setText(QStringLiteral("%1 #%2").arg(kind, record->transactionNo));
    memoLabel->setText(record->memo.isEmpty() ? QString() : QStringLiteral("Memo: %1").arg(record->memo));
    // Set in both directions, because a cell filled again may go from no memo to one.
    memoLabel->setVisible(!record->memo.isEmpty());
    amountValueLabel->setText(record->totalStr);
}
