/*
 * Holds what the document kinds share in the entry forms and prepares the pieces of a request body
 * that come from it: date text, attachment IDs and tag IDs. The base body is empty, so a derived
 * kind supplies its own.
 */
#include "models/transaction.h"

#include "models/form_model_values.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"

#include <QUuid>

Transaction::Transaction()
    : UUIDString(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()),
      transactionDate(platform::Clock::now())
{
}

Transaction::~Transaction() = default;

QJsonObject Transaction::toDictionary() const
{
    return QJsonObject();
}

QJsonArray Transaction::getAttachmentsID() const
{
    // The leading -1 is there even without attachments: none gives [-1], IDs 7 and 9 give [-1, 7,
    // 9].
    QJsonArray ids{qint64(-1)};
    for (const auto& attachment : attachments) {
        if (attachment)
            ids.append(attachment->ID);
    }
    return ids;
}

QJsonArray Transaction::getTagsID() const
{
    QJsonArray ids;
    for (const auto& tag : tags) {
        // A null tag is skipped, while a tag with an undefined ID still takes a place, as JSON
        // null.
        if (tag)
            ids.append(tag->ID.isUndefined() ? QJsonValue(QJsonValue::Null) : tag->ID);
    }
    return ids;
}

QString Transaction::formattedTransactionDate() const
{
    return FormModelValues::serviceDateText(transactionDate);
}

void Transaction::addTransactionAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    auto list = attachments;
    list.append(attachment);
    attachments = list;
}

void Transaction::removeTransactionAttachmentWithID(qint64 attachmentID)
{
    auto list = attachments;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->ID == attachmentID) {
            list.removeAt(i);
            // Leaving at the first match also means the index isn't used again after the removal
            // has shifted the list.
            break;
        }
    }
    attachments = list;
}

QString Transaction::formattedTagCount() const
{
    const qsizetype count = tags.size();
    if (count == 0)
        return QStringLiteral("");
    return count == 1 ? QStringLiteral("%1 Tag").arg(count) : QStringLiteral("%1 Tags").arg(count);
}
