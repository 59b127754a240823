// The sign-on visit: its page address (state, PKCE challenge, return address) and what it does
// with each address the page navigates to.
#include "services/sign_on_request.h"
#include "utils/constants_sign_on.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The registered return address with `query` (scheme, host or port changed when given).
QUrl returnAddress(const QString& query, const QString& scheme = QString(), int port = -1)
{
    // Starting from redirectUrl() keeps the host and path equal to the registered address, so a
    // case differs from a match only in the query, scheme or port it passes.
    QUrl url = SignOnRequest::redirectUrl();
    if (!scheme.isEmpty())
        url.setScheme(scheme);
    // The default of -1 leaves the registered port alone, so port 4711 in the table is a real
    // change.
    if (port > 0)
        url.setPort(port);
    url.setQuery(query);
    return url;
}

}  // namespace

// SHA-256 gives 32 bytes, which is 43 characters in URL-safe base64 without padding. The expected
// text has '-' where plain base64 would write '+', and no '=' at its end.
TEST(SignOnRequest, TheChallengeIsTheUrlSafeSha256OfTheVerifier)
{
    // The worked example of the PKCE standard.
    EXPECT_EQ(SignOnRequest::challengeForVerifier("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(SignOnRequest, EachVisitHasItsOwnStateAndVerifierOnThePage)
{
    const SignOnRequest first;
    const SignOnRequest second;
    EXPECT_NE(first.state(), second.state());
    EXPECT_NE(first.codeVerifier(), second.codeVerifier());
    // PKCE allows a verifier of 43 to 128 characters, both ends included.
    EXPECT_GE(first.codeVerifier().size(), 43);
    EXPECT_LE(first.codeVerifier().size(), 128);

    const QUrl page = first.authorizationUrl();
    ASSERT_TRUE(page.isValid());
    EXPECT_TRUE(page.toString().startsWith(Constants::LoginSSO::fullURL()));
    const QUrlQuery query(page);
    EXPECT_EQ(query.queryItemValue("client_id"), Constants::LoginSSO::clientID());
    EXPECT_EQ(query.queryItemValue("response_type"), "code");
    // This value is a whole address inside a query, so it is fully decoded first. Otherwise
    // percent-encoded characters could make it differ from the plain text of redirectUrl().
    EXPECT_EQ(query.queryItemValue("redirect_uri", QUrl::FullyDecoded), SignOnRequest::redirectUrl().toString());
    EXPECT_EQ(query.queryItemValue("state"), first.state());
    // The challenge is recomputed from this visit's own verifier, because a code obtained with one
    // challenge can only be exchanged with the verifier behind it.
    EXPECT_EQ(query.queryItemValue("code_challenge"), SignOnRequest::challengeForVerifier(first.codeVerifier()));
    EXPECT_EQ(query.queryItemValue("code_challenge_method"), "S256");
    // The verifier itself never leaves the app with the page.
    EXPECT_FALSE(page.toString().contains(first.codeVerifier()));
}

TEST(SignOnRequest, OnlyTheReturnAddressWithThisVisitsStateGivesACode)
{
    // A fixed state lets the table spell out a match, "s-1", and a mismatch, "s-2".
    const SignOnRequest visit("s-1", "v-1");
    const QUrl signOnPage(Constants::LoginSSO::fullURL());
    const QUrl pageWithCode(signOnPage.scheme() + "://" + signOnPage.host() + "/auth/finish?code=abc&state=s-1");
    using D = SignOnRequest::Decision;
    struct Case {
        const char* name;
        QUrl url;
        D decision;
        QString code;
    };
    // An address that matches the return address but has a wrong state or no usable code is
    // refused, while a foreign scheme or host is blocked even with the right state. Pages on the
    // sign-on host are allowed and their code is ignored. The longer path is not the return
    // address, so its result depends on whether both addresses share a host.
    const Case cases[] = {
        {"code and state", returnAddress("code=abc&state=s-1"), D::Exchange, "abc"},
        {"any port", returnAddress("code=abc&state=s-1", QString(), 4711), D::Exchange, "abc"},
        {"first code item", returnAddress("code=abc&code=def&state=s-1"), D::Exchange, "abc"},
        {"another state", returnAddress("code=abc&state=s-2"), D::Refuse, ""},
        {"no state", returnAddress("code=abc"), D::Refuse, ""},
        {"empty code", returnAddress("code=&state=s-1"), D::Refuse, ""},
        {"code in other letter case", returnAddress("Code=abc&state=s-1"), D::Refuse, ""},
        {"another scheme", returnAddress("code=abc&state=s-1", "lekora-other"), D::Block, ""},
        {"a page of the sign-on host with a code", pageWithCode, D::Allow, ""},
        {"another host with a code", QUrl("http://attacker.test/auth/callback?code=abc&state=s-1"), D::Block, ""},
        {"a longer path", QUrl(SignOnRequest::redirectUrl().toString() + "/more?code=abc&state=s-1"),
         signOnPage.host() == SignOnRequest::redirectUrl().host() ? D::Allow : D::Block, ""},
        {"no address", QUrl(), D::Allow, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SignOnRequest::Navigation navigation = visit.decide(c.url);
        EXPECT_EQ(navigation.decision, c.decision);
        // Rows other than Exchange expect an empty code, so a refused or blocked address must not
        // hand its "abc" on to the caller.
        EXPECT_EQ(navigation.code, c.code);
    }
}
