/*
 * Turns attachment objects into records with a name, two address texts, an extension and a type.
 * The Qt JSON overloads wrap their input in a node and pass it on, so both kinds of input get the
 * same fallbacks. The name must be settled before the extension, and the extension before the
 * type, because each is derived from the one before. The addresses stay text until a caller asks
 * for a QUrl.
 */
#include "models/trans_attachment.h"

#include "models/enum_util.h"
#include "models/json_node.h"

#include <QJsonArray>

namespace {

// The part after the last full stop of the last path component; "" when there is none.
QString extensionOfName(const QString& name)
{
    QString component = name;
    // Trailing slashes go first, so "a/b.png/" still gives "png" and not an empty component.
    while (component.endsWith(QLatin1Char('/')))
        component.chop(1);
    // Without a slash lastIndexOf gives -1, and adding 1 keeps the whole name.
    // "docs/my.report.PDF" becomes "my.report.PDF", whose extension is "PDF".
    component = component.mid(component.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
    // A leading full stop counts too: ".png" gives "png", while "name." gives an empty extension.
    return dot < 0 ? QStringLiteral("") : component.mid(dot + 1);
}

}  // namespace

std::shared_ptr<TransAttachment> TransAttachment::initWithDictionary(const QJsonObject& dictionary)
{
    return initWithDictionary(RecordReading::Node(dictionary));
}

std::shared_ptr<TransAttachment> TransAttachment::initWithDictionary(const RecordReading::Node& dictionary)
{
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = RecordReading::integerValueForKey(dictionary, QStringLiteral("id"));
    attachment->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    if (attachment->name.isEmpty())
        attachment->name = RecordReading::textForKey(dictionary, QStringLiteral("source"));
    attachment->downloadURLStr = RecordReading::textForKey(dictionary, QStringLiteral("download_url"));
    attachment->linkURLStr = RecordReading::textForKey(dictionary, QStringLiteral("link_url"));
    // The nested file object is a fallback for when both addresses are empty. If just one was
    // sent, the other stays empty and is not filled from it.
    if (attachment->downloadURLStr.isEmpty() && attachment->linkURLStr.isEmpty()) {
        const RecordReading::Node file = RecordReading::objectForKey(dictionary, QStringLiteral("file"));
        attachment->downloadURLStr = RecordReading::textForKey(file, QStringLiteral("url"));
        attachment->linkURLStr = attachment->downloadURLStr;
    }
    attachment->extension = extensionOfName(attachment->name);
    const QString format = RecordReading::textForKey(dictionary, QStringLiteral("format"));
    // The sent format takes precedence; the extension decides the type only when the format is
    // empty.
    attachment->type = EnumUtil::attachmentTypeForString(format.isEmpty() ? attachment->extension : format);
    return attachment;
}

QList<std::shared_ptr<TransAttachment>> TransAttachment::initWithArray(const QJsonValue& array)
{
    return initWithArray(RecordReading::Node(array));
}

QList<std::shared_ptr<TransAttachment>> TransAttachment::initWithArray(const RecordReading::Node& array)
{
    QList<std::shared_ptr<TransAttachment>> attachments;
    attachments.reserve(array.size());
    array.forEach([&attachments](const RecordReading::Node& element) { attachments.append(initWithDictionary(element)); });
    return attachments;
}

QUrl TransAttachment::linkURL() const
{
    return RecordReading::linkFromText(linkURLStr);
}

QUrl TransAttachment::downloadURL() const
{
    return RecordReading::linkFromText(downloadURLStr);
}

std::shared_ptr<TransAttachment> TransAttachment::copy() const
{
    // A memberwise copy is independent, as the record holds no pointers.
    return std::make_shared<TransAttachment>(*this);
}
