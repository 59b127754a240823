#pragma once

#include "platform/error.h"

namespace testsupport {

// A failed request as the request layers report it: its code and message.
inline platform::Error failure(int code, const QString& message = QStringLiteral("Something went wrong"))
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

}  // namespace testsupport
