#include "demo_store.h"

#include <algorithm>

QJsonArray DemoStore::all(const QString& collection) const
{
    std::lock_guard lock(mutex_);
    QJsonArray items;
    const auto it = contents_.collections.find(collection);
    if (it != contents_.collections.end()) {
        for (const auto& [id, object] : it->second)
            items.append(object);
    }
    return items;
}

std::optional<QJsonObject> DemoStore::find(const QString& collection, qint64 id) const
{
    std::lock_guard lock(mutex_);
    const auto it = contents_.collections.find(collection);
    if (it == contents_.collections.end())
        return std::nullopt;
    const auto found = it->second.find(id);
    if (found == it->second.end())
        return std::nullopt;
    return found->second;
}

qint64 DemoStore::takeID()
{
    std::lock_guard lock(mutex_);
    return ++contents_.nextId;
}

QJsonObject DemoStore::insert(const QString& collection, QJsonObject object)
{
    std::lock_guard lock(mutex_);
    qint64 id = object.value("id").toInteger(0);
    if (id <= 0) {
        id = ++contents_.nextId;
        object.insert("id", id);
    }
    contents_.nextId = std::max(contents_.nextId, id);
    contents_.collections[collection][id] = object;
    return object;
}

std::optional<QJsonObject> DemoStore::update(const QString& collection, qint64 id, const QJsonObject& changes)
{
    std::lock_guard lock(mutex_);
    auto it = contents_.collections.find(collection);
    if (it == contents_.collections.end())
        return std::nullopt;
    auto found = it->second.find(id);
    if (found == it->second.end())
        return std::nullopt;
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change.key() != QLatin1String("id"))
            found->second.insert(change.key(), change.value());
    }
    return found->second;
}

bool DemoStore::remove(const QString& collection, qint64 id)
{
    std::lock_guard lock(mutex_);
    auto it = contents_.collections.find(collection);
    return it != contents_.collections.end() && it->second.erase(id) > 0;
}

qint64 DemoStore::takeNumber(const QString& counter, qint64 first, qint64 step)
{
    std::lock_guard lock(mutex_);
    const auto it = contents_.counters.try_emplace(counter, first).first;
    const qint64 number = it->second;
    it->second += step;
    return number;
}

void DemoStore::keepAsSeed()
{
    std::lock_guard lock(mutex_);
    seed_ = contents_;
}

void DemoStore::resetToSeed()
{
    std::lock_guard lock(mutex_);
    contents_ = seed_;
}

QJsonObject DemoStore::page(const QJsonArray& items, int page, int perPage, const QString& itemsKey)
{
    perPage = std::max(perPage, 1);
    page = std::max(page, 1);
    const qsizetype total = items.size();
    const int totalPages = int((total + perPage - 1) / perPage);
    QJsonArray slice;
    for (qsizetype i = qsizetype(page - 1) * perPage; i < total && i < qsizetype(page) * perPage; ++i)
        slice.append(items.at(i));
    return QJsonObject{{itemsKey, slice}, {"total_pages", totalPages}, {"current_page", page}, {"total_count", total}};
}
