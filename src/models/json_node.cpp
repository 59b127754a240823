#include "models/json_node.h"

#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QJsonDocument>

// The package's library is built with threads; its classes must be seen alike here.
#ifndef SIMDJSON_THREADS_ENABLED
#define SIMDJSON_THREADS_ENABLED 1
#endif
#include <simdjson.h>

#include <bit>
#include <cstring>
#include <string_view>

namespace RecordReading {

namespace {

// A decoded value's place, as the fast reader's element holds it.
struct TapePlace {
    const simdjson::dom::document* document;
    std::size_t index;
};
static_assert(sizeof(TapePlace) == sizeof(simdjson::dom::element));
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

simdjson::dom::element elementAt(const void* document, quint64 index)
{
    return std::bit_cast<simdjson::dom::element>(
        TapePlace{static_cast<const simdjson::dom::document*>(document), std::size_t(index)});
}

quint64 indexOf(const simdjson::dom::element& element)
{
    return quint64(std::bit_cast<TapePlace>(element).index);
}

QString textOfBytes(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A decoded number as Qt's reader keeps it: a whole number within the 64-bit range as an
// integer (also when written with a fraction or an exponent, and -0 as 0), any other as a double.
QJsonValue numberOf(double number)
{
    if (number >= -9223372036854775808.0 && number < 9223372036854775808.0) {
        const auto whole = qint64(number);
        if (double(whole) == number)
            return QJsonValue(whole);
    }
    return QJsonValue(number);
}

QJsonValue copyOf(const simdjson::dom::element& element)
{
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
        QJsonObject object;
        // Where a key comes twice, the later one replaces the earlier, as in Qt's reader.
        for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element))
            object.insert(textOfBytes(member.key), copyOf(member.value));
        return object;
    }
    case simdjson::dom::element_type::ARRAY: {
        QJsonArray array;
        for (const simdjson::dom::element value : simdjson::dom::array(element))
            array.append(copyOf(value));
        return array;
    }
    case simdjson::dom::element_type::INT64:
        return QJsonValue(qint64(int64_t(element)));
    case simdjson::dom::element_type::UINT64:
        return QJsonValue(double(uint64_t(element)));
    case simdjson::dom::element_type::DOUBLE:
        return numberOf(double(element));
    case simdjson::dom::element_type::STRING:
        return QJsonValue(textOfBytes(std::string_view(element)));
    case simdjson::dom::element_type::BOOL:
        return QJsonValue(bool(element));
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

// Qt's reader fails on a number that is not zero but too small for a double, where the fast
// reader makes it 0. Such a number has an exponent below -300 or hundreds of zeros after the
// point; bytes that hold either are left to Qt's reader (rarely, and never for a real answer).
bool mayHoldTooSmallNumber(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    for (std::size_t minus = text.find('-'); minus != std::string_view::npos; minus = text.find('-', minus + 1)) {
        if (minus == 0 || (text[minus - 1] != 'e' && text[minus - 1] != 'E'))
            continue;
        std::size_t digits = minus + 1;
        while (digits < text.size() && text[digits] == '0')
            ++digits;
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end - digits > 3 || (end - digits == 3 && text[digits] >= '3'))
            return true;
    }
    // A run of kZeros zeros holds one of every kZeros-th byte: only those are looked at, and the
    // run is measured around one that is a zero.
    constexpr std::size_t kZeros = 32;
    for (std::size_t at = kZeros - 1; at < text.size(); at += kZeros) {
        if (text[at] != '0')
            continue;
        std::size_t first = at;
        while (first > 0 && text[first - 1] == '0')
            --first;
        std::size_t end = at + 1;
        while (end < text.size() && end - first < kZeros && text[end] == '0')
            ++end;
        if (end - first >= kZeros)
            return true;
    }
    return false;
}

// Qt's reader of an answer reads it inside a list, one level deeper than the answer itself.
constexpr std::size_t kDeepestAnswer = 1023;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Node

Node::Node(const QJsonValue& value) : value_(value) {}

const QJsonValue& Node::qtValue() const
{
    static const QJsonValue undefined(QJsonValue::Undefined);
    return value_ ? *value_ : undefined;
}

QJsonValue::Type Node::type() const
{
    if (!isDecoded())
        return qtValue().type();
    switch (elementAt(place_.document, place_.index).type()) {
    case simdjson::dom::element_type::OBJECT:
        return QJsonValue::Object;
    case simdjson::dom::element_type::ARRAY:
        return QJsonValue::Array;
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE:
        return QJsonValue::Double;
    case simdjson::dom::element_type::STRING:
        return QJsonValue::String;
    case simdjson::dom::element_type::BOOL:
        return QJsonValue::Bool;
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    return QJsonValue::Null;
}

QJsonValue Node::toJsonValue() const
{
    return isDecoded() ? copyOf(elementAt(place_.document, place_.index)) : qtValue();
}

QJsonObject Node::toJsonObject() const
{
    return isObject() ? toJsonValue().toObject() : QJsonObject();
}

Node Node::member(const QString& key) const
{
    if (!isDecoded()) {
        if (!qtValue().isObject())
            return Node();
        const QJsonObject object = qtValue().toObject();
        MemberProbe::noteLookup(object, key);
        return Node(object.value(key));
    }
    const simdjson::dom::element element = elementAt(place_.document, place_.index);
    if (element.type() != simdjson::dom::element_type::OBJECT)
        return Node();
    const QByteArray utf8 = key.toUtf8();
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    Node found;
    for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element)) {
        if (member.key == wanted)
            found = Node(Place{place_.document, indexOf(member.value)});
    }
    if (MemberProbe::Listener* probe = MemberProbe::installed()) [[unlikely]]
        probe->lookedUp(toJsonObject(), key, !found.isUndefined());
    return found;
}

qsizetype Node::size() const
{
    if (!isDecoded())
        return qtValue().isArray() ? qtValue().toArray().size() : 0;
    const simdjson::dom::element element = elementAt(place_.document, place_.index);
    if (element.type() != simdjson::dom::element_type::ARRAY)
        return 0;
    return qsizetype(simdjson::dom::array(element).size());
}

Node Node::at(qsizetype index) const
{
    if (!isDecoded()) {
        const QJsonArray elements = qtValue().toArray();
        return index >= 0 && index < elements.size() ? Node(elements.at(index)) : Node();
    }
    const simdjson::dom::element element = elementAt(place_.document, place_.index);
    if (index < 0 || element.type() != simdjson::dom::element_type::ARRAY)
        return Node();
    simdjson::dom::element found;
    if (simdjson::dom::array(element).at(std::size_t(index)).get(found) != simdjson::SUCCESS)
        return Node();
    return Node(Place{place_.document, indexOf(found)});
}

void Node::forEachElement(void* context, void (*visit)(void*, const Node&)) const
{
    if (!isDecoded()) {
        if (!qtValue().isArray())
            return;
        const QJsonArray elements = qtValue().toArray();
        for (const QJsonValue& element : elements)
            visit(context, Node(element));
        return;
    }
    const simdjson::dom::element element = elementAt(place_.document, place_.index);
    if (element.type() != simdjson::dom::element_type::ARRAY)
        return;
    for (const simdjson::dom::element value : simdjson::dom::array(element))
        visit(context, Node(Place{place_.document, indexOf(value)}));
}

QJsonValue Node::scalar() const
{
    if (!isDecoded())
        return qtValue();
    const simdjson::dom::element element = elementAt(place_.document, place_.index);
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        return QJsonValue(QJsonObject());
    case simdjson::dom::element_type::ARRAY:
        return QJsonValue(QJsonArray());
    default:
        return copyOf(element);
    }
}

qint64 Node::integer() const
{
    return NSDictionaryExt::integerReading(scalar());
}

double Node::real() const
{
    return NSDictionaryExt::realReading(scalar());
}

bool Node::truth() const
{
    return NSDictionaryExt::truthReading(scalar());
}

QString Node::text() const
{
    if (isDecoded()) {
        const simdjson::dom::element element = elementAt(place_.document, place_.index);
        if (element.type() == simdjson::dom::element_type::STRING) {
            const std::string_view bytes(element);
            // Every direction control is encoded from the lead byte 0xE2 on.
            if (std::memchr(bytes.data(), 0xE2, bytes.size()))
                return NSStringExt::withoutDirectionControls(textOfBytes(bytes));
            return textOfBytes(bytes);
        }
    }
    return NSDictionaryExt::textReading(scalar());
}

bool Node::hasSameText(const Node& other) const
{
    if (isDecoded() && other.isDecoded()) {
        const simdjson::dom::element mine = elementAt(place_.document, place_.index);
        const simdjson::dom::element theirs = elementAt(other.place_.document, other.place_.index);
        if (mine.type() == simdjson::dom::element_type::STRING && theirs.type() == simdjson::dom::element_type::STRING) {
            const std::string_view a(mine), b(theirs);
            // Texts of other bytes differ, unless a direction control, which the text leaves out
            // (encoded from the lead byte 0xE2 on), is in either.
            if (a == b)
                return true;
            if (!std::memchr(a.data(), 0xE2, a.size()) && !std::memchr(b.data(), 0xE2, b.size()))
                return false;
        }
    }
    return textOf(*this) == textOf(other);
}

Node objectForKey(const Node& object, const QString& key)
{
    Node value = object.member(key);
    return value.isObject() ? value : Node(QJsonObject());
}

Node arrayForKey(const Node& object, const QString& key)
{
    Node value = object.member(key);
    return value.isArray() ? value : Node(QJsonArray());
}

// ---------------------------------------------------------------------------------------------
// Members

Members::Members(const KeyTable& table, const Node& object) : table_(table), object_(object)
{
    if (!object.isDecoded()) {
        fields_.emplace(table, object.qtValue().toObject());
        return;
    }
    places_.resize(table.size());
    std::fill(places_.begin(), places_.end(), quint64(0));
    const simdjson::dom::element element = elementAt(object.place_.document, object.place_.index);
    if (element.type() != simdjson::dom::element_type::OBJECT)
        return;
    // Where a key comes twice the later one counts, as when it is read by key.
    for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element)) {
        const int number = table.numberOf(member.key);
        if (number >= 0)
            places_[number] = indexOf(member.value) + 1;
    }
}

Node Members::value(const QString& key) const
{
    if (fields_)
        return Node(fields_->value(key));
    const int number = table_.numberOf(key);
    if (number < 0)
        return object_.member(key);
    const quint64 place = places_[number];
    if (MemberProbe::Listener* probe = MemberProbe::installed()) [[unlikely]]
        probe->lookedUp(object_.toJsonObject(), key, place != 0);
    return place == 0 ? Node() : Node(Node::Place{object_.place_.document, place - 1});
}

Node Members::object(const QString& key) const
{
    Node found = value(key);
    return found.isObject() ? found : Node(QJsonObject());
}

Node Members::array(const QString& key) const
{
    Node found = value(key);
    return found.isArray() ? found : Node(QJsonArray());
}

// ---------------------------------------------------------------------------------------------
// JsonAnswer

struct JsonAnswer::Decoded {
    // One reader per thread is kept between answers, so that its buffers are made once; an answer
    // decoded while another is alive gets a reader of its own.
    static std::unique_ptr<simdjson::dom::parser>& spare()
    {
        thread_local std::unique_ptr<simdjson::dom::parser> kept;
        return kept;
    }

    Decoded()
    {
        parser = std::move(spare());
        if (!parser)
            parser = std::make_unique<simdjson::dom::parser>();
    }
    ~Decoded()
    {
        if (!spare())
            spare() = std::move(parser);
    }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    std::unique_ptr<simdjson::dom::parser> parser;
    simdjson::dom::element root;
};

std::optional<QJsonValue> JsonAnswer::decodeWithQt(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

std::optional<JsonAnswer> JsonAnswer::decode(const QByteArray& bytes)
{
    JsonAnswer answer;
    answer.bytes_ = bytes;
    if (bytes.trimmed().isEmpty()) {
        answer.value_ = QJsonValue(QJsonValue::Undefined);
        return answer;
    }
    if (!mayHoldTooSmallNumber(bytes)) {
        auto decoded = std::make_shared<Decoded>();
        const std::size_t length = std::size_t(bytes.size());
        bool ready = decoded->parser->capacity() >= length && decoded->parser->max_depth() == kDeepestAnswer;
        if (!ready)
            ready = decoded->parser->allocate(length, kDeepestAnswer) == simdjson::SUCCESS;
        if (ready && decoded->parser->parse(bytes.constData(), length).get(decoded->root) == simdjson::SUCCESS &&
            decoded->root.type() == simdjson::dom::element_type::OBJECT) {
            answer.decoded_ = std::move(decoded);
            return answer;
        }
    }
    // Anything else (not an object, or bytes the fast reader does not take) as Qt's reader has it.
    std::optional<QJsonValue> value = decodeWithQt(bytes);
    if (!value)
        return std::nullopt;
    answer.value_ = *value;
    return answer;
}

Node JsonAnswer::root() const
{
    if (!decoded_)
        return Node(value_);
    return Node(Node::Place{std::bit_cast<TapePlace>(decoded_->root).document, indexOf(decoded_->root)});
}

QJsonValue JsonAnswer::value() const
{
    if (!decoded_)
        return value_;
    return decodeWithQt(bytes_).value_or(QJsonValue(QJsonValue::Undefined));
}

}  // namespace RecordReading
