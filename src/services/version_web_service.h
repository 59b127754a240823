#pragma once

#include "services/base_web_service.h"

// The version record of the mobile app.
class VersionWebService : public BaseWebService, public SharedInstance<VersionWebService> {
public:
    using VersionBlock = std::function<void(qint64 minVersion, qint64 currentVersion, const QString& extra)>;

    // GET "internal/version_managers/mobileios" (no session): "min_version" and
    // "current_version" (0 when missing; numeric texts count by their value) and "extra"
    // ("" when missing).
    void getLatestVersionOnSuccess(VersionBlock onSuccess, FailureBlock onFailure) const;

private:
    friend class SharedInstance<VersionWebService>;
    VersionWebService() = default;
};
