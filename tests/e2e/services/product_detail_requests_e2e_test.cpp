// A product's detail, stock and delete against the sandbox, each request compared whole (method,
// path, query, body, signed-in headers): the detail and the stock refill the very product they were
// given, with the stock per warehouse as text; a product with documents cannot be deleted, and the
// service's refusal arrives unchanged.
#include "catalogue_e2e_fixture.h"

#include "models/product.h"
#include "models/product_bundle.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "screens/product/product_view_model.h"

namespace {

// What a completion delivered, with the number of times it was called, so that a double call shows
// up as well as a missing one.
struct Answer {
    int calls = 0;
    std::shared_ptr<Product> product;
    // Empty on success; otherwise it holds the code and message of the failure.
    ProductViewModel::Error error;
};

class ProductDetailRequestsE2E : public FlavouredCatalogueE2E {
protected:
    // The one request the sandbox received since the last clear, compared whole.
    void expectOnly(const char* method, const QString& path, const std::string& label)
    {
        // Reads the log without clearing it, so the log must have been cleared before the request
        // under test; detail() and remove() do that. The ASSERT leaves only this helper, and the
        // calling test goes on.
        const QJsonArray requests = sandbox.requests();
        ASSERT_EQ(requests.size(), 1) << label;
        const QJsonObject request = requests.first().toObject();
        EXPECT_EQ(request["method"].toString(), method) << label;
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << label;
        EXPECT_EQ(request["query"].toObject(), QJsonObject()) << label;
        EXPECT_EQ(request["body"].toString(), "") << label;
        expectNewerHeaders(request["headers"].toObject(), label);
    }

    Answer detail(const std::shared_ptr<Product>& product, bool stock)
    {
        sandbox.clearRequests();
        Answer answer;
        // The completion writes into a local by reference, so the wait below has to come before
        // the return.
        const ProductViewModel::ProductCompletion completion = [&answer](const auto& p, const auto& e) {
            ++answer.calls;
            answer.product = p;
            answer.error = e;
        };
        if (stock)
            viewModel.getProductStockInfoWithProduct(product, completion);
        else
            viewModel.getProductDetailWithProduct(product, completion);
        EXPECT_TRUE(settle([&] { return answer.calls > 0; }));
        // The wait ends at the first call, so a count of 2 means the completion ran twice for one
        // request.
        EXPECT_EQ(answer.calls, 1);
        return answer;
    }

    // Sends the delete and hands back its error, which is empty when the service accepted it. The
    // log keeps the request for expectOnly.
    ProductViewModel::Error remove(const std::shared_ptr<Product>& product)
    {
        sandbox.clearRequests();
        int calls = 0;
        ProductViewModel::Error error;
        viewModel.deleteProductWithProduct(product, [&](const ProductViewModel::Error& e) {
            ++calls;
            error = e;
        });
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        return error;
    }

    ProductViewModel viewModel;
};

TEST_P(ProductDetailRequestsE2E, TheDetailRefillsTheGivenProduct)
{
    // Starts from a product that is given nothing but its ID, so the values checked below come
    // from the answer.
    const auto kopi = Product::initWithID(1);
    const Answer answer = detail(kopi, false);
    expectOnly("GET", "v1/products/1", "detail");
    ASSERT_FALSE(answer.error) << answer.error->message.toStdString();
    // Compares addresses, not contents: whoever already holds this product sees the new values
    // without replacing it.
    EXPECT_EQ(answer.product.get(), kopi.get());
    EXPECT_EQ(kopi->name, "Kopi Arabika 250g");
    EXPECT_EQ(kopi->quantityStr, "52");
    ASSERT_TRUE(kopi->unit);
    // The quantity text and the unit's name joined by a space, so "52" becomes "52 " followed by
    // the unit. The ASSERT above keeps the unit from being read through null.
    EXPECT_EQ(kopi->formattedQuantity(), "52 " + kopi->unit->name);
    EXPECT_TRUE(kopi->isEditable);
    EXPECT_FALSE(kopi->isDeletable) << "a product with documents";
    ASSERT_TRUE(kopi->trackAccount);

    // A bundle: its components as texts, products before cost accounts.
    const auto paket = Product::initWithID(11);
    // The returned answer is not needed, because the bundle is refilled in place.
    detail(paket, false);
    EXPECT_TRUE(paket->bundleInfo);
    // Guards the fixed indices below: entry 0 is a product, and entry 2, the last, is a cost
    // account.
    ASSERT_EQ(paket->combinedBundles.size(), 3);
    EXPECT_EQ(paket->combinedBundles[1]->formattedQuantity(), "2 x " + paket->combinedBundles[1]->price);
    EXPECT_TRUE(paket->combinedBundles[0]->isTypeProduct());
    EXPECT_FALSE(paket->combinedBundles[2]->isTypeProduct());
    EXPECT_FALSE(paket->bundleCost.isEmpty());
}

TEST_P(ProductDetailRequestsE2E, TheStockRefillsTheGivenProductsWarehouses)
{
    const auto gula = Product::initWithID(10);
    // A marker that no answer would contain. If the stock call refilled the whole product, the
    // service's own name would replace it.
    gula->name = QStringLiteral("as the opener shows it");
    const Answer answer = detail(gula, true);
    expectOnly("GET", "v1/products/10/stock_info", "stock");
    ASSERT_FALSE(answer.error);
    EXPECT_EQ(answer.product.get(), gula.get());
    ASSERT_EQ(gula->warehouseInventories.size(), 2);
    EXPECT_EQ(gula->warehouseInventories[0]->name, "Gudang Utama");
    EXPECT_EQ(gula->warehouseInventories[0]->quantity, "150");
    // The fraction survives as text: "60.5", next to "150" without decimals for the first
    // warehouse.
    EXPECT_EQ(gula->warehouseInventories[1]->quantity, "60.5");
    EXPECT_EQ(gula->name, "as the opener shows it") << "the stock answer touches the stock rows only";
    // As the service words them: each stock as text, also in the detail and a bundle's components.
    EXPECT_TRUE(fetch("v1/products/10/stock_info")["product"]["warehouse_inventory"][1]["quantity"].isString());
    EXPECT_TRUE(fetch("v1/products/10")["product"]["warehouse_inventory"][0]["quantity"].isString());
    EXPECT_TRUE(fetch("v1/products/11")["product"]["product_bundles"][0]["quantity"].isString());

    // On failure the completion still runs once, with the error set and the product null, and the
    // code is the HTTP status.
    const Answer gone = detail(Product::initWithID(999), true);
    ASSERT_TRUE(gone.error);
    EXPECT_EQ(gone.error->code, 404);
    EXPECT_FALSE(gone.product);
}

TEST_P(ProductDetailRequestsE2E, ADeleteIsSentWholeAndARefusalArrivesUnchanged)
{
    // The view model sends this delete even though the service will refuse it; the 422 and its
    // message come from the sandbox.
    const ProductViewModel::Error refused = remove(Product::initWithID(1));
    expectOnly("DELETE", "v1/products/1", "refused delete");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, 422);
    EXPECT_EQ(refused->message, "Product has transactions and cannot be deleted");

    // Jasa Pengiriman Kota is on no document.
    const auto jasa = Product::initWithID(7);
    const ProductViewModel::Error deleted = remove(jasa);
    expectOnly("DELETE", "v1/products/7", "delete");
    EXPECT_FALSE(deleted);
    // Starts at 0, so the 404 below has to come from the answer. An empty error only says that the
    // delete was accepted; this look-up shows that the product is gone.
    int status = 0;
    fetch(QStringLiteral("v1/products/7"), &status);
    EXPECT_EQ(status, 404) << "the product is gone";
}

// Each test above runs twice, once per flavour, with the same expectations for both.
INSTANTIATE_TEST_SUITE_P(Flavours, ProductDetailRequestsE2E, ::testing::Values("staging", "production"));

}  // namespace
