#include "platform/http_client.h"

#include <gtest/gtest.h>

using platform::HttpClient;
using Step = HttpClient::RedirectStep;

TEST(HttpClientRedirect, HeadersStayWithTheOriginAndNothingStepsDownToHttp)
{
    struct Case {
        const char* from;
        const char* to;
        bool isGet;
        Step expected;
    };
    const Case cases[] = {
        // Same scheme, host and port: followed with the headers, whatever the verb.
        {"https://api.lekora.test/core/v1/logout", "https://api.lekora.test/core/v2/logout", false, Step::Follow},
        {"https://api.lekora.test/x", "https://API.Lekora.test:443/y", true, Step::Follow},
        {"http://127.0.0.1:8787/a", "http://127.0.0.1:8787/b?c=1", true, Step::Follow},
        // Another host, port or scheme is another origin.
        {"http://127.0.0.1:8787/a", "http://127.0.0.2:8787/a", true, Step::Refuse},
        {"http://127.0.0.1:8787/a", "http://127.0.0.1:8788/a", false, Step::Refuse},
        {"https://api.lekora.test/x", "https://api.lekora.test:8443/x", false, Step::Refuse},
        {"https://api.lekora.test/x", "https://files.lekora.test/x", false, Step::Refuse},
        // A GET may go on to https elsewhere, without the request's headers.
        {"https://api.lekora.test/export", "https://files.lekora.test/r.pdf", true, Step::FollowWithoutHeaders},
        {"http://127.0.0.1:8787/export", "https://files.lekora.test/r.pdf", true, Step::FollowWithoutHeaders},
        {"http://127.0.0.1:8787/export", "https://127.0.0.1:8787/export", true, Step::FollowWithoutHeaders},
        // Never from https to http, not even on the same host.
        {"https://api.lekora.test/x", "http://api.lekora.test/x", true, Step::RefuseInsecure},
        {"https://api.lekora.test/x", "http://evil.test/x", false, Step::RefuseInsecure},
        // Nothing but web addresses.
        {"https://api.lekora.test/x", "file:///etc/passwd", true, Step::Refuse},
        {"https://api.lekora.test/x", "ftp://api.lekora.test/x", true, Step::Refuse},
        {"http://127.0.0.1:8787/x", "https:///nohost", true, Step::Refuse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::redirectStep(QUrl(c.from), QUrl(c.to), c.isGet), c.expected) << c.from << " -> " << c.to;
}
