#pragma once

#include <QString>
#include <QUrl>

// One visit to the sign-on page: the authorisation address it opens (with a random `state`
// and a PKCE S256 challenge) and the decision on each address the page navigates to. A code
// is taken only from the registered return address (build setting "SSO_REDIRECT_URL": scheme,
// host and path must match, the port may differ) and only with this visit's `state`; the
// verifier goes with the code exchange. Every other address off the sign-on page's host is
// refused, so the page never leaves the sign-on service.
class SignOnRequest {
public:
    enum class Decision {
        Allow,     // a page of the sign-on service (or a request without an address)
        Block,     // an address off the sign-on host: not loaded
        Exchange,  // the return address with this visit's state and a code: trade `code`
        Refuse,    // the return address without a code or with another state: not loaded
    };
    struct Navigation {
        Decision decision = Decision::Allow;
        QString code;  // set for Exchange
    };

    // A fresh state and verifier.
    SignOnRequest();
    // Fixed values, for tests.
    SignOnRequest(const QString& state, const QString& codeVerifier);

    const QString& state() const { return state_; }
    const QString& codeVerifier() const { return codeVerifier_; }

    // The page address of the build (Constants::LoginSSO::fullURL()) with "redirect_uri",
    // "state", "code_challenge" and "code_challenge_method" = "S256" added; an invalid
    // address when the build's page address is not a valid one.
    QUrl authorizationUrl() const;
    Navigation decide(const QUrl& url) const;

    // BASE64URL(SHA-256(verifier)) without padding.
    static QString challengeForVerifier(const QString& codeVerifier);
    static QUrl redirectUrl();
    static bool isRedirectAddress(const QUrl& url);

private:
    QString state_;
    QString codeVerifier_;
};
