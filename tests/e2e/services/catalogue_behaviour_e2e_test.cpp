// What the catalogue and contact services make of the sandbox's real answers: the records they
// hand on, the two-request product save, the two spellings of the receivable default and the
// answers of the wrong shape.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "screens/contact/contact_view_model.h"
#include "services/contact_service.h"
#include "services/contact_web_service.h"
#include "services/error_util.h"
#include "services/product_service.h"
#include "services/product_web_service.h"
#include "services/tag_web_service.h"
#include "services/tax_web_service.h"
#include "services/warehouse_web_service.h"

#include <QImage>

namespace {

// Shared ground of the tests below. SetUp gives a test its own sandbox start, draft() makes an
// unsaved product, picture() an image for it, and save() sends it through the older layer and
// blocks until the answer is in. Tests queue prepared answers with sandbox.fault() and read back
// what was sent from sandbox.requests().
class CatalogueBehaviourE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        // The base class is set up first, then the sandbox is started, so a test body can send
        // requests at once.
        CatalogueE2E::SetUp();
        start("staging");
    }

    // Saves through the older layer; the saved product when onSuccess ran, and beside it the
    // failure of its picture step, if any.
    std::shared_ptr<Product> save(const std::shared_ptr<Product>& product, bool isUpdate, WebOutcome& outcome,
                                  std::optional<platform::Error>* imageError = nullptr)
    {
        // Stays null when onSuccess does not run, so a null return means that the save itself
        // failed. The reason is then in outcome.
        std::shared_ptr<Product> saved;
        // Captures locals by reference. The wait in awaitOne has to come before the return, or
        // saved would be read before the answer had set it.
        const auto onSuccess = [&](const std::shared_ptr<Product>& p, const std::optional<platform::Error>& picture) {
            ++outcome.successes;
            saved = p;
            // Written on a successful save even when the picture step went well, and then with an
            // empty optional. When the save fails, the caller's variable is left as it was.
            if (imageError)
                *imageError = picture;
        };
        // Both calls take the same two callbacks, so a test can expect the same outcome form from
        // a create and from an update.
        if (isUpdate)
            ProductWebService::sharedInstance().updateProductWithProduct(product, onSuccess, outcome.failure());
        else
            ProductWebService::sharedInstance().createProductWithProduct(product, onSuccess, outcome.failure());
        testsupport::awaitOne(outcome);
        return saved;
    }

    static std::shared_ptr<const QImage> picture()
    {
        // Width and height differ on purpose of the later check: a served picture of 4 x 6 would
        // not pass for this one of 6 x 4. QImage leaves new pixels uninitialised, so the fill is
        // what gives the image defined content.
        auto image = std::make_shared<QImage>(6, 4, QImage::Format_ARGB32);
        image->fill(Qt::darkGreen);
        return image;
    }

    static std::shared_ptr<Product> draft(const QString& name)
    {
        // Has neither an ID nor an image. A save of the bare draft therefore takes the image
        // removal as its second request, and a test that wants the upload sets product->image
        // first.
        auto product = std::make_shared<Product>();
        product->name = name;
        product->isSell = true;
        product->sellingPrice = 15000;
        // The unit is built from its id alone, with no name.
        product->unit = Unit::initWithDictionary(QJsonObject{{"id", 1}});
        return product;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Readers fed by the sandbox's answers

TEST_F(CatalogueBehaviourE2E, ProductListDetailStockAndDefaultsAreReadFromTheAnswers)
{
    // One answer after another is read here, and kopi from the list is used again for the stock
    // request, so a failure early in the test stops the later parts.
    auto& service = ProductWebService::sharedInstance();
    QList<std::shared_ptr<Product>> page;
    WebOutcome list;
    // The comma joins two assignments in one statement: the call is counted and the page kept. The
    // lambda writes to locals, so the wait on the next line must end before page is looked at.
    service.getProductsOnPage(1, "", [&](const QList<std::shared_ptr<Product>>& p) { ++list.successes, page = p; }, list.failure());
    testsupport::awaitOne(list);
    // An assertion and not an expectation, because first() on an empty list is not allowed and the
    // lines below rely on the page being filled.
    ASSERT_EQ(page.size(), 10);
    EXPECT_EQ(page.first()->name, "Buku Tulis A5");  // in name order
    std::shared_ptr<Product> kopi;
    // The product is looked for by ID, since its place on the page follows from the name order. If
    // it is not on the page, kopi stays null and the assertion after the loop ends the test.
    for (const auto& product : page) {
        if (product->ID == 1)
            kopi = product;
    }
    ASSERT_TRUE(kopi);
    // Amounts are written with a dot between thousands and a comma before the decimals, so 65000
    // becomes "Rp. 65.000,00".
    EXPECT_EQ(kopi->formattedSellingPrice(), "Rp. 65.000,00");
    // The total over the warehouses: the stock request further down gives 40 and 12 for the same
    // product, and 40 + 12 = 52.
    EXPECT_EQ(kopi->formattedQuantity(), "52 Pcs");
    EXPECT_TRUE(kopi->imgURL.isValid());
    EXPECT_EQ(kopi->category, "Minuman");

    // The detail fills the record that was opened: a bundle with its products and its costs.
    auto bundle = Product::initWithID(11);
    WebOutcome detail;
    // The callback is handed the very object that was passed in, compared by pointer. Whoever
    // holds the opened record sees the detail without taking over a new object.
    service.getProductDetailWithProduct(bundle, [&](const std::shared_ptr<Product>& p) {
        ++detail.successes;
        EXPECT_EQ(p, bundle);
    }, detail.failure());
    testsupport::awaitOne(detail);
    EXPECT_EQ(bundle->name, "Paket Sarapan");
    EXPECT_TRUE(bundle->isBundle);
    // The pointer is checked before its size, and the size before at(1), as each check makes the
    // next access valid.
    ASSERT_TRUE(bundle->bundles);
    ASSERT_EQ(bundle->bundles->size(), 2);
    EXPECT_TRUE(bundle->bundles->at(1)->isTypeProduct());
    // The line shows the count and the price of one piece, not their product: 2 x 8.000 is not
    // summed up to 16.000.
    EXPECT_EQ(bundle->bundles->at(1)->formattedQuantity(), "2 x Rp. 8.000,00");
    ASSERT_EQ(bundle->accountBundles.size(), 1);
    EXPECT_EQ(bundle->accountBundles.first()->productName, "Biaya Pengiriman");
    // The combined list holds both kinds of row: 2 products and 1 cost make 3.
    EXPECT_EQ(bundle->combinedBundles.size(), 3);
    EXPECT_EQ(bundle->bundleCost, "Rp. 66.000,00");
    ASSERT_TRUE(bundle->categoryArray);
    EXPECT_EQ(bundle->categoryArray->size(), 2);
    EXPECT_TRUE(bundle->imgBigURL.isValid());

    // A product sold with the compound tax.
    auto gula = Product::initWithID(10);
    WebOutcome gulaDetail;
    service.getProductDetailWithProduct(gula, gulaDetail.success(), gulaDetail.failure());
    testsupport::awaitOne(gulaDetail);
    // The tax hangs on a pointer that has to be set before its fields can be read.
    ASSERT_TRUE(gula->sellTax);
    EXPECT_TRUE(gula->sellTax->isCompound);
    // The rate text uses a decimal comma, while quantityStr a few lines down keeps the decimal
    // point of "210.5". The two strings are not interchangeable as input for a number parser.
    EXPECT_EQ(gula->sellTax->rateStr, "22,1");
    ASSERT_EQ(gula->sellTax->children.size(), 2);
    EXPECT_EQ(gula->sellTax->children.at(1)->name, "PB1");
    EXPECT_EQ(gula->quantityStr, "210.5");
    ASSERT_TRUE(gula->trackAccount);
    EXPECT_EQ(gula->trackAccount->number, "1-10200");

    // Stock per warehouse.
    WebOutcome stock;
    // Fills the product taken from the list, so kopi now carries its list fields and its stock per
    // warehouse together.
    service.getProductStockInfoWithProduct(kopi, stock.success(), stock.failure());
    testsupport::awaitOne(stock);
    ASSERT_EQ(kopi->warehouseInventories.size(), 2);
    EXPECT_EQ(kopi->warehouseInventories.at(0)->name, "Gudang Utama");
    // The quantity is read in two ways: as a number through getQuantityValue() for the first
    // warehouse, and as the plain text field for the second.
    EXPECT_EQ(kopi->warehouseInventories.at(0)->getQuantityValue(), 40);
    EXPECT_EQ(kopi->warehouseInventories.at(1)->quantity, "12");

    // The defaults of a new product.
    std::shared_ptr<Product> defaults;
    WebOutcome fresh;
    service.getDefaultProductDataOnSuccess([&](const std::shared_ptr<Product>& p) { ++fresh.successes, defaults = p; },
                                           fresh.failure());
    testsupport::awaitOne(fresh);
    // The order matters: defaults is tested first, and && stops there when it is null, so its
    // members are not touched.
    ASSERT_TRUE(defaults && defaults->unit && defaults->sellAccount && defaults->buyAccount);
    EXPECT_EQ(defaults->unit->name, "Pcs");
    EXPECT_EQ(defaults->sellAccount->name, "Pendapatan Penjualan");
    EXPECT_EQ(defaults->buyAccount->ID, 8);
    EXPECT_TRUE(defaults->isSell);
}

// The tax, tag and warehouse services are asked in turn. Real answers come first for the plain
// reading, and prepared ones are put in where the sandbox would not give the needed shape by
// itself.
TEST_F(CatalogueBehaviourE2E, TaxTagAndWarehouseAnswersAreRead)
{
    QList<std::shared_ptr<TransTax>> taxes;
    WebOutcome taxList;
    TaxWebService::sharedInstance().getTaxOnPage(1, "", [&](const QList<std::shared_ptr<TransTax>>& t) {
        ++taxList.successes, taxes = t;
    }, taxList.failure());
    testsupport::awaitOne(taxList);
    ASSERT_EQ(taxes.size(), 4);  // the sandbox lists them under "company_taxes"
    // The fourth tax is the one made of others, so its children have to survive the reading of the
    // list as well as that of a detail.
    EXPECT_EQ(taxes.at(3)->children.size(), 2);

    // "data" wins over "company_taxes" when both are there.
    sandbox.fault(QJsonObject{{"status", 200},
                              {"body", R"({"data":[{"id":9,"name":"Data"}],"company_taxes":[{"id":8},{"id":7}]})"}});
    // The prepared answer holds one entry under "data" and two under "company_taxes", so the count
    // alone tells which list was read. It also tells both lists were not joined, which would give
    // 3.
    WebOutcome both;
    TaxWebService::sharedInstance().getTaxOnPage(1, "", [&](const QList<std::shared_ptr<TransTax>>& t) {
        ++both.successes, taxes = t;
    }, both.failure());
    testsupport::awaitOne(both);
    ASSERT_EQ(taxes.size(), 1);
    EXPECT_EQ(taxes.first()->name, "Data");

    std::shared_ptr<TransTax> tax;
    WebOutcome taxDetail;
    // The tax is asked for by number and arrives as a new object, unlike the product detail, which
    // fills the object passed in.
    TaxWebService::sharedInstance().getTaxDetailForID(2, [&](const std::shared_ptr<TransTax>& t) {
        ++taxDetail.successes, tax = t;
    }, taxDetail.failure());
    testsupport::awaitOne(taxDetail);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->name, "PPh 23");
    EXPECT_EQ(tax->rate, 2);

    // A tag created from a typed name comes back with its new id.
    std::shared_ptr<TransactionTag> created;
    WebOutcome create;
    // The typed tag is held here by a temporary that ends with this statement, before the wait.
    // What is checked afterwards is the tag handed to the callback.
    TagWebService::sharedInstance().createTagWithTag(*TransactionTag::initWithDictionary(QJsonObject{{"name", "Lebaran"}}),
                                                     SelectTypeTag,
                                                     [&](const std::shared_ptr<TransactionTag>& t) {
                                                         ++create.successes, created = t;
                                                     },
                                                     create.failure());
    testsupport::awaitOne(create);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "Lebaran");
    // The tag was sent without an id, so a positive one can only have come with the answer.
    EXPECT_GT(created->ID.toInteger(), 0);
    QList<std::shared_ptr<TransactionTag>> tags;
    // The list is asked for again from the sandbox, which shows that the created tag was stored
    // and not merely echoed.
    WebOutcome look;
    TagWebService::sharedInstance().getTagOnPage(1, "", [&](const QList<std::shared_ptr<TransactionTag>>& t) {
        ++look.successes, tags = t;
    }, look.failure());
    testsupport::awaitOne(look);
    // In its place by name, among the five seeded ones.
    ASSERT_EQ(tags.size(), 6);
    // Index 3 is the fourth place of six. A tag added at the end of the list would be at index 5
    // instead.
    EXPECT_EQ(tags.at(3)->ID, created->ID);
    EXPECT_EQ(tags.at(3)->name, "Lebaran");

    // A 2xx answer to a tag creation that is no JSON object.
    sandbox.fault(QJsonObject{{"status", 201}, {"body", "[]"}});
    WebOutcome odd;
    // The tag already has an id here, which does not matter: the prepared answer is given whatever
    // is sent.
    TagWebService::sharedInstance().createTagWithTag(*created, SelectTypeTag, odd.success(), odd.failure());
    testsupport::awaitOne(odd);
    EXPECT_EQ(odd.failures, 1);
    // The sandbox answered with HTTP 201, yet the code told is 200. It is the fixed code of the
    // shape error and does not repeat the status of the answer.
    EXPECT_EQ(odd.code, 200);

    QList<std::shared_ptr<Warehouse>> warehouses;
    WebOutcome pages;
    // This call takes a page number but no search text, unlike the tax and tag lists.
    WarehouseWebService::sharedInstance().getWarehousesOnPage(1, [&](const QList<std::shared_ptr<Warehouse>>& w) {
        ++pages.successes, warehouses = w;
    }, pages.failure());
    testsupport::awaitOne(pages);
    ASSERT_EQ(warehouses.size(), 2);
    EXPECT_EQ(warehouses.at(1)->code, "TB-02");

    // A page answered without "warehouses" is an empty page; a "warehouses" that is no list, or an
    // answer that is no object, is one of the wrong shape.
    const struct {
        // The text is also printed with each failed check, so the output names the answer that
        // broke the rule.
        const char* body;
        bool succeeds;
    } answers[] = {{"{}", true}, {R"({"total_pages": 1})", true}, {R"({"warehouses": "none"})", false}, {"[]", false}};
    for (const auto& a : answers) {
        // One prepared answer serves one request, so it has to be queued anew in each round of the
        // loop.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", a.body}});
        // An optional keeps two cases apart that a plain list would mix up: the callback did not
        // run, or it ran with an empty page.
        std::optional<QList<std::shared_ptr<Warehouse>>> page;
        WebOutcome odd;
        WarehouseWebService::sharedInstance().getWarehousesOnPage(1, [&](const QList<std::shared_ptr<Warehouse>>& w) {
            ++odd.successes, page = w;
        }, odd.failure());
        testsupport::awaitOne(odd);
        // Both counters matter. An answer of the wrong shape must give no success besides its one
        // failure, so an error cannot be taken for an empty page.
        EXPECT_EQ(odd.successes, a.succeeds ? 1 : 0) << a.body;
        if (a.succeeds) {
            ASSERT_TRUE(page) << a.body;
            EXPECT_TRUE(page->isEmpty()) << a.body;
        } else {
            EXPECT_EQ(odd.failures, 1) << a.body;
            EXPECT_EQ(odd.code, 200) << a.body;
        }
    }

    // Starts with nothing but an id. Name, address and description checked below must therefore
    // come from the detail, which is written into this same object.
    auto bandung = Warehouse::initWithDictionary(QJsonObject{{"id", 2}});
    WebOutcome detail;
    WarehouseWebService::sharedInstance().getWarehouseDetailWithWarehouse(bandung, detail.success(), detail.failure());
    testsupport::awaitOne(detail);
    EXPECT_EQ(bandung->name, "Toko Bandung");
    EXPECT_EQ(bandung->address, "Jl. Braga 10, Bandung");
    EXPECT_EQ(bandung->desc, "Stok toko cabang");
    // The reading of the detail must leave the id that the record was opened with in place.
    EXPECT_EQ(bandung->ID.toInteger(), 2);
}

// The older layer's contact list, detail, documents and delete read their answers as that layer
// does: a type other than customer or vendor asks the empty path and reads nothing, the delete
// takes any 2xx answer.
TEST_F(CatalogueBehaviourE2E, TheOlderLayersContactListDetailDocumentsAndDeleteReadTheirAnswers)
{
    const auto& service = ContactWebService::sharedInstance();
    QList<std::shared_ptr<Contact>> vendors;
    // Starts as false, so that the true expected below can only have been written by the callback.
    bool showTotal = false;
    WebOutcome list;
    service.getContactsWithType(ContactTypeVendor, "", 1, [&](const QList<std::shared_ptr<Contact>>& c, bool total) {
        ++list.successes, vendors = c, showTotal = total;
    }, list.failure());
    testsupport::awaitOne(list);
    ASSERT_EQ(vendors.size(), 10);
    EXPECT_TRUE(showTotal);
    EXPECT_EQ(vendors.first()->displayName, "CV Sumber Kopi");
    // The type follows from the type asked for or from the answer, and has to be right for the
    // contact to be opened in the vendor form later.
    EXPECT_EQ(vendors.first()->type, ContactTypeVendor);

    // Type all: the answer's list is under the empty key, so the page is empty; the flag is read.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"customers":[{"id":1}],"show_total":true})"}});
    WebOutcome all;
    // A dummy entry is put in beforehand. Without it an untouched list would look the same as the
    // empty page that the callback has to deliver.
    vendors = {std::make_shared<Contact>()};
    // Reset because the vendor list above left it true, which would hide a flag that was not read.
    showTotal = false;
    service.getContactsWithType(ContactTypeAll, "", 1, [&](const QList<std::shared_ptr<Contact>>& c, bool total) {
        ++all.successes, vendors = c, showTotal = total;
    }, all.failure());
    testsupport::awaitOne(all);
    EXPECT_EQ(all.successes, 1);
    EXPECT_TRUE(vendors.isEmpty());
    EXPECT_TRUE(showTotal);

    auto customer = Contact::initWithDictionary(QJsonObject{{"id", 203}}, ContactTypeCustomer);
    bool showTransactions = false;
    WebOutcome detail;
    // The opened contact is filled in place and given back as the same object; the flag travels
    // beside it because it is not part of the contact.
    service.getContactDetailWithCustomer(customer, [&](const std::shared_ptr<Contact>& c, bool show) {
        ++detail.successes, showTransactions = show;
        EXPECT_EQ(c, customer);
    }, detail.failure());
    testsupport::awaitOne(detail);
    EXPECT_TRUE(showTransactions);
    EXPECT_EQ(customer->displayName, "PT Maju Jaya");

    auto budi = Contact::initWithDictionary(QJsonObject{{"id", 201}}, ContactTypeCustomer);
    WebOutcome documents;
    // The documents end up in budi->transactions, so the callback needs no list of its own.
    service.getContactTransactionWithContact(budi, [&](const std::shared_ptr<Contact>& c) {
        ++documents.successes;
        EXPECT_EQ(c, budi);
    }, documents.failure());
    testsupport::awaitOne(documents);
    EXPECT_FALSE(budi->transactions.isEmpty());

    // An answer that is not an object is the shape error with 200.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    WebOutcome odd;
    // Uses the contact already filled above. The list in the body is valid JSON, so this is a
    // failure of shape and not of parsing.
    service.getContactDetailWithCustomer(customer, odd.success(), odd.failure());
    testsupport::awaitOne(odd);
    EXPECT_EQ(odd.failures, 1);
    EXPECT_EQ(odd.code, 200);
    // Compared with the error that ErrorUtil builds, so the text can be changed there without
    // touching this test.
    EXPECT_EQ(odd.error.message, ErrorUtil::invalidFormatError().message);

    // A delete answered with an empty body gives the contact that was to be deleted.
    auto unused = Contact::initWithDictionary(QJsonObject{{"id", 226}}, ContactTypeVendor);
    // An empty body is not valid JSON. The delete must not try to read a contact from it, or a
    // delete that worked would be told as a failure.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", ""}});
    std::shared_ptr<Contact> deleted;
    WebOutcome removal;
    service.deleteContactWithCustomer(unused, [&](const std::shared_ptr<Contact>& c) { ++removal.successes, deleted = c; },
                                      removal.failure());
    testsupport::awaitOne(removal);
    // Compares pointers: the caller gets back the object it passed in and can take exactly that
    // one out of its list.
    EXPECT_EQ(deleted, unused);
}

// The reading goes through the view model here, whose single callback carries the error as its
// last argument, while create and edit go through the web service with its two callbacks. For the
// same odd answer the view model is stricter than the older list above.
TEST_F(CatalogueBehaviourE2E, ContactAnswersAreRead)
{
    auto& service = ContactWebService::sharedInstance();
    const ContactViewModel contacts;
    std::optional<ContactViewModel::Contacts> vendors;
    bool showTotal = false;
    WebOutcome list;
    contacts.getContactsWithType(ContactTypeVendor, "", 1, [&](const auto& c, bool total, const auto& error) {
        // The conditional picks one of the two counters and the increment works on the one picked,
        // so a single callback still counts successes and failures apart. It records no code or
        // message in the outcome.
        ++(error ? list.failures : list.successes), vendors = c, showTotal = total;
    });
    testsupport::awaitOne(list);
    ASSERT_TRUE(vendors);
    ASSERT_EQ(vendors->size(), 10);  // the first page of the demo company's vendors
    EXPECT_TRUE(showTotal);
    EXPECT_EQ(vendors->first()->displayName, "CV Sumber Kopi");
    EXPECT_EQ(vendors->first()->type, ContactTypeVendor);
    // What is owed to it: PI/00004 (1.080.000) less the payment on its order (100.000).
    EXPECT_EQ(vendors->first()->balanceCurrencyFormatStr, "Rp. 980.000,00");

    // Known by id alone before the call, so the term, account and limits below come from the
    // answer.
    auto customer = Contact::initWithDictionary(QJsonObject{{"id", 203}}, ContactTypeCustomer);
    bool showTransactions = false;
    WebOutcome detail;
    contacts.getContactDetailWithCustomer(customer, [&](const std::shared_ptr<Contact>& c, bool show, const auto& error) {
        ++(error ? detail.failures : detail.successes), showTransactions = show;
        EXPECT_EQ(c, customer);
    });
    testsupport::awaitOne(detail);
    EXPECT_TRUE(showTransactions);
    EXPECT_EQ(customer->displayName, "PT Maju Jaya");
    // Both pointers are checked together, as the next lines read through them.
    ASSERT_TRUE(customer->defaultTerm && customer->accountReceivable);
    EXPECT_EQ(customer->defaultTerm->name, "Net 60");
    EXPECT_EQ(customer->accountReceivable->number, "1-10100");
    // The limit is kept as a number-like value and the opening balance as finished text, so the
    // two are compared in different ways.
    EXPECT_EQ(customer->maxCreditLimit.toInteger(), 10000000);
    EXPECT_EQ(customer->openingBalanceFormatStr, "Rp. 2.500.000,00");

    // The list of type all goes to the empty path; its list key is "vendors", so an answer with
    // customers only holds no list of its own: the shape error, not an empty page.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"customers":[{"id":1}],"show_total":true})"}});
    WebOutcome all;
    // Given a value first, so that the empty optional expected below shows that the callback
    // cleared it. showTotal serves in the same way: it is still true from the vendor list.
    vendors = ContactViewModel::Contacts{std::make_shared<Contact>()};
    // Needed because the counters do not keep the error itself.
    std::optional<platform::Error> allError;
    contacts.getContactsWithType(ContactTypeAll, "", 1, [&](const auto& c, bool total, const auto& error) {
        ++(error ? all.failures : all.successes), vendors = c, showTotal = total, allError = error;
    });
    testsupport::awaitOne(all);
    EXPECT_EQ(all.failures, 1);
    EXPECT_FALSE(vendors);
    // The body says "show_total": true, but on a failure the flag is not passed on. The same body
    // gave a success with the flag set in the older layer.
    EXPECT_FALSE(showTotal);
    ASSERT_TRUE(allError);
    EXPECT_EQ(allError->code, 200);
    EXPECT_EQ(allError->message, "Invalid Response Format");

    // Create and edit answer with the stored contact.
    auto draft = std::make_shared<Contact>();
    draft->type = ContactTypeCustomer;
    draft->displayName = "Dewi Lestari";
    // Only the id of the term is sent. The name "Net 15" checked on the created contact therefore
    // shows that the term was read from the answer.
    draft->defaultTerm = Term::initUnsaveWithDictionary(QJsonObject{{"id", 2}});
    std::shared_ptr<Contact> created;
    WebOutcome create;
    service.createContactWithContact(draft, [&](const std::shared_ptr<Contact>& c) { ++create.successes, created = c; },
                                     create.failure());
    testsupport::awaitOne(create);
    ASSERT_TRUE(created);
    // The stored contacts asked for in these tests have IDs in the two hundreds, so an ID above
    // 1000 marks one newly given out.
    EXPECT_GT(created->ID, 1000);
    EXPECT_EQ(created->type, ContactTypeCustomer);
    EXPECT_EQ(created->defaultTerm->name, "Net 15");

    // No answer is prepared here: the sandbox itself refuses the blank name, and its status 422
    // and its text have to reach the failure callback unchanged.
    created->displayName = "";
    WebOutcome blank;
    service.updateContactWithContact(created, [&](const std::shared_ptr<Contact>&) { ++blank.successes; }, blank.failure());
    testsupport::awaitOne(blank);
    EXPECT_EQ(blank.failures, 1);
    EXPECT_EQ(blank.code, 422);
    EXPECT_EQ(blank.error.message, "Display name can't be blank");
}

// ---------------------------------------------------------------------------------------------
// The two spellings of the receivable default

TEST_F(CatalogueBehaviourE2E, BothLayersReadEitherSpellingOfTheReceivableDefault)
{
    const QJsonObject receivable{{"id", 3}, {"name", "Piutang Usaha"}, {"number", "1-10100"}};
    const QJsonObject payable{{"id", 5}, {"name", "Hutang Usaha"}, {"number", "2-20100"}};
    const QJsonObject term{{"id", 2}, {"name", "Net 15"}, {"longetivity", 15}};
    // sandbox.fault() takes the body as text, so the nested objects are written out as compact
    // JSON first.
    const auto asBody = [](const QJsonObject& object) {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    };

    // Each spelling goes through four requests, two per layer, and has to give the same accounts.
    // The key is added to the messages because a failure would otherwise not say which round it
    // came from.
    for (const QString& key : {QStringLiteral("default_account_receivable"), QStringLiteral("default_account_receiveable")}) {
        // Only the key of the receivable varies. The payable and the term keep one spelling and
        // act as a control: if they fail too, the fault is not in the spelling.
        const QJsonObject defaults{{key, receivable}, {"default_account_payable", payable}, {"default_payment_term", term}};

        // The defaults of a new vendor. Older layer.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", asBody(QJsonObject{{"vendor", defaults}})}});
        // Declared inside the loop so that each round starts from null. Accounts left from the
        // first spelling would make the second seem to work.
        std::shared_ptr<Account> olderReceivable, olderPayable;
        std::shared_ptr<Term> olderTerm;
        WebOutcome older;
        ContactWebService::sharedInstance().getDefaultContactDataWithContactType(
            ContactTypeVendor,
            [&](const std::shared_ptr<Account>& r, const std::shared_ptr<Account>& p, const std::shared_ptr<Term>& t) {
                ++older.successes, olderReceivable = r, olderPayable = p, olderTerm = t;
            },
            older.failure());
        testsupport::awaitOne(older);
        ASSERT_TRUE(olderReceivable && olderPayable && olderTerm) << key.toStdString();
        EXPECT_EQ(olderReceivable->ID, 3) << key.toStdString();
        EXPECT_EQ(olderPayable->ID, 5);
        EXPECT_EQ(olderTerm->longetivity, 15);

        // Newer layer: the answer read through the same reading.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", asBody(QJsonObject{{"vendor", defaults}})}});
        const NetworkOutcome newer = send(Verb::Get, ContactService::getDefaultContactDataWithContactType(ContactTypeVendor));
        // The newer layer hands over the raw answer. The caller picks the "vendor" object, lets
        // defaultAccountReceivable() find the account under either key, and builds the Account
        // from that.
        const auto newerReceivable = Account::initWithDictionary(
            ContactService::defaultAccountReceivable(newer.answer["vendor"].toObject()));
        ASSERT_TRUE(newerReceivable) << key.toStdString();
        EXPECT_EQ(newerReceivable->number, "1-10100") << key.toStdString();

        // The company defaults, both layers.
        const QJsonObject company{{"default_accounts", QJsonObject{{key, receivable}, {"default_account_payable", payable}}}};
        sandbox.fault(QJsonObject{{"status", 200}, {"body", asBody(company)}});
        WebOutcome active;
        ContactWebService::sharedInstance().getDefaultContactForActiveCompanyOnSuccess(
            [&](const std::shared_ptr<Account>& r, const std::shared_ptr<Account>& p) {
                ++active.successes, olderReceivable = r, olderPayable = p;
            },
            active.failure());
        testsupport::awaitOne(active);
        ASSERT_TRUE(olderReceivable) << key.toStdString();
        EXPECT_EQ(olderReceivable->ID, 3) << key.toStdString();
        sandbox.fault(QJsonObject{{"status", 200}, {"body", asBody(company)}});
        const NetworkOutcome activeNewer = send(Verb::Get, ContactService::getDefaultContactForActiveCompany());
        const auto companyReceivable = Account::initWithDictionary(
            ContactService::defaultAccountReceivable(activeNewer.answer["default_accounts"].toObject()));
        ASSERT_TRUE(companyReceivable);
        EXPECT_EQ(companyReceivable->ID, 3) << key.toStdString();
    }

    // The sandbox's own answers: each layer finds the accounts and stores the term.
    std::shared_ptr<Account> receivableAccount, payableAccount;
    std::shared_ptr<Term> paymentTerm;
    WebOutcome real;
    // From here the sandbox answers by itself, which ties the prepared answers above to the form
    // that is really sent.
    ContactWebService::sharedInstance().getDefaultContactDataWithContactType(
        ContactTypeCustomer,
        [&](const std::shared_ptr<Account>& r, const std::shared_ptr<Account>& p, const std::shared_ptr<Term>& t) {
            ++real.successes, receivableAccount = r, payableAccount = p, paymentTerm = t;
        },
        real.failure());
    testsupport::awaitOne(real);
    ASSERT_TRUE(receivableAccount && payableAccount && paymentTerm);
    EXPECT_EQ(receivableAccount->name, "Piutang Usaha");
    EXPECT_EQ(payableAccount->name, "Hutang Usaha");
    EXPECT_EQ(paymentTerm->name, "Net 30");
    const NetworkOutcome company = send(Verb::Get, ContactService::getDefaultContactForActiveCompany());
    // The same answer also names the company, next to the accounts that are read from it.
    EXPECT_EQ(company.answer["company"]["id"].toInt(), 11);
    const auto companyReceivable = Account::initWithDictionary(
        ContactService::defaultAccountReceivable(company.answer["default_accounts"].toObject()));
    ASSERT_TRUE(companyReceivable);
    EXPECT_EQ(companyReceivable->ID, 3);

    // Without "default_accounts" both accounts come from empty objects.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    WebOutcome empty;
    ContactWebService::sharedInstance().getDefaultContactForActiveCompanyOnSuccess(
        [&](const std::shared_ptr<Account>& r, const std::shared_ptr<Account>& p) {
            ++empty.successes, receivableAccount = r, payableAccount = p;
        },
        empty.failure());
    testsupport::awaitOne(empty);
    // The accounts exist but are empty. A caller has to look at the ID, where 0 means that no
    // default was given, as a null check alone would not tell.
    ASSERT_TRUE(receivableAccount && payableAccount);
    // Both variables held real accounts from the call before, so 0 also shows that they were
    // replaced.
    EXPECT_EQ(receivableAccount->ID, 0);
    EXPECT_EQ(payableAccount->ID, 0);
}

// ---------------------------------------------------------------------------------------------
// Saving a product: the save, then the image upload or removal

TEST_F(CatalogueBehaviourE2E, OlderLayerSaveUploadsThePictureOrRemovesIt)
{
    // Create with a picture: POST, then the multipart upload for the new id.
    auto product = draft("Kue Lapis");
    // A set image is what selects the upload as the second request; without it the service sends
    // the removal.
    product->image = picture();
    WebOutcome withImage;
    const std::shared_ptr<Product> saved = save(product, false, withImage);
    ASSERT_EQ(withImage.successes, 1);
    ASSERT_TRUE(saved);
    // The draft had no ID, so this one comes from the answer of the create. The upload path below
    // depends on it, which is why the two requests cannot be swapped or sent side by side.
    EXPECT_GT(saved->ID, 1000);
    EXPECT_EQ(saved->name, "Kue Lapis");
    // The record is copied before the test sends its own requests for the detail and the picture,
    // so it holds just the two of the save.
    QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0)["method"].toString(), "POST");
    EXPECT_EQ(requests.at(0)["path"].toString(), signedInPath("v1/products"));
    EXPECT_EQ(requests.at(0)["json"]["product"]["source"].toString(), "ios");
    EXPECT_EQ(requests.at(1)["method"].toString(), "POST");
    const QString id = QString::number(saved->ID);
    EXPECT_EQ(requests.at(1)["path"].toString(), signedInPath("v1/products/" + id + "/upload_product_image"));
    // The upload carries its data in the multipart body and nothing in the query.
    EXPECT_EQ(requests.at(1)["query"].toObject(), QJsonObject());
    const QJsonArray parts = requests.at(1)["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0]["name"].toString(), "product[image]");
    // The file name is built from the new ID as well: for an ID of 1001 it would be
    // "product_1001_image.png".
    EXPECT_EQ(parts[0]["filename"].toString(), "product_" + id + "_image.png");
    EXPECT_EQ(parts[0]["content_type"].toString(), "image/png");
    expectOlderHeaders(requests.at(1)["headers"].toObject(), "upload");
    // The service keeps the picture and serves it.
    const QString url = fetch("v1/products/" + id)["product"]["image"]["url"].toString();
    ASSERT_FALSE(url.isEmpty());
    // A plain HTTP client is used in place of the app's services, so the check does not depend on
    // the code under test.
    httplib::Client client("127.0.0.1", sandbox.port());
    // Only the path of the URL is used. Host and port come from the running sandbox, whose port is
    // asked for and not fixed.
    const auto png = client.Get(QUrl(url).path().toStdString());
    // The result is false when no response came, so it has to be tested before its status is read.
    ASSERT_TRUE(png && png->status == 200);
    QImage served;
    // Naming the format makes the load fail for bytes that are an image of another kind.
    ASSERT_TRUE(served.loadFromData(QByteArray::fromStdString(png->body), "PNG"));
    EXPECT_EQ(served.size(), QSize(6, 4));

    // Update without a picture: PATCH, then the image removal.
    sandbox.clearRequests();
    // Without this the saved product might still carry a picture, and the update would upload it
    // instead of removing the stored one.
    saved->image.reset();
    saved->name = "Kue Lapis Legit";
    WebOutcome withoutImage;
    const std::shared_ptr<Product> updated = save(saved, true, withoutImage);
    ASSERT_EQ(withoutImage.successes, 1);
    EXPECT_NE(updated, saved);  // a new product read from the answer
    EXPECT_EQ(updated->name, "Kue Lapis Legit");
    requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0)["method"].toString(), "PATCH");
    EXPECT_EQ(requests.at(0)["path"].toString(), signedInPath("v1/products/" + id));
    EXPECT_EQ(requests.at(1)["method"].toString(), "DELETE");
    EXPECT_EQ(requests.at(1)["path"].toString(), signedInPath("v1/products/" + id + "/remove_product_image"));
    // Asks the sandbox for the product again: the removal must have taken effect there, not only
    // been sent.
    EXPECT_TRUE(fetch("v1/products/" + id)["product"]["image"].isNull());

    // A create without a picture also removes the new product's image.
    sandbox.clearRequests();
    WebOutcome plain;
    // The draft has no image, so the path of the second request must hold the ID from this
    // create's answer.
    const auto second = save(draft("Kue Bolu"), false, plain);
    ASSERT_EQ(plain.successes, 1);
    requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(1)["path"].toString(),
              signedInPath("v1/products/" + QString::number(second->ID) + "/remove_product_image"));
}

// The save and the picture step can end differently. Because the product already exists on the
// server, a failed picture must not be told as a failed save, or a retry would create the product
// a second time.
TEST_F(CatalogueBehaviourE2E, AFailedImageRequestIsToldOnceBesideTheSavedProduct)
{
    // The product is saved and its picture is not: one success with the saved product and,
    // beside it, the picture step's failure with the older layer's code.
    const struct {
        const char* name;
        bool withPicture;
        QJsonObject fault;
        int code;
        // Null where the text is not checked, as for the lost connection, whose code is enough.
        const char* message;
    } cases[] = {
        {"upload refused", true, QJsonObject{{"status", 500}, {"body", R"({"errors":"Image store unavailable"})"}}, 500,
         "Image store unavailable"},
        {"removal cut off", false, QJsonObject{{"drop", true}}, platform::NetworkErrorCode::kConnectionLost, nullptr},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        // Prepared answers are used in the order they are queued. The empty one takes the turn of
        // the save and changes nothing, so the next one meets the image request.
        sandbox.fault(QJsonObject{});  // the save passes
        sandbox.fault(c.fault);
        auto product = draft(QStringLiteral("Roti ") + c.name);
        // Decides which second request is hit: the upload with a picture, the removal without one.
        if (c.withPicture)
            product->image = picture();
        WebOutcome outcome;
        std::optional<platform::Error> imageError;
        const std::shared_ptr<Product> saved = save(product, false, outcome, &imageError);
        EXPECT_EQ(outcome.failures, 0) << c.name;
        ASSERT_EQ(outcome.successes, 1) << c.name;
        ASSERT_TRUE(saved) << c.name;
        EXPECT_GT(saved->ID, 0) << c.name;
        EXPECT_EQ(saved->name, product->name) << c.name;
        ASSERT_TRUE(imageError) << c.name;
        EXPECT_EQ(imageError->code, c.code) << c.name;
        // The check is left out for a null message, which cannot be compared as a string.
        if (c.message)
            EXPECT_EQ(imageError->message, c.message) << c.name;
        // The save and one image request. A third would mean that the failed step had been tried
        // again.
        EXPECT_EQ(sandbox.requests().size(), 2) << c.name;
    }

    // A picture without a PNG form: the product is saved, nothing more is sent, the picture told.
    sandbox.clearRequests();
    auto product = draft("Roti Sobek");
    // The pointer is set but the image in it is empty, so it cannot be written as PNG. This
    // differs from having no picture at all, which would send the removal.
    product->image = std::make_shared<QImage>();
    WebOutcome unencodable;
    std::optional<platform::Error> imageError;
    EXPECT_TRUE(save(product, false, unencodable, &imageError));
    EXPECT_EQ(unencodable.failures, 0);
    EXPECT_EQ(unencodable.successes, 1);
    ASSERT_TRUE(imageError);
    // The code is 0 because this failure arises before a request is sent, so there is no HTTP
    // status to tell.
    EXPECT_EQ(imageError->code, 0);
    EXPECT_EQ(sandbox.requests().size(), 1);

    // A 403 to the image request ends the session and answers nothing.
    sandbox.clearRequests();
    sandbox.fault(QJsonObject{});
    sandbox.fault(QJsonObject{{"status", 403}, {"body", "{}"}});
    WebOutcome forbidden;
    // Called directly and not through save(), which waits for a callback. In this case none comes,
    // and the test waits for the forced sign-out instead.
    ProductWebService::sharedInstance().createProductWithProduct(draft("Roti Manis"), [&](const auto&, const auto&) { ++forbidden.successes; },
                                                                 forbidden.failure());
    EXPECT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    // Neither callback has run, though the product was saved. Code that waits for an answer must
    // be able to end by the sign-out too.
    EXPECT_EQ(forbidden.calls(), 0);
    EXPECT_EQ(forcedSignOuts, 1);
    EXPECT_EQ(sandbox.requests().size(), 2);
}

// Covers answers with a 2xx status whose body does not fit. What counts depends on the call: a
// save or a detail needs its object, while a delete needs nothing from the body.
TEST_F(CatalogueBehaviourE2E, AnswersOfTheWrongShape)
{
    auto& service = ProductWebService::sharedInstance();

    // A create answered with a list: one failure, no image request.
    sandbox.fault(QJsonObject{{"status", 201}, {"body", "[]"}});
    WebOutcome create;
    // Null because onSuccess did not run. With no product read there is no ID for an image
    // request, which is why the record holds one request.
    EXPECT_FALSE(save(draft("Donat"), false, create));
    EXPECT_EQ(create.failures, 1);
    EXPECT_EQ(create.code, 200);
    // Together with the line above this fixes kInvalidFormatCode at 200, although the answer had
    // status 201.
    EXPECT_EQ(create.error.code, ErrorUtil::kInvalidFormatCode);
    EXPECT_EQ(sandbox.requests().size(), 1);

    // A detail answered with a list leaves the product as it was.
    auto kopi = Product::initWithID(1);
    // Set by hand, so that a reading which clears or overwrites fields before checking the shape
    // would be noticed.
    kopi->name = "Kopi";
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[1]"}});
    WebOutcome detail;
    service.getProductDetailWithProduct(kopi, detail.success(), detail.failure());
    testsupport::awaitOne(detail);
    EXPECT_EQ(detail.failures, 1);
    EXPECT_EQ(detail.code, 200);
    EXPECT_EQ(kopi->name, "Kopi");

    // Deletes and image removals take any 2xx answer.
    sandbox.fault(QJsonObject{{"status", 204}, {"body", ""}});
    WebOutcome removed;
    service.deleteProductWithProduct(Product::initWithID(5), removed.success(), removed.failure());
    testsupport::awaitOne(removed);
    EXPECT_EQ(removed.successes, 1);
    // The body is a JSON string with its quotes: valid JSON, but no object. The removal still
    // counts as done.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "\"ok\""}});
    WebOutcome imageRemoved;
    service.deleteProductImageforProductID(5, imageRemoved.success(), imageRemoved.failure());
    testsupport::awaitOne(imageRemoved);
    EXPECT_EQ(imageRemoved.successes, 1);

    auto siti = Contact::initWithDictionary(QJsonObject{{"id", 202}}, ContactTypeCustomer);
    sandbox.fault(QJsonObject{{"status", 200}, {"body", ""}});
    std::shared_ptr<Contact> deleted;
    WebOutcome contactDelete;
    // The view model gives back the contact passed in, as the older layer does, even though the
    // body is empty.
    ContactViewModel().deleteContactWithCustomer(siti, [&](const std::shared_ptr<Contact>& c, const auto& error) {
        ++(error ? contactDelete.failures : contactDelete.successes), deleted = c;
    });
    testsupport::awaitOne(contactDelete);
    EXPECT_EQ(deleted, siti);

    // A contact create answered with a list.
    auto vendor = std::make_shared<Contact>();
    vendor->type = ContactTypeVendor;
    vendor->displayName = "UD Baru";
    sandbox.fault(QJsonObject{{"status", 201}, {"body", "[]"}});
    WebOutcome contactCreate;
    ContactWebService::sharedInstance().createContactWithContact(vendor, contactCreate.success(),
                                                                 contactCreate.failure());
    testsupport::awaitOne(contactCreate);
    EXPECT_EQ(contactCreate.failures, 1);
    EXPECT_EQ(contactCreate.code, 200);

    // A save answered without its contact names no stored contact: the wrong shape, never a
    // contact with ID 0.
    for (const bool update : {false, true}) {
        // Unlike the list above, this body is an object and passes a plain check of its kind. It
        // must still fail, because the contact is looked for under its own key and is not there.
        sandbox.fault(QJsonObject{{"status", update ? 200 : 201}, {"body", R"({"message": "saved"})"}});
        WebOutcome saved;
        if (update)
            ContactWebService::sharedInstance().updateContactWithContact(siti, saved.success(), saved.failure());
        else
            ContactWebService::sharedInstance().createContactWithContact(vendor, saved.success(), saved.failure());
        testsupport::awaitOne(saved);
        EXPECT_EQ(saved.successes, 0) << update;
        EXPECT_EQ(saved.failures, 1) << update;
        EXPECT_EQ(saved.code, 200) << update;
        EXPECT_EQ(saved.error.code, ErrorUtil::kInvalidFormatCode) << update;
    }
}

// In this layer the caller runs the two steps: it sends the create, takes the ID from the answer
// and starts the upload with it. The second request does not follow by itself.
TEST_F(CatalogueBehaviourE2E, NewerLayerSaveIsTheSameTwoRequests)
{
    // The view model's road: create, then the upload for the id of the answer's product.
    auto product = draft("Bakpia Kacang Hijau");
    const NetworkOutcome created = send(Verb::Post, ProductService::createProductWithProduct(product));
    ASSERT_EQ(created.successes, 1);
    // The answer wraps the product in a "product" object, which has to be opened before the reader
    // gets it.
    const auto saved = Product::initWithDictionary(created.answer["product"].toObject());
    ASSERT_GT(saved->ID, 1000);

    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    NetworkOutcome upload;
    // The ID is given twice, once for the upload itself and once for its route. Both have to name
    // the same product, as the path and the file name are checked against one ID below.
    NetworkService::shared().assignProductImage(image, saved->ID, ProductService::assignProductImage(saved->ID),
                                                upload.success(), upload.failure());
    // Waits for either callback, so a failed upload ends the wait at once and shows up in the next
    // check.
    ASSERT_TRUE(settle([&] { return upload.calls() > 0; }));
    EXPECT_EQ(upload.successes, 1);
    const QJsonObject request = sandbox.lastRequest();
    const QString id = QString::number(saved->ID);
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/products/" + id + "/upload_product_image"));
    EXPECT_EQ(request["parts"][0]["filename"].toString(), "product_" + id + "_image.png");
    EXPECT_EQ(request["parts"].toArray().size(), 1);
    expectNewerHeaders(request["headers"].toObject(), "upload");

    // The detail now shows the picture; the removal takes it away again.
    auto opened = Product::initWithID(saved->ID);
    opened->setupDetailWithDictionary(send(Verb::Get, ProductService::getProductDetailWithProduct(opened)).answer["product"].toObject());
    EXPECT_TRUE(opened->imgURL.isValid());
    EXPECT_EQ(send(Verb::Delete, ProductService::deleteProductImageforProductID(saved->ID)).successes, 1);
    // The same object is filled a second time. The reading has to clear the URL it set before when
    // the answer has no image, or the removed picture would still be shown.
    opened->setupDetailWithDictionary(send(Verb::Get, ProductService::getProductDetailWithProduct(opened)).answer["product"].toObject());
    EXPECT_FALSE(opened->imgURL.isValid());

    // A product without an id uploads to the path of 0.
    NetworkOutcome none;
    // The ID is not checked before sending: the request goes out with 0 in its path, and the 404
    // is the sandbox's answer to it.
    NetworkService::shared().assignProductImage(image, 0, ProductService::assignProductImage(0), none.success(),
                                                none.failure());
    ASSERT_TRUE(settle([&] { return none.calls() > 0; }));
    EXPECT_EQ(none.failures, 1);
    EXPECT_EQ(none.error.code, 404);
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath("v1/products/0/upload_product_image"));
}

// Looks at the raw JSON and not at the models, to fix the keys and the nesting that the readers
// depend on.
TEST_F(CatalogueBehaviourE2E, RegistersAreAnsweredInTheReadersShape)
{
    const QJsonObject product =
        send(Verb::Get, ProductService::getProductTransactionWithProduct(Product::initWithID(1))).answer["product"].toObject();
    const QJsonArray rows = product["transactions"].toArray();
    ASSERT_EQ(rows.size(), 6);  // the stored documents that hold the product
    // Checks that the keys are present in the first row. A key with a null value counts as present
    // too.
    for (const char* key : {"id", "transaction_no", "status", "transaction_type_id", "type", "quantity", "transaction_date"})
        EXPECT_TRUE(rows.at(0).toObject().contains(QLatin1String(key))) << key;

    const QJsonObject customer =
        send(Verb::Get, ContactService::getContactTransactionWithContact(ContactTypeCustomer, 201)).answer["customer"].toObject();
    // The customer's stored documents, each row under the document it opens.
    const QJsonArray documents = customer["transactions"].toArray();
    ASSERT_EQ(documents.size(), 8);
    QJsonObject invoice;
    for (const QJsonValue& row : documents) {
        // The id stands in two places, on the row and in the nested document, and both must agree
        // so that a row opens the document it shows.
        EXPECT_EQ(row["id"], row["transaction"]["id"]);
        // The invoice is found by its number. If no row had it, invoice would stay empty, its id
        // would read as 0 and the check for 3102 would fail.
        if (row["transaction"]["transaction_no"].toString() == QLatin1String("INV/00015"))
            invoice = row.toObject();
    }
    EXPECT_EQ(invoice["transaction"].toObject()["id"].toInteger(), 3102);
    EXPECT_EQ(invoice["remaining_currency_format"].toString(), "Rp. 1.250.000,00");
    EXPECT_EQ(invoice["transaction_status"].toObject()["id"].toInt(), 5);  // paid in part, due on 04/02/2024

    // A customer asked for with the vendor form is not found.
    EXPECT_EQ(send(Verb::Get, ContactService::getContactTransactionWithContact(ContactTypeAll, 201)).error.code, 404);
}

// The newer layer's look-ups differ in where the list sits: products, contacts and accounts come
// under "data", warehouses under "warehouses", and a single tax under "company_tax".
TEST_F(CatalogueBehaviourE2E, LookUpAnswersAreRead)
{
    // Products sold from the Bandung warehouse: its stock, no archived product, two pages.
    const NetworkOutcome products =
        send(Verb::Get, ProductService::getSearchProductOnPage(1, TransactionCreateTypeSales, "", 2));
    EXPECT_EQ(products.answer["total_pages"].toInt(), 2);
    const auto rows = Product::initWithArray(products.answer["data"]);
    ASSERT_EQ(rows.size(), 10);
    for (const auto& product : rows) {
        EXPECT_NE(product->ID, 9);  // archived
        // The quantity is that of the chosen warehouse, 12, and not the 52 that the product has in
        // all.
        if (product->ID == 1)
            EXPECT_EQ(product->quantityStr, "12");
    }

    const NetworkOutcome customers = send(Verb::Get, ContactService::getSearchContact(ContactTypeCustomer, "", 1));
    // The type is passed in beside the rows, so the reader is told which kind of contact it
    // builds.
    const auto people = Contact::initWithArray(customers.answer["data"], ContactTypeCustomer);
    ASSERT_EQ(people.size(), 10);
    EXPECT_EQ(people.first()->displayName, "Agus Prasetyo");  // by name
    // The look-up rows already carry the default term, so it can be read without asking for the
    // detail.
    EXPECT_EQ(people.first()->defaultTerm->name, "Net 30");

    const NetworkOutcome receivables =
        send(Verb::Get, ContactService::getAccountWithSelectType(SelectTypeAccountReceivable, 1, ""));
    const auto accounts = Account::initWithArray(receivables.answer["data"]);
    ASSERT_EQ(accounts.size(), 1);
    // The long name is put together from the number in brackets and the name.
    EXPECT_EQ(accounts.first()->longName(), "(1-10100) Piutang Usaha");
    EXPECT_EQ(receivables.answer["total_pages"].toInt(), 1);

    const NetworkOutcome warehouses = send(Verb::Get, ProductService::getWarehousesOnPage(1));
    EXPECT_EQ(Warehouse::initWithArray(warehouses.answer["warehouses"]).size(), 2);

    const NetworkOutcome tax = send(Verb::Get, ProductService::getTaxDetailForID(1));
    // A whole rate is written without decimals, "11", while the compound rate further up keeps its
    // fraction as "22,1".
    EXPECT_EQ(TransTax::initWithDictionary(tax.answer["company_tax"].toObject())->rateStr, "11");
}
