#include "services/user_web_service.h"

#include "platform/bundle.h"
#include "platform/user_defaults.h"
#include "services/company_web_service.h"
#include "services/error_util.h"
#include "services/login_service.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_service.h"
#include "utils/firebase_analytics_helper.h"
#include "utils/nsdictionary_ext.h"
#include "utils/preference_keys.h"

#include <QSysInfo>

#include <sys/utsname.h>

namespace {

// Clears the password of a sign-up's user detail when the request's last callback is gone.
struct PasswordWiper {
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
    request(coreManager(), Method::Post, endpoint.path(), endpoint.body(),
            [this, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                User::clearUser();
                const std::shared_ptr<User> user = User::initWithDictionary(
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("user")).toObject());
                if (!user) {
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                const qint64 companyID = user->selectedCompany ? user->selectedCompany->ID : 0;
                // One answer per sign-in: the caller hears of success only once the company detail
                // is stored, and of its failure instead of the success.
                CompanyWebService::sharedInstance().getCompanyDetailWithId(
                    companyID,
                    [this, user, onSuccess](const std::shared_ptr<Company>&) {
                        logUserInfo();
                        if (onSuccess)
                            onSuccess(user);
                    },
                    [onFailure](const platform::Error& error, int code) {
                        if (onFailure)
                            onFailure(ErrorUtil::errorWithMessage(ErrorUtil::fullDescription(error)), code);
                    });
            },
            onFailure);
}

void UserWebService::signoutOnSuccess(DoneBlock onSuccess, FailureBlock onFailure) const
{
    requestAnswer(jwtManager(), Method::Delete, LoginService::signOut().path(), std::nullopt,
                  [onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (const auto user = User::defaultUser())
                          user->unsubscribeLekoraPayNotification();
                      User::clearUser();
                      auto& defaults = platform::UserDefaults::standard();
                      for (const QString& key : PreferenceKeys::signOutClearedKeys())
                          defaults.removeObjectForKey(key);
                      defaults.synchronize();
                      if (onSuccess)
                          onSuccess();
                  },
                  std::move(onFailure));
}

void UserWebService::signUpWithUserDetail(const std::shared_ptr<User>& userDetail, const Company& companyDetail,
                                          const QString& industryOther, SignUpBlock onSuccess,
                                          FailureBlock onFailure) const
{
    const User detail = userDetail ? *userDetail : User();
    const LoginService endpoint = LoginService::signUp(detail, companyDetail, industryOther);
    auto wiper = std::make_shared<PasswordWiper>(PasswordWiper{userDetail});
    const QString password = detail.password.isNull() ? QStringLiteral("") : detail.password;
    request(coreManager(), Method::Post, endpoint.path(), endpoint.body(),
            [wiper, password, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject user = NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("user")).toObject();
                const QJsonValue email = user.value(QStringLiteral("email"));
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
    QJsonObject body = LoginService::usageRecord(user);
    const QString osVersion = QSysInfo::productVersion();
    const QString model = getDeviceModel();
    body.insert(QStringLiteral("device_version"), osVersion.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(osVersion));
    body.insert(QStringLiteral("app_version"),
                platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")) + QLatin1Char('.') +
                    platform::Bundle::stringForKey(QStringLiteral("CFBundleVersion")));
    body.insert(QStringLiteral("device_model"), model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(model));
    return body;
}

void UserWebService::postUserInfoWithUser(const std::shared_ptr<User>& user, DoneBlock, FailureBlock) const
{
    if (!user)
        return;
    // The answer and any failure are ignored; a 403 of the cloud function ends nothing.
    requestAnswer(customManagerWithBaseUrl(kEndpointFirebaseProductionFunction()), Method::Post,
                  QStringLiteral("saveUserInfo"), userInfoBody(*user), nullptr, nullptr, false);
}

void UserWebService::logUserInfo() const
{
    if (const std::shared_ptr<User> user = User::defaultUser())
        FirebaseAnalyticsHelper::updateUserFirebaseInfo(user);
}

QString UserWebService::getDeviceModel() const
{
    struct utsname info {};
    if (uname(&info) != 0)
        return QString();
    return QString::fromUtf8(info.machine);
}
