/*
 * Passes named notifications to the handlers registered in one process-wide list. Posting on the
 * application's thread runs them before `post` returns; posting from another thread queues the
 * delivery to the application's event loop. The list is used without a lock, so registering and
 * removing belong on the application's thread.
 */
#include "platform/notification_center.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

quint64 NotificationCenter::addObserver(QObject* owner, const QString& name, Handler handler, QObject* object)
{
    // Token 0 tells the caller that nothing was registered.
    if (!owner || !handler)
        return 0;
    prune();
    const quint64 token = nextToken_++;
    observers_.push_back(Observer{token, owner, name, object, object != nullptr, std::move(handler)});
    // The direct connection erases the entry while the owner is being destroyed. It outlasts an
    // earlier removal, and then finds no such token and does nothing.
    QObject::connect(owner, &QObject::destroyed, ownerWatch_.get(), [this, token] { removeObserver(token); },
                     Qt::DirectConnection);
    return token;
}

void NotificationCenter::removeObserver(quint64 token)
{
    std::erase_if(observers_, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::removeObserver(QObject* owner)
{
    std::erase_if(observers_, [owner](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::removeObserver(QObject* owner, const QString& name)
{
    std::erase_if(observers_, [owner, &name](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::post(const QString& name, QObject* object, const QVariantMap& userInfo)
{
    Notification notification{name, object, userInfo};
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the handlers run at once on the calling thread.
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

int NotificationCenter::observerCount(const QString& name) const
{
    return int(std::count_if(observers_.begin(), observers_.end(),
                             [&name](const Observer& o) { return o.name == name && !o.owner.isNull(); }));
}

void NotificationCenter::deliver(const Notification& notification)
{
    // Observers added while delivering wait for the next post; observers removed while
    // delivering are skipped.
    std::vector<quint64> tokens;
    for (const Observer& o : observers_) {
        if (o.name == notification.name)
            tokens.push_back(o.token);
    }
    for (quint64 token : tokens) {
        // Looked up afresh each time, since a handler may change the list. With tokens 4, 5 and 6,
        // if 4's handler removes 5, the search for 5 fails and 6 still runs.
        auto it = std::find_if(observers_.begin(), observers_.end(),
                               [token](const Observer& o) { return o.token == token; });
        if (it == observers_.end() || it->owner.isNull())
            continue;
        // A registration made with a null object takes notifications about any object.
        if (it->filtersObject && it->object != notification.object)
            continue;
        Handler handler = it->handler;  // the handler may remove its own observer
        handler(notification);
    }
}

void NotificationCenter::prune()
{
    std::erase_if(observers_, [](const Observer& o) { return o.owner.isNull(); });
}

}  // namespace platform
