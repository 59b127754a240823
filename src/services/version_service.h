#pragma once

#include "services/endpoint.h"

#include <QString>

// The version check of the mobile app: GET BASE_CORE + "internal/version_managers/mobileios"
// with the key header only; the answer carries "min_version", "current_version" and "extra".
class VersionService : public Endpoint {
public:
    enum class Case { getVersion };

    // The text is not read by any part of the request; callers pass "".
    static VersionService getVersion(const QString& unused = QString());

    Case kind() const { return Case::getVersion; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

private:
    VersionService() = default;
};
