// The product body a create sends: its parts follow the signed-in user's roles.
#include "models/product.h"
#include "services/product_service.h"

#include "support/test_support.h"
#include "support/records.h"
#include "unit/session/session_fixture.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using testsupport::signInAs;

// A request without a body, or a body without a product, reads as an empty object, so it shows up
// as missing keys.
QJsonObject bodyOf(const std::shared_ptr<Product>& product)
{
    return ProductService::createProductWithProduct(product).body().value_or(QJsonObject()).value("product").toObject();
}

// value(0) answers a null pointer for an empty list, which is why the test asserts the product
// before using it.
std::shared_ptr<Product> listAnswer0()
{
    return Product::initWithArray(testsupport::fixtureObject("models/products.json").value("products")).value(0);
}

class ProductRolesTest : public SessionTest {};

}  // namespace

TEST_F(ProductRolesTest, SignedInUserRolesChooseTheBodyParts)
{
    auto product = listAnswer0();
    ASSERT_TRUE(product);
    // One telling key stands for each part. Absent parts leave empty strings whose blanks
    // simplified() removes, so sell and buy without track first join to " sell buy" and then
    // become "sell buy".
    const auto keysOf = [&product] {
        const QJsonObject body = bodyOf(product);
        return QStringList{body.contains("track_inventory") ? "track" : "",
                           body.contains("sell_price_per_unit") ? "sell" : "",
                           body.contains("buy_price_per_unit") ? "buy" : ""}
            .join(QLatin1Char(' '))
            .simplified();
    };
    EXPECT_EQ(keysOf(), "");  // nobody signed in

    struct Case {
        QStringList roles;
        const char* parts;
    };
    // Roles add up, as sales_payment with purchasing gives both prices. Names match by exact case:
    // "owner" opens all three parts, "Owner" none.
    const Case cases[] = {
        {{"owner"}, "track sell buy"},
        {{"ultimate"}, "track sell buy"},
        {{"stockist"}, "track"},
        {{"sales"}, "sell"},
        {{"sales_order_quote"}, "sell"},
        {{"sales_payment", "purchasing"}, "sell buy"},
        {{"purchase_order_quote"}, "buy"},
        {{"purchase_payment", "stockist"}, "track buy"},
        {{"administrator", "accountant", "Owner"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(signInAs(c.roles));
        EXPECT_EQ(keysOf(), c.parts) << c.roles.join(',').toStdString();
        // Compares the full body with one built from explicit flags, which covers the keys that
        // keysOf does not look at.
        EXPECT_EQ(bodyOf(product),
                  product->toRequestDictionary(QString(c.parts).contains("track"), QString(c.parts).contains("sell"),
                                               QString(c.parts).contains("buy")));
    }
}
