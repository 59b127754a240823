// The product register of the older layer and the contact register of the contact view model:
// the request as the sandbox receives it in both flavours, and the register filled from its answer.
#include "catalogue_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "screens/contact/contact_view_model.h"
#include "services/error_util.h"
#include "services/product_web_service.h"

namespace {

class CatalogueRegistersE2E : public FlavouredCatalogueE2E {
protected:
    // `newer`: sent by the newer layer (the contact view model), with its headers.
    void expectOneGet(const QString& path, const std::string& label, bool newer = false)
    {
        const QJsonArray requests = sandbox.requests();
        ASSERT_EQ(requests.size(), 1) << label;
        const QJsonObject request = requests.first().toObject();
        EXPECT_EQ(request["method"].toString(), "GET") << label;
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << label;
        EXPECT_EQ(request["query"].toObject(), QJsonObject()) << label;
        EXPECT_EQ(request["body"].toString(), "") << label;
        if (newer)
            expectNewerHeaders(request["headers"].toObject(), label);
        else
            expectOlderHeaders(request["headers"].toObject(), label);
    }

    std::shared_ptr<Product> productRegister(const std::shared_ptr<Product>& product, WebOutcome& outcome)
    {
        sandbox.clearRequests();
        std::shared_ptr<Product> answered;
        ProductWebService::sharedInstance().getProductTransactionWithProduct(
            product,
            [&](const std::shared_ptr<Product>& p) {
                ++outcome.successes;
                answered = p;
            },
            outcome.failure());
        testsupport::awaitOne(outcome);
        return answered;
    }

    std::shared_ptr<Contact> contactRegister(const std::shared_ptr<Contact>& contact, WebOutcome& outcome)
    {
        sandbox.clearRequests();
        std::shared_ptr<Contact> answered;
        ContactViewModel().getContactTransactionWithContact(
            contact, [&](const std::shared_ptr<Contact>& c, const ContactViewModel::Error& error) {
                if (error) {
                    ++outcome.failures;
                    outcome.error = *error;
                    outcome.code = error->code;
                    return;
                }
                ++outcome.successes;
                answered = c;
            });
        testsupport::awaitOne(outcome);
        return answered;
    }
};

}  // namespace

TEST_P(CatalogueRegistersE2E, ProductRegisterFillsTheGivenProduct)
{
    const auto kopi = Product::initWithID(1);
    WebOutcome outcome;
    const auto answered = productRegister(kopi, outcome);
    expectOneGet("v1/products/1/transaction_info", "product register");
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_EQ(answered, kopi);  // filled in place
    // The stored documents that hold it, newest first: two invoices of the last weeks, INV/00012,
    // and the purchase order with its invoice and delivery.
    ASSERT_EQ(kopi->transactions.size(), 6);
    EXPECT_EQ(kopi->transactions[0]->transactionNo, "INV/00026");
    const auto daysAgo = [](int days) { return QDate::currentDate().addDays(-days).toString("dd/MM/yyyy"); };
    EXPECT_EQ(kopi->arrTransactionDate, (QStringList{daysAgo(22), daysAgo(40), "05/01/2024", "02/01/2024", "28/12/2023"}));
    ASSERT_EQ(kopi->transactionsPerDate.size(), 5);
    EXPECT_EQ(kopi->transactionsPerDate[3].size(), 2);  // the invoice and the delivery of 02/01/2024
    EXPECT_EQ(kopi->transactionsPerDate[3][0]->transactionNo, "PI/00004");

    // A product that no document holds empties an earlier register.
    const auto other = Product::initWithID(7);
    other->setupTransactionWithArray(QJsonArray{QJsonObject{{"transaction_no", "X"}, {"transaction_date", "01/01/2024"}}});
    WebOutcome empty;
    productRegister(other, empty);
    EXPECT_EQ(empty.successes, 1);
    EXPECT_TRUE(other->transactions.isEmpty());
    EXPECT_TRUE(other->arrTransactionDate.isEmpty());

    // An unknown product: the service's 404, and the register stays as it was.
    const auto gone = Product::initWithID(999);
    WebOutcome missing;
    productRegister(gone, missing);
    EXPECT_EQ(missing.failures, 1);
    EXPECT_EQ(missing.code, 404);
    expectOneGet("v1/products/999/transaction_info", "unknown product");
}

TEST_P(CatalogueRegistersE2E, ContactRegisterIsReadUnderTheContactsKind)
{
    const auto budi = Contact::initWithDictionary(QJsonObject{{"id", 201}}, ContactTypeCustomer);
    WebOutcome outcome;
    const auto answered = contactRegister(budi, outcome);
    expectOneGet("internal/persons/201/customer_transactions", "customer register", true);
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_EQ(answered, budi);
    // His stored documents, newest first: three recent invoices, the return, the payment, the
    // quote, and the two invoices of 05/01/2024.
    ASSERT_EQ(budi->transactions.size(), 8);
    EXPECT_EQ(budi->arrTransactionDate.size(), 7);
    ASSERT_EQ(budi->transactionPerDate.size(), 7);
    EXPECT_EQ(budi->transactionPerDate[6].size(), 2);

    const auto vendor = Contact::initWithDictionary(QJsonObject{{"id", 205}}, ContactTypeVendor);
    WebOutcome vendorOutcome;
    contactRegister(vendor, vendorOutcome);
    expectOneGet("internal/persons/205/vendor_transactions", "vendor register", true);
    EXPECT_EQ(vendorOutcome.successes, 1);
    EXPECT_EQ(vendor->transactions.size(), 4);  // the order, its payment, invoice and delivery

    // A contact of neither kind asks with the vendor word and finds nothing of its own in the
    // answer: a failure, and its register stays as it was.
    const auto neither = Contact::initWithDictionary(QJsonObject{{"id", 205}}, ContactTypeAll);
    neither->setTransactionWithArray(QJsonArray{QJsonObject{{"transaction_date", "01/01/2024"}}});
    WebOutcome neitherOutcome;
    contactRegister(neither, neitherOutcome);
    expectOneGet("internal/persons/205/vendor_transactions", "contact of neither kind", true);
    EXPECT_EQ(neitherOutcome.failures, 1);
    EXPECT_EQ(neither->transactions.size(), 1);
}

TEST_P(CatalogueRegistersE2E, AnswersOfTheWrongShapeLeaveTheRegister)
{
    const auto kopi = Product::initWithID(1);
    kopi->setupTransactionWithArray(QJsonArray{QJsonObject{{"transaction_no", "KEEP"}, {"transaction_date", "01/01/2024"}}});
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    WebOutcome product;
    productRegister(kopi, product);
    EXPECT_EQ(product.failures, 1);
    EXPECT_EQ(product.code, 200);
    EXPECT_EQ(product.error.code, ErrorUtil::kInvalidFormatCode);
    ASSERT_EQ(kopi->transactions.size(), 1);
    EXPECT_EQ(kopi->transactions[0]->transactionNo, "KEEP");

    const auto budi = Contact::initWithDictionary(QJsonObject{{"id", 201}}, ContactTypeCustomer);
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "\"ok\""}});
    WebOutcome contact;
    contactRegister(budi, contact);
    EXPECT_EQ(contact.failures, 1);
    EXPECT_EQ(contact.code, 200);

    // A 403 ends the session without a callback.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"forbidden"})"}});
    WebOutcome forbidden;
    ContactViewModel().getContactTransactionWithContact(budi, [&forbidden](const auto&, const auto&) { ++forbidden.successes; });
    EXPECT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    EXPECT_EQ(forbidden.calls(), 0);
    EXPECT_EQ(forcedSignOuts, 1);
}

INSTANTIATE_TEST_SUITE_P(Flavours, CatalogueRegistersE2E, ::testing::Values("staging", "production"));
