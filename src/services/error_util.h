#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QString>

// Makes the error objects that both request layers hand to failure callbacks, and reads the
// readable message out of an error body the service sent. The domain of every error made here
// is the app's bundle name, read each time.
class ErrorUtil {
public:
    static constexpr int kInvalidFormatCode = 700;
    static constexpr int kUnknownResponseStatusCode = 701;
    static constexpr int kMessageCode = 702;

    // 700 "Invalid Response Format".
    static platform::Error invalidFormatError();
    // 701 "Unknown Response Status".
    static platform::Error unknownResponseStatusError();
    // 702 with the message.
    static platform::Error errorWithMessage(const QString& message);
    static platform::Error errorWithMessage(const QString& message, int code);
    // 702 whose message is read from the error body.
    static platform::Error errorWithResponse(const QJsonValue& response);
    // An error with `code` whose message is read from the error body.
    static platform::Error errorMessageWithResponse(const QJsonValue& response, int code);

    // The platform's full description of an error (domain, code and message), not only its
    // localised message.
    static QString fullDescription(const platform::Error& error);

    // The message of an error body: "errors" when present; else the first of a non-empty
    // "error_full_messages"; else every member's value followed by a blank. An array gives its
    // elements joined by blanks; anything else gives "". Never fails.
    static QString errorMessageWithResponse(const QJsonValue& response);
};
