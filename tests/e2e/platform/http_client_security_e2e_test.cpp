// What the HTTP client puts on the wire for a hostile server to see, against a real
// lekora-sandbox process on loopback.
#include "platform/http_client.h"

#include "e2e/platform/http_outcome.h"
#include "e2e/sandbox_elsewhere.h"
#include "support/sandbox_process.h"
#include "support/test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::HttpClient;
using testsupport::SandboxProcess;
using testsupport::waitUntil;

namespace {

using Outcome = testsupport::HttpOutcome;

class HttpClientSecurityE2E : public ::testing::Test {
protected:
    void finish(Outcome& outcome)
    {
        ASSERT_TRUE(waitUntil([&] { return outcome.done(); }, 10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(outcome.successes + outcome.failures, 1);
    }

    SandboxProcess sandbox;
    HttpClient client{QUrl(sandbox.baseUrl())};
};

}  // namespace

TEST_F(HttpClientSecurityE2E, AHeaderWithAnEmptyValueGoesOnTheWire)
{
    const QString elsewhere = testsupport::elsewhereUrl(sandbox);
    ASSERT_FALSE(elsewhere.isEmpty());
    HttpClient wire{QUrl(elsewhere)};
    Outcome outcome;
    wire.get("api/v1/companies/11", std::nullopt,
             {{"apikey", QString()}, {"X-Empty", QStringLiteral("")}, {"X-Lekora-Locale", "id"}}, outcome.onSuccess(),
             outcome.onFailure());
    finish(outcome);
    const QJsonArray arrived = testsupport::requestsElsewhere(sandbox);
    ASSERT_EQ(arrived.size(), 1);
    const QJsonObject headers = arrived.first()["headers"].toObject();
    EXPECT_TRUE(headers.contains("apikey"));
    EXPECT_EQ(headers["apikey"].toString(), "");
    EXPECT_TRUE(headers.contains("x-empty"));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
}
