#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <mutex>
#include <optional>

// The demo company's data, kept in memory: named collections of JSON objects with integer
// "id"s. Route handlers of every service area read and change it; it is safe to use from
// the server's worker threads.
class DemoStore {
public:
    // Every object of a collection, in id order.
    QJsonArray all(const QString& collection) const;
    std::optional<QJsonObject> find(const QString& collection, qint64 id) const;
    // Stores a copy with a fresh "id" (unless it carries one) and returns it.
    QJsonObject insert(const QString& collection, QJsonObject object);
    // Merges `changes` into the stored object; the updated object, or nothing when absent.
    std::optional<QJsonObject> update(const QString& collection, qint64 id, const QJsonObject& changes);
    bool remove(const QString& collection, qint64 id);

    // One page of `items` (pages count from 1): {"<itemsKey>": [...], "total_pages": n, "current_page": p, "total_count": c}.
    static QJsonObject page(const QJsonArray& items, int page, int perPage, const QString& itemsKey);

private:
    mutable std::mutex mutex_;
    std::map<QString, std::map<qint64, QJsonObject>> collections_;
    qint64 nextId_ = 1000;
};
