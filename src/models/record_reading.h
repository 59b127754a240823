#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <QStringView>
#include <QUrl>
#include <QVarLengthArray>

#include "utils/member_probe.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

// Small readings shared by the record readers of this folder, on top of NSDictionaryExt.
namespace RecordReading {

// The text of a member's value as `textForKey` reads it: "" when the value is missing or null; a
// number becomes its decimal text; a list or an object gives "".
template <class Value>
QString textOfValue(const Value& value)
{
    return NSStringExt::nullToEmptyWithString(NSDictionaryExt::textReading(value));
}

// The text under the key (`stringValueForKey`): "" when the key is missing or null; a number
// becomes its decimal text; a list or an object gives "".
inline QString textForKey(const QJsonObject& dictionary, const QString& key)
{
    MemberProbe::noteLookup(dictionary, key);
    return textOfValue(dictionary.value(key));
}

// The text under the key as sent: absent (a null QString) when the key is missing or null; a
// number becomes its decimal text; a list or an object gives "".
inline QString textAsSent(const QJsonObject& dictionary, const QString& key)
{
    if (!NSDictionaryExt::hasKey(dictionary, key))
        return QString();
    return NSStringExt::nullToEmptyWithString(NSDictionaryExt::textReading(dictionary.value(key)));
}

// The value under the key as sent: undefined (absent) when the key is missing or null.
inline QJsonValue valueAsSent(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::hasKey(dictionary, key) ? dictionary.value(key) : QJsonValue(QJsonValue::Undefined);
}

// The object under the key; an empty object when the key is missing, null or holds no object.
inline QJsonObject objectForKey(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::dictionaryValueForKey(dictionary, key).toObject();
}

// The list under the key; an empty list when the key is missing, null or holds no list.
inline QJsonArray arrayForKey(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::arrayValueForKey(dictionary, key).toArray();
}

// An identifier as sent: a missing key stays undefined and a JSON null stays null (both mean
// absent to the readers; a form may still need to tell them apart).
inline QJsonValue identifierAsSent(const QJsonObject& dictionary, const QString& key)
{
    if (NSDictionaryExt::hasKey(dictionary, key))
        return NSDictionaryExt::numberValueForKey(dictionary, key);
    return dictionary.contains(key) ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonValue::Undefined);
}

// A JSON number that is a whole number within the 64-bit range (exact for integers beyond 2^53);
// none for a fraction, a number out of that range and any other kind of value.
inline std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    const double number = value.toDouble();
    // 2^63 itself is out of range; -2^63 is the smallest 64-bit integer.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= 9223372036854775808.0 ||
        number < -9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

// Whether a row names a record the app can show and open: its identifier under `idKey` reads as a
// number above 0 and every one of `texts` is a JSON string. Each record's row reader says which
// texts it needs.
inline bool isReadableRow(const QJsonObject& row, std::initializer_list<const char*> texts,
                          const QString& idKey = QStringLiteral("id"))
{
    if (NSDictionaryExt::integerValueForKey(row, idKey) <= 0)
        return false;
    for (const char* key : texts) {
        if (MemberProbe::installed())
            MemberProbe::noteLookup(row, QLatin1String(key));
        if (!row.value(QLatin1String(key)).isString())
            return false;
    }
    return true;
}

// The records of a list's rows, in order: `read` gives null for a row that cannot be read (see
// isReadableRow), and such rows (and elements that are no objects) are left out. None when the
// list holds rows and not one of them can be read: such a page is a malformed answer, not an
// empty page. An empty list (or no list) is no rows.
template <class Read>
auto readableRows(const QJsonValue& rows, Read read) -> std::optional<QList<decltype(read(QJsonObject()))>>
{
    QList<decltype(read(QJsonObject()))> records;
    const QJsonArray elements = rows.toArray();
    records.reserve(elements.size());
    for (const QJsonValue& element : elements) {
        if (!element.isObject())
            continue;
        if (auto record = read(element.toObject()))
            records.append(std::move(record));
    }
    if (records.isEmpty() && !elements.isEmpty())
        return std::nullopt;
    return records;
}

// Element 0 of a list; undefined when the value is not a list or the list is empty.
inline QJsonValue firstElement(const QJsonValue& list)
{
    if (!list.isArray())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray elements = list.toArray();
    return elements.isEmpty() ? QJsonValue(QJsonValue::Undefined) : elements.first();
}

// The web address a text names: an empty QUrl when the text is empty, not a valid address or
// not absolute.
inline QUrl linkFromText(const QString& text)
{
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return QUrl();
    return url;
}

// The keys that a reader reads from one kind of object, numbered from 0 in the order listed.
// Finding a key's number costs a few character reads and one comparison.
class KeyTable {
public:
    KeyTable(std::initializer_list<const char*> keys);

    // The key's number; -1 when the table does not hold the key.
    int numberOf(QStringView key) const;
    // The same for a key that may be a text of the program itself (a QStringLiteral): such a key
    // is found by where its characters lie, once it has been looked up on this thread.
    int numberOf(const QString& key) const;
    // The same for a key in UTF-8 (the keys of a table are ASCII).
    int numberOf(std::string_view key) const;
    int size() const { return int(keys_.size()); }

private:
    template <class Key>
    int find(const Key& key) const;

    // The keys of `size` characters, 63 and more alike, are chained from `firstOfLength_`.
    static int lengthSlot(qsizetype size) { return size < 63 ? int(size) : 63; }

    quint64 serial_;       // tells this table from any other made before or after it
    QList<QString> keys_;  // by number
    QList<QByteArray> ascii_;  // the same keys in ASCII, by number
    std::array<int, 64> firstOfLength_;  // a number, or -1
    QList<int> nextOfLength_;  // by number: the next key of its length slot, or -1
    QList<int> buckets_;   // a number, or -1; open addressing over a power-of-two size
};

// One object read by key after a single walk over it: the walk notes where each key of the
// table is, so that reading such a key searches nothing (a key outside the table is looked up
// in the object). Each reading gives what the NSDictionaryExt reader of the same kind gives for
// the key. Where the object holds a key twice, the last one counts, as when it is read by key.
class Fields {
public:
    Fields(const KeyTable& table, const QJsonObject& object);

    // The value as sent: undefined when the key is missing.
    QJsonValue value(const QString& key) const;

    // `hasKey`: present and not null.
    bool has(const QString& key) const
    {
        return read(key, [](const auto& member) { return !member.isUndefined() && !member.isNull(); });
    }
    // `textForKey`.
    QString text(const QString& key) const
    {
        return read(key, [](const auto& member) { return textOfValue(member); });
    }
    // `integerValueForKey`, `doubleValueForKey`, `boolValueForKey`.
    qint64 integer(const QString& key) const
    {
        return read(key, [](const auto& member) { return NSDictionaryExt::integerReading(member); });
    }
    double real(const QString& key) const
    {
        return read(key, [](const auto& member) { return NSDictionaryExt::realReading(member); });
    }
    bool truth(const QString& key) const
    {
        return read(key, [](const auto& member) { return NSDictionaryExt::truthReading(member); });
    }
    // `objectForKey`, `arrayForKey`: empty when missing, null or of another kind.
    QJsonObject object(const QString& key) const
    {
        return read(key, [](const auto& member) { return member.toObject(); });
    }
    QJsonArray array(const QString& key) const
    {
        return read(key, [](const auto& member) { return member.toArray(); });
    }

private:
    // The reading of the member under the key, made on the member in place when the table holds
    // the key (a reading given a QJsonValue or a QJsonValueConstRef).
    template <class Reading>
    std::invoke_result_t<Reading, const QJsonValue&> read(const QString& key, Reading reading) const
    {
        const int number = table_.numberOf(key);
        if (number < 0) {
            MemberProbe::noteLookup(object_, key);
            return reading(object_.value(key));
        }
        const qsizetype position = positions_[number];
        if (MemberProbe::Listener* probe = MemberProbe::installed()) [[unlikely]]
            probe->lookedUp(object_, key, position >= 0);
        if (position < 0)
            return reading(QJsonValue(QJsonValue::Undefined));
        return reading(*(object_.constBegin() + position));
    }

    const KeyTable& table_;
    const QJsonObject object_;
    QVarLengthArray<qsizetype, 128> positions_;  // by key number; -1 when missing
};

}  // namespace RecordReading
