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

}  // namespace

PushPayload PushPayload::fromJson(const QJsonObject& object)
{
    PushPayload payload;
    payload.notificationID = textOf(object, QStringLiteral("notificationId"));
    payload.title = textOf(object, QStringLiteral("title"));
    payload.body = textOf(object, QStringLiteral("body"));
    payload.additionalData = object.value(QStringLiteral("additionalData")).toObject();
    return payload;
}

PushNotifications& PushNotifications::shared()
{
    static PushNotifications client;
    return client;
}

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
        const QString path = argument.mid(isOpened ? opened.size() : received.size());
        QFile file(path);
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
        if (!document.isObject()) {
            qWarning("push: %s holds no JSON object", qPrintable(path));
            continue;
        }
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

void PushNotifications::reset()
{
    *this = PushNotifications();
}

}  // namespace platform
