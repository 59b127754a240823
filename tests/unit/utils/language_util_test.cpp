/*
 * Checks that a language switch is stored only when the code differs from the current one, and
 * that the language answers of Helper follow platform::Localization. Both are process-wide, so the
 * fixture clears the current language before and after each test; it leaves the user defaults as
 * they are.
 */
#include "utils/language_util.h"

#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "services/helper.h"

#include <gtest/gtest.h>

namespace {
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Localization::shared().setCurrentLanguage(QString()); }
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};
}  // namespace

TEST_F(LanguageTest, SwitchingStoresOnlyRealChanges)
{
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_TRUE(LanguageUtil::currentLanguage().isEmpty());
    EXPECT_TRUE(LanguageUtil::setCurrentLanguage("en"));  // no current language: any code is a change
    EXPECT_TRUE(LanguageUtil::setCurrentLanguage("id"));
    EXPECT_EQ(LanguageUtil::currentLanguage(), "id");
    EXPECT_EQ(defaults.stringForKey("defaultLanguage"), "id");

    // The stored value is changed behind the utility's back. Setting "id" while "id" is current
    // returns false, and the surviving "en" proves nothing was written.
    defaults.setObject("en", "defaultLanguage");
    EXPECT_FALSE(LanguageUtil::setCurrentLanguage("id"));
    EXPECT_EQ(defaults.stringForKey("defaultLanguage"), "en");  // untouched
}

TEST_F(LanguageTest, HelperLanguageMembersFollowTheAppLanguage)
{
    struct Case {
        const char* language;
        bool english;
        const char* header;
    };
    // Only "id" counts as not English; no language and an unsupported one both fall back to "en".
    const Case cases[] = {{"", true, "en"}, {"en", true, "en"}, {"id", false, "id"}, {"fr", true, "en"}};
    for (const Case& c : cases) {
        platform::Localization::shared().setCurrentLanguage(c.language);
        EXPECT_EQ(Helper::isEnglishLanguage(), c.english) << c.language;
        EXPECT_EQ(Helper::getPreferredLanguage(), c.header) << c.language;
    }
}
