#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace RecordReading {
class Node;
}

// A file attached to a document, as listed in the document's "attachments" and as answered by
// an attachment upload.
class TransAttachment {
public:
    qint64 ID = 0;
    QString name;            // file name
    QString downloadURLStr;  // where the file is downloaded from
    QString linkURLStr;      // where the file is opened or shared
    QString extension;       // of `name`, letter case kept; "" when there is none
    qint64 type = 0;         // AttachmentType: AttachmentTypeImage, or EnumUtil::kNotFound for any other file

    static std::shared_ptr<TransAttachment> initWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransAttachment> initWithDictionary(const RecordReading::Node& dictionary);
    // One attachment per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<TransAttachment>> initWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransAttachment>> initWithArray(const RecordReading::Node& array);

    // The addresses parsed from the texts; an empty QUrl when the text is not an absolute address.
    QUrl linkURL() const;
    QUrl downloadURL() const;

    std::shared_ptr<TransAttachment> copy() const;
};
