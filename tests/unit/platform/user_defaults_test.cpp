/*
 * Writes values of several types through the one shared preferences store and reads them back, at
 * once in the first test and after a synchronize and a reload in the second, which also expects
 * the store to begin without its key.
 */
#include "platform/user_defaults.h"

#include "platform/app_paths.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using platform::UserDefaults;

TEST(UserDefaults, TypedReadsWithDefaultsForMissingOrForeignValues)
{
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.stringForKey("missing"), "");
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_FALSE(defaults.boolForKey("missing"));

    defaults.setObject("abc", "text");
    // 2^53 + 1, which a double cannot hold: kept as one it would read back as 9007199254740992.
    defaults.setObject(qint64(9007199254740993), "big");
    defaults.setObject(true, "flag");
    defaults.setObject(2.5, "ratio");
    EXPECT_EQ(defaults.stringForKey("text"), "abc");
    EXPECT_EQ(defaults.integerForKey("text"), 0);
    EXPECT_EQ(defaults.integerForKey("big"), 9007199254740993);
    EXPECT_TRUE(defaults.boolForKey("flag"));
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("ratio"), 2.5);

    defaults.removeObjectForKey("text");
    EXPECT_FALSE(defaults.contains("text"));
}

TEST(UserDefaults, ValuesSurviveAReopenAndLiveInTheTestsOwnFolder)
{
    auto& defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults.contains("viewWalkThrough"));  // nothing leaks from other tests
    defaults.setObject(true, "viewWalkThrough");
    defaults.setObject(1, "flagAsNumber");
    // Written out first, as the reload is to find the values in the file.
    defaults.synchronize();
    defaults.reload();
    EXPECT_TRUE(defaults.boolForKey("viewWalkThrough"));
    EXPECT_TRUE(defaults.boolForKey("flagAsNumber"));
    EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::dataDirectory() + "/preferences.ini"));
}
