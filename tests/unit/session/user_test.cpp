/*
 * Turns JSON sign-in answers into stored users and checks what the record store holds afterwards:
 * companies, menus, menu groups, sealed tokens and the checksum preference. Most tests go through
 * signIn, which clears the current user before it imports an answer, and then compare live objects
 * with row counts. reopenStore comes before a check that must rest on the stored rows and not on
 * objects still in memory. The secure-store secret and the language are shared settings, so the
 * tests that change them put them back.
 */
#include "services/answer_reading.h"
#include "session/company.h"
#include "session/company_feature.h"
#include "session/menu.h"
#include "session/record_store.h"
#include "session/user.h"
#include "session_fixture.h"
#include "support/test_support.h"

#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

class UserTest : public SessionTest {
protected:
    // Returns a QJsonObject by value, so a test can change its copy, as the checksum test does,
    // without touching what the next call gives.
    static QJsonObject answer() { return testsupport::fixtureObject("session/sign_in_user.json"); }

    // Clearing first keeps the store at one user row however often a test signs in. Companies,
    // menus and menu groups survive clearUser, so a second call imports on top of those of the
    // first. The result can be null, which is why callers assert it before use.
    static std::shared_ptr<User> signIn(const QJsonObject& dictionary = answer())
    {
        User::clearUser();
        return User::initWithDictionary(dictionary);
    }

    // Keeps the order of the list, so one comparison checks both which menus are there and how
    // they are sorted. The entries must not be null.
    static QStringList keysOf(const QList<std::shared_ptr<Menu>>& menus)
    {
        QStringList keys;
        for (const auto& menu : menus)
            keys << menu->key;
        return keys;
    }
};

}  // namespace

TEST_F(UserTest, ImportStoresTheUserWithItsCompaniesAndMenus)
{
    auto user = signIn();
    ASSERT_TRUE(user);
    EXPECT_EQ(User::defaultUser(), user);
    EXPECT_EQ(user->ID, 501);
    EXPECT_EQ(user->email, "sari@contoh.invalid");
    EXPECT_EQ(user->manageID, 7001);
    EXPECT_EQ(user->roles, "owner#sales");
    // The roles are kept as one text joined with "#" and split again on request, so "owner#sales"
    // gives two entries.
    EXPECT_EQ(user->getUserRoles(), QStringList({"owner", "sales"}));
    ASSERT_TRUE(user->selectedCompany);
    EXPECT_EQ(user->selectedCompany->ID, 11);
    EXPECT_TRUE(user->selectedCompany->companyFeature->usePO);
    ASSERT_EQ(user->arrayOfCompany().size(), 2);
    EXPECT_EQ(user->arrayOfCompany()[1]->name, "CV Sentosa");
    EXPECT_EQ(user->arrayOfCompany()[0], user->selectedCompany);  // one stored company, linked twice
    EXPECT_EQ(PreferenceKeys::storedCheckSum(), QString("chk-123"));

    // Menus: "Settings" is stored but in no list; groups in the order of their numbers.
    EXPECT_EQ(keysOf(user->menuCredentials), QStringList({"1", "2"}));
    // A menu that stands in several lists is one row: the lists reach keys 1, 2, 3 and 8, and
    // "Settings" makes the fifth.
    EXPECT_EQ(store().count("Menu"), 5);
    const auto groups = user->arrayOfMenu();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(keysOf(groups[0]->menus), QStringList({"1"}));
    EXPECT_EQ(keysOf(groups[1]->menus), QStringList({"2", "3"}));
    EXPECT_EQ(keysOf(groups[2]->menus), QStringList({"8"}));

    // From here the user must come from the rows. The EXPECT_NE on the pointers shows that a new
    // object was built and not the imported one handed out again.
    reopenStore();
    auto read = User::defaultUser();
    ASSERT_TRUE(read);
    EXPECT_NE(read, user);
    EXPECT_EQ(read->name, "Sari");
    EXPECT_EQ(read->token, user->token);
    EXPECT_EQ(read->selectedCompany->name, "PT Maju Jaya");
    EXPECT_EQ(read->arrayOfCompany().size(), 2);
    EXPECT_EQ(keysOf(read->menuCredentials), QStringList({"1", "2"}));
    ASSERT_EQ(read->arrayOfMenu().size(), 3);
    EXPECT_EQ(keysOf(read->arrayOfMenu()[1]->menus), QStringList({"2", "3"}));
    // isNull is stricter than isEmpty: a password read back as an empty text would fail here.
    EXPECT_TRUE(read->password.isNull());
}

TEST_F(UserTest, TheTokenAndChecksumAreNeverInTheClearInAnyFileOfTheDataFolder)
{
    const QString token = answer().value("token").toString();
    const QString checksum = answer().value("checksum").toString();
    auto user = signIn();
    ASSERT_EQ(user->token, token);
    // The password is set by hand and the user written again, so the scan below covers a user that
    // had a password at the time of the write.
    user->password = "secret-password-never-stored";
    ASSERT_TRUE(store().write([&] { return RecordStore::addOrUpdate(user); }));
    // Brings the preferences to disk before the scan, since the checksum is kept there and not in
    // the user's row.
    platform::UserDefaults::standard().synchronize();

    int files = 0;
    QDirIterator it(testsupport::testDataRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ++files;
        for (const QString& secret : {token, QString("session-token-5f1c9a"), user->password, checksum}) {
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << qPrintable(it.filePath());
            // The same text is also searched for as UTF-16, two bytes for each unit, because a
            // file may hold text in that encoding and the UTF-8 search would miss it.
            EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)))
                << qPrintable(it.filePath());
        }
    }
    // Without this an empty or wrong folder would let the test pass with nothing looked at.
    EXPECT_GE(files, 1);

    // Only the right secret opens it again.
    reopenStore();
    platform::SecureStore::standard().setSecret("@another.secret");
    EXPECT_EQ(User::defaultUser()->token, "");
    platform::SecureStore::standard().setSecret("@test.session.key");
    // The user read under the other secret holds an empty token, so it has to be read again.
    // Getting the token back also shows that the failed reading did not overwrite the sealed text
    // in the row.
    reopenStore();
    EXPECT_EQ(User::defaultUser()->token, token);
}

TEST_F(UserTest, TokensSealedUnderTheOlderKeyAreSealedAgainOnce)
{
    const QString token = answer().value("token").toString();
    signIn();
    // As an older release left the store: the signed-in user's token under the older key, and a
    // second user's under a secret that is not this build's.
    const QString foreign = testsupport::sealedTheOlderWay("other-token", "@another.secret");
    ASSERT_TRUE(store().write([&] {
        auto user = store().objectForPrimaryKey("User", 501);
        // Returning false makes the write fail, and the assertion around it then stops the test.
        if (!user)
            return false;
        user->fields.insert("sealedToken", testsupport::sealedTheOlderWay(token, "@test.session.key"));
        return store().update("User", user->rowId, user->fields)
               && store().add("User", QJsonObject{{"ID", 502}, {"sealedToken", foreign}}) != 0;
    }));
    reopenStore();
    // The normal reading does not open a token sealed the older way; it gives an empty text, not
    // an error. Only resealStoredTokens brings the token back.
    EXPECT_EQ(User::defaultUser()->token, "");

    // Drops the user just read with its empty token, so resealing starts from the rows as at a
    // launch.
    reopenStore();
    User::resealStoredTokens();
    reopenStore();
    EXPECT_EQ(User::defaultUser()->token, token);
    // Reads the raw column without opening it, so the sealed texts themselves can be compared.
    const auto sealedTokens = [] {
        QStringList texts;
        for (const auto& object : store().objects("User"))
            texts << object.fields.value("sealedToken").toString();
        return texts;
    };
    const QStringList after = sealedTokens();
    ASSERT_EQ(after.size(), 2);
    // A token that cannot be opened under this secret is left exactly as it was, neither emptied
    // nor sealed again.
    EXPECT_EQ(after[1], foreign);

    // Nothing left to do at the next launch.
    const quint64 writes = store().committedWriteCount();
    User::resealStoredTokens();
    // Counting committed writes is stricter than comparing texts: even a write that put the same
    // values back would fail.
    EXPECT_EQ(store().committedWriteCount(), writes);
    EXPECT_EQ(sealedTokens(), after);
}

TEST_F(UserTest, RolesAndMissingValues)
{
    struct Case {
        QJsonValue roles;
        QString joined;
        QStringList split;
    };
    // Only an array gives roles; a missing key, a null and a plain "owner" all give an empty text.
    // Splitting that gives a list with one empty entry, so the size of getUserRoles is 1 and not 0
    // for a user without roles.
    const Case cases[] = {
        {QJsonArray{"owner", "sales"}, "owner#sales", {"owner", "sales"}},
        {QJsonArray{}, "", {""}},
        {QJsonValue(QJsonValue::Undefined), "", {""}},
        {QJsonValue::Null, "", {""}},
        {"owner", "", {""}},
    };
    for (const Case& c : cases) {
        QJsonObject dictionary{{"id", 1}};
        if (!c.roles.isUndefined())
            dictionary.insert("roles", c.roles);
        auto user = signIn(dictionary);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->roles, c.joined);
        EXPECT_EQ(user->getUserRoles(), c.split);
    }

    auto bare = signIn(QJsonObject{});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ID, 0);
    EXPECT_TRUE(bare->name.isEmpty() && !bare->name.isNull());
    EXPECT_EQ(bare->token, "");
    EXPECT_EQ(bare->manageID, 0);
    ASSERT_TRUE(bare->selectedCompany);  // the company of an empty object
    EXPECT_EQ(bare->selectedCompany->ID, 0);
    EXPECT_TRUE(bare->arrayOfCompany().isEmpty());
    EXPECT_TRUE(bare->arrayOfMenu().isEmpty());
    // Six sign-ins have run by now, five from the table and the bare one, and each replaced the
    // user before it.
    EXPECT_EQ(store().count("User"), 1);
}

TEST_F(UserTest, AnEmptyChecksumKeepsTheEarlierOne)
{
    // Sets the checksum that must survive. The second signIn also clears the user before
    // importing, so the test shows as well that clearUser leaves the checksum alone.
    signIn();
    QJsonObject again = answer();
    again.insert("checksum", "");
    signIn(again);
    EXPECT_EQ(PreferenceKeys::storedCheckSum(), QString("chk-123"));
    again.insert("checksum", "chk-456");
    signIn(again);
    EXPECT_EQ(PreferenceKeys::storedCheckSum(), QString("chk-456"));
}

TEST_F(UserTest, PaymentNotificationTag)
{
    auto user = signIn();
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(false, "lekoraPayNotificationPref");
    EXPECT_EQ(user->lekoraPayNotificationTag(), "0");
    defaults.setObject(true, "lekoraPayNotificationPref");
    EXPECT_EQ(user->lekoraPayNotificationTag(), "7001");
    // The preference is still true here, so the "0" comes from the missing number alone.
    user->manageID.reset();
    EXPECT_EQ(user->lekoraPayNotificationTag(), "0");
}

TEST_F(UserTest, ClearUserLeavesCompaniesAndMenusInTheStore)
{
    signIn();
    User::clearUser();
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(store().count("User"), 0);
    EXPECT_EQ(store().count("Company"), 2);
    EXPECT_EQ(store().count("Menu"), 5);
    EXPECT_EQ(store().count("MenuGrouping"), 3);
    reopenStore();
    EXPECT_FALSE(User::defaultUser());
}

TEST_F(UserTest, MenuGroupsOfAReplacedOrClearedUserDoNotStayInTheStore)
{
    // Each launch replaces the signed-in user with the one of its answer.
    for (int launch = 0; launch < 3; ++launch)
        ASSERT_TRUE(AnswerReading::replaceSignedInUser(QJsonObject{{"user", answer()}}));
    // Groups left behind by the replaced users would add up to nine after three launches.
    EXPECT_EQ(store().count("MenuGrouping"), 3);
    // A sign-in after a sign-out.
    signIn();
    // clearUser leaves the three old groups in the store, so the import has to remove them;
    // otherwise there would be six.
    EXPECT_EQ(store().count("MenuGrouping"), 3);
    reopenStore();
    ASSERT_TRUE(User::defaultUser());
    ASSERT_EQ(User::defaultUser()->arrayOfMenu().size(), 3);
    EXPECT_EQ(keysOf(User::defaultUser()->arrayOfMenu()[1]->menus), QStringList({"2", "3"}));
}

TEST_F(UserTest, AMenuRenamedByALaterAnswerIsSeenByTheSignedInUser)
{
    auto user = signIn();
    // The number 2 meets the stored key "2", so the existing row is changed and no second one
    // added. The user signed in earlier sees the new name without being read again.
    Menu::initWithArray(QJsonArray{QJsonObject{{"key", 2}, {"id", "Jualan"}, {"en", "Sales"}}});
    EXPECT_EQ(store().count("Menu", {{"key", "2"}}), 1);
    EXPECT_EQ(user->menuCredentials[1]->nameID, "Jualan");

    auto& localization = platform::Localization::shared();
    const QString language = localization.currentLanguage();
    localization.setCurrentLanguage("id");
    EXPECT_EQ(user->menuCredentials[1]->name(), "Jualan");
    localization.setCurrentLanguage("en");
    EXPECT_EQ(user->menuCredentials[1]->name(), "Sales");
    // The localization object is shared, so the language found at the start is put back for later
    // tests.
    localization.setCurrentLanguage(language);

    EXPECT_FALSE(Menu::initWithDictionary(QJsonObject{{"id", "Tanpa kunci"}, {"en", "Sales"}}));
    auto child = Menu::initWithDictionary(QJsonObject{{"key", 5}, {"en", "Reports"}}, "4");
    ASSERT_TRUE(child);
    // The second argument goes in front of the menu's own key with a hyphen: "4" and 5 give "4-5".
    EXPECT_EQ(child->key, "4-5");
}

// A sign-in or switch answer replaces the stored user in one write: when storing the new user
// fails, the old one is still there (never a device without a user).
TEST_F(UserTest, AReplacingUserIsStoredInTheSameWriteThatRemovesTheStoredOne)
{
    const auto before = signIn();
    ASSERT_TRUE(before);
    {
        // From here on the store refuses every new user row.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse-users"));
        db.setDatabaseName(RecordStore::store().filePath());
        ASSERT_TRUE(db.open());
        QSqlQuery trigger(db);
        // The trigger lives in the database file, so it also acts on the store's own connection.
        // ABORT undoes only the refused insert; a removal made earlier in the same transaction
        // comes back only when the whole write is rolled back.
        ASSERT_TRUE(trigger.exec(QStringLiteral("CREATE TRIGGER refuse_users BEFORE INSERT ON \"User\" "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery using the connection when it is removed, hence the
    // block above that ends their lives first.
    QSqlDatabase::removeDatabase(QStringLiteral("refuse-users"));

    EXPECT_FALSE(AnswerReading::replaceSignedInUser(QJsonObject{{"user", answer()}}));
    const auto stored = User::defaultUser();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ID, before->ID);
    EXPECT_EQ(stored->token, before->token);
}
