#include "platform/secure_store.h"

#include "platform/bundle.h"
#include "platform/user_defaults.h"

#include <gtest/gtest.h>

using platform::SecureStore;
using platform::UserDefaults;

namespace {

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store().setSecret("@test.secret.one"); }
    void TearDown() override { store().setSecret(QString()); }
    static SecureStore& store() { return SecureStore::standard(); }
};

}  // namespace

TEST_F(SecureStoreTest, RoundTripKeepsOnlySealedTextInThePreferences)
{
    ASSERT_TRUE(store().setString("1234", "pinPref"));
    EXPECT_EQ(store().stringForKey("pinPref"), QString("1234"));
    const QString kept = UserDefaults::standard().stringForKey("pinPref");
    EXPECT_FALSE(kept.contains("1234"));

    // A fresh nonce each time: the same value never seals to the same text.
    ASSERT_TRUE(store().setString("1234", "pinPref"));
    EXPECT_NE(UserDefaults::standard().stringForKey("pinPref"), kept);

    // Survives a reopen of the preferences.
    UserDefaults::standard().reload();
    EXPECT_EQ(store().stringForKey("pinPref"), QString("1234"));

    ASSERT_TRUE(store().setString("", "empty"));
    ASSERT_TRUE(store().stringForKey("empty").has_value());
    EXPECT_TRUE(store().stringForKey("empty")->isEmpty());
    ASSERT_TRUE(store().setString(QString::fromUtf8("Sandi ✓ ünï"), "unicode"));
    EXPECT_EQ(store().stringForKey("unicode"), QString::fromUtf8("Sandi ✓ ünï"));

    store().remove("pinPref");
    EXPECT_FALSE(store().stringForKey("pinPref").has_value());
    EXPECT_FALSE(UserDefaults::standard().contains("pinPref"));
}

TEST_F(SecureStoreTest, UnreadableValuesGiveNothing)
{
    ASSERT_TRUE(store().setString("1234", "pinPref"));
    const QString sealed = UserDefaults::standard().stringForKey("pinPref");

    // Absent, or written in the clear by an older release.
    EXPECT_FALSE(store().stringForKey("missing").has_value());
    UserDefaults::standard().setObject("4321", "plainPin");
    EXPECT_FALSE(store().stringForKey("plainPin").has_value());
    UserDefaults::standard().setObject(4321, "numberPin");
    EXPECT_FALSE(store().stringForKey("numberPin").has_value());

    // Tampered: one byte changed, cut short, not Base64.
    QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x01);
    UserDefaults::standard().setObject(QString::fromLatin1(bytes.toBase64()), "flipped");
    EXPECT_FALSE(store().stringForKey("flipped").has_value());
    UserDefaults::standard().setObject(sealed.left(20), "short");
    EXPECT_FALSE(store().stringForKey("short").has_value());
    UserDefaults::standard().setObject(QString("not base64 at all!"), "garbage");
    EXPECT_FALSE(store().stringForKey("garbage").has_value());

    // Another secret opens nothing; the right one opens it again.
    store().setSecret("@test.secret.two");
    EXPECT_FALSE(store().stringForKey("pinPref").has_value());
    store().setSecret("@test.secret.one");
    EXPECT_EQ(store().stringForKey("pinPref"), QString("1234"));
}

TEST_F(SecureStoreTest, WithoutASecretNothingIsWrittenOrRead)
{
    ASSERT_TRUE(store().setString("1234", "pinPref"));
    store().setSecret(QString());
    EXPECT_FALSE(store().hasSecret());
    EXPECT_FALSE(store().stringForKey("pinPref").has_value());
    EXPECT_FALSE(store().setString("5678", "other"));
    EXPECT_FALSE(UserDefaults::standard().contains("other"));
    EXPECT_TRUE(store().seal("x").isNull());
}

TEST(SecureStoreSecret, IsABuildSetting)
{
    EXPECT_FALSE(platform::Bundle::stringForKey(SecureStore::kBundleSecretKey).isEmpty());
}
