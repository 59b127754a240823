/*
 * Sends account requests (sign-in, sign-out, sign-up) and device and feedback reports, and turns
 * their answers into callbacks. Sign-in and sign-up go through coreManager with paths and bodies
 * built by LoginService, sign-out goes through jwtManager, and the reports go to cloud functions
 * with bodies assembled here. The session itself lives outside this class, in User and
 * UserDefaultUtil, so a callback that touches it must look at its state when the answer arrives.
 * The callbacks capture their own copies or shared pointers and never this object.
 */
#include "services/user_web_service.h"

#include "models/user_feedback.h"
#include "platform/bundle.h"
#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/helper.h"
#include "services/login_service.h"
#include "session/analytics_helper.h"
#include "session/company.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/constants_service.h"
#include "utils/nsdictionary_ext.h"
#include "utils/json_body.h"
#include "utils/nsstring_ext.h"

#include <QSysInfo>

#include <sys/utsname.h>

namespace {

// The device's name as its owner sees it.
QString deviceName()
{
    // This is the network host name, which Qt leaves empty when it cannot determine it, so callers
    // have to cope with empty text.
    return QSysInfo::machineHostName();
}

// The kind of device the app runs on.
QString deviceKind()
{
    // Qt gives a lowercase platform word here, such as "ios" or "macos", not a hardware model;
    // getDeviceModel() reads the hardware side.
    return QSysInfo::productType();
}

// "<short version> (<build>)".
QString versionWithBuild()
{
    // With short version 5.2 and build 318 this gives "5.2 (318)". userInfoBody() joins the same
    // two values with a dot instead, so the two forms are not interchangeable.
    return platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")) + QStringLiteral(" (") +
           platform::Bundle::stringForKey(QStringLiteral("CFBundleVersion")) + QLatin1Char(')');
}

// Clears the password of a sign-up's user detail when the request's last callback is gone.
struct PasswordWiper {
    // Weak, so that waiting for an answer does not keep the User alive; if it is already gone, or
    // was null from the start, there is nothing to clear.
    std::weak_ptr<User> user;
    ~PasswordWiper()
    {
        if (const auto detail = user.lock())
            detail->password = QString();
    }
};

}  // namespace

void UserWebService::signinWithEmail(const QString& email, const QString& password, UserBlock onSuccess,
                                     FailureBlock onFailure) const
{
    const LoginService endpoint = LoginService::signIn(email, password);
    // onFailure is copied into the success callback, not moved, because it is needed twice: the
    // request reports its own failures through it, and storeSignedInUser() receives it for an
    // answer that arrived but cannot be used.
    request(coreManager(), Method::Post, endpoint.path(), endpoint.body(),
            [onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                AnswerReading::storeSignedInUser(answer, onSuccess, onFailure);
            },
            onFailure);
}

void UserWebService::signoutOnSuccess(DoneBlock onSuccess, FailureBlock onFailure) const
{
    // The answer ends the session the request named, and only that one: by the time it comes the
    // app may have ended it already (too many wrong PINs, a 403), or someone may have signed in
    // again, and a late answer must not sign that new session out or clear its preferences.
    const auto signingOut = User::defaultUser();
    // Copied by value now, since the default user may be a different one, or none, when the answer
    // comes.
    const QString token = signingOut ? signingOut->token : QString();
    requestAnswer(jwtManager(), Method::Delete, LoginService::signOut().path(), std::nullopt,
                  [onSuccess = std::move(onSuccess), token](const QJsonValue&) {
                      // For example, if the request went out with token A and someone has since
                      // signed in with token B, the comparison fails and B's session and
                      // preferences stay. The caller's success block still runs, because the
                      // sign-out it asked for did succeed.
                      if (const auto user = User::defaultUser(); user && user->token == token) {
                          // Comes before clearUser(), while this user is still the current one.
                          user->unsubscribeLekoraPayNotification();
                          User::clearUser();
                          UserDefaultUtil::removeUserDefault();
                      }
                      if (onSuccess)
                          onSuccess();
                  },
                  std::move(onFailure));
}

void UserWebService::signUpWithUserDetail(const std::shared_ptr<User>& userDetail, const Company& companyDetail,
                                          const QString& industryOther, SignUpBlock onSuccess,
                                          FailureBlock onFailure) const
{
    // A copy by value, taken before the wiper exists: the request body and the password handed
    // back below are read from it, so clearing the shared object's password does not affect them.
    // A null detail is sent as a default User.
    const User detail = userDetail ? *userDetail : User();
    const LoginService endpoint = LoginService::signUp(detail, companyDetail, industryOther);
    auto wiper = std::make_shared<PasswordWiper>(PasswordWiper{userDetail});
    const QString password = NSStringExt::nullToEmptyWithString(detail.password);
    request(coreManager(), Method::Post, endpoint.path(), endpoint.body(),
            [wiper, password, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject user = NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("user")).toObject();
                const QJsonValue email = NSDictionaryExt::valueForKey(user, QStringLiteral("email"));
                // The caller gets the email as the server returned it, or empty text when the
                // answer has no text there, together with the password that was submitted, which
                // is not read from the answer.
                if (onSuccess)
                    onSuccess(email.isString() ? email.toString() : QStringLiteral(""), password);
            },
            [wiper, onFailure = std::move(onFailure)](const platform::Error& error, int code) {
                if (onFailure)
                    onFailure(error, code);
            });
}

QJsonObject UserWebService::userInfoBody(const User& user) const
{
    // Starts from the shared usage record and adds the device fields; inserting a key the record
    // already holds replaces its value.
    QJsonObject body = LoginService::usageRecord(user);
    const QString osVersion = QSysInfo::productVersion();
    const QString model = getDeviceModel();
    // The key is sent even when the value is unknown, as JSON null rather than empty text. Here it
    // carries the operating system version, whereas userFeedbackFeatureBody() puts the device's
    // name and kind under the same key.
    body.insert(QStringLiteral("device_version"), osVersion.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(osVersion));
    // Short version 5.2 and build 318 become "5.2.318".
    body.insert(QStringLiteral("app_version"),
                platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")) + QLatin1Char('.') +
                    platform::Bundle::stringForKey(QStringLiteral("CFBundleVersion")));
    body.insert(QStringLiteral("device_model"), model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(model));
    return body;
}

// Neither block is ever called, so a caller must not wait for one; a null user sends nothing.
void UserWebService::postUserInfoWithUser(const std::shared_ptr<User>& user, DoneBlock, FailureBlock) const
{
    if (!user)
        return;
    // The answer and any failure are ignored; a 403 of the cloud function ends nothing.
    requestAnswer(customManagerWithBaseUrl(kEndpointFunctionsProduction()), Method::Post,
                  QStringLiteral("saveUserInfo"), userInfoBody(*user), nullptr, nullptr, false);
}

// The general feedback body. Unlike the feature body it carries "real_role" and "about", and sends
// the device name alone under "device", null when unknown.
QJsonObject UserWebService::userFeedbackBody(const UserFeedback& feedback) const
{
    const QString osVersion = QSysInfo::productVersion();
    const QString device = deviceName();
    return QJsonObject{
        {QStringLiteral("company_id"), feedback.company_id},
        {QStringLiteral("company_name"), JsonBody::textOrNull(feedback.company_name)},
        {QStringLiteral("employee_email"), JsonBody::textOrNull(feedback.employee_email)},
        {QStringLiteral("employee_id"), feedback.employee_id},
        {QStringLiteral("employee_name"), JsonBody::textOrNull(feedback.employee_name)},
        {QStringLiteral("device"), device.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(device)},
        {QStringLiteral("os_version"), osVersion.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(osVersion)},
        {QStringLiteral("lekora_version"), versionWithBuild()},
        {QStringLiteral("lekora_role"), JsonBody::textOrNull(feedback.lekora_role)},
        {QStringLiteral("real_role"), JsonBody::textOrNull(feedback.real_role)},
        {QStringLiteral("expression"), JsonBody::textOrNull(feedback.expression)},
        {QStringLiteral("feedback"), JsonBody::textOrNull(feedback.feedback)},
        {QStringLiteral("about"), JsonBody::textOrNull(feedback.about)},
    };
}

// The feature feedback body, which adds "company_industry" and "csat_type". Its "device_version"
// is always text: a host named Studio on macOS gives "Studio (macos)", and an unknown name leaves
// just " (macos)".
QJsonObject UserWebService::userFeedbackFeatureBody(const UserFeedback& feedback) const
{
    const QString osVersion = QSysInfo::productVersion();
    return QJsonObject{
        {QStringLiteral("company_id"), feedback.company_id},
        {QStringLiteral("company_name"), JsonBody::textOrNull(feedback.company_name)},
        {QStringLiteral("company_industry"), JsonBody::textOrNull(feedback.company_industry)},
        {QStringLiteral("employee_email"), JsonBody::textOrNull(feedback.employee_email)},
        {QStringLiteral("employee_id"), feedback.employee_id},
        {QStringLiteral("employee_name"), JsonBody::textOrNull(feedback.employee_name)},
        {QStringLiteral("device_version"), deviceName() + QStringLiteral(" (") + deviceKind() + QLatin1Char(')')},
        {QStringLiteral("os_version"), osVersion.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(osVersion)},
        {QStringLiteral("lekora_version"), versionWithBuild()},
        {QStringLiteral("lekora_role"), JsonBody::textOrNull(feedback.lekora_role)},
        {QStringLiteral("expression"), JsonBody::textOrNull(feedback.expression)},
        {QStringLiteral("feedback"), JsonBody::textOrNull(feedback.feedback)},
        {QStringLiteral("csat_type"), JsonBody::textOrNull(feedback.csat_type)},
    };
}

void UserWebService::postUserFeedback(const UserFeedback& feedback, FlagBlock onSuccess, FailureBlock) const
{
    // Goes to the production functions in every build, unlike postUserFeedbackFeature(). The
    // failure block is not used: a failed request reaches onSuccess as false.
    postFeedback(kEndpointFunctionsProduction(), QStringLiteral("csatgivefeedback"), userFeedbackBody(feedback),
                 std::move(onSuccess));
}

void UserWebService::postUserFeedbackFeature(const UserFeedback& feedback, FlagBlock onSuccess, FailureBlock) const
{
    // Builds other than production post to the staging functions, which keeps their feature
    // feedback out of production. As above, failure arrives as a false flag.
    const QString base = Helper::isBuildProduction() ? kEndpointFunctionsProduction()
                                                     : kEndpointFunctionsStaging();
    postFeedback(base, QStringLiteral("csatfeedback_feature"), userFeedbackFeatureBody(feedback), std::move(onSuccess));
}

void UserWebService::postFeedback(const QString& functionBase, const QString& path, const QJsonObject& body,
                                  FlagBlock onSuccess) const
{
    // Whatever happens, the caller hears one flag; a 403 of the cloud function ends nothing.
    auto answered = std::make_shared<FlagBlock>(std::move(onSuccess));
    requestAnswer(
        customManagerWithBaseUrl(functionBase), Method::Post, path, body,
        [answered](const QJsonValue& answer) {
            // True only when the answer is a JSON object; a successful request answering with an
            // array, plain text or nothing counts as false.
            if (*answered)
                (*answered)(answer.isObject());
        },
        [answered](const platform::Error&, int) {
            if (*answered)
                (*answered)(false);
        },
        false);
}

void UserWebService::logUserInfo() const
{
    AnalyticsHelper::updateUserAnalyticsInfor();
}

// Reads the machine field of uname(), the system's hardware identifier, such as "arm64" on a Mac.
// A failed call gives empty text, which userInfoBody() sends as null.
QString UserWebService::getDeviceModel() const
{
    struct utsname info {};
    if (uname(&info) != 0)
        return QString();
    return QString::fromUtf8(info.machine);
}
