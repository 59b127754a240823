/*
 * Builds the session requests as small value objects. A static factory picks the case and stores
 * what that case needs; the sending layer later asks the object for base address, path, body and
 * headers, and each of these switches on the stored case. The sign-up body is fixed when the
 * object is made, while the usage record is put together anew whenever the body is asked for. A
 * new case therefore needs a factory, a branch in all four switches and storage for its values.
 */
#include "services/login_service.h"

#include "models/enum_util.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "services/helper.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/json_body.h"
#include "utils/nsstring_ext.h"

#include <QDateTime>
#include <QSysInfo>

namespace {

// Carries its own "?", so it can only be appended to a path that has no query yet.
const QString kMigrationFlag = QStringLiteral("?migration_qzvr=true");
constexpr qint64 kIndustryOthers = 10;

}  // namespace

LoginService LoginService::signIn(const QString& email, const QString& password)
{
    LoginService service(Case::signIn);
    service.email_ = email;
    service.password_ = password;
    return service;
}

// The argument is left unnamed because sign-out sends no body; who is signing out is told by the
// signed-in headers alone.
LoginService LoginService::signOut(const QString&)
{
    return LoginService(Case::signOut);
}

LoginService LoginService::signUp(const User& user, const Company& company, const QString& industryOther)
{
    const QString industry = NSStringExt::nullToEmptyWithString(company.industry);
    // The free text in industryOther is used only when the company's industry maps to
    // kIndustryOthers; for other industries it is ignored and the industry's own text is sent.
    const bool isOther = EnumUtil::companyIndustryTypeWithString(industry) == kIndustryOthers;
    const QJsonObject companyBody{
        {QStringLiteral("name"), NSStringExt::nullToEmptyWithString(company.name)},
        {QStringLiteral("industry"), isOther ? NSStringExt::nullToEmptyWithString(industryOther) : industry},
        {QStringLiteral("language_id"), company.language},
    };
    const QJsonObject userBody{
        {QStringLiteral("full_name"), NSStringExt::nullToEmptyWithString(user.name)},
        {QStringLiteral("password"), NSStringExt::nullToEmptyWithString(user.password)},
        {QStringLiteral("email"), NSStringExt::nullToEmptyWithString(user.email)},
        {QStringLiteral("phone"), NSStringExt::nullToEmptyWithString(user.phone)},
        {QStringLiteral("promo_code"), NSStringExt::nullToEmptyWithString(company.referralCode)},
        {QStringLiteral("company"), companyBody},
        {QStringLiteral("source"), QStringLiteral("iOS")},
    };
    LoginService service(Case::signUp);
    // The finished body is held as a shared constant object, so copies of this service share one
    // body and later edits to the user or company do not change it.
    service.signUpBody_ = std::make_shared<const QJsonObject>(QJsonObject{{QStringLiteral("user"), userBody}});
    return service;
}

LoginService LoginService::postUserInfo(const User& user)
{
    LoginService service(Case::postUserInfo);
    // Keeps its own copy of the User, so the request does not depend on the caller's object
    // staying alive until body() reads it.
    service.user_ = std::make_shared<const User>(user);
    return service;
}

LoginService LoginService::loginSSO(const QString& code, const QString& codeVerifier)
{
    LoginService service(Case::loginSSO);
    service.code_ = code;
    service.codeVerifier_ = codeVerifier;
    return service;
}

QString LoginService::baseCore() const
{
    switch (case_) {
    case Case::signOut:
        return Helper::getSignedInBaseCore();
    case Case::postUserInfo:
        return Helper::getFunctionsUrlKey();
    // These cases are listed instead of using a default, so a compiler that checks enum switches
    // can point out a newly added case. They share the return after the switch.
    case Case::signIn:
    case Case::signUp:
    case Case::loginSSO:
        break;
    }
    return Helper::getBaseCore();
}

QString LoginService::path() const
{
    switch (case_) {
    case Case::signIn:
        // Outside production the migration flag follows the path directly, so the query is part of
        // what path() returns.
        return Helper::isBuildProduction() ? QStringLiteral("v1/login") : QStringLiteral("v1/login") + kMigrationFlag;
    case Case::signOut:
        return QStringLiteral("v1/logout");
    case Case::signUp:
        return QStringLiteral("internal/users");
    case Case::postUserInfo:
        return QStringLiteral("saveUserInfo");
    case Case::loginSSO:
        return Helper::isBuildProduction() ? QStringLiteral("v1/sso_login")
                                           : QStringLiteral("v1/sso_login") + kMigrationFlag;
    }
    // Reached only if case_ holds a value outside the enum, since each listed case returns above.
    return QString();
}

std::optional<QJsonObject> LoginService::body() const
{
    switch (case_) {
    case Case::signIn:
        return QJsonObject{{QStringLiteral("email"), email_}, {QStringLiteral("password"), password_}};
    case Case::signOut:
        return std::nullopt;
    case Case::signUp:
        // signUpBody_ is filled by the signUp factory alone; the check turns a missing body into
        // an empty object instead of dereferencing null.
        return signUpBody_ ? *signUpBody_ : QJsonObject();
    case Case::postUserInfo:
        return user_ ? usageRecord(*user_) : QJsonObject();
    case Case::loginSSO:
        return QJsonObject{{QStringLiteral("code"), code_}, {QStringLiteral("code_verifier"), codeVerifier_}};
    }
    return std::nullopt;
}

std::optional<EndpointHeaders> LoginService::headers() const
{
    switch (case_) {
    case Case::signOut:
        return Helper::getHeaderEnpoint(true);
    case Case::postUserInfo:
        // No headers at all, unlike the key-only set of the other unsigned requests; the sender
        // turns the missing value into an empty header list.
        return std::nullopt;
    case Case::signIn:
    case Case::signUp:
    case Case::loginSSO:
        break;
    }
    return Helper::getHeaderEnpoint(false);
}

QJsonObject LoginService::usageRecord(const User& user)
{
    // The company is optional here: without one, company_id is 0 and the company's name, e-mail
    // and industry are sent as JSON null, so all members are present either way.
    const std::shared_ptr<Company> company = user.selectedCompany;
    const platform::DateFormatter formatter(QStringLiteral("M/dd/yyyy, h:mm:ss a"));
    return QJsonObject{
        {QStringLiteral("manage_id"), user.manageID.value_or(0)},
        {QStringLiteral("company_id"), company ? company->ID : 0},
        {QStringLiteral("company_name"), company ? JsonBody::textOrNull(company->name) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("company_email"), company ? JsonBody::textOrNull(company->companyEmail) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("user_id"), user.ID},
        {QStringLiteral("user_name"), JsonBody::textOrNull(user.name)},
        {QStringLiteral("user_email"), JsonBody::textOrNull(user.email)},
        {QStringLiteral("device_os"), QStringLiteral("iOS")},
        {QStringLiteral("device_version"), QSysInfo::productVersion()},
        {QStringLiteral("app_version"), Helper::getAppVersion()},
        {QStringLiteral("last_active"), formatter.stringFromDate(platform::Clock::now())},
        {QStringLiteral("device_model"), QStringLiteral("")},
        {QStringLiteral("industry"), company ? JsonBody::textOrNull(company->industry) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("roles"), JsonBody::textOrNull(user.roles)},
        {QStringLiteral("app_type"), QStringLiteral("LekoraDodive")},
    };
}
