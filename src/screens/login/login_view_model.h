#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Company;
class User;

// The session requests (LoginService through NetworkService::shared()): e-mail sign-in, the
// sign-on code exchange, sign-up, sign-out and the usage record. Each completion runs once on
// the main thread, except `postUserInfo`'s, which never runs; a 403 answer calls nothing (the
// session ends). The view model holds no state: what it changes is the stored user, the
// stored company and the session preferences.
class LoginViewModel {
public:
    using Error = std::optional<platform::Error>;
    using UserCompletion = std::function<void(const std::shared_ptr<User>& user, const Error& error)>;
    using SignUpCompletion =
        std::function<void(const QString& email, const QString& password, const Error& error)>;
    using ErrorCompletion = std::function<void(const Error& error)>;

    LoginViewModel() = default;
    virtual ~LoginViewModel() = default;

    // POST the e-mail and password; the answer's user replaces the stored user (see
    // `storeSignedInUser`).
    virtual void signIn(const QString& email, const QString& pass, UserCompletion completion) const;
    // DELETE the session; on success the payment-service push tag is switched off, the stored
    // user deleted and the session preferences removed. On failure nothing changes.
    virtual void signOut(ErrorCompletion completion) const;
    // POST a new user with a new company; nothing is stored. Completes with the answer user's
    // e-mail and the typed password.
    virtual void signUp(const User& user, const Company& company, const QString& other,
                        SignUpCompletion completion) const;
    // Posts the usage record of `user` at this moment; the answer and any failure are ignored
    // and `completion` is never called.
    virtual void postUserInfo(const User& user, ErrorCompletion completion) const;
    // POST the code of the sign-on page's redirect with the PKCE verifier; the answer is read as
    // for `signIn`.
    virtual void loginSSO(const QString& code, const QString& codeVerifier, UserCompletion completion) const;

    // The reading step of a sign-in answer: an answer that signs nobody in (not an object, no
    // "user" object, a "token" that is not a non-empty text) is "Invalid Response Format" (200)
    // and changes nothing stored; otherwise the answer's "user" replaces the stored user. The
    // detail of the new user's selected company is then asked without waiting; a user without a
    // selected company asks nothing.
    static void storeSignedInUser(const QJsonValue& answer, const UserCompletion& completion);
};
