#include "platform/bundle.h"

#include <gtest/gtest.h>

using platform::Bundle;

TEST(Bundle, BuiltDictionaryHasTheSettingsAndVersions)
{
    const QJsonObject info = Bundle::infoDictionary();
    const QJsonObject settings = info.value("Settings").toObject();
    for (const char* key : {"BASE_URL", "BASE_CORE", "BASE_API_KEY", "FUNCTIONS_URL"})
        EXPECT_TRUE(settings.value(key).isString()) << key;
    EXPECT_TRUE(settings.value("BASE_URL").toString().endsWith('/'));
    for (const char* key : {"CFBundleVersion", "CFBundleShortVersionString", "CFBundleName"})
        EXPECT_FALSE(Bundle::stringForKey(key).isEmpty()) << key;
}

TEST(Bundle, OverrideReplacesTheWholeDictionary)
{
    Bundle::setInfoDictionaryOverride(QJsonObject{{"CFBundleName", "X"}});
    EXPECT_EQ(Bundle::stringForKey("CFBundleName"), "X");
    EXPECT_FALSE(Bundle::infoDictionary().contains("Settings"));
    Bundle::setInfoDictionaryOverride(std::nullopt);
    EXPECT_TRUE(Bundle::infoDictionary().contains("Settings"));
}
