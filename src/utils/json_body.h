#pragma once

#include <QJsonValue>
#include <QString>

// Helpers of request bodies.
namespace JsonBody {

// A text of a request body: JSON null when the text is absent (a null QString), else the text.
inline QJsonValue textOrNull(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

}  // namespace JsonBody
