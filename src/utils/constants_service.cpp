#include "utils/constants_service.h"

#include "platform/bundle.h"

namespace {

QString setting(const char* key)
{
    return platform::Bundle::stringForKey(QString::fromLatin1(key));
}

// A site address from a setting with the given path appended; a trailing "/" of the setting is dropped.
QString page(const char* key, const char* path)
{
    QString base = setting(key);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1String(path);
}

// A cloud-function base always ends in "/", so that function names can be appended.
QString functionBase(const char* key)
{
    QString base = setting(key);
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return base;
}

}  // namespace

namespace Constants::Endpoint {

QString forgotPassProductionID()
{
    static const QString value = page("AccountSiteURL", "/id/users/password/new");
    return value;
}

QString forgotPassProductionEN()
{
    static const QString value = page("AccountSiteURL", "/en/users/password/new");
    return value;
}

QString kGuideBookURLID()
{
    static const QString value = setting("HelpCentreURL");
    return value;
}

QString kGuideBookURLEN()
{
    static const QString value = setting("HelpCentreURL");
    return value;
}

QString kPrivacyPolicyURLID()
{
    static const QString value = page("WebSiteURL", "/id/privacy");
    return value;
}

QString kPrivacyPolicyURLEN()
{
    static const QString value = page("WebSiteURL", "/en/privacy");
    return value;
}

}  // namespace Constants::Endpoint

namespace Constants::InfoMail {

QString kContactUsEmail()
{
    static const QString value = setting("ContactUsEmail");
    return value;
}

QString kContactUsCC()
{
    static const QString value = setting("ContactUsCC");
    return value;
}

}  // namespace Constants::InfoMail

QString kUserPrivilegeURLID()
{
    static const QString value = page("WebSiteURL", "/id/userprivilege");
    return value;
}

QString kUserPrivilegeURLEN()
{
    static const QString value = page("WebSiteURL", "/en/userprivilege");
    return value;
}

// The cloud-function bases are read at each call, like the service settings, so that a
// stand-in service on another address takes the posts of both layers.
QString kEndpointFunctionsProduction()
{
    return functionBase("FunctionsProductionURL");
}

QString kEndpointFunctionsStaging()
{
    return functionBase("FunctionsStagingURL");
}

QString kAPIKeyStaging()
{
    static const QString value = setting("StagingConsumerID");
    return value;
}
