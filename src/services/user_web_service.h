#pragma once

#include "services/base_web_service.h"

#include <memory>

class Company;
class User;
class UserFeedback;

// Sign-in, sign-out, sign-up and the usage record of the older layer. Sign-in and sign-up go
// through coreManager (no session), sign-out through jwtManager, the usage record to the
// production cloud-function base address, the satisfaction answers to the cloud functions.
class UserWebService : public BaseWebService, public SharedInstance<UserWebService> {
public:
    using UserBlock = std::function<void(const std::shared_ptr<User>& user)>;
    using SignUpBlock = std::function<void(const QString& email, const QString& password)>;
    using DoneBlock = std::function<void()>;
    using FlagBlock = std::function<void(bool done)>;

    // POST "v1/login" (staging "v1/login?migration_qzvr=true"). A JSON-object answer replaces the
    // stored user with the answer's "user", then reads and stores the detail of its selected
    // company; onSuccess gets the new user once that detail has arrived. When the detail request
    // fails, only onFailure is called: a message error (702) holding the detail error's full
    // description, and the detail request's code; the new user stays stored. An answer whose
    // "user" is no object with a non-empty text "token" signs nobody in: the invalid-format error
    // with 200, and the stored user stays as it was.
    void signinWithEmail(const QString& email, const QString& password, UserBlock onSuccess,
                         FailureBlock onFailure) const;
    // DELETE "v1/logout". Any 2xx answer: the payment-notification tag is turned off, the stored
    // user and the session preferences are removed, then onSuccess. A failure changes nothing.
    void signoutOnSuccess(DoneBlock onSuccess, FailureBlock onFailure) const;
    // POST "internal/users" with the sign-up body. onSuccess gets the "email" of the answer's
    // "user" ("" when missing) and the password of `userDetail`. When the request is over the
    // password is wiped from `userDetail`.
    void signUpWithUserDetail(const std::shared_ptr<User>& userDetail, const Company& companyDetail,
                              const QString& industryOther, SignUpBlock onSuccess, FailureBlock onFailure) const;
    // POST "saveUserInfo" to the production cloud functions, as JSON. Nothing is sent without a
    // user; the answer and any failure are ignored (neither block is ever called, and a 403 does
    // not end the session).
    void postUserInfoWithUser(const std::shared_ptr<User>& user, DoneBlock onSuccess, FailureBlock onFailure) const;

    // POST "csatgivefeedback" to the production cloud functions (in both flavours), as JSON, with
    // userFeedbackBody. onSuccess gets true for a 2xx JSON-object answer and false for any other
    // answer or failure (a 403 included, which ends nothing); onFailure is never called.
    void postUserFeedback(const UserFeedback& feedback, FlagBlock onSuccess, FailureBlock onFailure) const;
    // POST "csatfeedback_feature" with userFeedbackFeatureBody to the cloud functions of the
    // build's flavour (production or staging); answered as postUserFeedback.
    void postUserFeedbackFeature(const UserFeedback& feedback, FlagBlock onSuccess, FailureBlock onFailure) const;

    // The general survey's answer: the record's ten fields (absent texts as JSON null) with
    // "device" (the device's name), "os_version" and "lekora_version" ("<short version> (<build>)").
    QJsonObject userFeedbackBody(const UserFeedback& feedback) const;
    // A feature survey's answer: "company_id", "company_name", "company_industry",
    // "employee_email", "employee_id", "employee_name", "lekora_role", "expression", "feedback",
    // "csat_type", "device_version" ("<device name> (<device model>)"), "os_version" and
    // "lekora_version".
    QJsonObject userFeedbackFeatureBody(const UserFeedback& feedback) const;

    // Labels later crash reports with the signed-in user and company
    // (AnalyticsHelper::updateUserAnalyticsInfor); nothing while nobody is signed in. A sign-in
    // does it once the selected company's detail has arrived.
    void logUserInfo() const;

    // The hardware's machine identifier (uname).
    QString getDeviceModel() const;

    // The usage record of the older layer for `user` at this moment.
    QJsonObject userInfoBody(const User& user) const;

private:
    friend class SharedInstance<UserWebService>;
    UserWebService() = default;

    void postFeedback(const QString& functionBase, const QString& path, const QJsonObject& body,
                      FlagBlock onSuccess) const;
};
