#include "utils/uicolor_ext.h"

#include <QColor>
#include <QString>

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
    // Lengths with no form give no colour instead of failing.
    for (const char* text : {"", "#", "12345", "1234567", "#009BDE "})
        EXPECT_FALSE(UIColorExt::colorWithHexString(text).isValid()) << text;
}

TEST(UIColorExt, PaletteColours)
{
    EXPECT_EQ(UIColorExt::lightOrangeColor().rgba(), 0xFFFFB700);
    EXPECT_EQ(UIColorExt::mediumGreyColor().rgba(), 0xFF808285);
    EXPECT_EQ(UIColorExt::greenColor().rgba(), 0xFFA4D55D);
}
