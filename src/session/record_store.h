#pragma once

#include "platform/object_store.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// How the session records live in the local object store (platform::ObjectStore::defaultStore()).
//
// A stored record class T declares:
//     static QString storedTypeName();             // its table: "Company"
//     static QString primaryKey();                 // its key field ("ID", "code", "key"), "" when it has none
//     QJsonValue storedKey() const;                // records with a primary key: the key's stored value
//     QJsonObject storedFields() const;            // its fields as stored: a link as the linked record's key,
//                                                  // a list of links as an array of keys
//     void readStoredFields(const QJsonObject&);   // the reverse; links are resolved through RecordStore
//     qint64 storeRowID = 0;                       // records without a primary key only: their identity
//
// Live records. While the store stays open, every read of the same stored record gives the
// same shared object, and the imports change that object in place before they store it, so a
// change committed later is seen through every reference (a company's term, the user's
// selected company). Change stored records only through their imports; to edit a record
// without storing it, copy it first (`std::make_shared<Company>(*stored)`). When the store
// reopens or a write is cancelled, the records held so far are let go (they keep their
// values but are no longer live) and the next reads come from the file.
namespace RecordStore {

platform::ObjectStore& store();

namespace detail {

QString keyText(const QJsonValue& key);

template <class T>
struct Live {
    static inline QHash<QString, std::shared_ptr<T>> records;
    static inline quint64 generation = 0;
};

template <class T>
QHash<QString, std::shared_ptr<T>>& liveRecords()
{
    const quint64 generation = store().generation();
    if (generation != Live<T>::generation) {
        Live<T>::records.clear();
        Live<T>::generation = generation;
    }
    return Live<T>::records;
}

template <class T>
QString liveKey(const platform::ObjectStore::Object& object)
{
    if (T::primaryKey().isEmpty())
        return QStringLiteral("#") + QString::number(object.rowId);
    return keyText(object.fields.value(T::primaryKey()));
}

template <class T>
std::shared_ptr<T> materialize(const platform::ObjectStore::Object& object)
{
    auto& live = liveRecords<T>();
    const QString key = liveKey<T>(object);
    if (auto found = live.constFind(key); found != live.constEnd())
        return found.value();
    auto record = std::make_shared<T>();
    if constexpr (requires { record->storeRowID; })
        record->storeRowID = object.rowId;
    live.insert(key, record);  // before the links are read, so that a link back finds it
    record->readStoredFields(object.fields);
    return record;
}

}  // namespace detail

template <class T>
std::shared_ptr<T> objectForPrimaryKey(const QJsonValue& key)
{
    auto& live = detail::liveRecords<T>();
    if (auto found = live.constFind(detail::keyText(key)); found != live.constEnd())
        return found.value();
    const auto object = store().objectForPrimaryKey(T::storedTypeName(), key);
    return object ? detail::materialize<T>(*object) : nullptr;
}

template <class T>
std::shared_ptr<T> objectForRowId(qint64 rowId)
{
    auto& live = detail::liveRecords<T>();
    if (auto found = live.constFind(QStringLiteral("#") + QString::number(rowId)); found != live.constEnd())
        return found.value();
    const auto object = store().objectForRowId(T::storedTypeName(), rowId);
    return object ? detail::materialize<T>(*object) : nullptr;
}

// The records of a type that match `query` (all for an empty one), in storing order.
template <class T>
QList<std::shared_ptr<T>> objects(const platform::ObjectStore::Query& query = {}, int limit = -1)
{
    detail::liveRecords<T>();  // drop stale records before reading
    QList<std::shared_ptr<T>> result;
    for (const auto& object : store().objects(T::storedTypeName(), query, limit))
        result.append(detail::materialize<T>(object));
    return result;
}

template <class T>
std::shared_ptr<T> first(const platform::ObjectStore::Query& query = {})
{
    const auto found = objects<T>(query, 1);
    return found.isEmpty() ? nullptr : found.first();
}

// Add-or-update by primary key, inside the caller's write transaction. A record that is not
// the live one of its key hands its values to the live one.
template <class T>
bool addOrUpdate(const std::shared_ptr<T>& record)
{
    if (!record)
        return false;
    auto& live = detail::liveRecords<T>();
    const QString key = detail::keyText(record->storedKey());
    if (store().addOrUpdate(T::storedTypeName(), T::primaryKey(), record->storedFields()) == 0) {
        live.remove(key);  // the file keeps the old values; so will the next read
        return false;
    }
    auto found = live.find(key);
    if (found == live.end())
        live.insert(key, record);
    else if (found.value() != record)
        *found.value() = *record;
    return true;
}

// Adds a record of a type without a primary key as a new object, inside the caller's write.
template <class T>
bool add(const std::shared_ptr<T>& record)
{
    if (!record)
        return false;
    auto& live = detail::liveRecords<T>();
    const qint64 rowId = store().add(T::storedTypeName(), record->storedFields());
    if (rowId == 0)
        return false;
    record->storeRowID = rowId;
    live.insert(QStringLiteral("#") + QString::number(rowId), record);
    return true;
}

// Deletes the matching records (all for an empty query), inside the caller's write. Records
// that link them keep their links, which read as none.
template <class T>
bool deleteObjects(const platform::ObjectStore::Query& query = {})
{
    auto& live = detail::liveRecords<T>();
    const bool removed = store().removeObjects(T::storedTypeName(), query);
    live.clear();
    return removed;
}

// The stored import shared by the records: in a write transaction of its own, look the record
// up by `key`, make it when missing, let `fill` set its fields (the key included), add or update
// it and commit. Gives the stored record, or nothing when the write could not begin or the
// store refused it (the transaction is committed all the same).
template <class T>
std::shared_ptr<T> importObject(const QJsonValue& key, const std::function<void(T&)>& fill)
{
    if (!store().beginWrite())
        return nullptr;
    std::shared_ptr<T> record = objectForPrimaryKey<T>(key);
    if (!record)
        record = std::make_shared<T>();
    fill(*record);
    const bool stored = addOrUpdate(record);
    const bool committed = store().commitWrite();
    return stored && committed ? record : nullptr;
}

// Links as stored: the key of each linked record.
template <class T>
QJsonValue linkKey(const std::shared_ptr<T>& record)
{
    return record ? record->storedKey() : QJsonValue(QJsonValue::Null);
}

}  // namespace RecordStore
