#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TransAttachment;
class TransactionTag;

// What the other-info page of the entry form hands back to the draft: shipping, message,
// memo, reference, tags and attachments.
struct OtherInforObject {
    bool isShipped = false;
    bool isShippingAddressSameAsBilling = false;
    QString shippingAddress;
    QString shipVia;
    QString trackingNo;
    QString message;
    QString memo;
    QString customerRefNumber;
    QDateTime shippingDate;  // invalid: none
    double shippingFee = 0.0;
    QList<std::shared_ptr<TransactionTag>> tags;
    QList<std::shared_ptr<TransAttachment>> attachments;
};
