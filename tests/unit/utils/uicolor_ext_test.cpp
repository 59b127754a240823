#include "utils/uicolor_ext.h"

#include "support/console_lines.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <tuple>

#include <gtest/gtest.h>

TEST(UIColorExt, ColourFromANumberAndAnAlpha)
{
    const QColor color = UIColorExt::colorWithHex(0xA4D55D);
    EXPECT_EQ(color.red(), 0xA4);
    EXPECT_EQ(color.green(), 0xD5);
    EXPECT_EQ(color.blue(), 0x5D);
    EXPECT_DOUBLE_EQ(color.alphaF(), 1.0);
    EXPECT_NEAR(UIColorExt::colorWithHex(0x000000, 0.3).alphaF(), 0.3, 1e-4);
    // Bits above the 24 colour bits are ignored; the alpha stays within 0 and 1.
    EXPECT_EQ(UIColorExt::colorWithHex(0x7F112233).rgb(), QColor(0x11, 0x22, 0x33).rgb());
    EXPECT_EQ(UIColorExt::colorWithHex(-1).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_DOUBLE_EQ(UIColorExt::colorWithHex(0x10, 4.0).alphaF(), 1.0);
    EXPECT_DOUBLE_EQ(UIColorExt::colorWithHex(0x10, -1.0).alphaF(), 0.0);
}

TEST(UIColorExt, ColourFromAHexadecimalText)
{
    struct Case {
        const char* text;
        QRgb argb;
    };
    const Case cases[] = {
        {"#009BDE", 0xFF009BDE}, {"009bde", 0xFF009BDE}, {"009BDE", 0xFF009BDE},
        {"F0A", 0xFFFF00AA},     {"8F0A", 0x88FF00AA},   {"b3ffffff", 0xB3FFFFFF},
        {"ZZZZZZ", 0xFF000000},  {"1G2345", 0xFF012345}, {"#00#303c", 0xFF00303C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIColorExt::colorWithHexString(c.text).rgba(), c.argb) << c.text;
    // Lengths with no form give no colour instead of failing, and say so on the console with the
    // text as it was given, "#" and blanks included; a text of a known length says nothing.
    for (const char* text : {"", "#", "12345", "1234567", "#009BDE "}) {
        const QString given = QString::fromLatin1(text);
        for (const bool withAlpha : {false, true}) {
            QColor color;
            const QStringList lines = testsupport::consoleLinesWhile(QtWarningMsg, [&] {
                color = withAlpha ? UIColorExt::colorWithHexString(given, 0.5) : UIColorExt::colorWithHexString(given);
            });
            EXPECT_FALSE(color.isValid()) << text;
            EXPECT_EQ(lines, QStringList{QStringLiteral("Invalid color value: Color value %1 is invalid.  It should be a "
                                                        "hex value of the form #RBG, #ARGB, #RRGGBB, or #AARRGGBB")
                                             .arg(given)})
                << text << " " << withAlpha;
        }
    }
    EXPECT_TRUE(testsupport::consoleLinesWhile(QtWarningMsg, [] { UIColorExt::colorWithHexString("#009BDE"); }).isEmpty());
}

TEST(UIColorExt, PaletteColours)
{
    EXPECT_EQ(UIColorExt::lightOrangeColor().rgba(), 0xFFFFB700);
    EXPECT_EQ(UIColorExt::mediumGreyColor().rgba(), 0xFF808285);
    EXPECT_EQ(UIColorExt::greenColor().rgba(), 0xFFA4D55D);
}

TEST(ColorUtil, ColourFromASixDigitTextAfterItsFirstCharacter)
{
    struct Case {
        const char* text;
        QRgb argb;
    };
    const Case cases[] = {
        {"#E2E2E2", 0xFFE2E2E2}, {"#009bde", 0xFF009BDE}, {"#B4B4B4", 0xFFB4B4B4},
        // The first character is skipped whatever it is.
        {"E2E2E2", 0xFF02E2E2}, {"X212121", 0xFF212121},
        // Reading stops at the first character that is not a hexadecimal digit.
        {"#12G456", 0xFF000012}, {"#ZZZZZZ", 0xFF000000}, {"", 0xFF000000}, {"#", 0xFF000000},
        // A longer number keeps its last six digits; the colour stays opaque.
        {"#AA112233", 0xFF112233},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorUtil::colorFromHexString(c.text).rgba(), c.argb) << c.text;
}

TEST(UIColorExt, LighterAndDarkerMoveTowardsWhiteAndBlackKeepingTheAlpha)
{
    const QColor blue = QColor::fromRgbF(0.0f, 0.6f, 0.8f, 0.4f);
    struct Case {
        const char* name;
        QColor color;
        double red, green, blue;
    };
    const Case cases[] = {
        {"lighter 0", UIColorExt::lighterColorWithValue(blue, 0.0), 0.0, 0.6, 0.8},
        {"lighter 0.5", UIColorExt::lighterColorWithValue(blue, 0.5), 0.5, 0.8, 0.9},
        {"lighter 1", UIColorExt::lighterColorWithValue(blue, 1.0), 1.0, 1.0, 1.0},
        {"darker 1", UIColorExt::darkerColorWithValue(blue, 1.0), 0.0, 0.0, 0.0},
        // A grey given by its white level counts as red, green and blue of that level.
        {"white darker 0.5", UIColorExt::darkerColorWithValue(QColor(Qt::white), 0.5), 0.5, 0.5, 0.5},
        {"grey lighter 0.5", UIColorExt::lighterColorWithValue(QColor::fromRgbF(0.2f, 0.2f, 0.2f), 0.5), 0.6, 0.6, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.color.redF(), c.red, 1e-3) << c.name;
        EXPECT_NEAR(c.color.greenF(), c.green, 1e-3) << c.name;
        EXPECT_NEAR(c.color.blueF(), c.blue, 1e-3) << c.name;
    }
    EXPECT_NEAR(UIColorExt::lighterColorWithValue(blue, 0.7).alphaF(), 0.4, 1e-3);
    EXPECT_NEAR(UIColorExt::darkerColorWithValue(QColor(Qt::white), 0.5).alphaF(), 1.0, 1e-3);
}

TEST(UIColorExt, ColourFromAHexadecimalTextWithAGivenAlpha)
{
    struct Case {
        const char* text;
        double alpha;
        int red, green, blue;
        double expectedAlpha;
    };
    const Case cases[] = {
        {"#009BDE", 0.4, 0, 155, 222, 0.4},
        {"F0A", 0.4, 255, 0, 170, 0.4},
        // The four-digit form skips its own alpha digit and takes the given one.
        {"8F0A", 0.4, 255, 0, 170, 0.4},
        // The eight-digit form keeps the alpha of its first pair.
        {"b3ffffff", 0.5, 255, 255, 255, 179 / 255.0},
    };
    for (const Case& c : cases) {
        const QColor color = UIColorExt::colorWithHexString(c.text, c.alpha);
        EXPECT_EQ(color.red(), c.red) << c.text;
        EXPECT_EQ(color.green(), c.green) << c.text;
        EXPECT_EQ(color.blue(), c.blue) << c.text;
        EXPECT_NEAR(color.alphaF(), c.expectedAlpha, 2e-3) << c.text;
    }
    EXPECT_FALSE(UIColorExt::colorWithHexString("12345", 0.5).isValid());
}

TEST(UIColorExt, ColourFromComponentsAndFromAPackedNumber)
{
    EXPECT_EQ(UIColorExt::colorWithRed(0, 155, 222).rgba(), 0xFF009BDE);
    EXPECT_EQ(UIColorExt::colorWithRed(255, 255, 255).rgba(), 0xFFFFFFFF);
    // A component out of range gives no colour rather than stopping the app.
    for (const auto& [r, g, b] : {std::tuple{256, 0, 0}, std::tuple{0, -1, 0}, std::tuple{0, 0, 300}})
        EXPECT_FALSE(UIColorExt::colorWithRed(r, g, b).isValid()) << r << " " << g << " " << b;
    EXPECT_EQ(UIColorExt::colorWithRgb(0x57C1E8).rgba(), 0xFF57C1E8);
    EXPECT_EQ(UIColorExt::colorWithRgb(0x7F112233).rgba(), 0xFF112233);  // higher bits ignored
    EXPECT_EQ(UIColorExt::colorWithRgb(-1).rgba(), 0xFFFFFFFF);
}

TEST(UIColorExt, ColourFromASixDigitTextTrimmedWithAnAlpha)
{
    struct Case {
        const char* text;
        double alpha;
        QRgb argb;
    };
    const Case cases[] = {
        {" #009bde\n", 1.0, 0xFF009BDE},
        {"009BDE", 1.0, 0xFF009BDE},
        {"#000000", 0.5, 0x80000000},
        // Reading stops at the first character that is not a hexadecimal digit.
        {"12G456", 1.0, 0xFF000012},
        {"ZZZZZZ", 1.0, 0xFF000000},
        // Any other length is opaque white, whatever the alpha.
        {"#09BDE", 0.3, 0xFFFFFFFF},
        {"##009BDE", 0.3, 0xFFFFFFFF},
        {"", 0.3, 0xFFFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIColorExt::colorWithHexStringAlphaColor(c.text, c.alpha).rgba(), c.argb) << c.text;
    EXPECT_EQ(UIColorExt::colorWithHexStringAlphaColor("#d74022").rgba(), 0xFFD74022);
}
