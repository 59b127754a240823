// Every product and contact request of the newer layer, as the sandbox receives it, in both
// build flavours.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "services/contact_service.h"
#include "services/product_service.h"

#include <QImage>

namespace {

// One endpoint case: what it sends and how the sandbox answers it.
struct EndpointCase {
    // The trailing defaults let a plain read end after its path or query. A row that expects a
    // failure but sends no body has to spell out QJsonValue::Undefined to reach the last argument,
    // as the refused delete does with {}, QJsonValue::Undefined, 422.
    EndpointCase(std::string name, std::shared_ptr<Endpoint> endpoint, Verb verb, QString path, QJsonObject query = {},
                 QJsonValue json = QJsonValue::Undefined, int failureCode = 0)
        : name(std::move(name)), endpoint(std::move(endpoint)), verb(verb), path(std::move(path)), query(std::move(query)),
          json(std::move(json)), failureCode(failureCode)
    {
    }
    // Streamed into the expectations of runTable, since all rows share the same lines there and
    // only this text tells which one failed.
    std::string name;
    // Held through the base type, so that one table can mix the different cases a service
    // describes.
    std::shared_ptr<Endpoint> endpoint;
    // Works on both sides of the check: it picks the NetworkService method in send and, through
    // methodOf, the method text expected in the sandbox's log.
    Verb verb;
    // Compared twice in runTable: with the logged path, and with the end of the endpoint's own
    // fullUrl. An empty text is a valid expectation and stands for the bare base path.
    QString path;         // under the signed-in base path
    // Compared as a whole object, so an additional parameter fails the row just as an absent one
    // does. Parameters sent without a value have to be listed too, such as {"exclude", ""}.
    QJsonObject query;    // as the sandbox logs it: every value a text
    // Undefined is not the same as a JSON null here: a null would count as an expected body and be
    // compared with the logged one.
    QJsonValue json;      // the JSON body; undefined for none
    // Any other value is the code that the failure callback has to report, such as 404 or 422.
    int failureCode = 0;  // 0: the request succeeds
};

// Service is deduced from what the factory returns, so the object keeps its full type behind the
// base pointer instead of being sliced to an Endpoint.
template <typename Service>
std::shared_ptr<Endpoint> endpointOf(Service service)
{
    // The parameter is already a copy of its own, so it can be moved into the shared object.
    return std::make_shared<Service>(std::move(service));
}

// Runs tables of endpoint cases for the demo owner whom the base's SetUp signs in. The rows of a
// table share one sandbox, so a change made by one row is seen by the rows after it and by the
// fetch calls that follow the table.
class CatalogueEndpointsE2E : public FlavouredCatalogueE2E {
protected:
    // Sends the rows in order and compares the outcome, the logged request and the endpoint's
    // description of itself. A failed ASSERT leaves only this method: the remaining rows are
    // skipped, but the calling test goes on with its later steps.
    void runTable(const std::vector<EndpointCase>& cases)
    {
        for (const EndpointCase& c : cases) {
            // Drops what sign-in, earlier rows or fetch left in the log, so that the count below
            // covers this row alone.
            sandbox.clearRequests();
            // Returns after waiting for the callback, which is why the log can be read straight
            // afterwards.
            const NetworkOutcome outcome = send(c.verb, *c.endpoint);
            // The success branch prints the error's message, because an unexpected refusal by the
            // sandbox would otherwise show only as a count of 0.
            if (c.failureCode == 0) {
                EXPECT_EQ(outcome.successes, 1) << c.name << ": " << outcome.error.message.toStdString();
            } else {
                EXPECT_EQ(outcome.failures, 1) << c.name;
                EXPECT_EQ(outcome.error.code, c.failureCode) << c.name;
            }
            const QJsonArray requests = sandbox.requests();
            // More than one entry would mean that a single call sent several requests. The check
            // is fatal since everything below reads the first entry.
            ASSERT_EQ(requests.size(), 1) << c.name;
            const QJsonObject request = requests.first().toObject();
            EXPECT_EQ(request["method"].toString(), methodOf(c.verb)) << c.name;
            EXPECT_EQ(request["path"].toString(), signedInPath(c.path)) << c.name;
            // Objects compare without regard to the order of their keys, so a row may list its
            // parameters in any order; the account look-ups do so differently.
            EXPECT_EQ(request["query"].toObject(), c.query) << c.name;
            // A case without a body must leave the raw text empty; even an empty JSON object would
            // fail here.
            if (c.json.isUndefined()) {
                EXPECT_EQ(request["body"].toString(), "") << c.name;
            } else {
                // The parsed JSON is compared, not its text, so spacing and key order don't
                // matter. The content type is checked only for rows that expect a body.
                EXPECT_EQ(request["json"], c.json) << c.name;
                EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json") << c.name;
            }
            // Failure rows get here as well: a request answered with 404 or 422 must still have
            // carried the signed-in headers.
            expectNewerHeaders(request["headers"].toObject(), c.name);
            // The description and the wire agree.
            EXPECT_EQ(c.endpoint->fullUrl(), (production ? "jwt/" : "") + Helper::getBaseCore() + c.path) << c.name;
        }
    }
};

std::shared_ptr<Product> productWithID(qint64 id)
{
    return Product::initWithID(id);
}

}  // namespace

// Builds the models and their expected bodies first, then runs the table, then uploads an image,
// which needs its own call, and finally reads the demo company back. The last step shows that the
// changes were stored and not merely acknowledged.
TEST_P(CatalogueEndpointsE2E, ProductServiceCasesReachTheServiceAsDescribed)
{
    auto newProduct = std::make_shared<Product>();
    newProduct->name = "Sirup Markisa";
    newProduct->code = "SM-100";
    newProduct->isSell = true;
    newProduct->sellingPrice = 27500;
    newProduct->sellTax = TransTax::initWithDictionary(QJsonObject{{"id", 1}});
    newProduct->unit = Unit::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Pcs"}});
    newProduct->categoryArray = QList<std::shared_ptr<TransactionTag>>{};
    // The demo owner may send every part of a product body.
    const QJsonObject createBody{{"product", newProduct->toRequestDictionary(true, true, true)}};
    // The expected body comes from the same toRequestDictionary that describes the product
    // elsewhere, so this check pins one of its texts on its own. It is fatal, so no request goes
    // out if it fails.
    ASSERT_EQ(createBody["product"]["source"].toString(), "ios");

    // Made from its ID alone and not loaded first, so the update sends what is set here plus the
    // model's defaults.
    auto edited = productWithID(2);
    edited->name = "Teh Hijau Celup Isi 25";
    edited->code = "TH-002";
    edited->isBuy = true;
    edited->buyingPrice = 12500;
    // Teh Hijau Celup, bought and sold already, keeps its stock in the inventory account, as its
    // detail holds it.
    edited->isTrackInventory = true;
    edited->trackAccount = testsupport::account(4, QStringLiteral("Persediaan Barang"));
    const QJsonObject updateBody{{"product", edited->toRequestDictionary(true, true, true)}};

    auto warehouse = Warehouse::initWithDictionary(QJsonObject{{"id", 2}});
    // No ID is set, and the table expects such a warehouse to be asked for as v1/warehouses/0,
    // which the sandbox answers with 404.
    auto noWarehouse = std::make_shared<Warehouse>();

    // The look-up rows come with and without a matching text. Warehouse 7 is sent as "7" but 0 as
    // an empty warehouse_id, and form kind 9 or account type 42 gives an empty type while the
    // request still goes out. Row order matters for the changes: product 1 loses its image before
    // its delete is refused with 422, so it still exists for the check at the end. All endpoints
    // are built before the first row is sent, so the models must be complete by now.
    const std::vector<EndpointCase> cases = {
        {"product look-up, bank deposit, no warehouse",
         endpointOf(ProductService::getSearchProductOnPage(1, TransactionCreateTypeBankDeposit, "kopi", 0)), Verb::Get,
         "internal/select2_resources/get_product",
         QJsonObject{{"page", "1"}, {"q", "kopi"}, {"type", "bank_deposit"}, {"size", "10"}, {"warehouse_id", ""}, {"exclude", ""}}},
        {"product look-up, sales, warehouse 7",
         endpointOf(ProductService::getSearchProductOnPage(2, TransactionCreateTypeSales, "", 7)), Verb::Get,
         "internal/select2_resources/get_product",
         QJsonObject{{"page", "2"}, {"q", ""}, {"type", "sales"}, {"size", "10"}, {"warehouse_id", "7"}, {"exclude", ""}}},
        {"product look-up, unknown form kind",
         endpointOf(ProductService::getSearchProductOnPage(1, 9, "", 0)), Verb::Get,
         "internal/select2_resources/get_product",
         QJsonObject{{"page", "1"}, {"q", ""}, {"type", ""}, {"size", "10"}, {"warehouse_id", ""}, {"exclude", ""}}},
        {"account look-up of the product form",
         endpointOf(ProductService::getAccount(AccountTypeExpense, AccountPriorityCOGSProduct, 1, "beban")), Verb::Get,
         "internal/select2_resources/get_account",
         QJsonObject{{"type", "expense"}, {"page", "1"}, {"q", "beban"}, {"priority", "cogs-product"}, {"category", ""},
                     {"size", "10"}, {"exclude", ""}}},
        {"account look-up without texts", endpointOf(ProductService::getAccount(42, 42, 3, "")), Verb::Get,
         "internal/select2_resources/get_account",
         QJsonObject{{"type", ""}, {"page", "3"}, {"q", ""}, {"priority", ""}, {"category", ""}, {"size", "10"}, {"exclude", ""}}},
        {"tax detail", endpointOf(ProductService::getTaxDetailForID(4)), Verb::Get, "v1/taxes/4", {}},
        {"product list", endpointOf(ProductService::getProductsOnPage(1, "")), Verb::Get, "v1/products/minified_data",
         QJsonObject{{"page", "1"}, {"page_size", "10"}, {"sort_order", "asc"}, {"key", ""}}},
        {"warehouse list", endpointOf(ProductService::getWarehousesOnPage(1)), Verb::Get, "v1/warehouses/minified_data",
         QJsonObject{{"page", "1"}, {"page_size", "100"}, {"sort_order", "asc"}}},
        {"warehouse detail", endpointOf(ProductService::getWarehouseDetailWithWarehouse(warehouse)), Verb::Get,
         "v1/warehouses/2", {}},
        {"warehouse without an id", endpointOf(ProductService::getWarehouseDetailWithWarehouse(noWarehouse)), Verb::Get,
         "v1/warehouses/0", {}, QJsonValue::Undefined, 404},
        {"product detail", endpointOf(ProductService::getProductDetailWithProduct(productWithID(1))), Verb::Get,
         "v1/products/1", {}},
        {"product stock", endpointOf(ProductService::getProductStockInfoWithProduct(productWithID(1))), Verb::Get,
         "v1/products/1/stock_info", {}},
        {"product transactions", endpointOf(ProductService::getProductTransactionWithProduct(productWithID(1))), Verb::Get,
         "v1/products/1/transaction_info", {}},
        {"defaults of a new product", endpointOf(ProductService::getDefaultProductDataOnSuccess()), Verb::Get,
         "v1/products/new", {}},
        {"create", endpointOf(ProductService::createProductWithProduct(newProduct)), Verb::Post, "v1/products", {}, createBody},
        {"update", endpointOf(ProductService::updateProductWithProduct(edited)), Verb::Patch, "v1/products/2", {}, updateBody},
        {"image removal", endpointOf(ProductService::deleteProductImageforProductID(1)), Verb::Delete,
         "v1/products/1/remove_product_image", {}},
        {"delete", endpointOf(ProductService::deleteProductWithProduct(productWithID(7))), Verb::Delete, "v1/products/7", {}},
        {"delete of a product with transactions", endpointOf(ProductService::deleteProductWithProduct(productWithID(1))),
         Verb::Delete, "v1/products/1", {}, QJsonValue::Undefined, 422},
    };
    runTable(cases);

    // The image upload, sent by NetworkService's multipart operation with the case's address and headers.
    sandbox.clearRequests();
    // The constructor leaves the pixels uninitialised, so the fill on the next line is needed
    // before the image is encoded. Its size doesn't matter to the checks.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    NetworkOutcome upload;
    // The ID 2 goes both to the operation and to the case that describes the address. The two must
    // agree: the expected path and the expected file name both carry it.
    NetworkService::shared().assignProductImage(image, 2, ProductService::assignProductImage(2), upload.success(),
                                                upload.failure());
    // The upload bypasses send, so the wait has to be done here. It is fatal because the log and
    // the stored product are read next.
    ASSERT_TRUE(settle([&] { return upload.calls() > 0; }));
    EXPECT_EQ(upload.successes, 1);
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/products/2/upload_product_image"));
    EXPECT_EQ(request["query"].toObject(), QJsonObject());
    // One part means that no other form field travels with the image.
    ASSERT_EQ(request["parts"].toArray().size(), 1);
    EXPECT_EQ(request["parts"][0]["name"].toString(), "product[image]");
    EXPECT_EQ(request["parts"][0]["filename"].toString(), "product_2_image.png");
    expectNewerHeaders(request["headers"].toObject(), "upload");
    EXPECT_FALSE(fetch("v1/products/2")["product"]["image"].isNull());

    // The changes reached the demo company.
    int status = 0;
    // fetch sets the status to 0 if no answer came, so 404 proves that the sandbox replied and no
    // longer knows the product.
    fetch("v1/products/7", &status);
    EXPECT_EQ(status, 404);
    EXPECT_EQ(fetch("v1/products/2")["product"]["name"].toString(), "Teh Hijau Celup Isi 25");
    // isNull holds for a JSON null only, not for an absent value, so this also shows that product
    // 1 outlived the refused delete.
    EXPECT_TRUE(fetch("v1/products/1")["product"]["image"].isNull());
    bool created = false;
    // The table doesn't keep the ID given to the new product, so it is searched by its code. Name
    // and price must match in the same row, and an empty list leaves the flag false.
    for (const QJsonValue& row : fetch("v1/products/minified_data?key=SM-100")["products"].toArray())
        created |= row["name"].toString() == "Sirup Markisa" && row["sell_price_per_unit"].toDouble() == 27500;
    EXPECT_TRUE(created);
}

// Works like the product test, with one more concern: a contact's type decides the path and the
// root key of its body, so customers, vendors and contacts of neither kind each have rows.
TEST_P(CatalogueEndpointsE2E, ContactServiceCasesReachTheServiceAsDescribed)
{
    auto newCustomer = std::make_shared<Contact>();
    newCustomer->type = ContactTypeCustomer;
    newCustomer->displayName = "Rina Kartika";
    newCustomer->email = "rina@pelanggan.test";
    newCustomer->accountReceivable = Account::initWithDictionary(QJsonObject{{"id", 3}});
    // The argument is false for a contact to be created and true for one to be updated. The result
    // is optional, hence the fatal check before it is dereferenced here and in the table.
    const std::optional<QJsonObject> createBody = newCustomer->toDictionaryForEdit(false);
    ASSERT_TRUE(createBody);
    ASSERT_EQ((*createBody)["customer"]["source"].toString(), "ios");
    // A contact that sets no limit must leave the key out altogether; the vendor below is the
    // counterpart that sends it.
    ASSERT_FALSE((*createBody)["customer"].toObject().contains("max_credit_limit"));

    auto vendor = std::make_shared<Contact>();
    vendor->ID = 206;
    vendor->type = ContactTypeVendor;
    vendor->displayName = "PT Kertas Nusantara Tbk";
    // The flag is a negative one: it has to be false for the limit of 5000000 to enter the body.
    vendor->isDisableMaxCreditLimit = false;
    vendor->maxCreditLimit = 5000000;
    const std::optional<QJsonObject> updateBody = vendor->toDictionaryForEdit(true);
    ASSERT_TRUE(updateBody);
    ASSERT_EQ((*updateBody)["vendor"]["source"].toString(), "ios");
    ASSERT_EQ((*updateBody)["vendor"]["max_credit_limit"].toInt(), 5000000);

    // The type stays at its default, which is neither customer nor vendor. The table expects an
    // empty path, no body and a 404 for it.
    auto neither = std::make_shared<Contact>();
    neither->displayName = "Tanpa Jenis";

    // Shared by the vendor list and the list of all types: the query stays the same even when the
    // type yields no path.
    const QJsonObject listQuery2{{"page", "2"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}};
    // Type all falls back in two ways. The list, the defaults and the create get an empty path and
    // a 404, while the detail and the transactions take the vendor form, so contact 205 becomes
    // v1/vendors/205. An unknown look-up type such as 7 is sent as an empty text. Contact 209 can
    // be deleted, but 201 is refused with 422 because it has transactions.
    const std::vector<EndpointCase> cases = {
        {"person look-up, vendors", endpointOf(ContactService::getSearchContact(ContactTypeVendor, "sumber", 1)), Verb::Get,
         "internal/select2_resources/get_person", QJsonObject{{"type", "vendor"}, {"page", "1"}, {"q", "sumber"}}},
        {"person look-up, unknown type", endpointOf(ContactService::getSearchContact(7, "", 1)), Verb::Get,
         "internal/select2_resources/get_person", QJsonObject{{"type", ""}, {"page", "1"}, {"q", ""}}},
        {"account look-up",
         endpointOf(ContactService::getAccount(AccountTypePayableReceivable, AccountPriorityAccountReceivable, 1, "piutang")),
         Verb::Get, "internal/select2_resources/get_account",
         QJsonObject{{"type", "ap_and_ar"}, {"page", "1"}, {"q", "piutang"}, {"priority", "ar"}, {"category", ""},
                     {"size", "10"}, {"exclude", ""}}},
        {"vendor list, page 2", endpointOf(ContactService::getContactWithType(ContactTypeVendor, "", 2)), Verb::Get,
         "v1/vendors", listQuery2},
        {"customer list", endpointOf(ContactService::getContactWithType(ContactTypeCustomer, "budi", 1)), Verb::Get,
         "v1/customers", QJsonObject{{"page", "1"}, {"page_size", "10"}, {"key", "budi"}, {"sort_order", "asc"}}},
        {"list of all types: the empty path", endpointOf(ContactService::getContactWithType(ContactTypeAll, "", 2)),
         Verb::Get, "", listQuery2, QJsonValue::Undefined, 404},
        {"customer transactions", endpointOf(ContactService::getContactTransactionWithContact(ContactTypeCustomer, 201)),
         Verb::Get, "internal/persons/201/customer_transactions", {}},
        {"transactions of type all: the vendor form",
         endpointOf(ContactService::getContactTransactionWithContact(ContactTypeAll, 205)), Verb::Get,
         "internal/persons/205/vendor_transactions", {}},
        {"customer detail", endpointOf(ContactService::getContactDetailWithCustomer(ContactTypeCustomer, 203)), Verb::Get,
         "v1/customers/203", {}},
        {"detail of type all: the vendor form", endpointOf(ContactService::getContactDetailWithCustomer(ContactTypeAll, 205)),
         Verb::Get, "v1/vendors/205", {}},
        {"defaults of a new vendor", endpointOf(ContactService::getDefaultContactDataWithContactType(ContactTypeVendor)),
         Verb::Get, "v1/vendors/new", {}},
        {"defaults of type all: the empty path",
         endpointOf(ContactService::getDefaultContactDataWithContactType(ContactTypeAll)), Verb::Get, "", {},
         QJsonValue::Undefined, 404},
        {"create", endpointOf(ContactService::createContactWithContact(newCustomer)), Verb::Post, "v1/customers", {},
         *createBody},
        {"update", endpointOf(ContactService::updateContactWithContact(vendor)), Verb::Patch, "v1/vendors/206", {},
         *updateBody},
        {"create of type all: the empty path, no body", endpointOf(ContactService::createContactWithContact(neither)),
         Verb::Post, "", {}, QJsonValue::Undefined, 404},
        {"delete", endpointOf(ContactService::deleteContactWithCustomer(ContactTypeCustomer, 209)), Verb::Delete,
         "v1/customers/209", {}},
        {"delete of a contact with transactions",
         endpointOf(ContactService::deleteContactWithCustomer(ContactTypeCustomer, 201)), Verb::Delete, "v1/customers/201",
         {}, QJsonValue::Undefined, 422},
        {"accounts of picker kind 2", endpointOf(ContactService::getAccountWithSelectType(SelectTypeAccountReceivable, 1, "")),
         Verb::Get, "internal/select2_resources/get_account",
         QJsonObject{{"type", "ap_and_ar"}, {"priority", "ar"}, {"page", "1"}, {"q", ""}, {"category", ""}, {"size", "10"},
                     {"exclude", ""}}},
        {"accounts of picker kind 9: all accounts", endpointOf(ContactService::getAccountWithSelectType(SelectTypeTaxDetail, 2, "kas")),
         Verb::Get, "internal/select2_resources/get_account",
         QJsonObject{{"type", "account"}, {"priority", "all"}, {"page", "2"}, {"q", "kas"}, {"category", ""}, {"size", "10"},
                     {"exclude", ""}}},
        {"default accounts of the company", endpointOf(ContactService::getDefaultContactForActiveCompany()), Verb::Get,
         "v1/companies/active", {}},
    };
    runTable(cases);

    int status = 0;
    fetch("v1/customers/209", &status);
    EXPECT_EQ(status, 404);
    // Reads the vendor back, since the table compared only the request and the kind of answer, not
    // what was stored.
    EXPECT_EQ(fetch("v1/vendors/206")["vendor"]["display_name"].toString(), "PT Kertas Nusantara Tbk");
    EXPECT_EQ(fetch("v1/vendors/206")["vendor"]["max_credit_limit"].toInt(), 5000000);
    bool created = false;
    // The new customer's ID isn't kept either, so the list is searched by keyword and the row must
    // match in both name and email.
    for (const QJsonValue& row : fetch("v1/customers?key=rina")["customers"].toArray())
        created |= row["display_name"].toString() == "Rina Kartika" && row["email"].toString() == "rina@pelanggan.test";
    EXPECT_TRUE(created);
}

// Runs both tests once per flavour, with the text reaching start through SetUp. The flavour
// decides where the expected apikey comes from and whether fullUrl begins with "jwt/". Both runs
// delete the same records, so each depends on a demo company that still holds them.
INSTANTIATE_TEST_SUITE_P(Flavours, CatalogueEndpointsE2E, ::testing::Values("staging", "production"));
