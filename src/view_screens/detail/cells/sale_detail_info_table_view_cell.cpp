/*
 * Fills an inherited info card with values that depend on the kind of document. loadData runs the
 * common loader first and then switches on the type: invoices, orders and quotes get dates and a
 * term, while payments get a method, a date and a cash account shown as a link. A tap on that link
 * travels from the onLinkDeposit callback through depositToAction to the delegate.
 */
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_table_parts.h"

#include <QLayout>
#include <QPushButton>

namespace {

// Captions read with their first letter capitalised and the rest in lower case.
QString caption(const QString& key)
{
    return StringExt::capitalizingFirstLetter(platform::Localization::shared().localized(key));
}

// An invalid date gives an empty text, so a missing due or payment date leaves the value blank.
QString formatted(const QDateTime& date)
{
    return date.isValid() ? DateExt::formattedDate(date, kDateFormat2) : QString();
}

}  // namespace

SaleDetailInfoTableViewCell::SaleDetailInfoTableViewCell(QWidget* parent) : TransactionDetailCell(parent) {}

void SaleDetailInfoTableViewCell::initialization()
{
    // The base class has to run first, because the labels and vGroupStatus used below must exist
    // by then.
    TransactionDetailCell::initialization();
    lblTypeTitle1->setText(caption(QStringLiteral("TransactionDetail-TransactionDate")));
    lblTypeTitle3->setText(caption(QStringLiteral("term")));
    // The framed badge keeps its mark and text off the frame.
    if (QLayout* badge = vGroupStatus->layout())
        badge->setContentsMargins(kPaddingTiny, 2, kPaddingTiny, 2);
    platform::ui::Layer* group = platform::ui::Layer::of(vGroupStatus);
    group->setBorderWidth(1);
    group->setBorderColor(UIColorExt::lineGreyColor());
    onLinkDeposit = [this] { depositToAction(); };
}

void SaleDetailInfoTableViewCell::resizeEvent(QResizeEvent* event)
{
    TransactionDetailCell::resizeEvent(event);
    // Given again on every resize so that the shadow follows the card's current size.
    DetailTableParts::giveCardShadow(vShadow);
}

void SaleDetailInfoTableViewCell::loadData(const TransInvoice& invoice)
{
    // Runs before the switch so that the type-specific texts have the last word; a type in no case
    // keeps just what this call sets.
    loadNormal(invoice);
    switch (invoice.type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote:
        loadDocumentValues(invoice);
        break;
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
    case TransactionTypePurchaseOrderPayment:
        loadPaymentValues(invoice);
        break;
    default:
        break;
    }
}

void SaleDetailInfoTableViewCell::loadDocumentValues(const TransInvoice& invoice)
{
    lblTitle1->setText(caption(QStringLiteral("to")) + QLatin1Char(':'));
    lblTypeValue1->setText(invoice.transactionDateStr);
    // A quote's dueDate is captioned as its expiry date; the other kinds handled here caption the
    // same field as the due date.
    lblTypeTitle2->setText(caption(invoice.type == TransactionTypeSalesQuote ? QStringLiteral("sale_quote_expiry_date")
                                                                             : QStringLiteral("TransactionCreate-DueDate")));
    lblTypeValue2->setText(formatted(invoice.dueDate));
    lblTypeValue3->setText(invoice.term ? invoice.term->name : QString());
}

void SaleDetailInfoTableViewCell::loadPaymentValues(const TransInvoice& invoice)
{
    // Received payments name the deposit account; the two purchase payment types take the
    // refundFrom text instead.
    const bool received = invoice.type == TransactionTypeReceivePayment;
    lblTitle1->setText(caption(QStringLiteral("from")) + QLatin1Char(':'));
    lblTypeTitle1->setText(caption(QStringLiteral("TransactionDetail-PaymentMethod")));
    lblTypeValue1->setText(invoice.paymentMethod);
    lblTypeTitle2->setText(caption(QStringLiteral("TransactionDetail-PaymentDate")));
    lblTypeValue2->setText(formatted(invoice.transactionDate));
    lblTypeTitle3->setText(
        caption(received ? QStringLiteral("TransactionDetail-DepositTo") : QStringLiteral("TransactionDetail-PayFrom")));
    // A payment without an account shows an empty value.
    lblTypeValue3->setText(QString());
    // A received payment without a deposit account matches neither branch and keeps the blank set
    // above.
    if (received && invoice.depositAccount)
        lblTypeValue3->setText(invoice.depositAccount->longName());
    else if (!received)
        lblTypeValue3->setText(invoice.refundFrom);
    platform::ui::setTextColor(lblTypeValue3, UIColorExt::dodgerBlueColor());
    btnDeposit->show();
    btnDeposit->raise();
}

void SaleDetailInfoTableViewCell::depositToAction()
{
    // Without a delegate the tap does nothing.
    if (auto* target = delegate_.get())
        target->linkToCashDetail();
}
