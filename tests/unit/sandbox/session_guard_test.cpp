// The stand-in's session guard: a request is served to its end in the books of the session it was
// let in with, however that session ends while the request is under way.
#include "session_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

constexpr qint64 kHome = 11;
constexpr qint64 kSecond = 12;
// The guard's clock at the start of each case (milliseconds since the epoch).
constexpr qint64 kStart = 1'800'000'000'000;
constexpr qint64 kHourMs = 3'600'000;

// A session as the guard stores it, last used at the start.
QJsonObject sessionOf(qint64 id, const char* token, qint64 company, qint64 user = 501)
{
    return QJsonObject{{"id", id}, {"token", token}, {"user_id", user}, {"company_id", company}, {"used_at", kStart}};
}

// Two companies, an account of both, and its session in the second company.
class SessionGuardTest : public ::testing::Test {
protected:
    SessionGuardTest()
    {
        SandboxSessionGuard::keepLookups(store);
        guard.setClock([this] { return now; });
        store.insert("companies", QJsonObject{{"id", kHome}, {"name", "PT Lekora Demo"}});
        store.insert("companies", QJsonObject{{"id", kSecond}, {"name", "CV Lekora Jasa"}});
        store.setHomeCompany(kHome);
        store.insert("users", QJsonObject{{"id", 501}, {"name", "Demo Owner"}, {"company_id", kSecond}});
        store.insert("sessions", sessionOf(900, "in-second", kSecond));
    }

    // What a request of `token` saw: its company, its account, and where the product it wrote went.
    struct Served {
        qint64 company = 0;
        qint64 user = 0;
        qint64 sessionCompany = 0;
    };
    std::optional<Served> serveWrite(const QString& token)
    {
        std::optional<Served> served;
        const bool admitted = guard.serve(store, token, [&] {
            store.insert("products", QJsonObject{{"id", 77}, {"name", "written"}});
            const SandboxSession* session = SandboxServedSession::current();
            served = Served{store.company(), session ? session->user.value("id").toInteger() : 0,
                            session ? session->company : 0};
        });
        EXPECT_EQ(admitted, served.has_value());
        return served;
    }

    bool inBooksOf(qint64 company, const QString& collection, qint64 id)
    {
        const DemoStore::CompanyScope books(store, company);
        return store.find(collection, id).has_value();
    }

    bool admits(const QString& token)
    {
        return guard.serve(store, token, [] {});
    }

    qint64 now = kStart;
    DemoStore store;
    SandboxSessionGuard guard;
};

}  // namespace

TEST_F(SessionGuardTest, ASessionThatEndsWhileItsRequestIsAdmittedServesItInItsOwnBooks)
{
    // Sign-out: the session is removed; a company switch: the session that replaces it is used
    // for the first time, which ends it.
    struct Case {
        const char* what;
        std::function<void()> ending;
    };
    QJsonObject switched = sessionOf(901, "switched", kHome);
    switched.insert("replaces", 900);
    store.insert("sessions", switched);
    const Case cases[] = {
        {"a sign-out", [this] { store.remove("sessions", 900); }},
        {"the first use of the session a company switch opened",
         [this] { EXPECT_TRUE(guard.serve(store, "switched", [] {})); }},
        {"the sign-ins on other devices beyond what an account keeps open",
         [this] {
             for (int i = 0; i < SandboxSessionLimits().perAccount; ++i)
                 guard.open(store, QJsonObject{{"token", QString("device-%1").arg(i)}, {"user_id", 501}, {"company_id", kHome}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.insert("sessions", sessionOf(900, "in-second", kSecond));
        store.update("sessions", 901, QJsonObject{{"replaces", 900}});
        // The guard is held between letting the request in and choosing its books while the
        // session ends.
        bool ended = false;
        guard.setAdmittedHook([&] {
            if (ended)
                return;
            ended = true;
            c.ending();
        });
        const auto served = serveWrite("in-second");
        guard.setAdmittedHook({});
        ASSERT_TRUE(ended);
        ASSERT_TRUE(served);
        EXPECT_EQ(served->company, kSecond);
        EXPECT_EQ(served->sessionCompany, kSecond);
        EXPECT_EQ(served->user, 501);
        EXPECT_TRUE(inBooksOf(kSecond, "products", 77));
        EXPECT_FALSE(inBooksOf(kHome, "products", 77)) << "written into the home company's books";
        // The session has ended for what comes after it.
        EXPECT_FALSE(serveWrite("in-second"));
        store.remove("products", 77);
    }
}

TEST_F(SessionGuardTest, WithoutALiveSessionNothingIsServedInAnyCompany)
{
    store.insert("sessions", sessionOf(902, "no-company", 0));
    store.insert("sessions", sessionOf(903, "gone-company", 40));
    store.insert("sessions", sessionOf(904, "gone-user", kSecond, 599));
    for (const char* token : {"", "never-issued", "no-company", "gone-company", "gone-user"}) {
        SCOPED_TRACE(token);
        EXPECT_FALSE(serveWrite(QString::fromLatin1(token)));
    }
    EXPECT_FALSE(inBooksOf(kHome, "products", 77));
    EXPECT_EQ(SandboxServedSession::current(), nullptr);
}

TEST_F(SessionGuardTest, TheFirstUseOfASwitchedSessionEndsTheOneItReplacedAndServesItsOwnCompany)
{
    QJsonObject replacing = sessionOf(901, "switched", kHome);
    replacing.insert("replaces", 900);
    store.insert("sessions", replacing);
    const auto old = serveWrite("in-second");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->company, kSecond);
    const auto switched = serveWrite("switched");
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->company, kHome);
    EXPECT_FALSE(serveWrite("in-second"));
    EXPECT_TRUE(serveWrite("switched"));
    EXPECT_EQ(store.find("sessions", 901)->value("replaces").toInteger(), 0);
}

TEST_F(SessionGuardTest, ASessionEndsOnceItHasGoneUnusedForTheIdleTimeAndEachUseKeepsItOpen)
{
    const qint64 idle = std::chrono::duration_cast<std::chrono::milliseconds>(SandboxSessionLimits().idle).count();
    // Used a little before each idle time runs out, it stays open well beyond one idle time.
    for (int use = 1; use <= 3; ++use) {
        now = kStart + use * (idle - kHourMs);
        EXPECT_TRUE(admits("in-second")) << "use " << use;
    }
    // Unused for exactly the idle time after its last use: it has ended, and stays ended.
    now += idle;
    EXPECT_FALSE(admits("in-second"));
    EXPECT_FALSE(store.find("sessions", 900));
    now = kStart;
    EXPECT_FALSE(admits("in-second"));
}

TEST_F(SessionGuardTest, ASignInKeepsTheAccountsNewestSessionsUpToTheLimitAndEndsItsIdleOnes)
{
    SandboxSessionGuard limited(SandboxSessionLimits{std::chrono::hours(1), 3});
    limited.setClock([this] { return now; });
    // Another account's sessions are its own.
    store.insert("users", QJsonObject{{"id", 502}, {"name", "Demo Sales"}, {"company_id", kHome}});
    store.insert("sessions", sessionOf(800, "other-account", kHome, 502));
    const auto openFor = [&](const char* token) {
        return limited.open(store, QJsonObject{{"token", token}, {"user_id", 501}, {"company_id", kHome}});
    };
    // 900 was used at the start; "a" and "b" open half an hour later.
    now = kStart + kHourMs / 2;
    for (const char* token : {"a", "b"}) {
        const QJsonObject opened = openFor(token);
        EXPECT_EQ(opened["used_at"].toInteger(), now);
        EXPECT_EQ(sandboxFindSession(store, token)->session["id"], opened["id"]);
    }
    EXPECT_TRUE(sandboxFindSession(store, "in-second"));
    // An hour after its last use 900 ends at the next sign-in, under the limit.
    now = kStart + kHourMs;
    openFor("c");
    EXPECT_FALSE(sandboxFindSession(store, "in-second"));
    for (const char* token : {"a", "b", "c"})
        EXPECT_TRUE(sandboxFindSession(store, token)) << token;
    // A fourth: the oldest ends first.
    openFor("d");
    EXPECT_FALSE(sandboxFindSession(store, "a"));
    for (const char* token : {"b", "c", "d", "other-account"})
        EXPECT_TRUE(sandboxFindSession(store, token)) << token;
}
