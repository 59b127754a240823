#include "services/sign_on_request.h"

#include "platform/bundle.h"
#include "utils/constants_sign_on.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

constexpr auto kUrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), bytes / 4);
    return QString::fromLatin1(raw.toBase64(kUrlSafe));
}

bool sameSchemeAndHost(const QUrl& a, const QUrl& b)
{
    return !a.scheme().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

}  // namespace

SignOnRequest::SignOnRequest() : SignOnRequest(randomText(16), randomText(32)) {}

SignOnRequest::SignOnRequest(const QString& state, const QString& codeVerifier)
    : state_(state), codeVerifier_(codeVerifier)
{
}

QString SignOnRequest::challengeForVerifier(const QString& codeVerifier)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(codeVerifier.toLatin1(), QCryptographicHash::Sha256).toBase64(kUrlSafe));
}

QUrl SignOnRequest::redirectUrl()
{
    return QUrl(platform::Bundle::stringForKey(QStringLiteral("SSO_REDIRECT_URL")), QUrl::StrictMode);
}

bool SignOnRequest::isRedirectAddress(const QUrl& url)
{
    const QUrl registered = redirectUrl();
    return registered.isValid() && url.isValid() && sameSchemeAndHost(url, registered) &&
           url.path() == registered.path();
}

QUrl SignOnRequest::authorizationUrl() const
{
    const QUrl page(Constants::LoginSSO::fullURL(), QUrl::StrictMode);
    if (!page.isValid() || page.scheme().isEmpty() || page.host().isEmpty())
        return QUrl();
    const auto item = [](const char* name, const QString& value) {
        return QLatin1Char('&') + QLatin1String(name) + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    return QUrl(Constants::LoginSSO::fullURL() + item("redirect_uri", redirectUrl().toString()) +
                    item("state", state_) + item("code_challenge", challengeForVerifier(codeVerifier_)) +
                    item("code_challenge_method", QStringLiteral("S256")),
                QUrl::StrictMode);
}

SignOnRequest::Navigation SignOnRequest::decide(const QUrl& url) const
{
    if (url.isEmpty())
        return {};
    if (isRedirectAddress(url)) {
        // The first item of each name, names compared exactly.
        const QUrlQuery query(url);
        const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        if (code.isEmpty() || state.isEmpty() || state != state_)
            return {Decision::Refuse, QString()};
        return {Decision::Exchange, code};
    }
    if (sameSchemeAndHost(url, QUrl(Constants::LoginSSO::fullURL())))
        return {};
    return {Decision::Block, QString()};
}
