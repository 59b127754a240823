// The stand-in's session guard: a request is served to its end in the books of the session it was
// let in with, however that session ends while the request is under way.
#include "session_guard.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr qint64 kHome = 11;
constexpr qint64 kSecond = 12;

// Two companies, an account of both, and its session in the second company.
class SessionGuardTest : public ::testing::Test {
protected:
    SessionGuardTest()
    {
        store.insert("companies", QJsonObject{{"id", kHome}, {"name", "PT Lekora Demo"}});
        store.insert("companies", QJsonObject{{"id", kSecond}, {"name", "CV Lekora Jasa"}});
        store.setHomeCompany(kHome);
        store.insert("users", QJsonObject{{"id", 501}, {"name", "Demo Owner"}, {"company_id", kSecond}});
        store.insert("sessions", QJsonObject{{"id", 900}, {"token", "in-second"}, {"user_id", 501}, {"company_id", kSecond}});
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
    store.insert("sessions", QJsonObject{{"id", 901}, {"token", "switched"}, {"user_id", 501},
                                         {"company_id", kHome}, {"replaces", 900}});
    const Case cases[] = {
        {"a sign-out", [this] { store.remove("sessions", 900); }},
        {"the first use of the session a company switch opened",
         [this] { EXPECT_TRUE(guard.serve(store, "switched", [] {})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.insert("sessions", QJsonObject{{"id", 900}, {"token", "in-second"}, {"user_id", 501}, {"company_id", kSecond}});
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
    store.insert("sessions", QJsonObject{{"id", 902}, {"token", "no-company"}, {"user_id", 501}, {"company_id", 0}});
    store.insert("sessions", QJsonObject{{"id", 903}, {"token", "gone-company"}, {"user_id", 501}, {"company_id", 40}});
    store.insert("sessions", QJsonObject{{"id", 904}, {"token", "gone-user"}, {"user_id", 599}, {"company_id", kSecond}});
    for (const char* token : {"", "never-issued", "no-company", "gone-company", "gone-user"}) {
        SCOPED_TRACE(token);
        EXPECT_FALSE(serveWrite(QString::fromLatin1(token)));
    }
    EXPECT_FALSE(inBooksOf(kHome, "products", 77));
    EXPECT_EQ(SandboxServedSession::current(), nullptr);
}

TEST_F(SessionGuardTest, TheFirstUseOfASwitchedSessionEndsTheOneItReplacedAndServesItsOwnCompany)
{
    store.insert("sessions", QJsonObject{{"id", 901}, {"token", "switched"}, {"user_id", 501},
                                         {"company_id", kHome}, {"replaces", 900}});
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
