#include "utils/url_ext.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(URLExt, MimeTypeByExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"file:///tmp/photo.jpg", "image/jpeg"},
        {"file:///tmp/PHOTO.JPG", "image/jpeg"},
        {"file:///tmp/scan.png", "image/png"},
        {"file:///tmp/invoice.pdf", "application/pdf"},
        {"file:///tmp/archive.v1/notes", "image/png"},
        {"file:///tmp/noextension", "image/png"},
        {"file:///tmp/data.unknownext", "image/png"},
        {"https://files.example/a/receipt.pdf?token=1", "application/pdf"},
        {"", "image/png"},
    };
    for (const auto& [url, mime] : cases)
        EXPECT_EQ(URLExt::mimeType(QUrl(url)), mime) << url;
}

TEST(URLExt, ValueOfQueryItem)
{
    struct Case {
        const char* url;
        const char* name;
        const char* value;  // nullptr: missing
    };
    const Case cases[] = {
        {"https://sso.example/callback?state=x&code=abc123", "code", "abc123"},
        {"https://sso.example/callback?Code=abc", "code", nullptr},
        {"https://sso.example/callback?code=first&code=second", "code", "first"},
        {"https://sso.example/callback?code", "code", nullptr},
        {"https://sso.example/callback?code=", "code", ""},
        {"https://sso.example/callback", "code", nullptr},
        {"https://sso.example/callback?code=a%2Fb%20c%3D+d", "code", "a/b c=+d"},
        {"https://sso.example/callback?x=1=2", "x", "1=2"},
        {"http://[::1", "code", nullptr},
    };
    for (const Case& c : cases) {
        const QString value = URLExt::valueOf(QUrl(c.url), c.name);
        if (c.value == nullptr)
            EXPECT_TRUE(value.isNull()) << c.url;
        else
            EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.url;
        if (c.value != nullptr)
            EXPECT_FALSE(value.isNull()) << c.url;
    }
}
