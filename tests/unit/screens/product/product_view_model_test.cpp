// Reading the product answers: the wrong shape is an error, a missing product is neither product
// nor error, and mistyped members inside a product are no error.
#include "models/product.h"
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

}  // namespace
