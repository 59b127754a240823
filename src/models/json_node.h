#pragma once

#include "models/record_reading.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <optional>

// One JSON value as the record readers see it, whoever decoded it: a Qt JSON value, or a value
// of an answer that JsonAnswer decoded from its bytes with the fast reader (read in place, never
// copied into Qt JSON). Readers written on nodes read both alike, and every reading gives what
// the NSDictionaryExt reading of the same Qt JSON value gives.
namespace RecordReading {

class JsonAnswer;

class Node {
public:
    // Undefined: a missing member.
    Node() = default;
    explicit Node(const QJsonValue& value);
    explicit Node(const QJsonObject& object) : Node(QJsonValue(object)) {}
    explicit Node(const QJsonArray& array) : Node(QJsonValue(array)) {}

    QJsonValue::Type type() const;
    bool isUndefined() const { return type() == QJsonValue::Undefined; }
    bool isNull() const { return type() == QJsonValue::Null; }
    // Missing or null: what `hasKey` calls absent.
    bool isAbsent() const
    {
        const QJsonValue::Type t = type();
        return t == QJsonValue::Undefined || t == QJsonValue::Null;
    }
    bool isObject() const { return type() == QJsonValue::Object; }
    bool isArray() const { return type() == QJsonValue::Array; }

    // The value as a Qt JSON value; a decoded object or list is copied whole.
    QJsonValue toJsonValue() const;
    // The object, copied into Qt JSON; empty when the value is no object.
    QJsonObject toJsonObject() const;

    // The member under the key (the last one when the object holds the key twice); undefined when
    // the value is no object or has no such member.
    Node member(const QString& key) const;
    // The number of elements of a list; 0 for anything else.
    qsizetype size() const;
    // Element `index` of a list; undefined when the value is no list or has no such element.
    Node at(qsizetype index) const;
    // Calls `visit(const Node&)` for each element of a list, in order; nothing for anything else.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        forEachElement(&visit, [](void* context, const Node& element) { (*static_cast<Visit*>(context))(element); });
    }

    // The readings of NSDictionaryExt: `integerReading`, `realReading`, `truthReading`, `textReading`.
    qint64 integer() const;
    double real() const;
    bool truth() const;
    QString text() const;
    // Whether `textOf` reads the same text from both, told from the bytes where both are texts
    // of one decoded answer (no text is made for them).
    bool hasSameText(const Node& other) const;

private:
    friend class JsonAnswer;
    friend class Members;

    // A value inside a decoded answer: its document and its place there.
    struct Place {
        const void* document = nullptr;
        quint64 index = 0;
    };
    explicit Node(Place place) : place_(place) {}
    bool isDecoded() const { return place_.document != nullptr; }
    // A scalar as a Qt JSON value (a list or an object gives an empty one of its kind).
    QJsonValue scalar() const;
    void forEachElement(void* context, void (*visit)(void*, const Node&)) const;

    // A Qt JSON value as it is; undefined for none.
    const QJsonValue& qtValue() const;

    std::optional<QJsonValue> value_;  // a Qt JSON value; none for a decoded or missing one
    Place place_;
};

// The text of a value as `textForKey` reads it: "" when missing or null.
inline QString textOf(const Node& value)
{
    return NSStringExt::nullToEmptyWithString(value.text());
}

// The readings by key on a node, as the NSDictionaryExt and RecordReading readings of the same
// Qt JSON object give them (anything but an object reads as an empty object).
inline QString textForKey(const Node& object, const QString& key)
{
    return textOf(object.member(key));
}
inline qint64 integerValueForKey(const Node& object, const QString& key)
{
    return object.member(key).integer();
}
inline double doubleValueForKey(const Node& object, const QString& key)
{
    return object.member(key).real();
}
inline bool boolValueForKey(const Node& object, const QString& key)
{
    return object.member(key).truth();
}
inline bool hasKey(const Node& object, const QString& key)
{
    return !object.member(key).isAbsent();
}
// The text as sent: absent (a null QString) when missing or null.
inline QString textAsSent(const Node& object, const QString& key)
{
    const Node value = object.member(key);
    return value.isAbsent() ? QString() : textOf(value);
}
// The object or list under the key; an empty one when missing, null or of another kind.
Node objectForKey(const Node& object, const QString& key);
Node arrayForKey(const Node& object, const QString& key);

// `Fields` on a node: one walk over an object notes where each key of the table is.
class Members {
public:
    Members(const KeyTable& table, const Node& object);

    // The value as sent: undefined when the key is missing.
    Node value(const QString& key) const;
    bool has(const QString& key) const { return !value(key).isAbsent(); }
    QString text(const QString& key) const { return textOf(value(key)); }
    qint64 integer(const QString& key) const { return value(key).integer(); }
    double real(const QString& key) const { return value(key).real(); }
    bool truth(const QString& key) const { return value(key).truth(); }
    // Empty when missing, null or of another kind.
    Node object(const QString& key) const;
    Node array(const QString& key) const;

private:
    const KeyTable& table_;
    Node object_;
    std::optional<Fields> fields_;  // a Qt JSON object
    QVarLengthArray<quint64, 128> places_;  // a decoded object: by key number, 0 when missing
};

// An answer's bytes decoded once for reading: by the fast reader when the bytes are one JSON
// object that it reads exactly as Qt's reader would, else by Qt's reader (`readJsonFragment`), so
// that any answer reads and fails as before.
class JsonAnswer {
public:
    // Nothing when the bytes are not exactly one JSON value; Undefined for blank bytes.
    static std::optional<JsonAnswer> decode(const QByteArray& bytes);
    // Qt's reading of the bytes with top-level fragments allowed (AnswerReading::readJsonFragment).
    static std::optional<QJsonValue> decodeWithQt(const QByteArray& bytes);

    Node root() const;
    // The answer as a Qt JSON value (decoded again by Qt's reader when the fast reader read it).
    QJsonValue value() const;
    // Whether the fast reader decoded it.
    bool isDecoded() const { return decoded_ != nullptr; }

private:
    struct Decoded;
    QByteArray bytes_;
    QJsonValue value_;
    std::shared_ptr<Decoded> decoded_;
};

}  // namespace RecordReading
