/*
 * Calls small text, measuring and build helpers directly and compares their results with fixed
 * texts, with each other or with Qt's own measure. The text helpers are tried on null and empty
 * input as well as on ordinary words, because the two are not treated alike everywhere. Sizes are
 * mostly compared with one another, since the figures depend on the fonts of the machine.
 */
#include "utils/helpers.h"
#include "utils/nsstring_ext.h"

#include "platform/bundle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ClassUtilities, EmailAddressesMatchTheWholePattern)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The part before the "@" must exist but may hold a space. The domain is stricter: it needs a
    // full stop and a last label of at least two letters, so "museum" passes while "c" and "c0m"
    // do not, and an underscore is refused.
    const Case cases[] = {
        {"budi@toko.co.id", true},
        {"budi santoso@toko.com", true},   // anything goes before the "@"
        {"b@x.museum", true},              // a last label of five or more letters
        {"a-b@my-shop.id", true},
        {"budi@toko.c", false},            // a last label of one letter
        {"budi.toko.com", false},          // no "@"
        {"budi@tokocom", false},           // no full stop after the "@"
        {"budi@toko.c0m", false},
        {"@toko.com", false},
        {"budi@toko.com ", false},         // the whole text must match
        {"budi@toko_x.com", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSStringExt::isValidEmail(c.text), c.valid) << c.text;
}

TEST(ClassUtilities, TextOperations)
{
    EXPECT_EQ(NSStringExt::nullToEmptyWithString(QString()), "");
    // A null QString compares equal to "", so the line above would pass even if nothing were done;
    // only isNull tells the two apart.
    EXPECT_FALSE(NSStringExt::nullToEmptyWithString(QString()).isNull());
    EXPECT_EQ(NSStringExt::nullToEmptyWithString("Toko"), "Toko");

    struct Case {
        const char* text;
        const char* expected;
    };
    // The rest of the text goes to lower case, not just the first letter to upper. "ß" becomes
    // "SS" in upper case and its second letter is lowered again, hence "Sstraße".
    const Case cases[] = {
        {"TOKO MAJU", "Toko maju"}, {"budi", "Budi"}, {"élan VITAL", "Élan vital"},
        {"ßtraße", "Sstraße"},      {"1ST", "1st"},   {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSStringExt::capitalizedFirstLetterString(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

// The controls that override or isolate the direction of the text after them go; the marks that
// only lean a neutral character one way, the right-to-left letters and every other character stay.
TEST(ClassUtilities, DirectionControlsAreTakenOutOfATextAndMarksStay)
{
    // U+2029, U+2065 and U+206A stand right beside the removed ranges U+202A to U+202E and U+2066
    // to U+2069, so a range taken one too wide there would change that row.
    const struct {
        QString given;
        QString kept;
    } cases[] = {
        {QString::fromUtf16(u"Saldo \u202Etidak cukup\u202C"), "Saldo tidak cukup"},
        {QString::fromUtf16(u"\u202A\u202B\u202C\u202D\u202E"), ""},
        {QString::fromUtf16(u"a\u2066b\u2067c\u2068d\u2069e"), "abcde"},
        {QString::fromUtf16(u"\u200Ekiri\u200F \u061C"), QString::fromUtf16(u"\u200Ekiri\u200F \u061C")},
        {QString::fromUtf16(u"\u0645\u0631\u062D\u0628\u0627 \U0001F600 \u2029 \u2065 \u206A"),
         QString::fromUtf16(u"\u0645\u0631\u062D\u0628\u0627 \U0001F600 \u2029 \u2065 \u206A")},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringExt::withoutDirectionControls(c.given), c.kept) << c.given.toStdString();
    // A null text stays null here, unlike with nullToEmptyWithString.
    EXPECT_TRUE(NSStringExt::withoutDirectionControls(QString()).isNull());
}

TEST(ClassUtilities, EmailBodyEscapesTheTextsAndCarriesTheLogo)
{
    const QString body = NSStringExt::bodyEmailWithDescription("Invoice <b>#12</b> & \"more\"\n<script>x()</script>",
                                                               "Sent by Toko 'Maju'");
    // The markup in the description has to arrive as readable text, so angle brackets, ampersands
    // and double quotes are escaped. The line break is kept as it is and not turned into a tag.
    EXPECT_TRUE(body.startsWith("<html><body><p>Invoice &lt;b&gt;#12&lt;/b&gt; &amp; &quot;more&quot;\n"
                                "&lt;script&gt;x()&lt;/script&gt;</p><p><b><img src='data:image/png;base64,"));
    EXPECT_TRUE(body.endsWith("'></b></p><p>Sent by Toko 'Maju'</p></body></html>"));
    EXPECT_FALSE(body.contains("<script>"));

    // The logo is a PNG in Base64 without line breaks.
    const QRegularExpression logo("base64,([A-Za-z0-9+/=]+)'>");
    // The character class has no white space, so a line break inside the Base64 text would keep
    // the pattern from matching.
    const QRegularExpressionMatch match = logo.match(body);
    ASSERT_TRUE(match.hasMatch());
    const QImage image = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
    EXPECT_FALSE(image.isNull());

    // Placeholders in the texts are not filled in a second time.
    EXPECT_TRUE(NSStringExt::bodyEmailWithDescription("%2 %3", "%1").contains("<p>%2 %3</p>"));
}

TEST(ClassUtilities, TextMeasurement)
{
    const QFont font("Sans", 14);
    EXPECT_EQ(Helpers::findHeightForText("", 100, font), 0.0);
    EXPECT_EQ(Helpers::findHeightForText(QString(), 100, font), 0.0);
    EXPECT_EQ(Helpers::findWidthForText(QString(), 20, font), 0.0);

    const QString words = "one two three four five six seven eight nine ten";
    // The height of one line in this font is the unit for the checks below, which therefore hold
    // whatever font the system picks for "Sans".
    const double oneLine = Helpers::findHeightForText("one", 1000, font);
    EXPECT_GT(oneLine, 0.0);
    EXPECT_EQ(Helpers::findHeightForText(words, 10000, font), oneLine);
    EXPECT_GT(Helpers::findHeightForText(words, 60, font), 2 * oneLine);  // wrapped on several lines
    EXPECT_GT(Helpers::findHeightForText("one\ntwo", 1000, font), oneLine);

    const double wide = Helpers::findWidthForText(words, 20, font);
    // The width must equal Qt's own unrounded measure; a result rounded up to whole pixels would
    // fail for most fonts.
    EXPECT_DOUBLE_EQ(wide, QFontMetricsF(font).size(0, words).width());  // one line, not rounded
    EXPECT_GT(wide, Helpers::findWidthForText("one", 20, font));
}

TEST(ClassUtilities, WithholdingShowsOnInvoicesOnly)
{
    EXPECT_TRUE(Helpers::isShowWithholding(0));
    EXPECT_FALSE(Helpers::isShowWithholding(1));
    EXPECT_FALSE(Helpers::isShowWithholding(2));
}

TEST(ClassUtilities, BuildSwitchFollowsTheFlavour)
{
    // Starts from the current dictionary, so the override changes the flavour and keeps the other
    // entries.
    QJsonObject info = platform::Bundle::infoDictionary();
    info["Flavour"] = "production";
    platform::Bundle::setInfoDictionaryOverride(info);
    EXPECT_TRUE(Helpers::isBuildProduction());
    info["Flavour"] = "staging";
    platform::Bundle::setInfoDictionaryOverride(info);
    // The second answer differs from the first within one run, so the flavour must be looked up at
    // each call and not remembered.
    EXPECT_FALSE(Helpers::isBuildProduction());
}
