#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// What a failure means to the person using the app: the connection is gone (not connected or
// lost), the request ran out of time, or anything else (the service said no, an answer of the
// wrong shape, a file that could not be stored).
enum class ErrorKind { NoConnection, TimedOut, Other };

// An error handed to failure callbacks: a domain, an integer code and a message.
// Errors from the HTTP client also keep the failed answer's status and body.
struct Error {
    QString domain;
    int code = 0;
    QString message;

    int httpStatus = 0;       // 0 when there was no HTTP answer
    QByteArray responseBody{};  // the failed answer's body, when there was one

    QString localizedDescription() const { return message; }
    bool isNull() const { return domain.isEmpty() && code == 0 && message.isEmpty(); }

    // The kind of this failure, by its code.
    ErrorKind kind() const { return kindOf(code); }
    // -1009 and -1005 no connection, -1001 timed out, any other code Other.
    static ErrorKind kindOf(qint64 code);
    // This error as a failure callback of the older request layer reports it: with the code the
    // layer hands beside it (the HTTP status, or the network code in its place) as its own.
    Error withCode(int reportedCode) const
    {
        Error reported = *this;
        reported.code = reportedCode;
        return reported;
    }
};

// Network error codes kept by the client wherever a failure is reported.
namespace NetworkErrorCode {
inline constexpr int kCancelled = -999;
inline constexpr int kUnknown = -1;
inline constexpr int kBadUrl = -1000;
inline constexpr int kTimedOut = -1001;
inline constexpr int kCannotFindHost = -1003;
inline constexpr int kConnectionLost = -1005;
inline constexpr int kNotConnected = -1009;
inline constexpr int kBadServerResponse = -1011;
inline constexpr int kDataLengthExceedsMaximum = -1103;
inline constexpr int kSecureConnectionFailed = -1200;
inline constexpr int kCannotWriteFile = -3003;
}  // namespace NetworkErrorCode

inline ErrorKind Error::kindOf(qint64 code)
{
    if (code == NetworkErrorCode::kNotConnected || code == NetworkErrorCode::kConnectionLost)
        return ErrorKind::NoConnection;
    if (code == NetworkErrorCode::kTimedOut)
        return ErrorKind::TimedOut;
    return ErrorKind::Other;
}

inline const QString kNetworkErrorDomain = QStringLiteral("platform.network");

}  // namespace platform
