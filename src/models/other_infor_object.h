#pragma once

#include "models/trans_attachment.h"
#include "models/transaction_tag.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class Contact;
class TRXCreateNormal;

// What a draft carries besides its header and lines (shipping, billing address, message, memo,
// reference number, tags and attachments), as the other-info page edits it. A value: copies
// share the tag, attachment and contact records but never a field. The page gets a fresh one
// from the draft at each visit and hands it back once (TRXCreateNormal::saveFrom).
struct OtherInforObject {
    bool isShipped = false;
    bool isShippingAddressSameAsBilling = false;
    QString shippingAddress;
    QDateTime shippingDate;  // invalid: none
    QString billingAddress;
    QString shipVia;
    QString trackingNo;
    double shippingFee = 0.0;
    QString message;
    QString memo;
    QString customerRefNumber;  // the customer's (sales) or the vendor's (purchases)
    QList<std::shared_ptr<TransactionTag>> tags;
    qint64 type = 20;  // TransactionType of the draft; read only
    QList<std::shared_ptr<TransAttachment>> attachments;
    QString UUIDString;               // the draft's token, under which attachments are uploaded; read only
    std::shared_ptr<Contact> person;  // the draft's own contact; read only

    OtherInforObject() = default;
    // The draft's other info, with copies of its tags and attachments (never the draft's own).
    explicit OtherInforObject(const TRXCreateNormal& draft);
};
