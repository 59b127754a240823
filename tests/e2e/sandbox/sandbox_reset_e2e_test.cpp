// The sandbox's reset between cases: what one case changed, logged or left pending is gone when
// the next begins.
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonDocument>

#include <gtest/gtest.h>

using testsupport::SandboxProcess;

namespace {

// A seeded product, as the sandbox serves it.
std::string productPath()
{
    return ("/" + Helper::getBaseCore() + "v1/products/1").toStdString();
}

QString productName(httplib::Client& client)
{
    const auto res = client.Get(productPath());
    if (!res || res->status != 200)
        return QString();
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["product"]["name"].toString();
}

}  // namespace

TEST(SandboxReset, GivesBackTheSeededStoreAnEmptyLogAndNoPendingFault)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    const QString seeded = productName(client);
    ASSERT_FALSE(seeded.isEmpty());
    const auto renamed = client.Patch(productPath(), R"({"product":{"name":"Kopi Tubruk"}})", "application/json");
    ASSERT_TRUE(renamed && renamed->status == 200);
    ASSERT_EQ(productName(client), "Kopi Tubruk");
    sandbox.fault(QJsonObject{{"status", 500}});

    const SandboxProcess next;  // as the next case begins
    EXPECT_EQ(next.port(), sandbox.port());
    EXPECT_TRUE(next.requests().isEmpty());
    // The sessions went with the store: the old one is refused, a new one is answered.
    const auto refused = client.Get(productPath());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    client.set_bearer_token_auth(next.signIn().toStdString());
    next.clearRequests();
    EXPECT_EQ(productName(client), seeded);  // answered, not failed
    EXPECT_EQ(next.requests().size(), 1);
}

TEST(SandboxReset, ARequestHeldAcrossTheResetIsNotLoggedAfterIt)
{
    const SandboxProcess sandbox;
    httplib::Client impatient("127.0.0.1", sandbox.port());
    impatient.set_read_timeout(0, 100000);
    impatient.set_bearer_token_auth(sandbox.signIn().toStdString());
    sandbox.fault(QJsonObject{{"delay_ms", 500}});
    EXPECT_FALSE(impatient.Get(productPath()));  // given up while the sandbox still holds it

    const SandboxProcess next;
    httplib::Client client("127.0.0.1", next.port());
    client.set_bearer_token_auth(next.signIn().toStdString());
    next.clearRequests();
    // The next case's request is answered after the held one is done.
    next.fault(QJsonObject{{"delay_ms", 800}});
    ASSERT_TRUE(client.Get(productPath()));
    const QJsonArray log = next.requests();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0]["path"].toString().toStdString(), productPath());
}
