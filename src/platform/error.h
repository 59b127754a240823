#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// An error handed to failure callbacks: a domain, an integer code and a message.
// Errors from the HTTP client also keep the failed answer's status and body.
struct Error {
    QString domain;
    int code = 0;
    QString message;

    int httpStatus = 0;       // 0 when there was no HTTP answer
    QByteArray responseBody;  // the failed answer's body, when there was one

    QString localizedDescription() const { return message; }
    bool isNull() const { return domain.isEmpty() && code == 0 && message.isEmpty(); }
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

inline const QString kNetworkErrorDomain = QStringLiteral("platform.network");

}  // namespace platform
