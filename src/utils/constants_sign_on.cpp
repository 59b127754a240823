/*
 * Reads the sign-on and test-account settings from the bundle, choosing the sign-on pair by the
 * build flavour. The sign-on parts and the upper-cased prefix and suffix stay in function-local
 * statics, so a setting changed after first use goes unnoticed. The e-mail pattern is looked up at
 * every call.
 */
#include "utils/constants_sign_on.h"

#include "platform/bundle.h"

#include <QRegularExpression>

namespace {

bool isProductionBuild()
{
    // The comparison is exact: "Production" or a missing setting selects the sandbox values.
    return platform::Bundle::stringForKey(QStringLiteral("Flavour")) == QLatin1String("production");
}

QString flavouredSetting(const char* production, const char* sandbox)
{
    return platform::Bundle::stringForKey(QString::fromLatin1(isProductionBuild() ? production : sandbox));
}

}  // namespace

namespace Constants::LoginSSO {

const QString& loginURL()
{
    static const QString value = flavouredSetting("SSO_LOGIN_URL_PRODUCTION", "SSO_LOGIN_URL_SANDBOX");
    return value;
}

const QString& clientID()
{
    static const QString value = flavouredSetting("SSO_CLIENT_ID_PRODUCTION", "SSO_CLIENT_ID_SANDBOX");
    return value;
}

const QString& fullURL()
{
    // The parts are joined without escaping, so the client identifier must already be fit for a
    // query string.
    static const QString value = loginURL() + clientID() + middle;
    return value;
}

}  // namespace Constants::LoginSSO

namespace Constants::Whitelist {

const QString& prefix()
{
    static const QString value = platform::Bundle::stringForKey(QStringLiteral("WHITELIST_PREFIX")).toUpper();
    return value;
}

const QString& suffix()
{
    static const QString value = platform::Bundle::stringForKey(QStringLiteral("WHITELIST_SUFFIX")).toUpper();
    return value;
}

bool isTestAccountEmail(const QString& email)
{
    // Every string starts and ends with an empty string, so without this check an unset prefix or
    // suffix would put no limit on its end of the address.
    if (email.isEmpty() || prefix().isEmpty() || suffix().isEmpty())
        return false;
    const QString upper = email.toUpper();
    return upper.startsWith(prefix()) && upper.endsWith(suffix());
}

QString emailPattern()
{
    return platform::Bundle::stringForKey(QStringLiteral("TestAccountEmailPattern"));
}

bool matchesEmailPattern(const QString& email)
{
    const QString pattern = emailPattern();
    if (email.isEmpty() || pattern.isEmpty())
        return false;
    // Anchoring makes a partial hit fail: the pattern "a+" accepts "aa" but not "aab".
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    return whole.isValid() && whole.match(email).hasMatch();
}

}  // namespace Constants::Whitelist
