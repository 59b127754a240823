#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class Contact;
class TransAttachment;
class TransactionTag;

// The form model of one document being entered or edited in the view-based and bank entry
// forms: what every document kind shares. Each kind derives from it and builds its request
// body in `toDictionary`; the web-service layer wraps that body under the kind's key.
//
// Form models live in memory only, for as long as their form, and are used on the main thread.
// Texts are null where the document has none.
class Transaction {
public:
    Transaction();  // a new random `UUIDString` and `transactionDate` now
    virtual ~Transaction();

    qint64 ID = 0;       // the stored document being edited; 0 for a new document
    QString UUIDString;  // sent as "token"; an edit carries the stored document's token
    qint64 type = 0;     // TransactionType
    qint64 status = 0;   // TransactionStatus
    QString transactionNo;
    QString token;  // the stored document's token as read; the bodies send `UUIDString`
    std::shared_ptr<Contact> person;
    QDateTime transactionDate;
    QString memo;
    double originalAmount = 0.0;  // the balance due of the document that a payment pays
    QList<std::shared_ptr<TransAttachment>> attachments;
    QList<std::shared_ptr<TransactionTag>> tags;

    // The request body of the kind; the base gives an empty object.
    virtual QJsonObject toDictionary() const;

    // -1 followed by the attachments' IDs in order ("included_attachment_ids").
    QJsonArray getAttachmentsID() const;
    // The tags' IDs in order, as the tags hold them ("tag_ids").
    QJsonArray getTagsID() const;

    QString formattedTransactionDate() const;  // "dd/MM/yyyy"

    void addTransactionAttachment(const std::shared_ptr<TransAttachment>& attachment);
    // Removes the first attachment with the ID; none matching leaves the list as it was.
    void removeTransactionAttachmentWithID(qint64 attachmentID);

    // "" without tags, "1 Tag", "3 Tags".
    QString formattedTagCount() const;
};
