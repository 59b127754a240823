#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// A push notification as the push client hands it over.
struct PushPayload {
    QString notificationID;
    QString title;
    QString body;
    QJsonObject additionalData;  // "created_at", "type", "id"

    // The most a payload file may hold, and the longest title and body kept (in UTF-16 units).
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    static constexpr qsizetype kMaxTitleLength = 256;
    static constexpr qsizetype kMaxBodyLength = 4096;

    // Reads {"notificationId", "title", "body", "additionalData"}; missing or mistyped keys read
    // as empty, so any object gives a payload. A longer title or body is cut to its bound.
    static PushPayload fromJson(const QJsonObject& object);
};

// The push-notification client of this desktop. No push service reaches it: payloads come in
// through a local entry point, the command-line options
//     --push-received=<file>   a JSON payload arrives while the app runs
//     --push-opened=<file>     the user opens a JSON payload
// or `deliver` from code, and go to the handlers the app installed. Tags the app sends to the
// service ("manage_id") are kept here, where they can be read back.
class PushNotifications {
public:
    using Handler = std::function<void(const PushPayload&)>;

    static PushNotifications& shared();

    // The client's start: the application identifier and the two handlers.
    void initWithAppId(const QString& appId, Handler received, Handler opened);
    QString appId() const { return appId_; }
    bool isInitialized() const { return initialized_; }

    bool isRegisteredForRemoteNotifications() const { return registered_; }
    void registerForRemoteNotifications() { registered_ = true; }
    // The permission prompt: this desktop shows none and grants the permission.
    void promptForPushNotifications(const std::function<void(bool accepted)>& reply);

    // Hands the payload to the opened or the received handler; false when none is installed.
    bool deliver(const PushPayload& payload, bool opened);
    // The entry point's options among `arguments`: each names a JSON file to deliver. Answers
    // how many payloads were delivered; an unreadable file, or one larger than
    // PushPayload::kMaxFileBytes, is skipped with a warning.
    int deliverFromArguments(const QStringList& arguments);

    void sendTag(const QString& key, const QString& value) { tags_.insert(key, value); }
    std::optional<QString> tag(const QString& key) const;

    void reset();

private:
    PushNotifications() = default;

    QString appId_;
    Handler received_;
    Handler opened_;
    QHash<QString, QString> tags_;
    bool initialized_ = false;
    bool registered_ = false;
};

}  // namespace platform
