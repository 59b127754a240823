/*
 * Reads the bundle's settings and version texts, the app language and the session, and builds
 * request prefixes and headers from them. Service settings pass through settingForKey and version
 * texts through bundleText, which answer a missing value with "" or nothing instead of failing.
 * The build flavour steers both the signed-in path prefix and the key header. An endpoint such as
 * DashboardService fetches these two separately, so a change to the flavour rule must keep them in
 * step.
 */
#include "services/helper.h"

#include "models/enum_util.h"
#include "platform/bundle.h"
#include "platform/localization.h"
#include "session/helpers_session.h"
#include "session/signed_in_headers.h"
#include "session/user.h"
#include "utils/language_util.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

bool Helper::isEnglishLanguage()
{
    // The match is case-sensitive and looks anywhere in the text: "id-ID" is not English, while
    // "fr" counts as English.
    return !LanguageUtil::currentLanguage().contains(QLatin1String("id"));
}

QString Helper::getPreferredLanguage()
{
    return isEnglishLanguage() ? QStringLiteral("en") : QStringLiteral("id");
}

void Helper::setCurrentLanguage(const QString& languageId)
{
    // The keyed string tables share the lookup that LanguageUtil fronts.
    platform::Localization::shared().setCurrentLanguage(languageId);
}

// ---------------------------------------------------------------------------------------------
// Service settings and request headers

namespace {

QString settingForKey(const QString& key)
{
    const QJsonObject info = platform::Bundle::infoDictionary();
    const QJsonValue entry = info.value(QLatin1String("Settings"));
    if (!entry.isObject())
        return QStringLiteral("");
    const QJsonObject settings = entry.toObject();
    // The entry is read as a dictionary of texts: one value of another kind spoils it all.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!it.value().isString())
            return QStringLiteral("");
    }
    return settings.value(key).toString(QStringLiteral(""));
}

// A text value of the bundle's information dictionary, or nothing when missing or not a text.
std::optional<QString> bundleText(const QString& key)
{
    const QJsonValue value = platform::Bundle::infoDictionary().value(key);
    // Returning nothing, not "", lets getBuildNumber tell a missing entry from an empty text.
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

}  // namespace

QString Helper::getBaseUrl()
{
    return settingForKey(QStringLiteral("BASE_URL"));
}

QString Helper::getBaseCore()
{
    return settingForKey(QStringLiteral("BASE_CORE"));
}

QString Helper::getApiKey()
{
    return settingForKey(QStringLiteral("BASE_API_KEY"));
}

QString Helper::getFunctionsUrlKey()
{
    return settingForKey(QStringLiteral("FUNCTIONS_URL"));
}

bool Helper::isBuildProduction()
{
    // The comparison is exact, so any other text, "Production" included, selects the staging
    // behaviour.
    return platform::Bundle::stringForKey(QStringLiteral("Flavour")) == QLatin1String("production");
}

QString Helper::getSignedInBaseCore()
{
    // The parts are joined without a separator, here and in Endpoint::fullUrl: a BASE_CORE of
    // "core/" leads to "jwt/core/v1/dashboard" in production.
    return isBuildProduction() ? QStringLiteral("jwt/") + getBaseCore() : getBaseCore();
}

QString Helper::getAppVersion()
{
    // This is the value getBuildNumber puts in brackets, not the short version.
    return bundleText(QStringLiteral("CFBundleVersion")).value_or(QStringLiteral(""));
}

QString Helper::getAppName()
{
    return bundleText(QStringLiteral("CFBundleName")).value_or(QStringLiteral(""));
}

QString Helper::getBuildNumber()
{
    const auto shortVersion = bundleText(QStringLiteral("CFBundleShortVersionString"));
    const auto build = bundleText(QStringLiteral("CFBundleVersion"));
    // Both texts are required so that no half-filled label appears: "2.1" and "45" give "2.1
    // (45)".
    if (!shortVersion || !build)
        return QStringLiteral("");
    return *shortVersion + QStringLiteral(" (") + *build + QLatin1Char(')');
}

QMap<QString, QString> Helper::getHeaderEnpoint(bool signedIn)
{
    QMap<QString, QString> headers;
    const bool production = isBuildProduction();
    if (!signedIn) {
        // Only the header's name depends on the flavour here; the value is the API key in both.
        headers.insert(production ? QStringLiteral("apikey") : QStringLiteral("X-Consumer-ID"), getApiKey());
        return headers;
    }
    // The session's values are kept in memory: a request reads neither the store nor the preferences.
    const SignedInHeaders& session = SignedInHeaders::current();
    // In staging the same header carries the session's checksum instead of the API key.
    headers.insert(QStringLiteral("apikey"), production ? getApiKey() : session.checksum);
    // The token is not checked: an empty one still sends the header, as "Bearer " alone.
    headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + session.token);
    headers.insert(QStringLiteral("X-Lekora-Locale"), getPreferredLanguage());
    return headers;
}

// ---------------------------------------------------------------------------------------------
// Tours

bool Helper::isDisableTour()
{
    return Helpers::isDisableTour();
}

// ---------------------------------------------------------------------------------------------
// Report exports

QString Helper::getExportType(qint64 reportExportType)
{
    switch (reportExportType) {
    case ReportExportTypeCSV:
        return QStringLiteral("csv");
    case ReportExportTypePDF:
        return QStringLiteral("pdf");
    // Unknown codes share the xlsx answer, so a caller always gets a usable extension.
    default:
        return QStringLiteral("xlsx");
    }
}
