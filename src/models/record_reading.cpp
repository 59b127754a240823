#include "models/record_reading.h"

#include <algorithm>

namespace RecordReading {

namespace {

// A few characters of the key and its length, spread over the bits: enough to tell the keys of
// a reader apart without reading every character.
quint32 spreadOf(QStringView key)
{
    const qsizetype n = key.size();
    quint32 h = quint32(n);
    if (n > 0) {
        h = h * 31 + key[0].unicode();
        h = h * 31 + key[n - 1].unicode();
        h = h * 31 + key[n / 2].unicode();
        h = h * 31 + key[n / 3].unicode();
        h = h * 31 + key[(2 * n) / 3].unicode();
    }
    return h * 2654435761u;
}

}  // namespace

KeyTable::KeyTable(std::initializer_list<const char*> keys)
{
    qsizetype capacity = 8;
    while (capacity < qsizetype(keys.size()) * 4)
        capacity *= 2;
    buckets_.fill(-1, capacity);
    for (const char* key : keys) {
        const QString text = QString::fromLatin1(key);
        if (numberOf(text) >= 0)
            continue;
        const quint32 mask = quint32(capacity - 1);
        quint32 bucket = (spreadOf(text) >> 8) & mask;
        while (buckets_[bucket] >= 0)
            bucket = (bucket + 1) & mask;
        buckets_[bucket] = int(keys_.size());
        keys_.append(text);
    }
}

int KeyTable::numberOf(QStringView key) const
{
    const quint32 mask = quint32(buckets_.size() - 1);
    // At most a quarter of the buckets are taken, so the probe always meets an empty one.
    for (quint32 bucket = (spreadOf(key) >> 8) & mask;; bucket = (bucket + 1) & mask) {
        const int number = buckets_[bucket];
        if (number < 0)
            return -1;
        if (keys_[number] == key)
            return number;
    }
}

Fields::Fields(const KeyTable& table, const QJsonObject& object) : table_(table), object_(object)
{
    positions_.resize(table.size());
    std::fill(positions_.begin(), positions_.end(), qsizetype(-1));
    qsizetype position = 0;
    for (auto it = object_.constBegin(), end = object_.constEnd(); it != end; ++it, ++position) {
        const int number = table.numberOf(it.key());
        if (number >= 0)
            positions_[number] = position;
    }
}

QJsonValue Fields::value(const QString& key) const
{
    const int number = table_.numberOf(key);
    if (number < 0)
        return object_.value(key);
    const qsizetype position = positions_[number];
    if (position < 0)
        return QJsonValue(QJsonValue::Undefined);
    return QJsonValue((object_.constBegin() + position).value());
}

}  // namespace RecordReading
