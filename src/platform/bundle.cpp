#include "platform/bundle.h"

#include <QFile>
#include <QJsonDocument>

namespace platform {

namespace {

std::optional<QJsonObject>& overrideSlot()
{
    static std::optional<QJsonObject> slot;
    return slot;
}

QJsonObject loadBuiltDictionary()
{
    QFile file(QStringLiteral(":/bundle/Info.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Bundle::withRunTimeOverrides(QJsonDocument::fromJson(file.readAll()).object());
}

}  // namespace

QJsonObject Bundle::infoDictionary()
{
    if (overrideSlot())
        return *overrideSlot();
    static const QJsonObject built = loadBuiltDictionary();
    return built;
}

QJsonObject Bundle::withRunTimeOverrides(QJsonObject info)
{
    // A production build talks only to the addresses it was built with.
    if (info.value(QStringLiteral("Flavour")).toString() == QLatin1String("production"))
        return info;
    QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
    const auto applyEnv = [&settings](const char* variable, const QString& key) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            settings.insert(key, QString::fromUtf8(value));
    };
    applyEnv("LEKORA_BASE_URL", QStringLiteral("BASE_URL"));
    applyEnv("LEKORA_FUNCTIONS_URL", QStringLiteral("FUNCTIONS_URL"));
    info.insert(QStringLiteral("Settings"), settings);
    // The sites the app opens and the cloud-function bases, served by a stand-in service on a
    // port chosen at run time: each variable is named after the build setting it replaces.
    const struct {
        const char* variable;
        const char* key;
    } addresses[] = {
        {"LEKORA_ACCOUNT_SITE_URL", "AccountSiteURL"},
        {"LEKORA_WEB_SITE_URL", "WebSiteURL"},
        {"LEKORA_HELP_CENTRE_URL", "HelpCentreURL"},
        {"LEKORA_FUNCTIONS_PRODUCTION_URL", "FunctionsProductionURL"},
        {"LEKORA_FUNCTIONS_STAGING_URL", "FunctionsStagingURL"},
    };
    for (const auto& address : addresses) {
        const QByteArray value = qgetenv(address.variable);
        if (!value.isEmpty())
            info.insert(QString::fromLatin1(address.key), QString::fromUtf8(value));
    }
    // The mail sink of a stand-in service on a port chosen at run time.
    const QByteArray relay = qgetenv("LEKORA_FEEDBACK_RELAY_URL");
    if (!relay.isEmpty())
        info.insert(QStringLiteral("FeedbackRelayURL"), QString::fromUtf8(relay));
    // The sign-on page of a stand-in service on a port chosen at run time.
    const QByteArray signOnPage = qgetenv("LEKORA_SSO_LOGIN_URL");
    if (!signOnPage.isEmpty()) {
        info.insert(QStringLiteral("SSO_LOGIN_URL_PRODUCTION"), QString::fromUtf8(signOnPage));
        info.insert(QStringLiteral("SSO_LOGIN_URL_SANDBOX"), QString::fromUtf8(signOnPage));
    }
    return info;
}

QString Bundle::stringForKey(const QString& key)
{
    return infoDictionary().value(key).toString();
}

void Bundle::setInfoDictionaryOverride(const std::optional<QJsonObject>& dictionary)
{
    overrideSlot() = dictionary;
}

}  // namespace platform
