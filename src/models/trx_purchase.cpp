#include "models/trx_purchase.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/warehouse.h"
#include "utils/nsdictionary_ext.h"

using namespace FormModelValues;

std::shared_ptr<TRXPurchase> TRXPurchase::initOrder()
{
    auto model = std::make_shared<TRXPurchase>();
    model->variantType = TransactionVariantTypeOrder;
    return model;
}

bool TRXPurchase::isShippingInfoDefined() const
{
    return shippingDate.isValid();
}

QJsonObject TRXPurchase::toDictionary() const
{
    const QJsonValue null(QJsonValue::Null);

    QJsonObject body;
    body.insert(QStringLiteral("address"), person ? textOrEmpty(person->billingAddress) : QStringLiteral(""));
    body.insert(QStringLiteral("amount_receive"), amountReceive);
    body.insert(QStringLiteral("deposit"), depositAmount);
    body.insert(QStringLiteral("refund_from_id"), QString::number(depositAccount ? depositAccount->ID : 0));
    body.insert(QStringLiteral("discount_type_name"), EnumUtil::stringForDiscountType(discountType));
    body.insert(QStringLiteral("discount_unit"), discount);
    body.insert(QStringLiteral("due_date"), serviceDateOrNull(dueDate));
    body.insert(QStringLiteral("email"), person ? textOrEmpty(person->email) : QStringLiteral(""));
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("is_shipped"), isShippingInfoDefined() || isAddShippingInfoActive);
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("message"), textOrEmpty(message));
    body.insert(QStringLiteral("person_id"), person ? person->ID : qint64(0));
    body.insert(QStringLiteral("selected_po_id"), null);
    body.insert(QStringLiteral("ship_via"), textOrNull(shipVia));
    body.insert(QStringLiteral("shipping_address"), textOrNull(shippingAddress));
    body.insert(QStringLiteral("shipping_date"), serviceDateOrNull(shippingDate));
    body.insert(QStringLiteral("shipping_price"), shippingPrice);
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("tax_after_discount"), isTaxAfterDiscount);
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("tracking_no"), textOrNull(trackingNo));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("transaction_lines_attributes"), getItemsDictionary());
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    const bool hasWarehouseID = warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined();
    body.insert(QStringLiteral("warehouse_id"),
                hasWarehouseID ? QJsonValue(NSDictionaryExt::integerReading(warehouse->ID)) : null);
    // An order carries no withholding.
    insertWithholding(body, isOrder() ? nullptr : withholdingAccount,
                      EnumUtil::stringForWithholdingType(withholdingType), withholding);
    body.insert(QStringLiteral("term_id"), term ? term->ID : qint64(0));
    body.insert(QStringLiteral("reference_no"), textOrEmpty(customerRefNumber));
    if (isConvertFromOrder())
        body.insert(QStringLiteral("selected_po_id"), orderOrigin->ID);
    if (isConvertFromQuote())
        body.insert(QStringLiteral("selected_pq_id"), quoteOrigin->ID);
    return body;
}
