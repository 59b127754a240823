/*
 * Builds the part of the request body that sales and purchase entry forms have in common.
 * entryFormBody reads the stored inputs and gathers lines, attachments and tags through their own
 * methods, without changing the form. The result is a starting object: the document discount and
 * the withholding, for instance, are not in it, so a form that sends them has to insert them
 * itself.
 */
#include "models/trx_entry_form.h"

#include "models/contact.h"
#include "models/form_model_values.h"
#include "models/term.h"

using namespace FormModelValues;

QJsonObject TRXEntryForm::entryFormBody() const
{
    QJsonObject body;
    body.insert(QStringLiteral("address"), person ? textOrEmpty(person->billingAddress) : QStringLiteral(""));
    body.insert(QStringLiteral("amount_receive"), amountReceive);
    body.insert(QStringLiteral("deposit"), depositAmount);
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("message"), textOrEmpty(message));
    // Without a contact the ID goes out as 0, not null, and the address as an empty text; an
    // existing contact's ID is sent as it stands.
    body.insert(QStringLiteral("person_id"), person ? person->ID : qint64(0));
    body.insert(QStringLiteral("selected_po_id"), QJsonValue(QJsonValue::Null));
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
    body.insert(QStringLiteral("term_id"), term ? term->ID : qint64(0));
    body.insert(QStringLiteral("reference_no"), textOrEmpty(customerRefNumber));
    return body;
}
