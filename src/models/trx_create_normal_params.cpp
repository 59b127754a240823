// The request bodies of the entry-form draft.
#include "models/trx_create_normal.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "platform/date_formatter.h"
#include "utils/constants_date_format.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

namespace {

// Sends a key with an explicit JSON null, as opposed to leaving the key out of the body.
const QJsonValue kNull{QJsonValue::Null};

QString dateText(const QDateTime& date)
{
    // The fixed POSIX locale keeps the date text the same whatever the regional settings of the
    // device are.
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(date);
}

// A text that is always sent as text: an absent one goes as "".
QJsonValue text(const QString& value)
{
    return NSStringExt::nullToEmptyWithString(value);
}

// A text that goes as null when it is empty.
QJsonValue textOrNull(const QString& value)
{
    return value.isEmpty() ? kNull : QJsonValue(value);
}

QJsonValue personID(const std::shared_ptr<Contact>& person)
{
    // An ID of 0 counts as no contact.
    return person && person->ID != 0 ? QJsonValue(person->ID) : kNull;
}

// The first address of the contact's e-mail field, without the blanks and tabs around it.
QString firstEmail(const std::shared_ptr<Contact>& person)
{
    if (!person || person->email.isEmpty())
        return QStringLiteral("");
    // For " first , second" this takes " first ", which the loops below trim to "first". A field
    // that starts with a comma gives an empty text.
    QString first = person->email.section(QLatin1Char(','), 0, 0);
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = first.size();
    // Both loops stop where start and end meet, so a part made of blanks only ends as an empty
    // text.
    while (start < end && isBlank(first.at(start)))
        ++start;
    while (end > start && isBlank(first.at(end - 1)))
        --end;
    return first.mid(start, end - start);
}

qint64 accountID(const std::shared_ptr<Account>& account)
{
    // A missing account is sent as 0, unlike a missing contact or warehouse, which go as null.
    return account ? account->ID : 0;
}

// A warehouse goes by its identifier; without one (or without a name) the key is null.
QJsonValue warehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    if (!warehouse || warehouse->name.isEmpty() || warehouse->ID.isNull() || warehouse->ID.isUndefined())
        return kNull;
    return QJsonValue(NSDictionaryExt::integerReading(warehouse->ID));
}

bool isSalesKind(qint64 type)
{
    return type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
           type == TransactionTypeSalesQuote;
}

bool isPurchaseKind(qint64 type)
{
    return type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
}

}  // namespace

QJsonArray TRXCreateNormal::getParamProductItem() const
{
    QJsonArray lines;
    for (const auto& item : items) {
        if (!item)
            continue;
        // The draft's kind, not the line, decides the shape, so all lines of a body have the same
        // one.
        lines.append(type == TransactionTypeExpense ? item->toDebitAccountDictionary() : item->toDictionary());
    }
    return lines;
}

QJsonArray TRXCreateNormal::getParamAttachmentId() const
{
    // The list is never empty: without attachments it is [-1], and with the IDs 5 and 8 it is [-1,
    // 5, 8].
    QJsonArray ids{QJsonValue(qint64(-1))};
    for (const auto& attachment : attachments) {
        if (attachment)
            ids.append(QJsonValue(attachment->ID));
    }
    return ids;
}

// The tag identifiers; a tag without one cannot be sent and is left out.
QJsonArray TRXCreateNormal::paramTagIds() const
{
    QJsonArray ids;
    for (const auto& tag : tags) {
        if (!tag || tag->ID.isNull() || tag->ID.isUndefined())
            continue;
        ids.append(QJsonValue(NSDictionaryExt::integerReading(tag->ID)));
    }
    return ids;
}

// Serves both bodies and writes the same three keys either way. Whether withholdingTrans is set
// decides, as it does in withholdingAmount().
void TRXCreateNormal::addWithholdingParams(QJsonObject& body) const
{
    if (!withholdingTrans) {
        body.insert(QStringLiteral("witholding_account_id"), kNull);
        body.insert(QStringLiteral("witholding_type"), kNull);
        body.insert(QStringLiteral("witholding_value"), kNull);
        return;
    }
    const bool isValue = withholdingTrans->type == ValueDataType::value;
    body.insert(QStringLiteral("witholding_account_id"), QJsonValue(accountID(withholdingTrans->account)));
    body.insert(QStringLiteral("witholding_type"),
                EnumUtil::stringForWithholdingType(isValue ? WithholdingTypeValue : WithholdingTypePercent));
    // The value goes as entered, not as the computed amount: 2 percent is sent as 2, and the type
    // key tells how to read it.
    body.insert(QStringLiteral("witholding_value"), withholdingTrans->amount);
}

// Writes a common head, a middle part that depends on the kind, and a common tail. It calls none
// of the totals and does not read taxDetails, so it does not depend on an up-to-date summary. The
// ID of the edited document is not part of the body.
QJsonObject TRXCreateNormal::getParamForCreate() const
{
    QJsonObject body;
    // Common head.
    body.insert(QStringLiteral("token"), text(uuidString));
    // An empty number goes as null, not as an empty text.
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    body.insert(QStringLiteral("person_id"), personID(person));
    // The address edited on the other-info page, else the contact's.
    body.insert(QStringLiteral("address"),
                text(!billingAddress.isNull() ? billingAddress : person ? person->billingAddress : QString()));
    body.insert(QStringLiteral("transaction_date"), dateText(transactionDate));
    body.insert(QStringLiteral("amount_receive"), amountReceive);
    body.insert(QStringLiteral("email"), firstEmail(person));
    body.insert(QStringLiteral("term_id"), QJsonValue(term ? term->ID : qint64(0)));

    if (type == TransactionTypeExpense) {
        body.insert(QStringLiteral("due_date"), dateText(dueDate));
        // The account that pays the expense goes under the key that purchase documents use below
        // for their deposit account.
        body.insert(QStringLiteral("refund_from_id"), QJsonValue(accountID(payFromAccount)));
        body.insert(QStringLiteral("payment_method_id"), QJsonValue(paymentMethod ? paymentMethod->ID : qint64(0)));
        body.insert(QStringLiteral("transaction_account_lines_attributes"), getParamProductItem());
        body.insert(QStringLiteral("expense_payable"), isPayLater);
    } else {
        // A quote keeps its expiry date in dueDate as well; only the key differs.
        body.insert(type == TransactionTypeSalesQuote ? QStringLiteral("expiry_date") : QStringLiteral("due_date"),
                    dateText(dueDate));
        body.insert(QStringLiteral("warehouse_id"), warehouseID(warehouse));
        body.insert(QStringLiteral("tax_after_discount"), discountTrans.isTaxAfterDiscount);
        body.insert(QStringLiteral("discount_type_name"),
                    EnumUtil::stringForDiscountType(discountTrans.type == ValueDataType::value ? DiscountTypeValue
                                                                                               : DiscountTypePercent));
        // This is the rate or the amount as entered; discount_type_name above says which of the
        // two it is.
        body.insert(QStringLiteral("discount_unit"), discountTrans.amount);

        double deposit = 0;
        qint64 depositAccountID = 0;
        // A deposit that is not shown is sent as 0 with account 0, even if depositTrans still
        // holds values.
        if (isShowDeposit && depositTrans) {
            deposit = depositTrans->amount;
            depositAccountID = accountID(depositTrans->account);
        }
        body.insert(QStringLiteral("deposit"), deposit);
        // The account ID goes as text here, "0" for none, while the expense branch and the payment
        // body send theirs as a number.
        if (isSalesKind(type))
            body.insert(QStringLiteral("deposit_to_id"), QString::number(depositAccountID));
        else if (isPurchaseKind(type))
            body.insert(QStringLiteral("refund_from_id"), QString::number(depositAccountID));

        body.insert(QStringLiteral("is_shipped"), isShipped);
        // The same reference goes out under two keys, so a change to one has to be made to the
        // other.
        body.insert(QStringLiteral("customerRefNumber"), text(customerRefNumber));
        body.insert(QStringLiteral("reference_no"), text(customerRefNumber));
        // If nothing is shipped, the shipping details go as null whatever the fields hold, and
        // their keys stay in the body.
        body.insert(QStringLiteral("shipping_address"), isShipped ? textOrNull(shippingAddress) : kNull);
        body.insert(QStringLiteral("ship_via"), isShipped ? textOrNull(shipVia) : kNull);
        body.insert(QStringLiteral("shipping_date"),
                    isShipped && shippingDate.isValid() ? QJsonValue(dateText(shippingDate)) : kNull);
        body.insert(QStringLiteral("tracking_no"), isShipped ? textOrNull(trackingNo) : kNull);
        // For a shipped document a price of 0 goes as 0, not as null.
        body.insert(QStringLiteral("shipping_price"), isShipped ? QJsonValue(shippingPrice) : kNull);
        // The origin keys are left out altogether when the document is not a conversion;
        // orderOrigin is known to be set once the check holds.
        if (isConvertFromOrder())
            body.insert(QStringLiteral("selected_po_id"), QJsonValue(orderOrigin->ID));
        if (isConvertFromQuote())
            body.insert(QStringLiteral("selected_pq_id"), QJsonValue(quoteOrigin->ID));
        body.insert(QStringLiteral("transaction_lines_attributes"), getParamProductItem());
    }

    // Common tail.
    addWithholdingParams(body);
    body.insert(QStringLiteral("memo"), text(memo));
    body.insert(QStringLiteral("message"), text(message));
    const QJsonArray tagIds = paramTagIds();
    // Without tags the key is left out, unlike the attachment list, which is sent in every case.
    if (!tagIds.isEmpty())
        body.insert(QStringLiteral("tag_ids"), tagIds);
    body.insert(QStringLiteral("included_attachment_ids"), getParamAttachmentId());
    // A new draft created with tax-inclusive prices sends true even if the current flag is off;
    // for an edit only the current flag counts.
    body.insert(QStringLiteral("use_tax_inclusive"), isUseTaxInclusive || (createdWithTaxInclusive && !isEdit));
    return body;
}

// Describes one payment of one invoice. Contact address, e-mail, term and due date belong to the
// other body and are not sent here.
QJsonObject TRXCreateNormal::createParamForPayment() const
{
    QJsonObject body;
    body.insert(QStringLiteral("token"), text(uuidString));
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    body.insert(QStringLiteral("transaction_date"), dateText(transactionDate));
    body.insert(QStringLiteral("payment_method_id"), QJsonValue(paymentMethod ? paymentMethod->ID : qint64(0)));
    // Only a received payment names the account the money goes to; any other kind names the paying
    // account.
    if (type == TransactionTypeReceivePayment)
        body.insert(QStringLiteral("deposit_to_id"), QJsonValue(accountID(depositAccount)));
    else
        body.insert(QStringLiteral("refund_from_id"), QJsonValue(accountID(payFromAccount)));
    body.insert(QStringLiteral("person_id"), personID(person));
    body.insert(QStringLiteral("memo"), text(memo));
    body.insert(QStringLiteral("included_attachment_ids"), getParamAttachmentId());
    addWithholdingParams(body);
    // The single record carries the amount before withholding, which travels in its own keys: a
    // payment of 1000 with 2 percent withheld is sent as 1000, not 980. A null id marks a new
    // payment line.
    const QJsonObject record{
        {QStringLiteral("id"), recordID != 0 ? QJsonValue(recordID) : kNull},
        {QStringLiteral("transaction_id"), QJsonValue(transactionToPayID)},
        {QStringLiteral("amount"), paymentAmount},
    };
    body.insert(QStringLiteral("records_attributes"), QJsonArray{record});
    const QJsonArray tagIds = paramTagIds();
    if (!tagIds.isEmpty())
        body.insert(QStringLiteral("tag_ids"), tagIds);
    return body;
}
