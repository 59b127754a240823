// Every request of the older layer's tag, tax, warehouse, product and contact services, as the
// sandbox receives it, in both build flavours.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "services/contact_web_service.h"
#include "services/product_web_service.h"
#include "services/tag_web_service.h"
#include "services/tax_web_service.h"
#include "services/warehouse_web_service.h"

#include <QImage>

namespace {

// One method call and the request it must send.
struct WebCase {
    // Same order of arguments as an endpoint case, but with a call in place of a description,
    // because the older services send the request themselves. A failing row without a body passes
    // QJsonValue::Undefined to get to its code.
    WebCase(std::string name, std::function<void(WebOutcome&)> call, Verb verb, QString path, QJsonObject query = {},
            QJsonValue json = QJsonValue::Undefined, int failureCode = 0)
        : name(std::move(name)), call(std::move(call)), verb(verb), path(std::move(path)), query(std::move(query)),
          json(std::move(json)), failureCode(failureCode)
    {
    }
    std::string name;
    // Has to hand the success and failure callbacks of the given outcome to the service; runTable
    // creates that outcome and waits on it.
    std::function<void(WebOutcome&)> call;
    // An expectation only: the service method chooses its own verb, whereas an endpoint case also
    // uses the verb for sending.
    Verb verb;
    // Written without the signed-in base path, which runTable puts in front through signedInPath.
    QString path;
    // Values are texts, as in the sandbox's log, so a page number is written "3" and not 3.
    QJsonObject query;
    QJsonValue json;      // undefined for no body
    // Compared with the code kept beside the error in the outcome, not with the error's own code.
    int failureCode = 0;  // 0: onSuccess
};

// The counterpart of the endpoint tables for services that are called directly. Rows share the
// sandbox's state, so a row may rely on what an earlier one changed.
class CatalogueWebServicesE2E : public FlavouredCatalogueE2E {
protected:
    // Makes each call, waits for its callback and compares the one request it caused. A failed
    // ASSERT ends the table but not the test that called it.
    void runTable(const std::vector<WebCase>& cases)
    {
        for (const WebCase& c : cases) {
            sandbox.clearRequests();
            // New for each row, so the counts start at zero and a callback of one row can't
            // satisfy the next.
            WebOutcome outcome;
            c.call(outcome);
            // Not fatal: if no callback comes, the checks below still tell whether the request was
            // sent and in what form.
            EXPECT_TRUE(testsupport::awaitOne(outcome)) << c.name;
            if (c.failureCode == 0) {
                EXPECT_EQ(outcome.successes, 1) << c.name << ": " << outcome.error.message.toStdString();
            } else {
                EXPECT_EQ(outcome.failures, 1) << c.name;
                EXPECT_EQ(outcome.code, c.failureCode) << c.name;
            }
            const QJsonArray requests = sandbox.requests();
            // Shows that the service method sent exactly one request, with no additional call
            // before or after it. The lines below depend on that entry.
            ASSERT_EQ(requests.size(), 1) << c.name;
            const QJsonObject request = requests.first().toObject();
            EXPECT_EQ(request["method"].toString(), methodOf(c.verb)) << c.name;
            EXPECT_EQ(request["path"].toString(), signedInPath(c.path)) << c.name;
            EXPECT_EQ(request["query"].toObject(), c.query) << c.name;
            if (c.json.isUndefined())
                EXPECT_EQ(request["body"].toString(), "") << c.name;
            else
                EXPECT_EQ(request["json"], c.json) << c.name;
            // These headers differ from the newer layer's in their source: the locale is expected
            // from LanguageUtil::currentLanguage, not from Helper::getPreferredLanguage.
            expectOlderHeaders(request["headers"].toObject(), c.name);
        }
    }
};

}  // namespace

// Covers three small services in one table, then checks through the look-up that the new tag and
// the new category were stored.
TEST_P(CatalogueWebServicesE2E, TagTaxAndWarehouseRequests)
{
    // The rows capture these references and the models below by reference, so all of them must
    // live until runTable returns.
    const auto& tags = TagWebService::sharedInstance();
    const auto& taxes = TaxWebService::sharedInstance();
    const auto& warehouses = WarehouseWebService::sharedInstance();
    // Made without an ID. The expected bodies therefore hold an explicit null under "id"; leaving
    // the key out would fail the comparison.
    const auto newTag = TransactionTag::initWithDictionary(QJsonObject{{"name", "Musiman"}});
    const auto newCategory = TransactionTag::initWithDictionary(QJsonObject{{"name", "Bumbu Dapur"}});
    // The demo company already has this name, so the sandbox refuses it with 422. The request
    // itself is still checked in full.
    const auto takenTag = TransactionTag::initWithDictionary(QJsonObject{{"name", "promo"}});
    const auto warehouse = Warehouse::initWithDictionary(QJsonObject{{"id", 1}});
    const auto noWarehouse = std::make_shared<Warehouse>();

    // createTagWithTag serves two kinds of entry: SelectTypeTag posts to v1/tags under the key
    // "tag", SelectTypeCategory to v1/product_categories under "product_category". The tax queries
    // differ in more than size: a page is asked for with "q" and size 10, while the full list uses
    // page 0, "key" and size 1000.
    const std::vector<WebCase> cases = {
        {"tag look-up", [&](WebOutcome& o) { tags.getTagOnPage(3, "pro", o.success(), o.failure()); }, Verb::Get,
         "internal/select2_resources/get_taggings",
         QJsonObject{{"page", "3"}, {"q", "pro"}, {"type", "tag"}, {"size", "20"}, {"exclude", ""}}},
        {"new tag", [&](WebOutcome& o) { tags.createTagWithTag(*newTag, SelectTypeTag, o.success(), o.failure()); },
         Verb::Post, "v1/tags", {}, QJsonObject{{"tag", QJsonObject{{"id", QJsonValue::Null}, {"name", "Musiman"}}}}},
        {"new product category",
         [&](WebOutcome& o) { tags.createTagWithTag(*newCategory, SelectTypeCategory, o.success(), o.failure()); },
         Verb::Post, "v1/product_categories", {},
         QJsonObject{{"product_category", QJsonObject{{"id", QJsonValue::Null}, {"name", "Bumbu Dapur"}}}}},
        {"a tag name already taken",
         [&](WebOutcome& o) { tags.createTagWithTag(*takenTag, SelectTypeTag, o.success(), o.failure()); }, Verb::Post,
         "v1/tags", {}, QJsonObject{{"tag", QJsonObject{{"id", QJsonValue::Null}, {"name", "promo"}}}}, 422},
        {"tax list", [&](WebOutcome& o) { taxes.getTaxOnPage(2, "pp", o.success(), o.failure()); }, Verb::Get, "v1/taxes",
         QJsonObject{{"page", "2"}, {"q", "pp"}, {"type", "tax"}, {"size", "10"}, {"exclude", ""}}},
        {"tax detail", [&](WebOutcome& o) { taxes.getTaxDetailForID(4, o.success(), o.failure()); }, Verb::Get,
         "v1/taxes/4", {}},
        {"unknown tax", [&](WebOutcome& o) { taxes.getTaxDetailForID(99, o.success(), o.failure()); }, Verb::Get,
         "v1/taxes/99", {}, QJsonValue::Undefined, 404},
        {"every tax at once", [&](WebOutcome& o) { taxes.getFullTaxDetailOnSuccess(o.success(), o.failure()); },
         Verb::Get, "v1/taxes/select2_index",
         QJsonObject{{"page", "0"}, {"key", ""}, {"type", "tax"}, {"size", "1000"}, {"exclude", ""}}},
        {"warehouse pages", [&](WebOutcome& o) { warehouses.getWarehousesOnPage(1, o.success(), o.failure()); }, Verb::Get,
         "v1/warehouses", QJsonObject{{"page", "1"}, {"page_size", "100"}, {"sort_order", "asc"}}},
        {"warehouse detail",
         [&](WebOutcome& o) { warehouses.getWarehouseDetailWithWarehouse(warehouse, o.success(), o.failure()); }, Verb::Get,
         "v1/warehouses/1", {}},
        {"warehouse without an id",
         [&](WebOutcome& o) { warehouses.getWarehouseDetailWithWarehouse(noWarehouse, o.success(), o.failure()); },
         Verb::Get, "v1/warehouses/0", {}, QJsonValue::Undefined, 404},
    };
    runTable(cases);

    // The two new entries are listed by the look-up.
    bool tagListed = false;
    // fetch passes its text on whole, so the query can be written into the path. The search uses
    // only the beginning of the name, in lower case; the exact name is then compared in the rows
    // found.
    for (const QJsonValue& row : fetch("internal/select2_resources/get_taggings?type=tag&q=musim")["data"].toArray())
        tagListed |= row["name"].toString() == "Musiman";
    EXPECT_TRUE(tagListed);
    bool categoryListed = false;
    // Categories come from the same look-up as tags and are told apart by the type parameter
    // alone.
    for (const QJsonValue& row :
         fetch("internal/select2_resources/get_taggings?type=product_categories&q=bumbu")["data"].toArray())
        categoryListed |= row["name"].toString() == "Bumbu Dapur";
    EXPECT_TRUE(categoryListed);
}

// The plain requests go through the table; the upload follows separately, because its multipart
// body doesn't fit the JSON comparison there.
TEST_P(CatalogueWebServicesE2E, ProductRequests)
{
    const auto& products = ProductWebService::sharedInstance();
    // Only the ID matters to the expected addresses, so the product isn't loaded first.
    const auto kopi = Product::initWithID(1);
    const auto jasa = Product::initWithID(7);  // on no document

    // The two delete rows must stay in this order: the first removes product 7 and succeeds, the
    // second sends the same request and gets 404. Nothing after them may need that product.
    const std::vector<WebCase> cases = {
        {"product list", [&](WebOutcome& o) { products.getProductsOnPage(2, "kopi", o.success(), o.failure()); }, Verb::Get,
         "v1/products/minified_data", QJsonObject{{"page", "2"}, {"page_size", "10"}, {"sort_order", "asc"}, {"key", "kopi"}}},
        {"detail", [&](WebOutcome& o) { products.getProductDetailWithProduct(kopi, o.success(), o.failure()); }, Verb::Get,
         "v1/products/1", {}},
        {"stock", [&](WebOutcome& o) { products.getProductStockInfoWithProduct(kopi, o.success(), o.failure()); }, Verb::Get,
         "v1/products/1/stock_info", {}},
        {"defaults", [&](WebOutcome& o) { products.getDefaultProductDataOnSuccess(o.success(), o.failure()); }, Verb::Get,
         "v1/products/new", {}},
        {"image removal", [&](WebOutcome& o) { products.deleteProductImageforProductID(11, o.success(), o.failure()); },
         Verb::Delete, "v1/products/11/remove_product_image", {}},
        {"delete", [&](WebOutcome& o) { products.deleteProductWithProduct(jasa, o.success(), o.failure()); }, Verb::Delete,
         "v1/products/7", {}},
        {"delete again: gone", [&](WebOutcome& o) { products.deleteProductWithProduct(jasa, o.success(), o.failure()); },
         Verb::Delete, "v1/products/7", {}, QJsonValue::Undefined, 404},
    };
    runTable(cases);

    // The image upload: one multipart part, no other field.
    sandbox.clearRequests();
    // A new image has undefined pixels until it is filled.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    WebOutcome upload;
    products.assignProductImageWithImage(image, 3, upload.success(), upload.failure());
    // The call returns before its answer is known, so the event has to be awaited. Stopping here
    // on a timeout keeps the checks below from reading an unfinished upload.
    ASSERT_TRUE(settle([&] { return upload.calls() > 0; }));
    EXPECT_EQ(upload.successes, 1);
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/products/3/upload_product_image"));
    ASSERT_EQ(request["parts"].toArray().size(), 1);
    EXPECT_EQ(request["parts"][0]["name"].toString(), "product[image]");
    EXPECT_EQ(request["parts"][0]["filename"].toString(), "product_3_image.png");
    // The part has a content type of its own, apart from that of the request as a whole.
    EXPECT_EQ(request["parts"][0]["content_type"].toString(), "image/png");
    expectOlderHeaders(request["headers"].toObject(), "upload");
}

// Runs reads, a delete, a create and an update in one table, then fetches the three changed
// contacts to compare what the sandbox stored.
TEST_P(CatalogueWebServicesE2E, ContactRequests)
{
    const auto& contacts = ContactWebService::sharedInstance();
    // The kind is given beside the dictionary, which holds just an ID. It picks the path: 205 as a
    // vendor is read under v1/vendors, 201 as a customer under customer_transactions.
    auto vendor = Contact::initWithDictionary(QJsonObject{{"id", 205}}, ContactTypeVendor);
    auto budi = Contact::initWithDictionary(QJsonObject{{"id", 201}}, ContactTypeCustomer);
    auto unused = Contact::initWithDictionary(QJsonObject{{"id", 226}}, ContactTypeVendor);  // holds no document
    // Has no ID yet; the kind alone sends it to v1/vendors.
    auto newVendor = std::make_shared<Contact>();
    newVendor->type = ContactTypeVendor;
    newVendor->displayName = "CV Kemasan Prima";
    newVendor->phone = "022-555-0909";
    // The new name comes in through the dictionary and the opening balance is set afterwards; both
    // must be in place before the table is built, because the expected body is taken there.
    auto edited = Contact::initWithDictionary(QJsonObject{{"id", 203}, {"display_name", "PT Maju Jaya Abadi"}},
                                              ContactTypeCustomer);
    edited->openingBalance = 3000000;

    // The expected bodies of the create and update rows are computed while the table is built, the
    // sent ones when the row runs. The two contacts must not change in between. Dereferencing the
    // optional bodies relies on both contacts having a kind, vendor and customer.
    const std::vector<WebCase> cases = {
        {"vendor list, page 2",
         [&](WebOutcome& o) { contacts.getContactsWithType(ContactTypeVendor, "", 2, o.success(), o.failure()); }, Verb::Get,
         "v1/vendors", QJsonObject{{"page", "2"}, {"page_size", "10"}, {"key", ""}, {"sort_order", "asc"}}},
        {"customer list with a keyword",
         [&](WebOutcome& o) { contacts.getContactsWithType(ContactTypeCustomer, "budi", 1, o.success(), o.failure()); },
         Verb::Get, "v1/customers", QJsonObject{{"page", "1"}, {"page_size", "10"}, {"key", "budi"}, {"sort_order", "asc"}}},
        {"vendor detail", [&](WebOutcome& o) { contacts.getContactDetailWithCustomer(vendor, o.success(), o.failure()); },
         Verb::Get, "v1/vendors/205", {}},
        {"customer documents",
         [&](WebOutcome& o) { contacts.getContactTransactionWithContact(budi, o.success(), o.failure()); }, Verb::Get,
         "internal/persons/201/customer_transactions", {}},
        {"vendor documents",
         [&](WebOutcome& o) { contacts.getContactTransactionWithContact(vendor, o.success(), o.failure()); }, Verb::Get,
         "internal/persons/205/vendor_transactions", {}},
        {"delete", [&](WebOutcome& o) { contacts.deleteContactWithCustomer(unused, o.success(), o.failure()); },
         Verb::Delete, "v1/vendors/226", {}},
        {"company defaults",
         [&](WebOutcome& o) { contacts.getDefaultContactForActiveCompanyOnSuccess(o.success(), o.failure()); }, Verb::Get,
         "v1/companies/active", {}},
        {"defaults of a new customer",
         [&](WebOutcome& o) { contacts.getDefaultContactDataWithContactType(ContactTypeCustomer, o.success(), o.failure()); },
         Verb::Get, "v1/customers/new", {}},
        {"create", [&](WebOutcome& o) { contacts.createContactWithContact(newVendor, o.success(), o.failure()); }, Verb::Post,
         "v1/vendors", {}, *newVendor->toDictionaryForEdit(false)},
        {"update", [&](WebOutcome& o) { contacts.updateContactWithContact(edited, o.success(), o.failure()); }, Verb::Patch,
         "v1/customers/203", {}, *edited->toDictionaryForEdit(true)},
    };
    runTable(cases);

    int status = 0;
    // The status is what counts here, so the answer's content is dropped.
    fetch("v1/vendors/226", &status);
    EXPECT_EQ(status, 404);
    // Fetched once, so both values are compared from the same stored state.
    const QJsonObject updated = fetch("v1/customers/203")["customer"].toObject();
    EXPECT_EQ(updated["display_name"].toString(), "PT Maju Jaya Abadi");
    EXPECT_EQ(updated["opening_balance"].toInt(), 3000000);
    // The created vendor is found by a word of its name, as its ID isn't known here, and is
    // expected as the first hit.
    EXPECT_EQ(fetch("v1/vendors?key=kemasan")["vendors"][0]["phone"].toString(), "022-555-0909");
}

// The texts reach setFlavour through the fixture's SetUp, so each of the three tests signs in anew
// under either flavour.
INSTANTIATE_TEST_SUITE_P(Flavours, CatalogueWebServicesE2E, ::testing::Values("staging", "production"));
