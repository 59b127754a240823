/*
 * Fills the page's working copy from a draft: plain values are copied, tags and attachments are
 * cloned, and the contact stays shared. A billing address that is empty but not null counts as
 * edited, so an address the user cleared does not come back from the contact.
 */
#include "models/other_infor_object.h"

#include "models/contact.h"
#include "models/trx_create_normal.h"

OtherInforObject::OtherInforObject(const TRXCreateNormal& draft)
{
    type = draft.type;
    isShipped = draft.isShipped;
    isShippingAddressSameAsBilling = draft.isShippingAddressSameAsBilling;
    shippingAddress = draft.shippingAddress;
    shippingDate = draft.shippingDate;
    // An address edited earlier on this page wins over the contact's.
    if (!draft.billingAddress.isNull())
        billingAddress = draft.billingAddress;
    else
        billingAddress = draft.person && !draft.person->billingAddress.isNull() ? draft.person->billingAddress
                                                                               : QStringLiteral("");
    shipVia = draft.shipVia;
    trackingNo = draft.trackingNo;
    shippingFee = draft.shippingPrice;
    customerRefNumber = draft.customerRefNumber;
    message = draft.message;
    memo = draft.memo;
    UUIDString = draft.uuidString;
    person = draft.person;
    // Null entries are dropped here and for the attachments, so positions can differ from the
    // draft's lists.
    for (const auto& tag : draft.tags) {
        if (tag)
            tags.append(tag->copy());
    }
    for (const auto& attachment : draft.attachments) {
        if (attachment)
            attachments.append(attachment->copy());
    }
}
