/*
 * Checks that analytics calls are written to a local log as one JSON object per line. The test
 * makes six calls of four kinds, then reads the log twice: as raw bytes, to count the newlines,
 * and through loggedLines(), to look at the fields. The log must be empty at the start, since both
 * counts are absolute, and the records are expected in call order.
 */
#include "platform/analytics.h"

#include "platform/app_paths.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using platform::Analytics;

TEST(Analytics, OneJsonLinePerCallInTheDataFolder)
{
    EXPECT_TRUE(Analytics::loggedLines().isEmpty());
    EXPECT_TRUE(Analytics::logFilePath().startsWith(platform::AppPaths::dataDirectory()));

    Analytics::logEvent("Create Sales Invoice", {{"company_id", qint64(9007199254740993)},
                                                 {"company_name", "Toko Maju"},
                                                 {"user_roles", "admin#sales"}});
    Analytics::logEvent("SALES_HISTORY");
    Analytics::setCustomValue(qint64(42), "userId");
    Analytics::setCustomValue("Toko Maju", "user_company");
    Analytics::setUserID("42");
    // The value comes first and the name second, as in setCustomValue(): this records the name
    // "language" with the value "id".
    Analytics::setUserProperty("id", "language");

    QFile file(Analytics::logFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 6);

    const QList<QJsonObject> lines = Analytics::loggedLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].value("kind"), "event");
    EXPECT_EQ(lines[0].value("name"), "Create Sales Invoice");
    const QJsonObject parameters = lines[0].value("parameters").toObject();
    // 2^53 + 1 is the first whole number a double cannot hold, so an id that had passed through
    // one would come back as 9007199254740992.
    EXPECT_EQ(parameters.value("company_id").toInteger(), 9007199254740993);
    EXPECT_EQ(parameters.value("company_name"), "Toko Maju");
    EXPECT_EQ(parameters.value("user_roles"), "admin#sales");
    EXPECT_EQ(lines[1].value("name"), "SALES_HISTORY");
    EXPECT_TRUE(lines[1].value("parameters").toObject().isEmpty());
    EXPECT_EQ(lines[2].value("kind"), "customValue");
    EXPECT_EQ(lines[2].value("key"), "userId");
    EXPECT_EQ(lines[2].value("value").toInteger(), 42);
    EXPECT_EQ(lines[3].value("value"), "Toko Maju");
    EXPECT_EQ(lines[4].value("kind"), "userID");
    EXPECT_EQ(lines[4].value("value"), "42");
    EXPECT_EQ(lines[5].value("kind"), "userProperty");
    EXPECT_EQ(lines[5].value("name"), "language");
    EXPECT_EQ(lines[5].value("value"), "id");
    for (const QJsonObject& line : lines)
        EXPECT_TRUE(line.value("time").isString());
}
