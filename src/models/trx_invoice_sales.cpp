/*
 * Builds the request body of a sales invoice, order or quote, and creates new or duplicated form
 * models for them. The body starts from the shared entryFormBody and gains the sales keys on top,
 * so a later insert under the same key replaces an earlier one. Two things steer it: whether the
 * document is a quote, and whether it was converted from an order or a quote.
 */
#include "models/trx_invoice_sales.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/warehouse.h"
#include "utils/nsdictionary_ext.h"

using namespace FormModelValues;

namespace {

// The part before the first ",", without blanks or tabs at either end.
QString firstAddress(const QString& email)
{
    // Without a comma the section is the whole text; "a , b" gives "a " here and "a" after
    // trimming.
    QString first = email.section(QLatin1Char(','), 0, 0);
    qsizetype start = 0;
    qsizetype end = first.size();
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // The bound check comes first so that an all-blank text stops at its end: for two blanks,
    // start and end are both 2 and the result is empty.
    while (start < end && isBlank(first[start]))
        ++start;
    while (end > start && isBlank(first[end - 1]))
        --end;
    return first.mid(start, end - start);
}

}  // namespace

std::shared_ptr<TRXInvoiceSales> TRXInvoiceSales::initOrder()
{
    // Just the variant is set; type keeps its new-model value, which toDictionary also looks at.
    auto model = std::make_shared<TRXInvoiceSales>();
    model->variantType = TransactionVariantTypeOrder;
    return model;
}

QJsonObject TRXInvoiceSales::toDictionary() const
{
    // Either field is enough to make it a quote. This decides the date key and the email form,
    // while the origin keys further down go by variantType alone.
    const bool isQuoteDocument = variantType == TransactionVariantTypeQuote || type == TransactionTypeSalesQuote;
    const QJsonValue null(QJsonValue::Null);

    QJsonObject body = entryFormBody();
    // The account goes out as decimal text, "0" without an account.
    body.insert(QStringLiteral("deposit_to_id"), QString::number(depositAccount ? depositAccount->ID : 0));
    if (isQuoteDocument)
        body.insert(QStringLiteral("expiry_date"), serviceDateOrNull(dueDate));
    else
        body.insert(QStringLiteral("due_date"), serviceDateOrNull(dueDate));
    QString email = person ? textOrEmpty(person->email) : QStringLiteral("");
    if (isQuoteDocument && !email.isEmpty())
        email = firstAddress(email);
    body.insert(QStringLiteral("email"), email);
    // A sales document counts as shipped by the shared rule, never by the form's switch.
    body.insert(QStringLiteral("is_shipped"), TRXInvoiceOrder::isShippingInfoDefined());
    body.insert(QStringLiteral("customerRefNumber"), textOrEmpty(customerRefNumber));
    // This null is the default and must come before the origin branches, which overwrite it with
    // the quote's ID.
    body.insert(QStringLiteral("selected_pq_id"), null);
    // Sent only when a warehouse is chosen.
    if (warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined())
        body.insert(QStringLiteral("warehouse_id"), NSDictionaryExt::integerReading(warehouse->ID));
    insertWithholding(body, withholdingAccount, EnumUtil::stringForWithholdingType(withholdingType), withholding);

    bool sendsDiscount = true;
    if (variantType == TransactionVariantTypeInvoice) {
        // The order origin wins over a quote origin: the body then carries selected_po_id,
        // selected_pq_id stays null and the discount keys below are not added. The origin is
        // dereferenced on the strength of this test alone, so it must hold only while orderOrigin
        // is set.
        if (isConvertFromOrder()) {
            body.insert(QStringLiteral("selected_po_id"), orderOrigin->ID);
            sendsDiscount = false;
        } else if (isConvertFromQuote()) {
            body.insert(QStringLiteral("selected_pq_id"), quoteOrigin->ID);
        }
    } else if (variantType == TransactionVariantTypeOrder) {
        if (isConvertFromQuote())
            body.insert(QStringLiteral("selected_pq_id"), quoteOrigin->ID);
    }
    if (sendsDiscount) {
        body.insert(QStringLiteral("discount_type_name"), EnumUtil::stringForDiscountType(discountType));
        body.insert(QStringLiteral("discount_unit"), discount);
    }
    return body;
}

std::shared_ptr<TRXInvoiceSales> TRXInvoiceSales::copy() const
{
    // Starting from a new model means that a field added to the class stays at its default in
    // duplicates until it is assigned here too.
    auto model = std::make_shared<TRXInvoiceSales>();
    model->token = token;
    model->UUIDString = UUIDString;
    model->person = person ? person->copy() : nullptr;
    model->isShippingAddressSameAsBilling = isShippingAddressSameAsBilling;
    model->shippingAddress = shippingAddress;
    model->shippingDate = shippingDate;
    model->shippingPrice = shippingPrice;
    model->shippingStr = shippingStr;
    model->shipVia = shipVia;
    model->trackingNo = trackingNo;
    model->message = message;
    model->memo = memo;
    model->customerRefNumber = customerRefNumber;
    model->tags = tags;
    model->attachments = attachments;
    model->variantType = variantType;
    model->type = type;
    model->isAddShippingInfoActive = isAddShippingInfoActive;
    return model;
}
