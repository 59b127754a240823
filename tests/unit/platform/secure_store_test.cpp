#include "platform/secure_store.h"

#include "platform/bundle.h"
#include "platform/user_defaults.h"

#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sodium.h>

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

TEST_F(SecureStoreTest, TheBuildSecretAloneOpensNothing)
{
    // Each installation has its own random key, kept owner-only in the data folder.
    const QString keyPath = SecureStore::installKeyFilePath();
    QFile keyFile(keyPath);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray installKey = keyFile.readAll();
    keyFile.close();
    ASSERT_EQ(installKey.size(), 32);

    ASSERT_TRUE(store().setString("1234", "pinPref"));
    const QString kept = UserDefaults::standard().stringForKey("pinPref");
    ASSERT_EQ(SecureStore::formOf(kept), SecureStore::Form::Current);

    // Someone who has the binary (and so the secret) but not the install key: the key of older
    // releases, the hash of the secret alone, does not open the value.
    const QByteArray secret = QByteArrayLiteral("@test.secret.one");
    unsigned char secretOnly[crypto_secretbox_KEYBYTES];
    crypto_generichash(secretOnly, sizeof secretOnly, reinterpret_cast<const unsigned char*>(secret.constData()),
                       size_t(secret.size()), nullptr, 0);
    const QByteArray bytes = QByteArray::fromBase64(kept.mid(3).toLatin1());
    ASSERT_GT(bytes.size(), qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES));
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    QByteArray plain(bytes.size() - qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    EXPECT_NE(crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                         size_t(bytes.size()) - crypto_secretbox_NONCEBYTES, in, secretOnly),
              0);

    // The key survives: the same secret opens the value again after a relaunch.
    store().setSecret("@test.secret.one");
    EXPECT_EQ(store().stringForKey("pinPref"), QString("1234"));

    // A new install key (the file lost, or cut short) opens nothing sealed under the old one.
    for (const QByteArray& damaged : {QByteArray(), QByteArray(31, '\1')}) {
        QFile::remove(keyPath);
        if (!damaged.isEmpty()) {
            ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly));
            keyFile.write(damaged);
            keyFile.close();
        }
        store().setSecret("@test.secret.one");
        ASSERT_TRUE(store().hasSecret());
        EXPECT_FALSE(store().stringForKey("pinPref").has_value());
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        const QByteArray fresh = keyFile.readAll();
        keyFile.close();
        EXPECT_EQ(fresh.size(), 32);
        EXPECT_NE(fresh, installKey);
    }
}

TEST_F(SecureStoreTest, ValuesSealedTheOlderWayAreSealedAgainUnderTheCurrentKey)
{
    const QString older = testsupport::sealedTheOlderWay("1234", "@test.secret.one");
    EXPECT_EQ(SecureStore::formOf(older), SecureStore::Form::Older);
    EXPECT_FALSE(store().open(older).has_value());  // only through the re-sealing

    const std::optional<QString> again = store().resealed(older);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(SecureStore::formOf(*again), SecureStore::Form::Current);
    EXPECT_EQ(store().open(*again), QString("1234"));

    // Nothing to do for a current value, a value of another secret, plain text or tampering.
    QByteArray flipped = QByteArray::fromBase64(older.toLatin1());
    flipped[flipped.size() - 1] = char(flipped[flipped.size() - 1] ^ 0x01);
    for (const QString& text : {*again, testsupport::sealedTheOlderWay("1234", "@another.secret"), QString("1234"),
                                QString(), QString::fromLatin1(flipped.toBase64())})
        EXPECT_FALSE(store().resealed(text).has_value()) << qPrintable(text);

    // In the preferences: in place, once.
    UserDefaults::standard().setObject(older, "pinPref");
    EXPECT_FALSE(store().stringForKey("pinPref").has_value());
    EXPECT_TRUE(store().resealString("pinPref"));
    const QString current = UserDefaults::standard().stringForKey("pinPref");
    EXPECT_EQ(store().stringForKey("pinPref"), QString("1234"));
    EXPECT_FALSE(store().resealString("pinPref"));
    EXPECT_EQ(UserDefaults::standard().stringForKey("pinPref"), current);
    EXPECT_FALSE(store().resealString("missing"));
}

TEST(SecureStoreForms, TellPlainFromSealedText)
{
    const struct {
        QString text;
        SecureStore::Form form;
    } cases[] = {
        {"1234", SecureStore::Form::Plain},
        {"chk-4f9a0c1d2e3b5a6f", SecureStore::Form::Plain},
        {"", SecureStore::Form::Plain},
        {QString::fromLatin1(QByteArray(40, '\7').toBase64()), SecureStore::Form::Older},
        {QString::fromLatin1(QByteArray(39, '\7').toBase64()), SecureStore::Form::Plain},  // shorter than nonce + tag
        {"v2:anything", SecureStore::Form::Current},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecureStore::formOf(c.text), c.form) << qPrintable(c.text);
}

TEST(SecureStoreSecret, IsABuildSetting)
{
    EXPECT_FALSE(platform::Bundle::stringForKey(SecureStore::kBundleSecretKey).isEmpty());
}
