/*
 * Drives one HttpClient through a refused request and then a failing one, looking at
 * NetworkModule::isLoaded() between the steps. The order matters: once the module is loaded the
 * earlier checks can't hold, so the test needs a process in which nothing has loaded it yet.
 */
#include "platform/http_client.h"
#include "platform/http_transport.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using platform::HttpClient;
using platform::NetworkModule;

// Qt Network comes with the network module, which the first request loads: a client made, or a
// request of an ended session refused, loads nothing.
TEST(HttpClientModule, QtNetworkIsLoadedWithTheFirstRequestThatGoesOut)
{
    ASSERT_FALSE(NetworkModule::isLoaded()) << "loaded before any client";
    // A port on this machine where nothing listens.
    QTcpServer closed;
    // Listening picks a free port, and closing the server leaves a port number that refuses
    // connections.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    HttpClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    EXPECT_FALSE(NetworkModule::isLoaded()) << "loaded by a client that sent nothing";

    std::optional<platform::Error> refused;
    client.get(QStringLiteral("v1/ping"), std::nullopt, {{QStringLiteral("Authorization"), QStringLiteral("Bearer")}},
               [](const HttpClient::Response&) {}, [&refused](const HttpClient::Response&, const platform::Error& e) {
                   refused = e;
               });
    // qWaitFor runs the event loop until the handler has filled refused, for at most five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&refused] { return refused.has_value(); }, 5000));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, platform::NetworkErrorCode::kCancelled);
    EXPECT_FALSE(NetworkModule::isLoaded()) << "loaded for a request that never went out";

    std::optional<platform::Error> failed;
    client.get(QStringLiteral("v1/ping"), std::nullopt, {}, [](const HttpClient::Response&) {},
               [&failed](const HttpClient::Response&, const platform::Error& e) { failed = e; });
    // Checked straight after get returns, before the test runs the event loop again, so the
    // loading has to happen within get itself.
    EXPECT_TRUE(NetworkModule::isLoaded()) << NetworkModule::error().toStdString();
    EXPECT_NE(client.networkAccessManager(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed.has_value(); }, 20000));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, platform::NetworkErrorCode::kNotConnected) << failed->message.toStdString();
}
