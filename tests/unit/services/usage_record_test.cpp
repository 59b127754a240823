#include "services/login_service.h"

#include "platform/clock.h"
#include "session/company.h"
#include "session/user.h"

#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

// The usage record as it is built: the moment of the request in "M/dd/yyyy, h:mm:ss a" with the
// device's locale, and JSON null (not "") for the texts a user or company lacks.
TEST(UsageRecord, LastActiveAndTheMissingTexts)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    platform::Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    User user;
    user.ID = 501;
    user.name = QStringLiteral("Sari");
    const QJsonObject alone = LoginService::usageRecord(user);
    EXPECT_EQ(alone.value("last_active").toString(), "3/05/2024, 2:07:09 PM");
    EXPECT_TRUE(alone.value("user_email").isNull());
    EXPECT_TRUE(alone.value("roles").isNull());
    EXPECT_EQ(alone.value("manage_id").toInteger(-1), 0);
    EXPECT_EQ(alone.value("company_id").toInteger(-1), 0);
    for (const char* key : {"company_name", "company_email", "industry"})
        EXPECT_TRUE(alone.value(key).isNull()) << key;
    EXPECT_EQ(alone.value("user_name").toString(), "Sari");
    EXPECT_EQ(alone.size(), 15);

    auto company = std::make_shared<Company>();
    company->ID = 11;
    company->name = QStringLiteral("");  // an empty text is a text
    user.selectedCompany = company;
    user.manageID = 77;
    const QJsonObject withCompany = LoginService::usageRecord(user);
    EXPECT_EQ(withCompany.value("company_id").toInteger(), 11);
    EXPECT_EQ(withCompany.value("manage_id").toInteger(), 77);
    EXPECT_EQ(withCompany.value("company_name").toString("absent"), "");
    EXPECT_TRUE(withCompany.value("company_email").isNull());

    platform::Clock::pin(QDateTime());
    QLocale::setDefault(before);
}
