#pragma once

#include "platform/object_store.h"
#include "platform/secure_store.h"
#include "session/realm_util.h"

#include <gtest/gtest.h>

// Session records run against the app's store configuration in the test's own data folder,
// with the secure store unlocked.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
        RealmUtil::setupRealm();
    }
    void TearDown() override { platform::SecureStore::standard().setSecret(QString()); }

    static platform::ObjectStore& store() { return platform::ObjectStore::defaultStore(); }

    // Lets go of every live record, so that the next reads come from the file.
    static void reopenStore() { RealmUtil::setupRealm(); }
};
