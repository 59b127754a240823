// Reading the product answers: the wrong shape is an error, a missing product is neither product
// nor error, and mistyped members inside a product are no error.
#include "models/product.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_view_model.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST(ProductViewModel, ReadsTheProductOrTellsTheShapeWasWrong)
{
    const struct {
        QJsonValue answer;
        bool product;
        bool formatError;
    } cases[] = {
        {json("[1]"), false, true},
        {QJsonValue(), false, true},
        {QJsonValue(QStringLiteral("ok")), false, true},
        {json("{}"), false, false},
        {json(R"({"product": null})"), false, false},
        {json(R"({"product": [1]})"), false, false},
        {json(R"({"product": {}})"), true, false},
        {json(R"({"product": {"id": "7", "name": 3, "sell_account": "x"}})"), true, false},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact));
        int calls = 0;
        ProductViewModel::readProduct(c.answer, [&](const std::shared_ptr<Product>& product,
                                                    const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(bool(product), c.product) << shown.toStdString();
            EXPECT_EQ(error.has_value(), c.formatError) << shown.toStdString();
            if (error) {
                EXPECT_EQ(error->code, 200);
                EXPECT_EQ(error->message, "Invalid Response Format");
            }
        });
        EXPECT_EQ(calls, 1) << shown.toStdString();
    }
}

TEST(ProductViewModel, ReadsAProductPageOrTellsTheShapeWasWrong)
{
    const struct {
        QJsonValue answer;
        std::optional<int> count;
        bool formatError;
    } cases[] = {
        {json("[1]"), std::nullopt, true},
        {QJsonValue(), std::nullopt, true},
        {json("{}"), std::nullopt, false},
        {json(R"({"products": {"id": 1}})"), std::nullopt, false},
        {json(R"({"products": []})"), 0, false},
        {json(R"({"products": [{"id": 1, "name": "Kopi"}, {"id": "2", "name": 5}]})"), 2, false},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact));
        int calls = 0;
        ProductViewModel::readProducts(c.answer, [&](const std::optional<QList<std::shared_ptr<Product>>>& products,
                                                     const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(products ? std::optional<int>(int(products->size())) : std::nullopt, c.count) << shown.toStdString();
            EXPECT_EQ(error.has_value(), c.formatError) << shown.toStdString();
            if (error)
                EXPECT_EQ(error->code, 200);
        });
        EXPECT_EQ(calls, 1) << shown.toStdString();
    }
}

// Sections by the first user-perceived character of the upper-cased name, in the order the
// service sent the products; cases meet in one section.
TEST(ProductListGrouping, SectionsFollowTheServicesOrderByUpperCasedInitial)
{
    const auto named = [](const QString& name) {
        auto product = std::make_shared<Product>();
        product->name = name;
        return product;
    };
    const QStringList names{"Zebra", "apple", "Avocado", "1 Cable", "zinc", QStringLiteral("e\u0301clair"),
                            QStringLiteral("\u00c9tui"), QStringLiteral("stra\u00dfe"), QString()};
    QList<std::shared_ptr<Product>> products;
    for (const QString& name : names)
        products << named(name);
    QStringList initials;
    QList<QList<std::shared_ptr<Product>>> groups;
    ProductListController::groupByInitial(products, &initials, &groups);
    EXPECT_EQ(initials, (QStringList{"Z", "A", "1", QStringLiteral("E\u0301"), QStringLiteral("\u00c9"), "S", ""}));
    ASSERT_EQ(groups.size(), initials.size());
    EXPECT_EQ(groups[0].size(), 2);
    EXPECT_EQ(groups[0][1]->name, "zinc");
    EXPECT_EQ(groups[1][0]->name, "apple");
    EXPECT_EQ(groups[3].size(), 1);  // a combining accent stays with its letter
}

}  // namespace
