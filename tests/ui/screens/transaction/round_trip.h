#pragma once

// What the edit round trips share: a stored document goes through its converter into the form that
// edits it, the form saves, and the body it would send is read back field by field from a table
// of the fields the form shows, each with where the body holds it and the value the stored
// document's own (distinct) value gives there.
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace roundtrip {

struct Field {
    const char* row;   // the row of the form that shows it
    const char* path;  // where the body holds it: keys and line indexes ("lines/0/credit")
    QJsonValue expected;
};

// The value at `path` in `body`; undefined when there is none.
inline QJsonValue valueAt(const QJsonValue& body, const QString& path)
{
    QJsonValue at = body;
    for (const QString& step : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        if (isIndex && at.isArray())
            at = at.toArray().at(index);
        else if (at.isObject())
            at = at.toObject().value(step);
        else
            return QJsonValue(QJsonValue::Undefined);
    }
    return at;
}

inline QString jsonText(const QJsonValue& value)
{
    if (value.isUndefined())
        return QStringLiteral("(none)");
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

using Fields = QList<Field>;

// Each field of the table arrives in the body as the stored document gave it.
inline void expectFields(const QJsonObject& body, const Fields& fields)
{
    for (const Field& field : fields)
        EXPECT_EQ(jsonText(valueAt(body, QString::fromLatin1(field.path))), jsonText(field.expected))
            << "row \"" << field.row << "\" at " << field.path << " of\n"
            << QJsonDocument(body).toJson().toStdString();
}

// A day at half past ten, as a stored document's dates are read.
inline QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 30));
}

inline std::shared_ptr<TransAttachment> attachment(qint64 id)
{
    auto file = std::make_shared<TransAttachment>();
    file->ID = id;
    return file;
}

inline std::shared_ptr<TransactionTag> tag(qint64 id)
{
    auto chip = std::make_shared<TransactionTag>();
    chip->ID = id;
    return chip;
}

}  // namespace roundtrip
