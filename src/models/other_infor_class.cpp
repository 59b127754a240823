/*
 * Moves the other information between a draft and a separate record that a form can edit. Both
 * public conversions go through convert, and both applyTo overloads through applyToOrder; the
 * sales and purchase versions add only the shipping switch and the purchase mark. Nothing reaches
 * the draft before applyTo, so clearShippingWhenInactive has to run before it for the draft to
 * lose its shipping data.
 */
#include "models/other_infor_class.h"

#include "models/contact.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"

std::shared_ptr<OtherInforClass> OtherInforClass::convert(const TRXInvoiceOrder& draft, bool shippingActive)
{
    // shippingFeeStr is not filled from the draft and stays null, so applyToOrder writes a null
    // shippingStr unless a fee has been typed in between.
    auto info = std::make_shared<OtherInforClass>();
    info->isShippingInfoActive = shippingActive;
    info->isShippingAddressSameAsBilling = draft.isShippingAddressSameAsBilling;
    info->shippingAddress = draft.shippingAddress;
    info->shippingDate = draft.shippingDate;
    info->trackingNo = draft.trackingNo;
    info->message = draft.message;
    info->memo = draft.memo;
    info->shippingVia = draft.shipVia;
    info->customerVendorValue = draft.customerRefNumber;
    if (draft.person)
        info->billingAddress = draft.person->billingAddress;
    info->shippingFee = draft.shippingPrice;
    info->tags = draft.tags;
    info->attachments = draft.attachments;
    info->variantType = draft.variantType;
    info->UUIDString = draft.UUIDString;
    // This comes after the plain copy so that the draft's own address wins. With the shipping
    // block on, an empty address stays empty and the contact's is not filled in.
    if (info->shippingAddress.isEmpty() && !shippingActive && draft.person)
        info->shippingAddress = draft.person->shippingAddress;
    return info;
}

std::shared_ptr<OtherInforClass> OtherInforClass::convertFromSales(const TRXInvoiceSales& draft)
{
    return convert(draft, draft.isAddShippingInfoActive);
}

std::shared_ptr<OtherInforClass> OtherInforClass::convertFromPurchases(const TRXPurchase& draft)
{
    auto info = convert(draft, draft.isAddShippingInfoActive);
    info->isFromPurchase = true;
    return info;
}

void OtherInforClass::applyToOrder(TRXInvoiceOrder& draft) const
{
    draft.isShippingAddressSameAsBilling = isShippingAddressSameAsBilling;
    draft.shippingAddress = shippingAddress;
    draft.shippingDate = shippingDate;
    draft.shipVia = shippingVia;
    draft.trackingNo = trackingNo;
    draft.shippingPrice = shippingFee;
    draft.shippingStr = shippingFeeStr;
    draft.message = message;
    draft.memo = memo;
    draft.customerRefNumber = customerVendorValue;
    draft.tags = tags;
    draft.attachments = attachments;
}

void OtherInforClass::applyTo(TRXInvoiceSales& draft) const
{
    applyToOrder(draft);
    draft.isAddShippingInfoActive = isShippingInfoActive;
}

void OtherInforClass::applyTo(TRXPurchase& draft) const
{
    applyToOrder(draft);
    draft.isAddShippingInfoActive = isShippingInfoActive;
}

void OtherInforClass::clearShippingWhenInactive()
{
    // The same-as-billing flag, the billing address and the other texts are kept; only the
    // shipping values below are reset.
    if (isShippingInfoActive)
        return;
    shippingDate = QDateTime();
    shippingAddress = QStringLiteral("");
    shippingVia = QStringLiteral("");
    trackingNo = QStringLiteral("");
    shippingFee = 0.0;
    // The forms copy the text into the document: it goes with the fee.
    shippingFeeStr = QStringLiteral("");
}
