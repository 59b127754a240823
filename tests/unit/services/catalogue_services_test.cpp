/*
 * Checks two lookups that need neither a session nor a request: ContactService picks a default
 * account out of a company's defaults, and ProductService turns a warehouse into a part of a
 * request path. Unusable input gives a fixed fallback, an empty object for the account and "0" for
 * the warehouse.
 */
#include "services/contact_service.h"
#include "services/product_service.h"

#include "models/warehouse.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(ContactDefaults, EitherSpellingOfTheReceivableKeyIsRead)
{
    // The two identifiers differ, so the result shows which key was read.
    const QJsonObject misspelt{{"id", 3}};
    const QJsonObject spelt{{"id", 4}};
    struct Case {
        const char* name;
        QJsonObject defaults;
        QJsonObject expected;
    };
    // The first key wins only when it holds an object. Null, a text or a list there counts as
    // absent and the second key is tried.
    const Case cases[] = {
        {"the company answer's spelling", {{"default_account_receiveable", misspelt}}, misspelt},
        {"the full spelling", {{"default_account_receivable", spelt}}, spelt},
        {"both: the company answer's first", {{"default_account_receiveable", misspelt}, {"default_account_receivable", spelt}}, misspelt},
        {"a null first key", {{"default_account_receiveable", QJsonValue::Null}, {"default_account_receivable", spelt}}, spelt},
        {"a text first key", {{"default_account_receiveable", "3"}, {"default_account_receivable", spelt}}, spelt},
        {"a list under both", {{"default_account_receiveable", QJsonArray{misspelt}}, {"default_account_receivable", QJsonArray{}}}, {}},
        {"neither", {{"default_account_payable", spelt}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactService::defaultAccountReceivable(c.defaults), c.expected) << c.name;

    EXPECT_EQ(ContactService::defaultAccountPayable(QJsonObject{{"default_account_payable", spelt}}), spelt);
    EXPECT_EQ(ContactService::defaultAccountPayable(QJsonObject{{"default_account_payable", 5}}), QJsonObject());
}

TEST(WarehousePath, OnlyANumberReachesThePath)
{
    Warehouse warehouse;
    // A missing warehouse is allowed and gives the same "0" as one without an identifier.
    EXPECT_EQ(ProductService::warehousePathID(nullptr), "0");
    EXPECT_EQ(ProductService::warehousePathID(&warehouse), "0");  // no identifier
    warehouse.ID = QJsonValue::Null;
    EXPECT_EQ(ProductService::warehousePathID(&warehouse), "0");
    warehouse.ID = 7;
    EXPECT_EQ(ProductService::warehousePathID(&warehouse), "7");
    warehouse.ID = qint64(1) << 60;  // beyond 2^53, exact
    EXPECT_EQ(ProductService::warehousePathID(&warehouse), "1152921504606846976");
    // A text never travels into the path as it is.
    warehouse.ID = QStringLiteral("../products/1");
    // Only the absence of slashes and dots is required, not an exact result. A text of plain
    // digits, as below, passes unchanged.
    const QString word = ProductService::warehousePathID(&warehouse);
    EXPECT_FALSE(word.contains('/'));
    EXPECT_FALSE(word.contains('.'));
    warehouse.ID = QStringLiteral("12");
    EXPECT_EQ(ProductService::warehousePathID(&warehouse), "12");
}
