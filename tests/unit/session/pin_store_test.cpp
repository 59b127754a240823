/*
 * Checks that PinStore keeps a PIN only as a salted hash in the secure store, moves plain digits
 * left there to a hash, and counts wrong entries in the user defaults.
 */
#include "session/pin_store.h"

#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <gtest/gtest.h>

namespace {

class PinStoreTest : public ::testing::Test {
protected:
    // The secret is set before each test and replaced afterwards, so that it does not carry over
    // to other tests in the same process.
    void SetUp() override { platform::SecureStore::standard().setSecret(QStringLiteral("@test.pin.key")); }
    void TearDown() override { platform::SecureStore::standard().setSecret(QString()); }
};

TEST_F(PinStoreTest, KeepsOnlyASaltedHashAndChecksAgainstIt)
{
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_FALSE(PinStore::matches("1234"));  // nothing set: nothing matches

    ASSERT_TRUE(PinStore::setPin("1234"));
    const QString first = *platform::SecureStore::standard().stringForKey(kUserPrefKeyPin);
    EXPECT_TRUE(PinStore::isHash(first));
    EXPECT_FALSE(first.contains("1234"));
    EXPECT_TRUE(PinStore::hasPin());
    EXPECT_TRUE(PinStore::matches("1234"));
    for (const char* wrong : {"1235", "123", "12345", ""})
        EXPECT_FALSE(PinStore::matches(wrong)) << wrong;

    // The same PIN set again gets a new salt.
    ASSERT_TRUE(PinStore::setPin("1234"));
    // Both calls used the same digits, so differing entries can only come from the salt.
    EXPECT_NE(*platform::SecureStore::standard().stringForKey(kUserPrefKeyPin), first);

    PinStore::removePin();
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_FALSE(PinStore::matches("1234"));
}

TEST_F(PinStoreTest, AnEmptyEntryCountsAsNoPinAndDigitsMoveToAHashOnce)
{
    platform::SecureStore::standard().setString(QString(), kUserPrefKeyPin);
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_FALSE(PinStore::migrateToHash());

    platform::SecureStore::standard().setString("0000", kUserPrefKeyPin);
    // A plain entry matches nothing until it has been migrated, so migrateToHash() has to run
    // before a PIN is checked. It returns true only when it converted something, which makes a
    // second call harmless.
    EXPECT_FALSE(PinStore::matches("0000"));  // digits are never compared as they are
    EXPECT_TRUE(PinStore::migrateToHash());
    EXPECT_TRUE(PinStore::matches("0000"));
    EXPECT_FALSE(PinStore::migrateToHash());
}

TEST_F(PinStoreTest, WrongEntriesAreCountedUntilReset)
{
    EXPECT_EQ(PinStore::failedAttempts(), 0);
    EXPECT_EQ(PinStore::recordFailedAttempt(), 1);
    EXPECT_EQ(PinStore::recordFailedAttempt(), 2);
    // Reading the defaults anew stands in for a restart: the count must come from what was saved,
    // not from memory.
    platform::UserDefaults::standard().reload();
    EXPECT_EQ(PinStore::failedAttempts(), 2);  // kept across a restart
    PinStore::resetFailedAttempts();
    EXPECT_EQ(PinStore::failedAttempts(), 0);
}

}  // namespace
