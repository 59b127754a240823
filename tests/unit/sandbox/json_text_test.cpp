// The answers written as JSON text as they are made read back as what Qt's JSON writes of the
// same values.
#include "json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// What QJsonDocument::toJson(Compact) writes of `value` alone.
QByteArray qtText(const QJsonValue& value)
{
    // A document's top level here is an array, so the value goes in as its one element and the
    // brackets are cut off again: 1.5 becomes [1.5], mid(1) leaves 1.5] and chopped(1) leaves 1.5.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

TEST(JsonText, WritesEachValueAsQtsJsonWritesIt)
{
    // NaN has no form in JSON and Qt writes null for it. 2^53 and the largest qint64 must come out
    // with all their digits, not rounded through a double.
    const QJsonValue values[] = {
        QJsonValue(QString()),
        QJsonValue("Kas & Bank"),
        QJsonValue(QString::fromUtf8("quote \" backslash \\ slash / tab \t line \n return \r bell \a nul")
                       .append(QChar(0)).append(QChar(0x1f))),
        QJsonValue(QString::fromUtf8("Pendapatan \u00e9\u20ac \U0001F600 \u2028")),
        QJsonValue(0),
        QJsonValue(-5),
        QJsonValue(qint64(1) << 53),
        QJsonValue(std::numeric_limits<qint64>::max()),
        QJsonValue(1.5),
        QJsonValue(-0.1),
        QJsonValue(1e-7),
        QJsonValue(1e300),
        QJsonValue(std::nan("")),
        QJsonValue(true),
        QJsonValue(false),
        QJsonValue(QJsonValue::Null),
        QJsonValue(QJsonObject{{"name", "Beban"}, {"id", 14}, {"nested", QJsonArray{1, "two", QJsonObject()}}}),
        QJsonValue(QJsonArray()),
    };
    for (const QJsonValue& value : values) {
        // A new writer for each value, so the text holds nothing left by the one before.
        JsonText json;
        json.value(value);
        EXPECT_EQ(json.text(), qtText(value)) << qtText(value).constData();
    }
}

TEST(JsonText, SeparatesMembersAndElementsInOrder)
{
    JsonText json;
    json.beginObject()
        .key("header").beginObject().key("report_date").value(QString("01/12/2026")).endObject()
        .key("array").beginArray().value(1).beginObject().endObject().beginArray().endArray().null().endArray()
        .key("flag").value(true)
        .endObject();
    // The expected text is spelled out because a QJsonObject sorts its keys and would put "array"
    // before "header". The empty object and array inside check that a comma follows a closed
    // container.
    EXPECT_EQ(json.text(), R"({"header":{"report_date":"01/12/2026"},"array":[1,{},[],null],"flag":true})");
}

}  // namespace
