/*
 * Sends the session requests and turns each answer into a completion call. Both sign-in paths end
 * in storeSignedInUser, which replaces the stored user before the completion runs, so a screen can
 * read the new session as soon as it hears of success. Sign-up only hands credentials back, and
 * sign-out clears the local session once the server has accepted the request. The callbacks
 * capture what they need by value, so none of them depends on the view model still existing when
 * the answer arrives.
 */
#include "screens/login/login_view_model.h"

#include "platform/log.h"
#include "screens/company/company_view_model.h"
#include "services/answer_reading.h"
#include "services/login_service.h"
#include "services/network_service.h"
#include "session/company.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonObject>

void LoginViewModel::storeSignedInUser(const QJsonValue& answer, const UserCompletion& completion)
{
    // An answer that signs nobody in (not an object, no "user" object, no token) leaves the
    // stored user as it was.
    const auto user = AnswerReading::replaceSignedInUser(answer.toObject());
    if (!user) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // A sign-out removed the push choices; pushes of the new session are not silent.
    UserDefaultUtil::writePushDefaults();
    // A user without a selected company has no detail to ask for.
    if (user->selectedCompany && user->selectedCompany->ID > 0)
        CompanyViewModel().getDetail(user->selectedCompany->ID, [](const auto&, const auto&) {});
    // Runs last, when the user is stored and the push defaults are written. The company detail
    // asked for above may still be on its way at this point.
    completion(user, std::nullopt);
}

void LoginViewModel::signIn(const QString& email, const QString& pass, UserCompletion completion) const
{
    NetworkService::shared().post(
        LoginService::signIn(email, pass),
        [completion](const QJsonValue& answer) { storeSignedInUser(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void LoginViewModel::loginSSO(const QString& code, const QString& codeVerifier, UserCompletion completion) const
{
    // A failed exchange is told on the console before the screen hears of it.
    const UserCompletion told = [completion](const std::shared_ptr<User>& user, const std::optional<platform::Error>& error) {
        if (error)
            qCWarning(platform::lcApp, "SSO - Error: %s", qPrintable(error->localizedDescription()));
        completion(user, error);
    };
    // Both handlers go through the logging wrapper, so an answer in the wrong format is logged
    // just like a failed request.
    NetworkService::shared().post(
        LoginService::loginSSO(code, codeVerifier),
        [told](const QJsonValue& answer) { storeSignedInUser(answer, told); },
        [told](const platform::Error& error) { told(nullptr, error); });
}

void LoginViewModel::signUp(const User& user, const Company& company, const QString& other,
                            SignUpCompletion completion) const
{
    // Copied out because `user` is only a reference and may be gone when the answer arrives. A
    // null password becomes an empty, non-null text, unlike the null texts that the failure paths
    // hand over.
    const QString password = user.password.isNull() ? QString(QLatin1String("")) : user.password;
    NetworkService::shared().post(
        LoginService::signUp(user, company, other),
        [completion, password](const QJsonValue& answer) {
            // toObject() gives an empty object for any other kind of answer, so the key can be
            // looked up before the check below.
            const QJsonValue created = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("user"));
            if (!answer.isObject() || !created.isObject()) {
                completion(QString(), QString(), AnswerReading::invalidResponseFormat());
                return;
            }
            const QJsonValue email = NSDictionaryExt::valueForKey(created.toObject(), QStringLiteral("email"));
            // A missing e-mail does not turn the sign-up into a failure: it completes with an
            // empty e-mail and no error.
            completion(email.isString() ? email.toString() : QString(QLatin1String("")), password, std::nullopt);
        },
        [completion](const platform::Error& error) { completion(QString(), QString(), error); });
}

void LoginViewModel::signOut(ErrorCompletion completion) const
{
    NetworkService::shared().deleteResource(
        LoginService::signOut(QString(QLatin1String(""))),
        [completion](const QJsonValue&) {
            // The stored user has to be read and unsubscribed before clearUser deletes it;
            // afterwards nobody would be left to unsubscribe.
            if (const auto user = User::defaultUser())
                user->unsubscribeLekoraPayNotification();
            User::clearUser();
            UserDefaultUtil::removeUserDefault();
            completion(std::nullopt);
        },
        [completion](const platform::Error& error) { completion(error); });
}

void LoginViewModel::postUserInfo(const User& user, ErrorCompletion) const
{
    NetworkService::shared().postOutside(
        LoginService::postUserInfo(user), [](const QJsonValue&) {}, [](const platform::Error&) {});
}
