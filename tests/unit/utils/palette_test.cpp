/*
 * Checks the colour tables and the two groups of functions that read them, UIColorExt and
 * Constants::Color. Both groups share the palette, and a short list of overrides changes or adds
 * entries for the constants group alone. Design colours form a third table that may repeat neither
 * a name nor a value of the others. The tests walk the tables themselves, so a new entry is
 * covered as soon as it is added.
 */
#include "utils/constants_color.h"
#include "utils/palette.h"
#include "utils/uicolor_ext.h"

#include <QColor>

#include <gtest/gtest.h>

#include <set>
#include <string_view>

TEST(Palette, BothGroupsReadTheOneTable)
{
    struct Case {
        const char* name;
        QColor palette;
        QColor constants;
        QRgb argb;
    };
    // The values are 0xAARRGGBB, so 0x20FFFFFF is white at an alpha of 32 out of 255. Note
    // orangeredColor and orangeRedColor: the names differ in the case of one letter and stand for
    // different colours.
    const Case cases[] = {
        {"dodgerBlueColor", UIColorExt::dodgerBlueColor(), Constants::Color::dodgerBlueColor(), 0xFF009BDE},
        {"clickableButtonTextColor", UIColorExt::clickableButtonTextColor(),
         Constants::Color::clickableButtonTextColor(), 0xFF039BDE},
        {"orangeredColor", UIColorExt::orangeredColor(), Constants::Color::orangeredColor(), 0xFFD74022},
        {"orangeRedColor", UIColorExt::orangeRedColor(), Constants::Color::orangeRedColor(), 0xFFE58B6A},
        {"navyBlueColor", UIColorExt::navyBlueColor(), Constants::Color::navyBlueColor(), 0xFF00303C},
        {"lightTransparentWhiteColor", UIColorExt::lightTransparentWhiteColor(),
         Constants::Color::lightTransparentWhiteColor(), 0x20FFFFFF},
        {"lightGrayOverlayColor", UIColorExt::lightGrayOverlayColor(), Constants::Color::lightGrayOverlayColor(),
         0x33808080},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.palette.rgba(), c.argb) << c.name;
        EXPECT_EQ(c.constants.rgba(), c.argb) << c.name;
    }
    // The overlays are black at 0.3, 0.5 and 0.7, within a step of 1/255.
    EXPECT_NEAR(UIColorExt::lightBlackOverlayColor().alphaF(), 0.3, 1.0 / 255);
    // An alpha held in 8 bits cannot be exactly 0.5: 127/255 is 0.498 and 128/255 is 0.502, and
    // either is accepted.
    EXPECT_NEAR(UIColorExt::blackOverlayColor().alphaF(), 0.5, 1.0 / 255);
    EXPECT_NEAR(UIColorExt::darkBlackOverlayColor().alphaF(), 0.7, 1.0 / 255);
    EXPECT_EQ(UIColorExt::darkBlackOverlayColor().rgb(), QColor(Qt::black).rgb());
}

TEST(Palette, TheConstantsGroupDiffersInFourEntries)
{
    // Two entries exist in both groups with different values; the other two are known to the
    // constants group only, so looking them up in the palette gives no value.
    EXPECT_EQ(UIColorExt::defaultTableHeaderTextColor().rgba(), 0xFF414042);
    EXPECT_EQ(Constants::Color::defaultTableHeaderTextColor().rgba(), 0xFF666A70);
    EXPECT_EQ(UIColorExt::lightWhiteColor().rgba(), qRgba(255, 255, 255, 179));
    EXPECT_EQ(Constants::Color::lightWhiteColor().rgba(), qRgba(255, 255, 255, 173));
    EXPECT_EQ(Constants::Color::commonParentColor().rgba(), 0xFFEDEDF2);
    EXPECT_EQ(Constants::Color::borderColor().rgba(), 0xFFE2E2E2);
    EXPECT_FALSE(Palette::paletteArgb("commonParentColor").has_value());
    EXPECT_FALSE(Palette::paletteArgb("borderColor").has_value());
}

TEST(Palette, NamesAreUniqueAndEveryOverrideIsKnownOrNew)
{
    std::set<std::string_view> names;
    // insert() reports false in `second` for a name already in the set, so the message gives the
    // repeated name.
    for (const Palette::Entry& entry : Palette::kColors)
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    // The count is fixed on purpose of the check: adding or removing a palette colour means
    // changing it here.
    EXPECT_EQ(names.size(), 32u);
    // Each override either changes a palette value or adds a name; none repeats the palette.
    for (const Palette::Entry& entry : Palette::kConstantsOverrides)
        EXPECT_NE(Palette::paletteArgb(entry.name), entry.argb) << entry.name;
}

// A design colour has a name of its own and a value no palette name already gives: a screen
// that wants a palette colour takes it by the palette's name.
TEST(Palette, DesignColoursAreNewNamesAndNewValues)
{
    std::set<std::string_view> names;
    std::set<QRgb> values;
    for (const Palette::Entry& entry : Palette::kDesignColors) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // Within the design table too, one value may have only one name.
        EXPECT_TRUE(values.insert(entry.argb).second) << entry.name;
        EXPECT_FALSE(Palette::constantsArgb(entry.name).has_value()) << entry.name;
        // Compared by value, since a palette colour under a new name would get past the name check
        // above.
        for (const Palette::Entry& named : Palette::kColors)
            EXPECT_NE(named.argb, entry.argb) << entry.name << " is " << named.name;
        for (const Palette::Entry& named : Palette::kConstantsOverrides)
            EXPECT_NE(named.argb, entry.argb) << entry.name << " is " << named.name;
    }
    EXPECT_EQ(UIColorExt::darkTextColor().rgba(), 0xFF212121);
    EXPECT_EQ(UIColorExt::titleWhiteColor().rgba(), qRgba(255, 255, 255, 200));
}
