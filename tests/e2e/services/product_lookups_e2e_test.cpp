// The product view model's look-ups and documents against the sandbox, each request compared
// whole (method, path, query, headers, body): the product search with and without a warehouse,
// the expense accounts, a tax, the stock of the lines' products, a product's documents, and the
// picture step after a save. Answers of the wrong shape read by each operation's own rule.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "screens/product/product_view_model.h"

#include <QImage>

namespace {

// Runs in a single flavour. Each test starts a look-up, awaits its completion and then checks both
// the logged request and what was read from the answer.
class ProductLookupsE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }

    // The one request the sandbox received since the last clear, compared whole.
    void expectOnly(const QString& method, const QString& path, const QJsonObject& query, const std::string& label)
    {
        const QJsonArray requests = sandbox.requests();
        // Leaves only this helper when the count is wrong, which keeps requests[0] from being read
        // on an empty log. The log is not cleared here, so a test with several steps clears it
        // between them.
        ASSERT_EQ(requests.size(), 1) << label;
        const QJsonObject request = requests[0].toObject();
        EXPECT_EQ(request["method"].toString(), method) << label;
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << label;
        // Compares the whole query: a missing, additional or differently spelled parameter fails,
        // and a parameter sent empty counts as present.
        EXPECT_EQ(request["query"].toObject(), query) << label;
        EXPECT_EQ(request["body"].toString(), "") << label;
        expectNewerHeaders(request["headers"].toObject(), label);
    }

    // Returns void because ASSERT needs that. A timeout is recorded as a failure, but the test
    // itself goes on.
    template <class Done>
    void await(const Done& done)
    {
        ASSERT_TRUE(settle(done));
    }

    ProductViewModel viewModel;
};

TEST_F(ProductLookupsE2E, TheProductSearchSendsItsWarehouseOnlyWhenThereIsOne)
{
    // A warehouse ID of 0 means none. The parameter is still sent, with an empty value: 0 gives
    // warehouse_id = "" and 2 gives "2".
    const struct {
        const char* name;
        qint64 warehouseID;
        const char* sent;
    } cases[] = {{"no warehouse", 0, ""}, {"warehouse 2", 2, "2"}};
    for (const auto& c : cases) {
        sandbox.clearRequests();
        int calls = 0;
        QList<std::shared_ptr<Product>> read;
        // Starts at -1, a value no page count has, so the 1 expected below must come from the
        // completion.
        int pages = -1;
        viewModel.getSearchProductOnPage(1, TransactionCreateTypeSales, QStringLiteral("kopi"), c.warehouseID,
                                         [&](const QList<std::shared_ptr<Product>>& products, int totalPages,
                                             const ProductViewModel::Error& error) {
                                             ++calls;
                                             EXPECT_FALSE(error) << c.name;
                                             read = products;
                                             pages = totalPages;
                                         });
        await([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        // The sales type travels as "sales", and exclude is sent empty, not left out.
        expectOnly("GET", "internal/select2_resources/get_product",
                   QJsonObject{{"page", "1"}, {"q", "kopi"}, {"type", "sales"}, {"size", "10"},
                               {"warehouse_id", c.sent}, {"exclude", ""}},
                   c.name);
        // Protects read[0] on the next line, which would be out of range for an empty list.
        ASSERT_FALSE(read.isEmpty()) << c.name;
        EXPECT_TRUE(read[0]->name.contains("Kopi")) << c.name;
        EXPECT_EQ(pages, 1) << c.name;
    }
}

TEST_F(ProductLookupsE2E, TheExpenseAccountsAndATax)
{
    // Nothing is cleared before this first look-up, so its count of one request relies on SetUp
    // leaving the log empty.
    int calls = 0;
    QList<std::shared_ptr<Account>> accounts;
    // The two enum values travel as the texts "expense" and "cogs-expense". The page count is
    // passed to the completion too, but it is not checked here.
    viewModel.getAccount(AccountTypeExpense, AccountPriorityCOGSExpense, 1, QString(),
                         [&](const QList<std::shared_ptr<Account>>& read, int, const ProductViewModel::Error& error) {
                             ++calls;
                             EXPECT_FALSE(error);
                             accounts = read;
                         });
    await([&] { return calls > 0; });
    expectOnly("GET", "internal/select2_resources/get_account",
               QJsonObject{{"type", "expense"}, {"page", "1"}, {"q", ""}, {"priority", "cogs-expense"},
                           {"category", ""}, {"size", "10"}, {"exclude", ""}},
               "accounts");
    EXPECT_FALSE(accounts.isEmpty());

    sandbox.clearRequests();
    // Without the reset, the next wait would end at once on the count left by the account look-up,
    // and the tax would still be null.
    calls = 0;
    std::shared_ptr<TransTax> tax;
    viewModel.getTaxDetailForID(1, [&](const std::shared_ptr<TransTax>& read, const ProductViewModel::Error& error) {
        ++calls;
        EXPECT_FALSE(error);
        tax = read;
    });
    await([&] { return calls > 0; });
    expectOnly("GET", "v1/taxes/1", {}, "tax");
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->name, "PPN");
}

// The stock of the lines' products goes through the older web-service layer.
TEST_F(ProductLookupsE2E, TheStockOfTheLinesProductsPerWarehouse)
{
    // The warehouse is a JSON value here, not a number as in the product search: 2 is sent as "2",
    // and null as an empty text under the same key.
    const struct {
        const char* name;
        QJsonValue warehouse;
        QJsonObject query;
    } cases[] = {
        {"warehouse 2", QJsonValue(2), QJsonObject{{"warehouse_id", "2"}}},
        {"no warehouse", QJsonValue(QJsonValue::Null), QJsonObject{{"warehouse_id", ""}}},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        int calls = 0;
        QList<std::shared_ptr<Product>> read;
        // The product IDs are joined by a comma in the path, so {1, 2} ends it with "/1,2"; only
        // the warehouse goes into the query.
        viewModel.getStockInfoForProducts({1, 2}, c.warehouse,
                                          [&](const QList<std::shared_ptr<Product>>& products,
                                              const ProductViewModel::Error& error) {
                                              ++calls;
                                              EXPECT_FALSE(error) << c.name;
                                              read = products;
                                          });
        await([&] { return calls > 0; });
        const QJsonArray requests = sandbox.requests();
        // The checks are written out because expectOnly demands the newer headers, and this
        // request carries the older set.
        ASSERT_EQ(requests.size(), 1) << c.name;
        const QJsonObject request = requests[0].toObject();
        EXPECT_EQ(request["method"].toString(), "GET") << c.name;
        EXPECT_EQ(request["path"].toString(), signedInPath("internal/products/get_product_quantity_per_warehouse/1,2"))
            << c.name;
        EXPECT_EQ(request["query"].toObject(), c.query) << c.name;
        EXPECT_EQ(request["body"].toString(), "") << c.name;
        expectOlderHeaders(request["headers"].toObject(), c.name);
        // One product is read for each ID asked for.
        EXPECT_EQ(read.size(), 2) << c.name;
    }
}

// A "data" list missing from the answer: the product search reads an empty page, the account
// look-up fails with the format error; an answer that is no object fails both.
TEST_F(ProductLookupsE2E, EachLookUpReadsAMisshapenAnswerByItsOwnRule)
{
    // Each row gives a body and says which of the two look-ups has to fail on it.
    const struct {
        const char* body;
        bool searchFails;
        bool accountsFail;
    } cases[] = {
        {R"({"total_pages": 3})", false, true},
        {R"({"data": "none"})", false, true},
        {R"([{"id": 1}])", true, true},
    };
    for (const auto& c : cases) {
        // Each body is sent to both look-ups, six rounds in all. The fault is set again in each
        // round, directly before the request it has to meet.
        for (const bool accounts : {false, true}) {
            sandbox.fault(QJsonObject{{"status", 200}, {"body", c.body}});
            int calls = 0;
            // Rows and pages start at -1, so the zeros expected below show that the completion
            // really delivered them.
            int rows = -1;
            int pages = -1;
            ProductViewModel::Error failure;
            // The two completions receive lists of different types, so each passes on only the
            // size, and this one lambda records both.
            const auto record = [&](qsizetype read, int totalPages, const ProductViewModel::Error& error) {
                ++calls;
                rows = int(read);
                pages = totalPages;
                failure = error;
            };
            if (accounts)
                viewModel.getAccount(AccountTypeExpense, AccountPriorityCOGSExpense, 1, QString(),
                                     [&](const auto& read, int p, const auto& e) { record(read.size(), p, e); });
            else
                viewModel.getSearchProductOnPage(1, TransactionCreateTypeSales, QString(), 0,
                                                 [&](const auto& read, int p, const auto& e) { record(read.size(), p, e); });
            await([&] { return calls > 0; });
            EXPECT_EQ(rows, 0) << c.body;
            // Zero pages even for the first body, whose total_pages is 3: the product search
            // reports no error there, yet does not pass the 3 on.
            EXPECT_EQ(pages, 0) << c.body;
            // For {"total_pages": 3} the search must end without an error and the account look-up
            // with one; for the array both must fail.
            EXPECT_EQ(failure.has_value(), accounts ? c.accountsFail : c.searchFails) << c.body << " accounts " << accounts;
            if (failure)
                EXPECT_EQ(failure->message, "Invalid Response Format") << c.body;
        }
    }
}

TEST_F(ProductLookupsE2E, TheDocumentsOfAProductFillTheGivenProduct)
{
    auto product = Product::initWithID(1);
    int calls = 0;
    std::shared_ptr<Product> answered;
    viewModel.getProductTransactionWithProduct(product, [&](const std::shared_ptr<Product>& read,
                                                            const ProductViewModel::Error& error) {
        ++calls;
        EXPECT_FALSE(error);
        answered = read;
    });
    await([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    expectOnly("GET", "v1/products/1/transaction_info", {}, "documents");
    // The completion hands back the same object it was given, so the checks below can read the
    // documents from product itself.
    ASSERT_EQ(answered.get(), product.get());
    // The stored documents that hold the product, newest first.
    ASSERT_EQ(product->transactions.size(), 6);
    // The shown text joins the document's type and number. The quantity next to it is a text as
    // well.
    EXPECT_EQ(product->transactions[0]->displayTypeTransactionNumber(), "Sales Invoice #INV/00026");
    EXPECT_EQ(product->transactions[0]->quantity, "7");

    // Another product's register: the stored documents that hold it (the register lists no row
    // that is no document).
    sandbox.clearRequests();
    // Reset along with the log, otherwise the wait below would end before the second answer has
    // arrived.
    calls = 0;
    auto other = Product::initWithID(3);
    // The completion only counts, since the list is read from the product that was passed in.
    viewModel.getProductTransactionWithProduct(other, [&](const std::shared_ptr<Product>&,
                                                          const ProductViewModel::Error&) { ++calls; });
    await([&] { return calls > 0; });
    ASSERT_EQ(other->transactions.size(), 5);
    EXPECT_TRUE(other->transactions[0]->isSupportedTransaction());

    // An unknown product: the service's error passes through and the product keeps its list.
    sandbox.clearRequests();
    calls = 0;
    auto unknown = Product::initWithID(999);
    ProductViewModel::Error failure;
    // On failure the completion gets a null product, so callers must look at the error before
    // using it.
    viewModel.getProductTransactionWithProduct(unknown, [&](const std::shared_ptr<Product>& read,
                                                            const ProductViewModel::Error& error) {
        ++calls;
        EXPECT_FALSE(read);
        failure = error;
    });
    await([&] { return calls > 0; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 404);
}

// The picture step after a save, compared whole: the upload's one part, the removal's bare DELETE.
TEST_F(ProductLookupsE2E, ThePictureStepsRequestsWhole)
{
    // Each change leads to a request of its own after the save: a picked picture is posted, a
    // deleted one is removed by DELETE.
    const struct {
        const char* name;
        ProductImageChange change;
        QString method;
        QString path;
    } cases[] = {
        {"picked", ProductImageChange::Picked, "POST", "v1/products/1/upload_product_image"},
        {"deleted", ProductImageChange::Deleted, "DELETE", "v1/products/1/remove_product_image"},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        // A new product for each round, so the picture set in the first does not carry over into
        // the second.
        auto product = demoProductOneRenamed();
        if (c.change == ProductImageChange::Picked) {
            // A tiny picture in one colour is enough, because only the part's name and file name
            // are checked, not its pixels.
            auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
            image->fill(Qt::darkGreen);
            product->image = image;
        }
        int calls = 0;
        // The completion reports the save and the picture step separately: a product, the error of
        // the save and the error of the picture. Both errors have to be empty here.
        viewModel.updateProductWithProduct(product, c.change,
                                           [&](const auto& saved, const auto& error, const auto& imageError) {
                                               ++calls;
                                               EXPECT_TRUE(saved) << c.name;
                                               EXPECT_FALSE(error) << c.name;
                                               EXPECT_FALSE(imageError) << c.name;
                                           });
        await([&] { return calls > 0; });
        const QJsonArray requests = sandbox.requests();
        // Exactly two requests, and their order matters: the PATCH that saves the product comes
        // first, the picture step second.
        ASSERT_EQ(requests.size(), 2) << c.name;
        EXPECT_EQ(requests[0]["method"].toString(), "PATCH") << c.name;
        const QJsonObject step = requests[1].toObject();
        EXPECT_EQ(step["method"].toString(), c.method) << c.name;
        EXPECT_EQ(step["path"].toString(), signedInPath(c.path)) << c.name;
        EXPECT_EQ(step["query"].toObject(), QJsonObject()) << c.name;
        expectNewerHeaders(step["headers"].toObject(), c.name);
        if (c.change == ProductImageChange::Picked) {
            // The picture is the only part of the upload; the product's fields have already gone
            // with the PATCH. The file name holds the product's ID, so product 1 gives
            // "product_1_image.png".
            ASSERT_EQ(step["parts"].toArray().size(), 1) << c.name;
            EXPECT_EQ(step["parts"][0]["name"].toString(), "product[image]");
            EXPECT_EQ(step["parts"][0]["filename"].toString(), "product_1_image.png");
        } else {
            EXPECT_EQ(step["body"].toString(), "") << c.name;
            // Accepts a log entry with no "parts" key as well as one with an empty list; only an
            // actual part fails.
            EXPECT_FALSE(step.contains("parts") && !step["parts"].toArray().isEmpty()) << c.name;
        }
    }
}

}  // namespace
