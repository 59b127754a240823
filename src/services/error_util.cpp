/*
 * Builds error objects and reads a displayable message out of a service's error body. The
 * factories end in the errorWithMessage overload that takes a code, which sets the domain and
 * prepares the text. A body first passes through errorMessageWithResponse, which chooses the part
 * to show and leaves its conversion to textOf and joinedElements.
 */
#include "services/error_util.h"

#include "platform/bundle.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QString bundleName()
{
    return platform::Bundle::stringForKey(QStringLiteral("CFBundleName"));
}

// Declared ahead because the two functions call each other: a list inside a list is joined by the
// same rule at every depth.
QString joinedElements(const QJsonArray& array);

// The text form of one value of an error body: a text as it is, null as "", a number in
// decimal, a Boolean as true/false, a list as its elements joined by blanks, an object as
// compact JSON.
QString textOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString(QStringLiteral(""));
    case QJsonValue::Double:
        return NSDictionaryExt::textReading(value);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return joinedElements(value.toArray());
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("");
    }
}

QString joinedElements(const QJsonArray& array)
{
    QStringList texts;
    texts.reserve(array.size());
    for (const QJsonValue& element : array)
        texts.append(textOf(element));
    // Null elements keep their place as "", so ["Name", null, "taken"] gives "Name", two blanks
    // and "taken".
    return NSStringExt::nullToEmptyWithString(texts.join(QLatin1Char(' ')));
}

}  // namespace

platform::Error ErrorUtil::invalidFormatError()
{
    return errorWithMessage(QStringLiteral("Invalid Response Format"), kInvalidFormatCode);
}

platform::Error ErrorUtil::unknownResponseStatusError()
{
    return errorWithMessage(QStringLiteral("Unknown Response Status"), kUnknownResponseStatusCode);
}

platform::Error ErrorUtil::errorWithMessage(const QString& message)
{
    return errorWithMessage(message, kMessageCode);
}

platform::Error ErrorUtil::errorWithMessage(const QString& message, int code)
{
    platform::Error error;
    error.domain = bundleName();
    error.code = code;
    // The message may be the service's: shown in its own order, never turned around.
    error.message = NSStringExt::withoutDirectionControls(NSStringExt::nullToEmptyWithString(message));
    return error;
}

platform::Error ErrorUtil::errorWithResponse(const QJsonValue& response)
{
    return errorWithMessage(errorMessageWithResponse(response), kMessageCode);
}

platform::Error ErrorUtil::errorMessageWithResponse(const QJsonValue& response, int code)
{
    return errorWithMessage(errorMessageWithResponse(response), code);
}

QString ErrorUtil::errorMessageWithResponse(const QJsonValue& response)
{
    QString message = QStringLiteral("");
    if (response.isObject()) {
        const QJsonObject object = response.toObject();
        // Presence alone decides here: "errors" holding null or an empty list gives "" and the
        // members below are not consulted.
        if (object.contains(QLatin1String("errors")))
            return textOf(object.value(QLatin1String("errors")));
        const QJsonValue fullMessages = object.value(QLatin1String("error_full_messages"));
        // An empty list has no first element, so it falls through to the loop, where it adds just
        // a blank.
        if (fullMessages.isArray() && !fullMessages.toArray().isEmpty())
            return textOf(fullMessages.toArray().first());
        // QJsonObject iterates in key order, not in the order sent:
        // {"status":"failed","code":"E1"} gives "E1 failed " with the closing blank kept.
        for (auto it = object.begin(); it != object.end(); ++it) {
            message += textOf(it.value());
            message += QLatin1Char(' ');
        }
        return message;
    }
    if (response.isArray())
        return joinedElements(response.toArray());
    // Reached for a body that is neither object nor list, even a plain text, whose content is not
    // used.
    return message;
}

QString ErrorUtil::fullDescription(const platform::Error& error)
{
    return QStringLiteral("Error Domain=%1 Code=%2 \"%3\"").arg(error.domain).arg(error.code).arg(error.message);
}
