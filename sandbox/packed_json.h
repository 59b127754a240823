#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUtf8StringView>

#include <iterator>

// A JSON object kept as one run of bytes about the size of its compact text, and read in place:
// the store keeps its many documents so, and a reader that wants a few of their members reads them
// without building the objects.
//
// Each value is a tag byte and its payload: an integer as a zig-zag varint, a double as its eight
// bytes, a text as its UTF-8 length and bytes, an array or an object as its count and the length of
// its body, then its elements (an object's each as its key's UTF-8 length and bytes, then the
// value). A reader steps over an element it does not want by its length.
namespace packed {

// The bytes of `object` (its members in the object's own order).
QByteArray pack(const QJsonObject& object);
// The object packed in `bytes`; an empty object for bytes that `pack` did not make.
QJsonObject unpack(QByteArrayView bytes);

// A value read in place from packed bytes, with the reading calls of QJsonValue and QJsonObject
// (and their answers for a member or an element that is not there), so that code that reads
// documents can read either. It holds no copy: it reads the bytes it was made from while they live.
class Value {
public:
    // An undefined value.
    Value() = default;
    // The object packed in `bytes` (undefined for bytes that `pack` did not make).
    static Value of(QByteArrayView bytes);

    QJsonValue::Type type() const;
    bool isUndefined() const { return type() == QJsonValue::Undefined; }
    bool isNull() const { return type() == QJsonValue::Null; }
    bool isBool() const { return type() == QJsonValue::Bool; }
    bool isDouble() const { return type() == QJsonValue::Double; }
    bool isString() const { return type() == QJsonValue::String; }
    bool isArray() const { return type() == QJsonValue::Array; }
    bool isObject() const { return type() == QJsonValue::Object; }

    bool toBool(bool defaultValue = false) const;
    double toDouble(double defaultValue = 0) const;
    // As QJsonValue::toInteger: a number with no fraction that fits, else `defaultValue`.
    qint64 toInteger(qint64 defaultValue = 0) const;
    QString toString() const;
    QString toString(const QString& defaultValue) const;
    // A text's UTF-8 bytes in place (empty for anything else).
    QUtf8StringView utf8() const;

    // The value itself when it is an object or an array, else undefined: so that
    // `value["x"].toObject()["y"]` and `value["lines"].toArray()` read as they do on QJsonValue.
    Value toObject() const { return isObject() ? *this : Value(); }
    Value toArray() const { return isArray() ? *this : Value(); }

    // An object's member `key` (undefined when it has none, or for anything but an object).
    Value value(QUtf8StringView key) const;
    Value value(const QString& key) const;
    Value value(const char* key) const { return value(QUtf8StringView(key)); }
    Value operator[](QUtf8StringView key) const { return value(key); }
    Value operator[](const QString& key) const { return value(key); }
    Value operator[](const char* key) const { return value(QUtf8StringView(key)); }
    bool contains(QUtf8StringView key) const { return !value(key).isUndefined(); }
    bool contains(const char* key) const { return contains(QUtf8StringView(key)); }

    // How many elements an array, or members an object, holds (0 for anything else).
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // An array's element `i` (undefined out of range, or for anything but an array).
    Value at(qsizetype i) const;

    // The value as Qt's JSON (undefined stays undefined).
    QJsonValue toJson() const;
    QJsonObject toJsonObject() const { return toJson().toObject(); }

    // The elements of an array (or the values of an object's members), in order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Value;

        Iterator() = default;
        Value operator*() const;
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }
        // An object's member's key at the iterator (empty in an array).
        QUtf8StringView key() const;

    private:
        friend class Value;
        Iterator(const char* at, const char* end, bool keyed) : at_(at), end_(end), keyed_(keyed) {}
        const char* at_ = nullptr;
        const char* end_ = nullptr;
        bool keyed_ = false;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    Value(const char* at, const char* end) : at_(at), end_(end) {}
    // The value's bytes: its tag at `at_`; `end_` is where the bytes it may read end.
    const char* at_ = nullptr;
    const char* end_ = nullptr;
};

// Packed objects with a reading of each, their bytes kept while the list (or a copy of it) lives:
// what a reader of many stored objects reads in place at leisure.
class Objects {
public:
    Objects() = default;
    explicit Objects(QList<QByteArray> bytes);
    const QList<Value>& values() const { return values_; }
    qsizetype size() const { return values_.size(); }
    QList<Value>::const_iterator begin() const { return values_.cbegin(); }
    QList<Value>::const_iterator end() const { return values_.cend(); }

private:
    QList<QByteArray> bytes_;
    QList<Value> values_;
};

}  // namespace packed
