/*
 * Checks the URL helpers on tables of inputs: the MIME type guessed from a path, one value read
 * from a query, and the tel and mailto addresses built from stored text. The last two cases hold
 * the rule that stored text cannot add options to the address made from it.
 */
#include "utils/url_ext.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(URLExt, MimeTypeByExtension)
{
    // Only the suffix of the last path part counts, in either letter case, and the query is left
    // out. The dot in archive.v1 belongs to a folder, so that file falls back to image/png like an
    // unknown suffix.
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
    // Names are matched by case and the first of two equal ones wins. An item without "=" counts
    // as missing, while "code=" has an empty value. Percent codes are decoded but a plus sign
    // stays a plus.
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
        // Null means missing and empty means present without text; QString compares the two as
        // equal, so isNull() is needed to tell them apart.
        if (c.value == nullptr)
            EXPECT_TRUE(value.isNull()) << c.url;
        else
            EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.url;
        if (c.value != nullptr)
            EXPECT_FALSE(value.isNull()) << c.url;
    }
}

// Only the digits (after a leading "+") reach the dialler: nothing a stored number holds can
// add a pause, a code or an option to what is dialled.
TEST(URLExt, TelephoneUrlKeepsOnlyTheDigitsAndALeadingPlus)
{
    const std::pair<const char*, const char*> cases[] = {
        {"081211112222", "tel:081211112222"},
        {"+62 812-1111-2222", "tel:+6281211112222"},
        {" +62 (21) 555 0303 ", "tel:+62215550303"},
        {"0812;ext=9,1#*?x", "tel:081291"},
        {"12+34", "tel:1234"},
        {"", ""},
        {"+", ""},
        {"no number", ""},
    };
    for (const auto& [number, url] : cases) {
        const QUrl made = URLExt::telephoneUrl(QString::fromUtf8(number));
        EXPECT_EQ(made.toString(), url) << number;
        // An empty expected text in the table stands for an invalid URL, as for "+" alone, which
        // holds no digit.
        EXPECT_EQ(made.isValid(), *url != '\0') << number;
        if (made.isValid())
            EXPECT_EQ(made.scheme(), "tel");
    }
}

TEST(URLExt, MailUrlKeepsTheAddressesInItsPath)
{
    EXPECT_EQ(URLExt::mailUrl(" budi@pelanggan.test ").toString(), "mailto:budi@pelanggan.test");
    EXPECT_EQ(URLExt::mailUrl("a@x.test,b@y.test").path(), "a@x.test,b@y.test");
    const QUrl sneaky = URLExt::mailUrl("a@x.test?subject=Hi&cc=c@z.test");
    // The question mark stays part of the path and is encoded as %3F, so the subject and cc behind
    // it do not become mail fields.
    EXPECT_TRUE(sneaky.query().isEmpty());
    EXPECT_EQ(sneaky.path(), "a@x.test?subject=Hi&cc=c@z.test");
    EXPECT_TRUE(sneaky.toString(QUrl::FullyEncoded).contains("%3F"));
    EXPECT_FALSE(URLExt::mailUrl("   ").isValid());
}
