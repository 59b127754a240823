// The product list's requests against the sandbox: pages of ten in ascending order with their
// prices and stock as texts, the keyword search, the page after the last, and an answer of the
// wrong shape.
#include "catalogue_e2e_fixture.h"

#include "models/product.h"
#include "screens/product/product_view_model.h"

namespace {

// The list is optional, to tell an empty page from no page: past the last page it is present with
// no rows, and after a misshapen answer it is absent.
struct Page {
    int calls = 0;
    std::optional<QList<std::shared_ptr<Product>>> products;
    ProductViewModel::Error error;
};

class ProductListE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        // The base is set up first, then the app is started in one fixed flavour, so these tests
        // take no parameter.
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }

    Page get(qint64 page, const QString& keyword)
    {
        Page answer;
        // Writes into the local answer by reference, so the wait below must end before it is
        // returned.
        viewModel.getProductsOnPage(page, keyword, [&answer](const auto& products, const auto& error) {
            ++answer.calls;
            answer.products = products;
            answer.error = error;
        });
        EXPECT_TRUE(settle([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.calls, 1);
        return answer;
    }

    ProductViewModel viewModel;
};

TEST_F(ProductListE2E, PagesComeInTensInAscendingOrderWithTheirPricesAsTexts)
{
    const Page first = get(1, QString());
    ASSERT_FALSE(first.error) << first.error->message.toStdString();
    ASSERT_TRUE(first.products);
    ASSERT_FALSE(first.products->isEmpty());
    EXPECT_LE(first.products->size(), 10);
    // Compares neighbours from the second row on. Zero is allowed for equal names, and case is
    // ignored, so "apel" may stand before "Buku".
    for (qsizetype i = 1; i < first.products->size(); ++i)
        EXPECT_LE(first.products->at(i - 1)->name.compare(first.products->at(i)->name, Qt::CaseInsensitive), 0);
    EXPECT_FALSE(first.products->first()->sellingPriceStr.isEmpty());
    EXPECT_EQ(sent().filter(QStringLiteral("v1/products/minified_data")).size(), 1);
    const QJsonObject query = sandbox.requests().last()["query"].toObject();
    EXPECT_EQ(query["page_size"].toString(), "10");
    EXPECT_EQ(query["sort_order"].toString(), "asc");

    // Far past the end is no error: the list is there and empty.
    const Page beyond = get(999, QString());
    ASSERT_FALSE(beyond.error);
    ASSERT_TRUE(beyond.products);
    EXPECT_TRUE(beyond.products->isEmpty());
}

TEST_F(ProductListE2E, TheKeywordNarrowsTheListAndAWrongShapeIsAFormatError)
{
    const Page all = get(1, QString());
    ASSERT_TRUE(all.products && !all.products->isEmpty());
    // The keyword is taken from a listed product, so the search must find at least one row
    // whatever the sandbox holds.
    const QString name = all.products->first()->name;
    const Page found = get(1, name);
    ASSERT_TRUE(found.products);
    ASSERT_FALSE(found.products->isEmpty());
    for (const auto& product : *found.products)
        EXPECT_TRUE(product->name.contains(name, Qt::CaseInsensitive)) << product->name.toStdString();
    const Page none = get(1, QStringLiteral("no such product zzz"));
    ASSERT_TRUE(none.products);
    EXPECT_TRUE(none.products->isEmpty());

    // Set directly before the request it is meant for. The body is valid JSON, but an array where
    // an object is expected.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[1, 2]"}, {"content_type", "application/json"}});
    const Page wrong = get(1, QString());
    EXPECT_FALSE(wrong.products);
    ASSERT_TRUE(wrong.error);
    // The error carries the HTTP status, so a format error can have code 200; callers cannot take
    // 200 as success.
    EXPECT_EQ(wrong.error->code, 200);
}

}  // namespace
