#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// Request headers: name -> value.
using EndpointHeaders = QMap<QString, QString>;

// The description of one request of the newer request layer: where it goes, what it carries
// and which headers it sends. The HTTP verb is not part of it: the caller picks the operation
// of NetworkService. Each service area has one Endpoint type with one case per request.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    // What stands before the path: a prefix under the service's base address, an absolute
    // base address of its own, or "".
    virtual QString baseCore() const = 0;
    // The path under baseCore(); for a case that carries a ready absolute link, the whole link.
    virtual QString path() const = 0;
    // baseCore() followed directly by path(): nothing is inserted between them.
    QString fullUrl() const { return baseCore() + path(); }
    // The request's parameters; none when the request has none.
    virtual std::optional<QJsonObject> body() const = 0;
    // The request's headers; none when it sends only what the HTTP client adds.
    virtual std::optional<EndpointHeaders> headers() const = 0;
};
