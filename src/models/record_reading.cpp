#include "models/record_reading.h"

#include <QCborMap>
#include <QCborValue>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace RecordReading {

namespace {

// A few characters of the key and its length, spread over the bits: enough to tell the keys of
// a reader apart without reading every character.
quint32 unitOf(QChar c)
{
    return c.unicode();
}

template <class Key>
quint32 spreadOf(const Key& key)
{
    const qsizetype n = qsizetype(key.size());
    quint32 h = quint32(n);
    if (n > 0) {
        h = h * 31 + unitOf(key[0]);
        h = h * 31 + unitOf(key[n - 1]);
        h = h * 31 + unitOf(key[n / 2]);
        h = h * 31 + unitOf(key[n / 3]);
        h = h * 31 + unitOf(key[(2 * n) / 3]);
    }
    return h * 2654435761u;
}

bool sameKey(const QString& tableKey, QStringView key)
{
    return tableKey == key;
}

// Where the keys of a table sit in objects of one shape: the objects of a list answer mostly
// share a few shapes, and telling that an object has a known shape (comparing its keys with
// the shape's, without making a text of each key) costs less than walking it afresh.
struct Shape {
    const KeyTable* table = nullptr;
    QList<QCborValue> keys;  // the object's keys, in the object's order
    QVarLengthArray<qsizetype, 128> positions;
};

// The last few shapes met per table, on this thread.
class RecentShapes {
public:
    const Shape* find(const KeyTable& table, const QCborMap& members) const
    {
        for (const Shape& shape : shapes_) {
            if (shape.table == &table && hasKeys(members, shape.keys))
                return &shape;
        }
        return nullptr;
    }

    void keep(Shape shape)
    {
        shapes_[next_] = std::move(shape);
        next_ = (next_ + 1) % shapes_.size();
    }

private:
    static bool hasKeys(const QCborMap& members, const QList<QCborValue>& keys)
    {
        if (members.size() != keys.size())
            return false;
        qsizetype i = 0;
        for (auto it = members.constBegin(), end = members.constEnd(); it != end; ++it, ++i) {
            if (!(it.key() == keys[i]))
                return false;
        }
        return true;
    }

    std::array<Shape, 8> shapes_;
    std::size_t next_ = 0;
};

}  // namespace

KeyTable::KeyTable(std::initializer_list<const char*> keys)
{
    static std::atomic<quint64> tables{0};
    serial_ = ++tables;
    firstOfLength_.fill(-1);
    qsizetype capacity = 8;
    while (capacity < qsizetype(keys.size()) * 4)
        capacity *= 2;
    buckets_.fill(-1, capacity);
    for (const char* key : keys) {
        const QString text = QString::fromLatin1(key);
        if (numberOf(QStringView(text)) >= 0)
            continue;
        const quint32 mask = quint32(capacity - 1);
        quint32 bucket = (spreadOf(text) >> 8) & mask;
        while (buckets_[bucket] >= 0)
            bucket = (bucket + 1) & mask;
        buckets_[bucket] = int(keys_.size());
        keys_.append(text);
        ascii_.append(text.toLatin1());
        // Chained at the end, so that a length's keys are met in the table's order.
        nextOfLength_.append(-1);
        int* link = &firstOfLength_[lengthSlot(text.size())];
        while (*link >= 0)
            link = &nextOfLength_[*link];
        *link = int(keys_.size()) - 1;
    }
}

int KeyTable::numberOf(QStringView key) const
{
    return find(key);
}

int KeyTable::numberOf(std::string_view key) const
{
    // A key in UTF-8 is compared with the table's keys of its length alone.
    for (int number = firstOfLength_[lengthSlot(qsizetype(key.size()))]; number >= 0; number = nextOfLength_[number]) {
        const QByteArray& ascii = ascii_[number];
        if (ascii.size() == qsizetype(key.size()) && std::memcmp(ascii.constData(), key.data(), key.size()) == 0)
            return number;
    }
    return -1;
}

template <class Key>
int KeyTable::find(const Key& key) const
{
    const quint32 mask = quint32(buckets_.size() - 1);
    // At most a quarter of the buckets are taken, so the probe always meets an empty one.
    for (quint32 bucket = (spreadOf(key) >> 8) & mask;; bucket = (bucket + 1) & mask) {
        const int number = buckets_[bucket];
        if (number < 0)
            return -1;
        if (sameKey(keys_[number], key))
            return number;
    }
}

int KeyTable::numberOf(const QString& key) const
{
    // Only a text without a block of its own (the program's static texts) keeps its characters
    // in one place for good; any other key may share its place with another text later.
    if (key.data_ptr().isMutable())
        return numberOf(QStringView(key));
    // Zero-filled before first use (table 0 is no table), so reaching it costs no set-up check.
    // Two places per spread: the one used last first, the one before it second.
    struct Remembered {
        const QChar* characters;
        quint64 table;
        qsizetype size;
        int number;
    };
    thread_local constinit std::array<Remembered, 1024> remembered{};
    const quint64 spread = (quint64(quintptr(key.constData())) ^ (serial_ << 40)) * 0x9E3779B97F4A7C15ull;
    Remembered* pair = &remembered[(spread >> 54) & ~quint64(1)];
    const auto holds = [&](const Remembered& slot) {
        return slot.characters == key.constData() && slot.table == serial_ && slot.size == key.size();
    };
    if (holds(pair[0]))
        return pair[0].number;
    if (!holds(pair[1]))
        pair[1] = Remembered{key.constData(), serial_, key.size(), numberOf(QStringView(key))};
    std::swap(pair[0], pair[1]);
    return pair[0].number;
}

Fields::Fields(const KeyTable& table, const QJsonObject& object) : table_(table), object_(object)
{
    thread_local RecentShapes recent;
    const QCborMap members = QCborMap::fromJsonObject(object_);
    if (const Shape* known = recent.find(table, members)) {
        positions_ = known->positions;
        return;
    }
    Shape shape;
    shape.table = &table;
    shape.keys.reserve(members.size());
    shape.positions.resize(table.size());
    std::fill(shape.positions.begin(), shape.positions.end(), qsizetype(-1));
    qsizetype position = 0;
    for (auto it = object_.constBegin(), end = object_.constEnd(); it != end; ++it, ++position) {
        const QString key = it.key();
        shape.keys.append(QCborValue(key));
        const int number = table.numberOf(key);
        if (number >= 0)
            shape.positions[number] = position;
    }
    positions_ = shape.positions;
    recent.keep(std::move(shape));
}

QJsonValue Fields::value(const QString& key) const
{
    const int number = table_.numberOf(key);
    if (number < 0) {
        MemberProbe::noteLookup(object_, key);
        return object_.value(key);
    }
    const qsizetype position = positions_[number];
    if (MemberProbe::Listener* probe = MemberProbe::installed()) [[unlikely]]
        probe->lookedUp(object_, key, position >= 0);
    if (position < 0)
        return QJsonValue(QJsonValue::Undefined);
    return QJsonValue((object_.constBegin() + position).value());
}

}  // namespace RecordReading
