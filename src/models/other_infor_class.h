#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TransAttachment;
class TransactionTag;
class TRXInvoiceOrder;
class TRXInvoiceSales;
class TRXPurchase;

// The other information of a sales or purchase document being entered in a table form: its
// shipping block, message, memo, the customer's or vendor's reference, tags and attachments. The
// form copies them out of its draft into this record, the other-info sub-form edits the record,
// and on save the form copies it back (`applyTo`).
class OtherInforClass {
public:
    bool isShippingInfoActive = false;
    bool isShippingAddressSameAsBilling = false;
    QString shippingAddress;
    QDateTime shippingDate;  // invalid: none
    QString billingAddress;  // the contact's; read by the shipping block, never handed back
    QString shippingVia;
    QString trackingNo;
    double shippingFee = 0.0;
    QString shippingFeeStr;  // the fee as last typed; null until it is typed
    QString message;
    QString memo;
    QString customerVendorValue;  // the customer's (sales) or vendor's (purchases) reference
    QList<std::shared_ptr<TransactionTag>> tags;
    qint64 variantType = 0;  // TransactionVariantType: 0 invoice, 1 order, 2 quote
    QString UUIDString;      // the draft's token: attachments are uploaded under it
    bool isFromPurchase = false;
    QList<std::shared_ptr<TransAttachment>> attachments;

    // A record of the draft's other information. The lists are new lists of the same tags and
    // attachments. A draft without a shipping address whose shipping block is off takes the
    // contact's stored shipping address.
    static std::shared_ptr<OtherInforClass> convertFromSales(const TRXInvoiceSales& draft);
    static std::shared_ptr<OtherInforClass> convertFromPurchases(const TRXPurchase& draft);

    // Writes the record back into the draft: every value but `billingAddress`, `variantType`,
    // `UUIDString` and `isFromPurchase` (the fee text goes to `shippingStr`).
    void applyTo(TRXInvoiceSales& draft) const;
    void applyTo(TRXPurchase& draft) const;

    // With the shipping block off, the shipping data is dropped: no date, no address, carrier or
    // tracking number, and no fee (nor its text).
    void clearShippingWhenInactive();

private:
    static std::shared_ptr<OtherInforClass> convert(const TRXInvoiceOrder& draft, bool shippingActive);
    void applyToOrder(TRXInvoiceOrder& draft) const;
};
