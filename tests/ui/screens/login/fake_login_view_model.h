#pragma once

#include "screens/login/login_view_model.h"
#include "session/realm_util.h"
#include "session/user.h"

#include "support/records.h"

#include <QStringList>

#include <memory>

// Records the sign-in requests of a screen and keeps their completions for the test to answer.
class FakeLoginViewModel : public LoginViewModel {
public:
    struct Calls {
        QStringList signIns;  // "email|password"
        QStringList exchanges;  // "code|verifier"
        UserCompletion pending;
    };

    explicit FakeLoginViewModel(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void signIn(const QString& email, const QString& pass, UserCompletion completion) const override
    {
        calls_->signIns << email + QLatin1Char('|') + pass;
        calls_->pending = std::move(completion);
    }
    void loginSSO(const QString& code, const QString& verifier, UserCompletion completion) const override
    {
        calls_->exchanges << code + QLatin1Char('|') + verifier;
        calls_->pending = std::move(completion);
    }

    // The user a sign-in answer would have stored (with a selected company).
    static std::shared_ptr<User> someUser()
    {
        RealmUtil::setupRealm();
        return testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, false));
    }

    static platform::Error failure(int code, const QString& message)
    {
        platform::Error error;
        error.domain = QStringLiteral("service");
        error.code = code;
        error.message = message;
        return error;
    }

private:
    std::shared_ptr<Calls> calls_;
};
