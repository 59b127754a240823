#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {

// The app's information dictionary (resources/Info.json, configured at build time).
// At start the service addresses of a build other than production may be pointed elsewhere
// through the environment (see `withRunTimeOverrides`); a production build keeps its build
// settings.
class Bundle {
public:
    static QJsonObject infoDictionary();
    static QString stringForKey(const QString& key);

    // `info` with the environment's address overrides: LEKORA_BASE_URL and LEKORA_FUNCTIONS_URL
    // replace "BASE_URL" and "FUNCTIONS_URL" of "Settings", LEKORA_SSO_LOGIN_URL both sign-on
    // page addresses; LEKORA_ACCOUNT_SITE_URL, LEKORA_WEB_SITE_URL, LEKORA_HELP_CENTRE_URL,
    // LEKORA_FUNCTIONS_PRODUCTION_URL and LEKORA_FUNCTIONS_STAGING_URL the build settings of those
    // names (the sites the app opens, the cloud-function bases); LEKORA_FEEDBACK_RELAY_URL the
    // feedback form's relay. An empty variable replaces nothing. `info` unchanged when its
    // "Flavour" is "production".
    static QJsonObject withRunTimeOverrides(QJsonObject info);

    // Tests replace the whole dictionary; an empty optional restores the built one.
    static void setInfoDictionaryOverride(const std::optional<QJsonObject>& dictionary);
};

}  // namespace platform
