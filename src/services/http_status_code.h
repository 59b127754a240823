/*
 * Names the HTTP status numbers that the request code compares answers with, and turns such a name
 * back into its plain number.
 */
#pragma once

// HTTP status numbers; each value is the number itself.
enum class HTTPStatusCode : int {
    // The trailing underscore is needed because continue is a C++ keyword.
    continue_ = 100,
    switchingProtocols = 101,
    ok = 200,
    created = 201,
    accepted = 202,
    noContent = 204,
    movedPermanently = 301,
    found = 302,
    notModified = 304,
    badRequest = 400,
    unauthorized = 401,
    paymentRequired = 402,
    forbidden = 403,
    notFound = 404,
    methodNotAllowed = 405,
    requestTimeout = 408,
    conflict = 409,
    gone = 410,
    unprocessableEntity = 422,
    tooManyRequests = 429,
    internalServerError = 500,
    notImplemented = 501,
    badGateway = 502,
    serviceUnavailable = 503,
    gatewayTimeout = 504,
};

// A scoped enum does not convert to int by itself, so comparing it with a received status goes
// through here: rawValue(HTTPStatusCode::forbidden) is 403.
constexpr int rawValue(HTTPStatusCode code)
{
    return static_cast<int>(code);
}
