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
    // A fresh id, as `insert` hands out for an object without one.
    qint64 takeID();
    // Stores a copy with a fresh "id" (unless it carries one) and returns it.
    QJsonObject insert(const QString& collection, QJsonObject object);
    // Merges `changes` into the stored object; the updated object, or nothing when absent.
    std::optional<QJsonObject> update(const QString& collection, qint64 id, const QJsonObject& changes);
    bool remove(const QString& collection, qint64 id);

    // The next number of a named counter kept with the data (the first call answers `first`,
    // each later one `step` more), so that a reset hands out the same numbers again.
    qint64 takeNumber(const QString& counter, qint64 first, qint64 step);

    // Keeps the present contents as the seed; `resetToSeed` puts them back.
    void keepAsSeed();
    void resetToSeed();

    // One page of `items` (pages count from 1): {"<itemsKey>": [...], "total_pages": n, "current_page": p, "total_count": c}.
    static QJsonObject page(const QJsonArray& items, int page, int perPage, const QString& itemsKey);

private:
    struct Contents {
        std::map<QString, std::map<qint64, QJsonObject>> collections;
        std::map<QString, qint64> counters;
        qint64 nextId = 1000;
    };

    mutable std::mutex mutex_;
    Contents contents_;
    Contents seed_;
};
