// Sessions that end among their own writes: a sign-out, or the first use of the session a company
// switch opened, never sends a write already let in to another company's books.
#include "sandbox_calls.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

using testsupport::SandboxProcess;
using namespace sandboxcalls;

namespace {

constexpr int kWriters = 12;
constexpr int kRounds = 12;
constexpr qint64 kHome = 11;    // PT Lekora Demo
constexpr qint64 kSecond = 12;  // CV Lekora Jasa

// Switches the session `token` to `company`: the new session's token, already used once (so the
// session it replaced has ended).
QString switchedTo(const SandboxProcess& sandbox, const QString& token, qint64 company)
{
    httplib::Client client = clientWith(sandbox, token);
    const auto res = client.Post(pathOf(QStringLiteral("v1/users/switch_company?company_id=%1").arg(company)));
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : std::string());
    const QString next = jsonOf(res)["user"].toObject()["token"].toString();
    EXPECT_EQ(clientWith(sandbox, next).Get(pathOf("v1/taxes"))->status, 200);
    return next;
}

// The names of the tags of the company that `token` works in.
QSet<QString> tagsOf(const SandboxProcess& sandbox, const QString& token)
{
    const auto res = clientWith(sandbox, token).Get(pathOf("internal/select2_resources/get_taggings?type=tags&size=100000"));
    EXPECT_TRUE(res && res->status == 200);
    QSet<QString> names;
    for (const QJsonValue& tag : jsonOf(res)["data"].toArray())
        names.insert(tag["name"].toString());
    return names;
}

// The writers of one round: each creates tags with `token` (in the second company) until the
// session has ended, while `ending` ends it once all have started. The names of the tags stored.
QStringList roundOfWrites(const SandboxProcess& sandbox, const QString& token, int round,
                          const std::function<void()>& ending)
{
    std::mutex mutex;
    QStringList stored;
    std::latch started(kWriters + 1);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            httplib::Client client = clientWith(sandbox, token);
            client.set_keep_alive(true);
            started.arrive_and_wait();
            for (int i = 0; i < 40; ++i) {
                const QString name = QStringLiteral("burst %1-%2-%3").arg(round).arg(w).arg(i);
                const QJsonObject body{{"tag", QJsonObject{{"name", name}}}};
                const auto res = client.Post(pathOf("v1/tags"), QJsonDocument(body).toJson().toStdString(), "application/json");
                ASSERT_TRUE(res);
                if (res->status == 403)
                    return;  // the session has ended
                ASSERT_EQ(res->status, 201) << res->body;
                const std::lock_guard lock(mutex);
                stored << name;
            }
        });
    }
    started.arrive_and_wait();
    ending();
    for (std::thread& writer : writers)
        writer.join();
    return stored;
}

}  // namespace

TEST(SandboxSessionEndsE2E, WritesUnderASignOutOrACompanySwitchStayInTheirSessionsCompany)
{
    const SandboxProcess sandbox;
    QStringList stored;
    for (int round = 0; round < kRounds; ++round) {
        // A session of the second company: signed in, then switched there.
        const QString inSecond = switchedTo(sandbox, sandbox.signIn(), kSecond);
        if (round % 2 == 0) {
            stored += roundOfWrites(sandbox, inSecond, round, [&] {
                EXPECT_EQ(clientWith(sandbox, inSecond).Delete(pathOf("v1/logout"))->status, 200);
            });
        } else {
            // The app's own switch back to the home company under its writes.
            stored += roundOfWrites(sandbox, inSecond, round, [&] { switchedTo(sandbox, inSecond, kHome); });
        }
    }
    ASSERT_FALSE(stored.isEmpty());

    const QString inSecond = switchedTo(sandbox, sandbox.signIn(), kSecond);
    const QSet<QString> secondTags = tagsOf(sandbox, inSecond);
    const QSet<QString> homeTags = tagsOf(sandbox, switchedTo(sandbox, inSecond, kHome));
    int strays = 0;
    for (const QString& name : homeTags)
        strays += name.startsWith(QLatin1String("burst "));
    EXPECT_EQ(strays, 0) << "writes of a session of CV Lekora Jasa stored in PT Lekora Demo's books";
    for (const QString& name : stored)
        EXPECT_TRUE(secondTags.contains(name)) << name.toStdString();
}
