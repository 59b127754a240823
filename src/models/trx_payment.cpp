/*
 * Works out the amounts and display texts of one payment and builds its request body. The figures
 * form a chain, from withholding() to total() to their formatted texts, and are computed anew on
 * each call, so nothing needs refreshing after a field changes. The request takes the fields as
 * entered instead of these computed results.
 */
#include "models/trx_payment.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/payment_method.h"
#include "platform/clock.h"

#include <QJsonArray>

using namespace FormModelValues;

// copy() also goes through this constructor, so a duplicate is dated at the moment of copying, not
// with the date of its source.
TRXPayment::TRXPayment()
    : paymentDate(platform::Clock::now())
{
}

double TRXPayment::withholding() const
{
    // Type 0 is a fixed amount; any other value is treated as a percentage. With 200 paid and 10
    // entered, type 0 withholds 10 and type 1 withholds 20, leaving totals of 190 and 180.
    if (withholdingType == 0)
        return withholdingAmount;
    return paymentAmount * withholdingAmount / 100.0;
}

double TRXPayment::total() const
{
    return paymentAmount - withholding();
}

double TRXPayment::balanceDue() const
{
    // The amount being paid is not subtracted, so this figure stays the same while the user edits
    // the payment.
    return originalAmount;
}

QString TRXPayment::formattedPaymentAmount() const
{
    return currencyText(paymentAmount);
}

QString TRXPayment::formattedWithholding() const
{
    return currencyText(withholding());
}

QString TRXPayment::formattedTotal() const
{
    return currencyText(total());
}

QString TRXPayment::formattedBalanceDue() const
{
    return currencyText(balanceDue());
}

QString TRXPayment::formattedEditablePaymentAmount() const
{
    return editableAmountText(paymentAmount);
}

QString TRXPayment::formattedPaymentDate() const
{
    return serviceDateText(paymentDate);
}

QString TRXPayment::formattedTransactionToPayNo() const
{
    return QStringLiteral("#%1").arg(transactionToPayNo);
}

QJsonObject TRXPayment::toPaymentDictionary() const
{
    const QJsonValue null(QJsonValue::Null);

    QJsonObject body;
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(paymentDate));
    // A missing method, account or person is sent as the number 0, not as null.
    body.insert(QStringLiteral("payment_method_id"), paymentMethod ? paymentMethod->ID : qint64(0));
    body.insert(paymentType == 0 ? QStringLiteral("deposit_to_id") : QStringLiteral("refund_from_id"),
                depositAccount ? depositAccount->ID : qint64(0));
    body.insert(QStringLiteral("person_id"), person ? person->ID : qint64(0));
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    // A withholding of 0 goes out as a percentage.
    const QString kind = withholdingAmount == 0.0 ? EnumUtil::stringForWithholdingType(WithholdingTypePercent)
                                                  : EnumUtil::stringForWithholdingType(withholdingType);
    // The entered figure is sent, not withholding(): 10 percent on 200 goes out as 10 with the
    // percent kind.
    insertWithholding(body, withholdingAccount, kind, withholdingAmount);

    // The single payment line travels as an array of one record. Its id is null unless a stored
    // line is being edited, and its amount is the full paymentAmount before withholding.
    QJsonObject record;
    record.insert(QStringLiteral("id"), recordID ? QJsonValue(*recordID) : null);
    record.insert(QStringLiteral("transaction_id"), transactionToPayID ? QJsonValue(*transactionToPayID) : null);
    record.insert(QStringLiteral("amount"), paymentAmount);
    body.insert(QStringLiteral("records_attributes"), QJsonArray{record});

    // The "token" key takes UUIDString; the model's own token field is not read here.
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}

std::shared_ptr<TRXPayment> TRXPayment::copy() const
{
    // The amount, accounts, invoice and recordID are left at their defaults, so a duplicate does
    // not point at the stored payment line.
    auto model = std::make_shared<TRXPayment>();
    model->UUIDString = UUIDString;
    model->token = token;
    model->memo = memo;
    model->tags = tags;
    model->attachments = attachments;
    return model;
}
