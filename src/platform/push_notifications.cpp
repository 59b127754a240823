/*
 * Turns JSON files named on the command line into payloads and passes them to the app's handlers.
 * Each matching option goes through a bounded read, a parse and fromJson, then deliver, which
 * calls the handler directly before it returns. The handlers must be installed with initWithAppId
 * first, or payloads are dropped. All state sits in the one shared client.
 */
#include "platform/push_notifications.h"

#include <QFile>
#include <QJsonDocument>

namespace platform {

namespace {

QString textOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// `text` cut to at most `length` units, never in the middle of a surrogate pair.
QString bounded(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // The text is longer than length here, so at(length) exists. With length 256 and a pair at
    // indexes 255 and 256, 255 units are kept.
    const bool splitsPair = text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

// The payload file's bytes; none when it cannot be read or is larger than the bound.
std::optional<QByteArray> readBounded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the bound: a file that grows after the check is still caught.
    QByteArray bytes = file.read(PushPayload::kMaxFileBytes + 1);
    // Exactly 65536 bytes still pass; a 65537th byte rejects the file.
    if (bytes.size() > PushPayload::kMaxFileBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace

PushPayload PushPayload::fromJson(const QJsonObject& object)
{
    PushPayload payload;
    payload.notificationID = textOf(object, QStringLiteral("notificationId"));
    payload.title = bounded(textOf(object, QStringLiteral("title")), kMaxTitleLength);
    payload.body = bounded(textOf(object, QStringLiteral("body")), kMaxBodyLength);
    payload.additionalData = object.value(QStringLiteral("additionalData")).toObject();
    return payload;
}

PushNotifications& PushNotifications::shared()
{
    static PushNotifications client;
    return client;
}

// A later call replaces both handlers. Either may be empty; deliver then returns false for that
// kind.
void PushNotifications::initWithAppId(const QString& appId, Handler received, Handler opened)
{
    appId_ = appId;
    received_ = std::move(received);
    opened_ = std::move(opened);
    initialized_ = true;
}

void PushNotifications::promptForPushNotifications(const std::function<void(bool accepted)>& reply)
{
    if (reply)
        reply(true);
}

bool PushNotifications::deliver(const PushPayload& payload, bool opened)
{
    const Handler& handler = opened ? opened_ : received_;
    if (!handler)
        return false;
    handler(payload);
    return true;
}

int PushNotifications::deliverFromArguments(const QStringList& arguments)
{
    static const QString received = QStringLiteral("--push-received=");
    static const QString opened = QStringLiteral("--push-opened=");
    int delivered = 0;
    for (const QString& argument : arguments) {
        const bool isOpened = argument.startsWith(opened);
        if (!isOpened && !argument.startsWith(received))
            continue;
        // What follows the option is the path: "--push-opened=a.json" gives "a.json".
        const QString path = argument.mid(isOpened ? opened.size() : received.size());
        const std::optional<QByteArray> bytes = readBounded(path);
        if (!bytes) {
            qWarning("push: %s cannot be read or is larger than %lld bytes", qPrintable(path),
                     PushPayload::kMaxFileBytes);
            continue;
        }
        // Text that fails to parse gives a null document, so the check below catches broken JSON
        // as well as an array.
        const QJsonDocument document = QJsonDocument::fromJson(*bytes);
        if (!document.isObject()) {
            qWarning("push: %s holds no JSON object", qPrintable(path));
            continue;
        }
        // A payload with no handler for its kind is not counted, and no warning is logged.
        if (deliver(PushPayload::fromJson(document.object()), isOpened))
            ++delivered;
    }
    return delivered;
}

std::optional<QString> PushNotifications::tag(const QString& key) const
{
    const auto found = tags_.constFind(key);
    if (found == tags_.constEnd())
        return std::nullopt;
    return found.value();
}

// Assigning a fresh client clears the handlers, tags and flags, while references from shared()
// stay valid.
void PushNotifications::reset()
{
    *this = PushNotifications();
}

}  // namespace platform
