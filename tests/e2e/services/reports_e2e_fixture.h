#pragma once

#include "services_e2e_fixture.h"

#include "platform/localization.h"
#include "platform/clock.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "utils/preference_keys.h"

#include <QDate>

// The report and dashboard requests against the sandbox, signed in, in the flavour of the test
// parameter ("staging" or "production").
class ReportsE2E : public FlavouredE2E {
protected:
    ReportsE2E() : FlavouredE2E(QStringLiteral("en")) {}

    void SetUp() override
    {
        FlavouredE2E::SetUp();
        // The case's day: the app computes its periods from the same moment.
        platform::Clock::pin(QDateTime::currentDateTime());
        user = signInDemoUser();
        ASSERT_TRUE(user);
    }

    // The day the app's clock reads, and days as the requests carry them.
    static QDate day() { return platform::Clock::now().date(); }
    static QString text(const QDate& date) { return date.toString("dd/MM/yyyy"); }
    static QString today() { return text(day()); }
    static QString monthStart() { return text(QDate(day().year(), day().month(), 1)); }
    static QString monthEnd() { return text(QDate(day().year(), day().month(), day().daysInMonth())); }

    // A query as the sandbox logs it: every value a text.
    static QJsonObject asSent(const QJsonObject& query)
    {
        QJsonObject texts;
        for (auto it = query.begin(); it != query.end(); ++it) {
            const QJsonValue v = it.value();
            texts.insert(it.key(), v.isDouble() ? QString::number(v.toInteger()) : v.toString());
        }
        return texts;
    }

    // The signed-in headers: "apikey" (the API key in production, the sign-in checksum in
    // staging), "Authorization" and "X-Lekora-Locale".
    void expectSignedInHeaders(const QJsonObject& request, const QString& what) const
    {
        const QJsonObject headers = request["headers"].toObject();
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token)) << what.toStdString();
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "en") << what.toStdString();
        EXPECT_EQ(headers["apikey"].toString(),
                  testsupport::redactedHeader(production ? Helper::getApiKey() : PreferenceKeys::storedCheckSum().value_or(QString())))
            << what.toStdString();
        EXPECT_FALSE(headers["apikey"].toString().isEmpty()) << what.toStdString();
    }

    void expectRequest(const QJsonObject& request, const QString& path, const QJsonObject& query,
                       const QString& what) const
    {
        EXPECT_EQ(request["method"].toString(), "GET") << what.toStdString();
        EXPECT_EQ(request["path"].toString(), path) << what.toStdString();
        EXPECT_EQ(request["query"].toObject(), asSent(query)) << what.toStdString();
        EXPECT_EQ(request["body"].toString(), "") << what.toStdString();
    }

    std::shared_ptr<User> user;
};
