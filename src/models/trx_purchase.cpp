/*
 * Builds the request body of a purchase invoice or order, adding purchase keys to the shared
 * entryFormBody. The variant decides whether withholding is passed on, and the origins decide
 * which conversion keys are added.
 */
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

    QJsonObject body = entryFormBody();
    body.insert(QStringLiteral("refund_from_id"), QString::number(depositAccount ? depositAccount->ID : 0));
    // The discount goes out for every purchase, including one converted from an order.
    body.insert(QStringLiteral("discount_type_name"), EnumUtil::stringForDiscountType(discountType));
    body.insert(QStringLiteral("discount_unit"), discount);
    body.insert(QStringLiteral("due_date"), serviceDateOrNull(dueDate));
    body.insert(QStringLiteral("email"), person ? textOrEmpty(person->email) : QStringLiteral(""));
    // The form's switch alone is enough here: with no shipping date but the switch on, the value
    // is true.
    body.insert(QStringLiteral("is_shipped"), isShippingInfoDefined() || isAddShippingInfoActive);
    // The warehouse key is always sent, null without a warehouse.
    const bool hasWarehouseID = warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined();
    // The explicit null matters, because inserting an undefined value into a QJsonObject removes
    // the key instead of sending it.
    body.insert(QStringLiteral("warehouse_id"),
                hasWarehouseID ? QJsonValue(NSDictionaryExt::integerReading(warehouse->ID)) : null);
    // An order carries no withholding.
    insertWithholding(body, isOrder() ? nullptr : withholdingAccount,
                      EnumUtil::stringForWithholdingType(withholdingType), withholding);
    // The two origin tests are independent and ignore the variant, so both keys can appear
    // together; without an origin, neither is added here. Each test must imply that its origin is
    // set, since the pointer is used unchecked.
    if (isConvertFromOrder())
        body.insert(QStringLiteral("selected_po_id"), orderOrigin->ID);
    if (isConvertFromQuote())
        body.insert(QStringLiteral("selected_pq_id"), quoteOrigin->ID);
    return body;
}
