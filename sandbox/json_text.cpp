#include "json_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

void JsonText::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back())
            out_ += ',';
        empty_.back() = false;
    }
}

JsonText& JsonText::open(char bracket)
{
    separate();
    out_ += bracket;
    empty_.push_back(true);
    return *this;
}

JsonText& JsonText::close(char bracket)
{
    out_ += bracket;
    empty_.pop_back();
    return *this;
}

JsonText& JsonText::key(const char* name)
{
    separate();
    // The keys are the program's own: plain ASCII that needs no escape.
    out_ += '"';
    out_ += name;
    out_ += "\":";
    afterKey_ = true;
    return *this;
}

void JsonText::writeString(const QString& text)
{
    out_ += '"';
    const QByteArray utf8 = text.toUtf8();
    const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\'; };
    if (std::all_of(utf8.begin(), utf8.end(), plain)) {
        out_ += utf8;
        out_ += '"';
        return;
    }
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (byte < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[byte >> 4];
                out_ += hex[byte & 0xf];
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
}

JsonText& JsonText::value(const QString& text)
{
    separate();
    writeString(text);
    return *this;
}

JsonText& JsonText::value(qint64 number)
{
    separate();
    out_ += QByteArray::number(number);
    return *this;
}

JsonText& JsonText::value(double number)
{
    separate();
    if (!std::isfinite(number))
        out_ += "null";
    else if (number == std::trunc(number) && std::abs(number) <= double(Q_INT64_C(1) << 53))
        out_ += QByteArray::number(qint64(number));
    else
        out_ += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    return *this;
}

JsonText& JsonText::value(bool flag)
{
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonText& JsonText::null()
{
    separate();
    out_ += "null";
    return *this;
}

JsonText& JsonText::value(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return value(json.toBool());
    case QJsonValue::Double:
        // A whole number as the whole number Qt's JSON keeps (beyond a double's 2^53 too).
        return double(json.toInteger()) == json.toDouble() ? value(json.toInteger()) : value(json.toDouble());
    case QJsonValue::String:
        return value(json.toString());
    case QJsonValue::Array:
        beginArray();
        for (const QJsonValue& element : json.toArray())
            value(element);
        return endArray();
    case QJsonValue::Object: {
        beginObject();
        const QJsonObject object = json.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            key(it.key().toUtf8().constData());
            value(it.value());
        }
        return endObject();
    }
    default:
        return null();
    }
}

JsonText& JsonText::raw(const QByteArray& json)
{
    separate();
    out_ += json;
    return *this;
}
