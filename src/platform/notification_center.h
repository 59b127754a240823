#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct Notification {
    QString name;
    QObject* object = nullptr;
    QVariantMap userInfo;
};

// App-wide notifications by name. Observers are delivered on the main thread, in the
// order they were added; each belongs to an owner and goes away when the owner is destroyed.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `object` limits the observer to notifications posted with that object (null: any object).
    // Returns a token for `removeObserver(token)`.
    quint64 addObserver(QObject* owner, const QString& name, Handler handler, QObject* object = nullptr);
    void removeObserver(quint64 token);
    void removeObserver(QObject* owner);
    void removeObserver(QObject* owner, const QString& name);

    // Posting from another thread hands the delivery to the main thread.
    void post(const QString& name, QObject* object = nullptr, const QVariantMap& userInfo = {});

    int observerCount(const QString& name) const;

private:
    struct Observer {
        quint64 token = 0;
        QPointer<QObject> owner;
        QString name;
        QPointer<QObject> object;
        bool filtersObject = false;
        Handler handler;
    };

    void deliver(const Notification& notification);
    void prune();

    std::vector<Observer> observers_;
    quint64 nextToken_ = 1;
    // The receiver of every owner's `destroyed` watch: it goes first when the centre goes, and the
    // watches with it, so an owner that outlives the centre (a static QObject at exit) never
    // reaches into a centre that is gone.
    std::unique_ptr<QObject> ownerWatch_ = std::make_unique<QObject>();
};

}  // namespace platform
