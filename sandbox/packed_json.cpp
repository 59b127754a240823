#include "packed_json.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace packed {

namespace {

enum Tag : quint8 {
    TagNull = 1,
    TagFalse = 2,
    TagTrue = 3,
    TagInteger = 4,
    TagDouble = 5,
    TagString = 6,
    TagArray = 7,
    TagObject = 8,
};

// How deep arrays and objects may nest for reading them into Qt's JSON: as deep as Qt's own JSON
// reader takes, so that any document that came in as text reads back.
constexpr int kMaxDepth = 1024;

// --- Writing -------------------------------------------------------------------------------------

int encodeVarint(char* into, quint64 v)
{
    int n = 0;
    while (v >= 0x80) {
        into[n++] = char((v & 0x7f) | 0x80);
        v >>= 7;
    }
    into[n++] = char(v);
    return n;
}

void putVarint(QByteArray& out, quint64 v)
{
    char bytes[10];
    out.append(bytes, encodeVarint(bytes, v));
}

quint64 zigZag(qint64 v)
{
    return (quint64(v) << 1) ^ quint64(v >> 63);
}

qint64 unZigZag(quint64 u)
{
    return qint64(u >> 1) ^ -qint64(u & 1);
}

void putText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    putVarint(out, quint64(utf8.size()));
    out.append(utf8);
}

// The body's length goes before the body, which starts at `bodyAt`, once it is known.
void putBodyLength(QByteArray& out, qsizetype bodyAt)
{
    char bytes[10];
    const int n = encodeVarint(bytes, quint64(out.size() - bodyAt));
    out.insert(bodyAt, QByteArrayView(bytes, n));
}

void putValue(QByteArray& out, const QJsonValue& value);

void putObject(QByteArray& out, const QJsonObject& object)
{
    out.append(char(TagObject));
    putVarint(out, quint64(object.size()));
    const qsizetype bodyAt = out.size();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        putText(out, it.key());
        putValue(out, it.value());
    }
    putBodyLength(out, bodyAt);
}

void putArray(QByteArray& out, const QJsonArray& array)
{
    out.append(char(TagArray));
    putVarint(out, quint64(array.size()));
    const qsizetype bodyAt = out.size();
    for (const QJsonValue& element : array)
        putValue(out, element);
    putBodyLength(out, bodyAt);
}

void putValue(QByteArray& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append(char(TagNull));
        break;
    case QJsonValue::Bool:
        out.append(char(value.toBool() ? TagTrue : TagFalse));
        break;
    case QJsonValue::Double: {
        // As Qt holds the number: an integer stays one, and a double stays a double even when it
        // has no fraction (1e18 made as a double writes as "1e+18", as an integer in full).
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger()) {
            out.append(char(TagInteger));
            putVarint(out, zigZag(number.toInteger()));
        } else {
            out.append(char(TagDouble));
            const double d = number.toDouble();
            quint64 bits;
            std::memcpy(&bits, &d, sizeof bits);
            char bytes[8];
            qToLittleEndian(bits, bytes);
            out.append(bytes, 8);
        }
        break;
    }
    case QJsonValue::String:
        out.append(char(TagString));
        putText(out, value.toString());
        break;
    case QJsonValue::Array:
        putArray(out, value.toArray());
        break;
    case QJsonValue::Object:
        putObject(out, value.toObject());
        break;
    }
}

// --- Reading -------------------------------------------------------------------------------------
// Every read stops at `end`: a value that would run past it is not there.

bool readLongVarint(const char*& p, const char* end, quint64& v)
{
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (p == end)
            return false;
        const quint8 byte = quint8(*p++);
        v |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// Most counts, lengths and small integers take one byte.
Q_ALWAYS_INLINE bool readVarint(const char*& p, const char* end, quint64& v)
{
    if (p < end && !(quint8(*p) & 0x80)) {
        v = quint8(*p++);
        return true;
    }
    return readLongVarint(p, end, v);
}

// A length that the bytes after `p` hold.
Q_ALWAYS_INLINE bool readLength(const char*& p, const char* end, qsizetype& length)
{
    quint64 v;
    if (!readVarint(p, end, v) || v > quint64(end - p))
        return false;
    length = qsizetype(v);
    return true;
}

struct Body {
    const char* begin = nullptr;
    const char* end = nullptr;
    quint64 count = 0;
};

// The body of the array or object whose count starts at `p` (just after its tag). Every element
// takes a byte at least, so a count beyond the body's length is not one `pack` wrote.
bool readBody(const char* p, const char* end, Body& body)
{
    quint64 count;
    qsizetype length;
    if (!readVarint(p, end, count) || !readLength(p, end, length) || count > quint64(length))
        return false;
    body = {p, p + length, count};
    return true;
}

// Where the value at `p` ends, or null when it is not a whole value before `end`.
Q_ALWAYS_INLINE const char* skipValue(const char* p, const char* end)
{
    if (p >= end)
        return nullptr;
    switch (quint8(*p++)) {
    case TagNull:
    case TagFalse:
    case TagTrue:
        return p;
    case TagInteger: {
        quint64 v;
        return readVarint(p, end, v) ? p : nullptr;
    }
    case TagDouble:
        return end - p >= 8 ? p + 8 : nullptr;
    case TagString: {
        qsizetype length;
        return readLength(p, end, length) ? p + length : nullptr;
    }
    case TagArray:
    case TagObject: {
        Body body;
        return readBody(p, end, body) ? body.end : nullptr;
    }
    default:
        return nullptr;
    }
}

// Steps `p` over a member's key, giving the key.
Q_ALWAYS_INLINE bool readKey(const char*& p, const char* end, QUtf8StringView& key)
{
    qsizetype length;
    if (!readLength(p, end, length))
        return false;
    key = QUtf8StringView(p, length);
    p += length;
    return true;
}

double readDouble(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

qint64 readInteger(const char* p, const char* end)
{
    quint64 v = 0;
    readVarint(p, end, v);
    return unZigZag(v);
}

QString textOf(QUtf8StringView utf8)
{
    return QString::fromUtf8(utf8.data(), utf8.size());
}

bool isAscii(QUtf8StringView utf8)
{
    quint8 bits = 0;
    for (const char c : utf8)
        bits |= quint8(c);
    return bits < 0x80;
}

// Qt's JSON keeps a text of ASCII alone as its bytes: given so, it takes them without converting.
QJsonValue textValue(QUtf8StringView utf8)
{
    if (isAscii(utf8))
        return QJsonValue(QLatin1StringView(utf8.data(), utf8.size()));
    return QJsonValue(textOf(utf8));
}

// Calls `element` with each element of the array or the object at `at` (the key of an object's
// member, empty in an array, and where its value's bytes begin and end), while it answers true;
// false for bytes that are not one whole array or object, or when `element` answered false.
template <class Element>
bool forEachElement(const char* at, const char* end, int depth, Element&& element)
{
    Body body;
    if (depth >= kMaxDepth || !readBody(at + 1, end, body))
        return false;
    const bool keyed = quint8(*at) == TagObject;
    quint64 count = 0;
    for (const char* p = body.begin; p < body.end; ++count) {
        QUtf8StringView key;
        if (keyed && !readKey(p, body.end, key))
            return false;
        const char* next = skipValue(p, body.end);
        if (!next || !element(count, key, p, next))
            return false;
        p = next;
    }
    return count == body.count;
}

// The value in [at, end) as Qt's JSON, built member by member; false for bytes that are not one.
bool buildByMembers(const char* at, const char* end, int depth, QJsonValue& out)
{
    const quint8 tag = quint8(*at);
    const char* p = at + 1;
    switch (tag) {
    case TagNull:
        out = QJsonValue(QJsonValue::Null);
        return true;
    case TagFalse:
    case TagTrue:
        out = QJsonValue(tag == TagTrue);
        return true;
    case TagInteger:
        out = QJsonValue(readInteger(p, end));
        return true;
    case TagDouble:
        out = QJsonValue(readDouble(p));
        return true;
    case TagString: {
        qsizetype length;
        if (!readLength(p, end, length))
            return false;
        out = textValue(QUtf8StringView(p, length));
        return true;
    }
    case TagArray:
    case TagObject: {
        QJsonArray array;
        QJsonObject object;
        const bool whole = forEachElement(at, end, depth, [&](quint64, QUtf8StringView key, const char* from, const char* to) {
            QJsonValue element;
            if (!buildByMembers(from, to, depth + 1, element))
                return false;
            if (tag == TagObject && isAscii(key))
                object.insert(QLatin1StringView(key.data(), key.size()), element);
            else if (tag == TagObject)
                object.insert(textOf(key), element);
            else
                array.append(element);
            return true;
        });
        if (!whole)
            return false;
        out = tag == TagObject ? QJsonValue(object) : QJsonValue(array);
        return true;
    }
    default:
        return false;
    }
}

// Writes `text` as a JSON string.
void writeText(std::string& out, QUtf8StringView text)
{
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    const char* run = text.data();
    const char* const stop = text.data() + text.size();
    for (const char* p = run; p < stop; ++p) {
        const quint8 c = quint8(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, size_t(p - run));
        run = p + 1;
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(char(c));
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
    }
    out.append(run, size_t(stop - run));
    out.push_back('"');
}

// Writes the value in [at, end) as compact JSON text that Qt's reader reads back as the same
// value; false for bytes that are not one, or for a value that its text would not give back (a
// double with no fraction that an integer holds, which the reader takes for the integer).
bool writeJson(const char* at, const char* end, int depth, std::string& out)
{
    const quint8 tag = quint8(*at);
    const char* p = at + 1;
    switch (tag) {
    case TagNull:
        out.append("null");
        return true;
    case TagFalse:
        out.append("false");
        return true;
    case TagTrue:
        out.append("true");
        return true;
    case TagInteger: {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, readInteger(p, end));
        out.append(digits, size_t(written.ptr - digits));
        return true;
    }
    case TagDouble: {
        const double d = readDouble(p);
        if (d == std::trunc(d) && d >= -0x1p63 && d < 0x1p63)
            return false;
        if (!std::isfinite(d)) {
            out.append("null");  // as Qt writes what is no number
            return true;
        }
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, d);
        out.append(digits, size_t(written.ptr - digits));
        return true;
    }
    case TagString: {
        qsizetype length;
        if (!readLength(p, end, length))
            return false;
        writeText(out, QUtf8StringView(p, length));
        return true;
    }
    case TagArray:
    case TagObject: {
        out.push_back(tag == TagObject ? '{' : '[');
        const bool whole = forEachElement(at, end, depth, [&](quint64 i, QUtf8StringView key, const char* from, const char* to) {
            if (i > 0)
                out.push_back(',');
            if (tag == TagObject) {
                writeText(out, key);
                out.push_back(':');
            }
            return writeJson(from, to, depth + 1, out);
        });
        out.push_back(tag == TagObject ? '}' : ']');
        return whole;
    }
    default:
        return false;
    }
}

// The value in [at, end) as Qt's JSON; false for bytes that are not one. An array or an object is
// written out as its text and read by Qt's own reader, which builds Qt's JSON in half the time its
// objects and arrays take to be given their members one at a time (which builds the rare value
// whose text would not give it back).
bool build(const char* at, const char* end, QJsonValue& out)
{
    const quint8 tag = quint8(*at);
    if (tag != TagArray && tag != TagObject)
        return buildByMembers(at, end, 0, out);
    std::string text;
    text.reserve(size_t(1.25 * double(end - at)) + 16);
    if (!writeJson(at, end, 0, text))
        return buildByMembers(at, end, 0, out);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return buildByMembers(at, end, 0, out);
    out = tag == TagObject ? QJsonValue(document.object()) : QJsonValue(document.array());
    return true;
}

}  // namespace

QByteArray pack(const QJsonObject& object)
{
    QByteArray out;
    putObject(out, object);
    // The bytes are kept as long as the object is stored: without the room their growth left
    // (up to half of them again).
    out.squeeze();
    return out;
}

QJsonObject unpack(QByteArrayView bytes)
{
    return Value::of(bytes).toJsonObject();
}

// A Value's bytes [at_, end_) are always one whole value (its tag known, its length within them):
// `of` and every step to an element or a member make it so.
Value Value::of(QByteArrayView bytes)
{
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    if (bytes.isEmpty() || quint8(*at) != TagObject || skipValue(at, end) != end)
        return {};
    return Value(at, end);
}

QJsonValue::Type Value::type() const
{
    if (!at_)
        return QJsonValue::Undefined;
    switch (quint8(*at_)) {
    case TagNull:
        return QJsonValue::Null;
    case TagFalse:
    case TagTrue:
        return QJsonValue::Bool;
    case TagInteger:
    case TagDouble:
        return QJsonValue::Double;
    case TagString:
        return QJsonValue::String;
    case TagArray:
        return QJsonValue::Array;
    case TagObject:
        return QJsonValue::Object;
    default:
        return QJsonValue::Undefined;
    }
}

bool Value::toBool(bool defaultValue) const
{
    if (!at_)
        return defaultValue;
    switch (quint8(*at_)) {
    case TagTrue:
        return true;
    case TagFalse:
        return false;
    default:
        return defaultValue;
    }
}

double Value::toDouble(double defaultValue) const
{
    if (!at_)
        return defaultValue;
    switch (quint8(*at_)) {
    case TagInteger:
        return double(readInteger(at_ + 1, end_));
    case TagDouble:
        return readDouble(at_ + 1);
    default:
        return defaultValue;
    }
}

qint64 Value::toInteger(qint64 defaultValue) const
{
    if (!at_)
        return defaultValue;
    switch (quint8(*at_)) {
    case TagInteger:
        return readInteger(at_ + 1, end_);
    case TagDouble: {
        // Whole and within qint64's range (which a NaN is not).
        const double d = readDouble(at_ + 1);
        if (d >= -0x1p63 && d < 0x1p63 && d == std::trunc(d))
            return qint64(d);
        return defaultValue;
    }
    default:
        return defaultValue;
    }
}

QUtf8StringView Value::utf8() const
{
    if (!at_ || quint8(*at_) != TagString)
        return {};
    const char* p = at_ + 1;
    qsizetype length;
    if (!readLength(p, end_, length))
        return {};
    return QUtf8StringView(p, length);
}

QString Value::toString() const
{
    return isString() ? textOf(utf8()) : QString();
}

QString Value::toString(const QString& defaultValue) const
{
    return isString() ? textOf(utf8()) : defaultValue;
}

Value Value::value(QUtf8StringView key) const
{
    Body body;
    if (!at_ || quint8(*at_) != TagObject || !readBody(at_ + 1, end_, body))
        return {};
    for (const char* p = body.begin; p < body.end;) {
        QUtf8StringView name;
        if (!readKey(p, body.end, name))
            return {};
        const char* next = skipValue(p, body.end);
        if (!next)
            return {};
        if (name.size() == key.size() && (key.isEmpty() || std::memcmp(name.data(), key.data(), size_t(key.size())) == 0))
            return Value(p, next);
        p = next;
    }
    return {};
}

Value Value::value(const QString& key) const
{
    const QByteArray utf8 = key.toUtf8();
    return value(QUtf8StringView(utf8.constData(), utf8.size()));
}

qsizetype Value::size() const
{
    Body body;
    if (!isArray() && !isObject())
        return 0;
    if (!readBody(at_ + 1, end_, body))
        return 0;
    return qsizetype(body.count);
}

Value Value::at(qsizetype i) const
{
    Body body;
    if (!isArray() || i < 0 || !readBody(at_ + 1, end_, body) || quint64(i) >= body.count)
        return {};
    const char* p = body.begin;
    for (;; --i) {
        const char* next = skipValue(p, body.end);
        if (!next)
            return {};
        if (i == 0)
            return Value(p, next);
        p = next;
    }
}

QJsonValue Value::toJson() const
{
    QJsonValue out;
    if (!at_ || !build(at_, end_, out))
        return QJsonValue(QJsonValue::Undefined);
    return out;
}

Value::Iterator Value::begin() const
{
    Body body;
    if ((!isArray() && !isObject()) || !readBody(at_ + 1, end_, body))
        return {};
    return Iterator(body.begin, body.end, isObject());
}

Value::Iterator Value::end() const
{
    Body body;
    if ((!isArray() && !isObject()) || !readBody(at_ + 1, end_, body))
        return {};
    return Iterator(body.end, body.end, isObject());
}

Value Value::Iterator::operator*() const
{
    const char* p = at_;
    QUtf8StringView key;
    if (p >= end_ || (keyed_ && !readKey(p, end_, key)))
        return {};
    const char* next = skipValue(p, end_);
    return next ? Value(p, next) : Value();
}

Value::Iterator& Value::Iterator::operator++()
{
    const char* p = at_;
    QUtf8StringView key;
    const char* next = nullptr;
    if (p < end_ && (!keyed_ || readKey(p, end_, key)))
        next = skipValue(p, end_);
    // Bytes that hold no whole element end the walk.
    at_ = next ? next : end_;
    return *this;
}

QUtf8StringView Value::Iterator::key() const
{
    const char* p = at_;
    QUtf8StringView key;
    if (!keyed_ || p >= end_ || !readKey(p, end_, key))
        return {};
    return key;
}

Objects::Objects(QList<QByteArray> bytes) : bytes_(std::move(bytes))
{
    // A byte array's data stays where it is while the array or a copy of it lives: the readings
    // hold for as long as the list keeps them.
    values_.reserve(bytes_.size());
    for (const QByteArray& object : bytes_)
        values_.append(Value::of(object));
}

}  // namespace packed
