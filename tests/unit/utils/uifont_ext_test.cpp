/*
 * Checks that the font helpers give the intended Inter face, size and weight, first as the font
 * database resolves them and then as the returned QFont states them. The first case loads the
 * bundled fonts and asks QFontInfo for the font really used; the later ones compare the QFont
 * itself, which is only a request. Odd names and sizes must still give a usable font.
 */
#include "platform/fonts.h"
#include "utils/constants_font.h"
#include "utils/uifont_ext.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(UIFontExt, EveryNamedFaceDrawsWithItsInterFace)
{
    // QFontInfo would report some substitute family without the bundled faces, so the case stops
    // here when they do not load.
    ASSERT_TRUE(platform::loadBundledFonts());
    struct Case {
        const QString& name;
        const char* family;
        QFont::Weight weight;
        bool italic;
    };
    const Case cases[] = {
        {Constants::FontName::sFProTextLight, "Inter", QFont::Light, false},
        {Constants::FontName::sFProTextRegular, "Inter", QFont::Normal, false},
        {Constants::FontName::sFProTextMedium, "Inter", QFont::Medium, false},
        {Constants::FontName::sFProTextSemibold, "Inter", QFont::DemiBold, false},
        {Constants::FontName::sFProTextBold, "Inter", QFont::Bold, false},
        {Constants::FontName::sFProDisplayBold, "Inter Display", QFont::Bold, false},
        {Constants::FontName::sFProTextItalic, "Inter", QFont::Normal, true},
        {Constants::FontName::sFProTextBoldItalic, "Inter", QFont::Bold, true},
    };
    for (const Case& c : cases) {
        // What the font database really picked, not only what was asked for.
        const QFontInfo info(UIFontExt::fontWithName(c.name, 15));
        EXPECT_EQ(info.family(), c.family) << c.name.toStdString();
        EXPECT_EQ(info.weight(), c.weight) << c.name.toStdString();
        EXPECT_EQ(info.italic(), c.italic) << c.name.toStdString();
        EXPECT_EQ(info.pixelSize(), 15) << c.name.toStdString();
    }
}

TEST(UIFontExt, PresetsAndCustomFaces)
{
    struct Case {
        QFont font;
        int pixels;
        QFont::Weight weight;
    };
    const Case cases[] = {
        {UIFontExt::smallFont(), 14, QFont::Normal},      {UIFontExt::normalFont(), 18, QFont::Normal},
        {UIFontExt::mediumFont(), 22, QFont::Normal},     {UIFontExt::bigFont(), 26, QFont::Normal},
        {UIFontExt::smallBoldFont(), 14, QFont::Bold},    {UIFontExt::normalBoldFont(), 18, QFont::Bold},
        {UIFontExt::mediumBoldFont(), 22, QFont::Bold},   {UIFontExt::bigBoldFont(), 26, QFont::Bold},
        {UIFontExt::customRegularFont(13), 13, QFont::Normal}, {UIFontExt::customSemiBoldFont(16), 16, QFont::DemiBold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.font.family(), "Inter");
        EXPECT_EQ(c.font.pixelSize(), c.pixels);
        EXPECT_EQ(c.font.weight(), c.weight) << c.pixels;
    }
    // The bold custom face is the medium one, as designed.
    EXPECT_EQ(UIFontExt::customBoldFont(17), UIFontExt::customMediumFont(17));
    // The comparison above shows only that both helpers agree; this line pins which weight they
    // agree on.
    EXPECT_EQ(UIFontExt::customMediumFont(17).weight(), QFont::Medium);
}

TEST(UIFontExt, UnknownNamesAndOddSizesFallBackQuietly)
{
    EXPECT_FALSE(UIFontExt::faceNamed("Helvetica-Bold").has_value());
    const QFont unknown = UIFontExt::fontWithName("Helvetica-Bold", 12);
    // An unknown name keeps the size asked for and falls back to the regular face, so equality
    // covers family, weight and the 12 pixels together.
    EXPECT_EQ(unknown, UIFontExt::customRegularFont(12));
    // Pixel sizes are held between 1 and 1000: 0 becomes 1 and 1e12 becomes 1000.
    EXPECT_EQ(UIFontExt::customRegularFont(0).pixelSize(), 1);
    EXPECT_EQ(UIFontExt::customRegularFont(1e12).pixelSize(), 1000);
    EXPECT_EQ(UIFontExt::customRegularFont(std::nan("")).family(), "Inter");
}
