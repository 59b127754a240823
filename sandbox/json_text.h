#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <vector>

// An answer's JSON text written as it is made, compact, where building it as Qt's JSON objects
// first (each member a value of its object's list, then written out) costs many times as much. It
// writes what QJsonDocument::toJson(Compact) writes of the same values (texts in UTF-8 with the
// same escapes, whole numbers up to 2^53 without a fraction, a number that is not finite as null),
// the members in the order they are written.
class JsonText {
public:
    JsonText& beginObject() { return open('{'); }
    JsonText& endObject() { return close('}'); }
    JsonText& beginArray() { return open('['); }
    JsonText& endArray() { return close(']'); }
    // The next member's key (inside an object): plain ASCII, written as it is.
    JsonText& key(const char* name);

    JsonText& value(const QString& text);
    JsonText& value(const char* text) { return value(QString::fromUtf8(text)); }
    JsonText& value(qint64 number);
    JsonText& value(int number) { return value(qint64(number)); }
    JsonText& value(double number);
    JsonText& value(bool flag);
    JsonText& null();
    // A value of Qt's JSON, as toJson writes it.
    JsonText& value(const QJsonValue& json);
    // A value whose JSON text is written already.
    JsonText& raw(const QByteArray& json);

    const QByteArray& text() const { return out_; }

private:
    JsonText& open(char bracket);
    JsonText& close(char bracket);
    // The comma before a value or key that follows another in its object or array.
    void separate();
    void writeString(const QString& text);

    QByteArray out_;
    std::vector<bool> empty_;  // of each open object or array, whether nothing is written in it yet
    bool afterKey_ = false;
};
