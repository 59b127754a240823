#pragma once

#include "services/endpoint.h"

#include <QString>

#include <memory>

class Company;
class User;

// The session requests: e-mail sign-in, single-sign-on code exchange, sign-out, sign-up and
// the usage record posted to a cloud function.
//
// | case         | verb (NetworkService) | address                                       | headers             |
// | signIn       | post                  | BASE_CORE + "v1/login" (+ "?migration_qzvr=true" in staging) | key header only |
// | signOut      | deleteResource        | ["jwt/" in production] + BASE_CORE + "v1/logout" | signed-in headers |
// | signUp       | post                  | BASE_CORE + "internal/users"                  | key header only     |
// | postUserInfo | postOutside           | FUNCTIONS_URL + "saveUserInfo"                 | none                |
// | loginSSO     | post                  | BASE_CORE + "v1/sso_login" (+ "?migration_qzvr=true" in staging) | key header only |
class LoginService : public Endpoint {
public:
    enum class Case { signIn, signOut, signUp, postUserInfo, loginSSO };

    static LoginService signIn(const QString& email, const QString& password);
    // The text is not read by any part of the request; callers pass "".
    static LoginService signOut(const QString& unused = QString());
    // The values the sign-up body needs are copied from `user` and `company` here.
    static LoginService signUp(const User& user, const Company& company, const QString& industryOther);
    static LoginService postUserInfo(const User& user);
    // The code of the sign-on page's redirect and the verifier whose challenge asked for it.
    static LoginService loginSSO(const QString& code, const QString& codeVerifier);

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    // signIn {"email", "password"}; loginSSO {"code", "code_verifier"}; signUp {"user": {...}}; postUserInfo the
    // usage record, built afresh at each call ("last_active" is the moment of the call);
    // signOut none.
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // The usage record of `user` at this moment (15 members).
    static QJsonObject usageRecord(const User& user);

private:
    explicit LoginService(Case kind) : case_(kind) {}

    Case case_;
    QString email_;
    QString password_;
    QString code_;
    QString codeVerifier_;
    std::shared_ptr<const QJsonObject> signUpBody_;
    std::shared_ptr<const User> user_;
};
