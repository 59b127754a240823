#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class Contact;
class TransAttachment;
class TransactionTag;

// The common part of the draft that the transaction entry form edits: the document's identity,
// contact, date, memo, the balance of the invoice that a payment pays, attachments and tags.
// A draft lives in memory only and is shared by reference (std::shared_ptr) between the form
// and its cells, pickers and editors; it is never copied.
class TRXCreate {
public:
    // The kind of a draft that no opener has set yet; it names no document kind.
    static constexpr qint64 kUnsetType = 29;

    // A new draft: a fresh random token, the current moment as document date.
    TRXCreate();
    virtual ~TRXCreate();
    TRXCreate(const TRXCreate&) = delete;
    TRXCreate& operator=(const TRXCreate&) = delete;

    qint64 id = 0;        // the stored document being edited; 0 for a new one
    QString uuidString;   // the "token" of the request bodies: upper-case UUID, 36 characters
    qint64 type = kUnsetType;  // TransactionType
    qint64 status = 1;    // TransactionStatus of the stored document (open for a new one)
    QString transactionNo;
    std::shared_ptr<Contact> person;
    QDateTime transactionDate;
    QString memo;
    double originalAmount = 0.0;  // payments: the balance due of the invoice paid
    QList<std::shared_ptr<TransAttachment>> attachments;
    QList<std::shared_ptr<TransactionTag>> tags;

    // A new random token in the draft's form.
    static QString newToken();
};
