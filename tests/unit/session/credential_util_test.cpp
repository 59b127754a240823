/*
 * Checks that CredentialUtil::forceLogout removes the signed-in user, leaves the company record
 * and stored preferences in place, and posts its notification once per call. The fixture observes
 * that notification and samples User::defaultUser() inside the handler, which lets a test tell
 * whether clearing came before posting.
 */
#include "session/company.h"
#include "session/credential_util.h"
#include "session/user.h"
#include "session_fixture.h"

#include "platform/notification_center.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <QObject>

namespace {

class ForceLogout : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        platform::NotificationCenter::defaultCenter().addObserver(
            &owner_, CredentialUtil::kNotificationForceLogout, [this](const platform::Notification& n) {
                ++posts_;
                userAtPost_ = User::defaultUser() != nullptr;
                EXPECT_EQ(n.object, nullptr);
            });
    }

    QObject owner_;
    int posts_ = 0;
    // Starts as true so that a handler that never ran cannot pass for one that found no user.
    bool userAtPost_ = true;
};

}  // namespace

TEST_F(ForceLogout, ClearsTheUserKeepsThePreferencesAndPostsOnce)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(true, "viewWalkThrough");
    defaults.setObject(true, "lekoraPayNotificationPref");
    User::clearUser();
    ASSERT_TRUE(User::initWithDictionary(QJsonObject{{"id", 5}, {"token", "t"}, {"checksum", "c"},
                                                     {"company", QJsonObject{{"id", 11}}}}));

    CredentialUtil::forceLogout();
    EXPECT_EQ(posts_, 1);
    EXPECT_FALSE(userAtPost_);  // the user is gone before the shell hears of it
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(store().count("Company"), 1);
    EXPECT_TRUE(defaults.boolForKey("viewWalkThrough"));
    EXPECT_TRUE(defaults.boolForKey("lekoraPayNotificationPref"));
    // The checksum came in with the sign-in dictionary above; logging out must leave it stored,
    // like the two preferences.
    EXPECT_EQ(PreferenceKeys::storedCheckSum(), QString("c"));
}

TEST_F(ForceLogout, WithNobodySignedInStillPostsEachTime)
{
    CredentialUtil::forceLogout();
    CredentialUtil::forceLogout();
    EXPECT_EQ(posts_, 2);
    EXPECT_FALSE(User::defaultUser());
}
