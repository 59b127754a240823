// The desktop's stand-ins for the phone's lifecycle, push client, remote configuration,
// biometric sensor and sounds.
#include "platform/app_lifecycle.h"
#include "platform/app_paths.h"
#include "platform/biometric.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/push_notifications.h"
#include "platform/remote_config.h"

#include <QDir>
#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

namespace {

class PlatformStandInsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MainQueue::setManual(true);
        platform::PushNotifications::shared().reset();
        platform::RemoteConfig::shared().reset();
        platform::Biometric::shared().reset();
    }
    void TearDown() override
    {
        platform::AppLifecycle::shared().setState(platform::AppLifecycle::State::Active);
        platform::PushNotifications::shared().reset();
        platform::RemoteConfig::shared().reset();
        platform::Biometric::shared().reset();
        platform::MainQueue::runPending();
        platform::MainQueue::setManual(false);
    }

    static QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(platform::AppPaths::dataDirectory()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
};

TEST_F(PlatformStandInsTest, LifecyclePostsEachChangeOnceOnTheTestClock)
{
    QObject owner;
    QStringList seen;
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const char* name : {platform::AppLifecycle::kDidEnterBackground, platform::AppLifecycle::kWillEnterForeground})
        center.addObserver(&owner, name, [&seen](const platform::Notification& n) { seen << n.name; });

    auto& lifecycle = platform::AppLifecycle::shared();
    lifecycle.setState(platform::AppLifecycle::State::Background);
    lifecycle.setState(platform::AppLifecycle::State::Background);
    lifecycle.setState(platform::AppLifecycle::State::Active);
    EXPECT_EQ(seen, QStringList({platform::AppLifecycle::kDidEnterBackground,
                                 platform::AppLifecycle::kWillEnterForeground}));

    const qint64 before = platform::AppLifecycle::nowSeconds();
    platform::MainQueue::advance(61000);
    EXPECT_EQ(platform::AppLifecycle::nowSeconds() - before, 61);
}

TEST_F(PlatformStandInsTest, PushEntryPointDeliversFilesToTheirHandlers)
{
    auto& push = platform::PushNotifications::shared();
    QStringList received, opened;
    push.initWithAppId("app-id", [&](const platform::PushPayload& p) { received << p.notificationID; },
                       [&](const platform::PushPayload& p) { opened << p.notificationID + ":" + p.title; });

    const QString one = writeFile("one.json", R"({"notificationId":"n1","title":"Paid","additionalData":{"id":5}})");
    const QString two = writeFile("two.json", R"({"notificationId":"n2","title":7})");
    const QString bad = writeFile("bad.json", "[1, 2");
    EXPECT_EQ(push.deliverFromArguments({"lekora", "--push-received=" + one, "--push-opened=" + two,
                                         "--push-opened=" + bad, "--push-opened=/no/such/file", "--other"}),
              2);
    EXPECT_EQ(received, QStringList({"n1"}));
    EXPECT_EQ(opened, QStringList({"n2:"}));  // a title of the wrong type reads as empty
}

TEST_F(PlatformStandInsTest, PushFilesAreCappedAndTheirTitleAndBodyBounded)
{
    auto& push = platform::PushNotifications::shared();
    QList<platform::PushPayload> received;
    push.initWithAppId("app-id", [&](const platform::PushPayload& p) { received << p; }, {});
    // A payload file of exactly `size` bytes, its body padded with spaces.
    const auto file = [](const QString& name, qint64 size) {
        QByteArray json = R"({"notificationId":"big","body":"x)";
        const QByteArray end = R"("})";
        json += QByteArray(size - json.size() - end.size(), ' ') + end;
        return writeFile(name, json);
    };
    const qint64 cap = platform::PushPayload::kMaxFileBytes;
    EXPECT_EQ(push.deliverFromArguments({"--push-received=" + file("at_cap.json", cap),
                                         "--push-received=" + file("over_cap.json", cap + 1)}),
              1);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().body.size(), platform::PushPayload::kMaxBodyLength);

    const QString pair = QString::fromUtf8("\xF0\x9F\x92\xB8");  // one character, two UTF-16 units
    const struct {
        QString title;
        QString expected;
    } titles[] = {
        {"Paid", "Paid"},
        {QString(300, 'T'), QString(256, 'T')},
        {QString(255, 'T') + pair, QString(255, 'T')},  // the cut would split the pair
        {QString(254, 'T') + pair + "T", QString(254, 'T') + pair},
    };
    for (const auto& c : titles) {
        const auto payload = platform::PushPayload::fromJson({{"title", c.title}, {"body", QString(5000, 'b')}});
        EXPECT_EQ(payload.title, c.expected) << c.title.size();
        EXPECT_EQ(payload.body, QString(4096, 'b'));
    }
}

TEST_F(PlatformStandInsTest, TagsAreKeptWhereTheyCanBeRead)
{
    auto& push = platform::PushNotifications::shared();
    EXPECT_FALSE(push.tag("manage_id").has_value());
    EXPECT_FALSE(push.deliver({}, true));  // no handler yet
    push.sendTag("manage_id", "42");
    push.sendTag("manage_id", "0");
    EXPECT_EQ(push.tag("manage_id"), QString("0"));
}

TEST_F(PlatformStandInsTest, RemoteConfigurationIsTheDefaultsOverlaidByTheLocalFile)
{
    auto& config = platform::RemoteConfig::shared();
    config.setDefaults({{"survey_enabled", false}, {"min_version", "1.0"}});
    EXPECT_FALSE(config.fetchFromFile(QDir(platform::AppPaths::dataDirectory()).filePath("none.json")));
    EXPECT_EQ(config.valueForKey("min_version").toString(), "1.0");

    EXPECT_TRUE(config.fetchFromFile(writeFile("remote_config.json", R"({"survey_enabled":true})")));
    EXPECT_TRUE(config.valueForKey("survey_enabled").toBool());
    EXPECT_EQ(config.valueForKey("min_version").toString(), "1.0");
    EXPECT_TRUE(config.valueForKey("missing").isUndefined());

    EXPECT_FALSE(config.fetchFromFile(writeFile("remote_config.json", "not json")));
    EXPECT_FALSE(config.valueForKey("survey_enabled").toBool());
}

TEST_F(PlatformStandInsTest, TheDesktopHasNoSensorUnlessATestScriptsOne)
{
    auto& biometric = platform::Biometric::shared();
    EXPECT_EQ(biometric.canEvaluatePolicy(platform::Biometric::kBiometricsOnly), platform::Biometric::kNotAvailable);
    EXPECT_FALSE(biometric.isTouchIDAvailable());
    EXPECT_FALSE(biometric.isFaceIDAvailable());

    std::optional<std::pair<bool, int>> answer;
    biometric.evaluatePolicy(1, "why", "PIN", "Cancel", [&](bool ok, int code) { answer = {ok, code}; });
    EXPECT_FALSE(answer);  // answers arrive through the main queue
    platform::MainQueue::advance(0);
    EXPECT_EQ(answer, std::make_pair(false, int(platform::Biometric::kNotAvailable)));

    biometric.setDevice({platform::Biometric::Kind::FaceID, std::nullopt, std::nullopt});
    EXPECT_TRUE(biometric.isFaceIDAvailable());
    biometric.evaluatePolicy(1, "why", "PIN", "Cancel", [&](bool ok, int code) { answer = {ok, code}; });
    platform::MainQueue::advance(0);
    EXPECT_EQ(answer, std::make_pair(true, 0));
    ASSERT_EQ(biometric.requests().size(), 2);
    EXPECT_EQ(biometric.requests().last().reason, "why");
}

}  // namespace
