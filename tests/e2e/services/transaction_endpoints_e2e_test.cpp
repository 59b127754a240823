// Every document request of the newer layer (TransactionService), as the sandbox receives it, in
// both build flavours.
#include "catalogue_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "services/transaction_service.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using testsupport::document;

// How a case is sent: the verb a view model picks, or one of the transfer operations.
enum class Send { Get, Post, Patch, Delete, Approve, Upload, Download, DownloadRaw };

// One row of the table: the endpoint and operation to send, then what the sandbox must have
// logged. An undefined `json` means the body must be empty, while an empty object means that "{}"
// itself must arrive, as for "approve". Query values are texts because they are read from the
// address: page 2 is logged as "2", and a null warehouse as "".
struct TransactionCase {
    std::string name;
    std::shared_ptr<TransactionService> endpoint;
    Send send;
    QString method;
    QString path;        // as the sandbox logs it (the whole path)
    QJsonObject query;   // every value a text
    QJsonValue json = QJsonValue::Undefined;  // the JSON body; undefined for none
    bool signedIn = true;  // carries the signed-in headers
    bool succeeds = true;
};

// Rows written in a braced list are copied into the vector. Behind a shared pointer, the copies of
// a row refer to one endpoint description.
std::shared_ptr<TransactionService> caseOf(TransactionService service)
{
    return std::make_shared<TransactionService>(std::move(service));
}

// runTable sends each row through sendCase and then compares the sandbox's log with the row. The
// same table serves both flavours, because wirePath and expectNewerHeaders supply the parts that
// depend on the flavour.
class TransactionEndpointsE2E : public FlavouredCatalogueE2E {
protected:
    // Sends the case and waits for its one callback; true when it succeeded.
    bool sendCase(const TransactionCase& c)
    {
        int successes = 0;
        int failures = 0;
        // The generic parameter lets one lambda serve every operation, whatever type each passes
        // on success. The value itself is ignored, since the table judges the request and not the
        // answer.
        const auto ok = [&](const auto&) { ++successes; };
        const auto fail = [&](const platform::Error&) { ++failures; };
        NetworkService& network = NetworkService::shared();
        switch (c.send) {
        case Send::Get:
            network.get(*c.endpoint, ok, fail);
            break;
        case Send::Post:
            network.post(*c.endpoint, ok, fail);
            break;
        case Send::Patch:
            network.patch(*c.endpoint, ok, fail);
            break;
        case Send::Delete:
            network.deleteResource(*c.endpoint, ok, fail);
            break;
        case Send::Approve:
            network.getApprove(*c.endpoint, ok, fail);
            break;
        case Send::Upload:
            // A row describes only the endpoint, so the file's bytes, name and type are fixed
            // here. The check of the upload's parts at the end of the table test expects this same
            // name and type.
            network.uploadAttachment("%PDF-1.4 kuitansi", "kuitansi.pdf", "application/pdf", *c.endpoint, ok, fail);
            break;
        case Send::Download:
            network.download(*c.endpoint, ok, fail);
            break;
        case Send::DownloadRaw:
            network.downloadFromRawString(*c.endpoint, ok, fail);
            break;
        }
        EXPECT_TRUE(settle([&] { return successes + failures > 0; })) << c.name;
        // The sum must be exactly 1: a request that reported both success and failure, or one of
        // them twice, fails here even though the wait was satisfied.
        EXPECT_EQ(successes + failures, 1) << c.name;
        return successes == 1;
    }

    void runTable(const std::vector<TransactionCase>& cases)
    {
        for (const TransactionCase& c : cases) {
            // Clearing for each row makes the single logged request belong to that row. The
            // sandbox's data is not reset between rows, so an approval, save or delete made by one
            // row stays in force for those after it.
            sandbox.clearRequests();
            EXPECT_EQ(sendCase(c), c.succeeds) << c.name;
            const QJsonArray requests = sandbox.requests();
            // This ends the whole table at the first row that logged no request or several,
            // because reading the first entry of an empty log would give nothing to compare.
            ASSERT_EQ(requests.size(), 1) << c.name;
            const QJsonObject request = requests.first().toObject();
            EXPECT_EQ(request["method"].toString(), c.method) << c.name;
            EXPECT_EQ(request["path"].toString(), c.path) << c.name;
            EXPECT_EQ(request["query"].toObject(), c.query) << c.name;
            // There are three outcomes. Without `json` the body must be empty; with it, the parsed
            // body must equal it; an upload has neither check here, because its body is multipart
            // and is examined separately after the table.
            if (c.json.isUndefined() && c.send != Send::Upload)
                EXPECT_EQ(request["body"].toString(), "") << c.name;
            else if (!c.json.isUndefined())
                EXPECT_EQ(request["json"], c.json) << c.name;
            const QJsonObject headers = request["headers"].toObject();
            if (c.signedIn)
                expectNewerHeaders(headers, c.name);
            else
                EXPECT_FALSE(headers.contains("authorization")) << c.name;
        }
    }

    QString wirePath(const QString& path) const { return signedInPath(path); }
};

}  // namespace

TEST_P(TransactionEndpointsE2E, EveryCaseReachesTheServiceAsDescribed)
{
    // A new sales invoice for Budi Santoso: one line of product 1, with its unit.
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeSalesInvoice;
    draft->person = testsupport::contact(201);
    const auto line = demoProductLine(1, 2, 65000);
    draft->addTransactionItem(line);
    // The expected body comes from the draft itself, so the "create" row checks the
    // "sales_invoice" wrapper and that the parameters arrive unchanged, not the value of each
    // field. It relies on the draft giving equal parameters each time it is asked.
    const QJsonObject createBody{{"sales_invoice", draft->getParamForCreate()}};

    // The same kind of draft editing invoice 3111, on which nothing is paid.
    auto edit = std::make_shared<TRXCreateNormal>();
    edit->type = TransactionTypeSalesInvoice;
    // An id above 0 turns the same call, editTransaction, from a create into an edit: the path
    // gains "/3111". The verb is not derived from that here, so the row has to name Patch itself.
    edit->id = 3111;
    edit->person = draft->person;
    edit->addTransactionItem(line);
    const QJsonObject editBody{{"sales_invoice", edit->getParamForCreate()}};

    // A received payment of all of invoice 3110 (20000).
    auto payment = std::make_shared<TRXCreateNormal>();
    payment->type = TransactionTypeReceivePayment;
    payment->person = draft->person;
    payment->transactionToPayID = 3110;
    payment->paymentAmount = 20000;
    payment->depositAccount = testsupport::account(1, "Kas");
    const QJsonObject paymentBody{{"receive_payment", payment->createParamForPayment()}};

    auto warehouse = std::make_shared<Warehouse>();
    // The identifier is the only field set, and the stock request sends nothing else of the
    // warehouse.
    warehouse->ID = 2;

    // The address the service gives the invoice's PDF, one no one can guess.
    httplib::Client client("127.0.0.1", sandbox.port());
    // This plain client goes round the app's request layers, so it needs the session's headers put
    // on it by hand before the sandbox will export for it.
    carrySession(client);
    const auto exported = client.Post(wirePath("v1/transaction_pdfs/export").toStdString(),
                                      R"({"export":{"transaction_type_id":1,"transaction_no":"INV/00012"}})",
                                      "application/json");
    ASSERT_TRUE(exported && exported->status == 200);
    // The "download of a link" row needs an address that exists only after an export, which is why
    // the export has to run before the table is built.
    const QString pdfLink = QJsonDocument::fromJson(QByteArray::fromStdString(exported->body))["url"].toString();
    // The path holds 32 hexadecimal digits that cannot be written into the table beforehand. The
    // slash of "INV/00012" becomes a dash in the file name, as a slash would split the path.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("/files/transaction_pdfs/[0-9a-f]{32}/Sales_Invoice_INV-00012\\.pdf$"))
                    .match(pdfLink)
                    .hasMatch())
        << pdfLink.toStdString();

    // The kind numbers pick the path word: 1 gives sales_invoices, 3 sales_orders, 4 expenses, 9
    // purchase_invoices, 16 purchase_orders and 20 sales_quotes. A list without a status asks for
    // 10 rows under "key"; with one it goes to "/list", asks for 20 and searches through the long
    // "q[...]" name. An overview kind such as 7 falls back to expenses. "approve" has both a query
    // and an empty JSON object. Rows run from top to bottom, and one that leaves out its last
    // fields has no body, is signed in and succeeds.
    const std::vector<TransactionCase> cases = {
        {"overview purchases", caseOf(TransactionService::getOverview(0)), Send::Get, "GET",
         wirePath("v1/overview/purchases/"), {}},
        {"overview sales", caseOf(TransactionService::getOverview(1)), Send::Get, "GET", wirePath("v1/overview/sales/"), {}},
        {"overview expenses", caseOf(TransactionService::getOverview(2)), Send::Get, "GET",
         wirePath("v1/overview/expenses"), {}},
        {"overview of another kind", caseOf(TransactionService::getOverview(7)), Send::Get, "GET",
         wirePath("v1/overview/expenses"), {}},
        {"list without status, empty keyword", caseOf(TransactionService::getListTransaction(1, 2, "", "")), Send::Get,
         "GET", wirePath("v1/sales_invoices/minified_data/"), QJsonObject{{"page", "2"}, {"page_size", "10"}, {"key", ""}}},
        {"list of orders with keyword", caseOf(TransactionService::getListTransaction(3, 1, "maju", "")), Send::Get, "GET",
         wirePath("v1/sales_orders/"), QJsonObject{{"page", "1"}, {"page_size", "10"}, {"key", "maju"}}},
        {"list by status", caseOf(TransactionService::getListTransaction(20, 1, "SQ", "open")), Send::Get, "GET",
         wirePath("v1/sales_quotes/list"),
         QJsonObject{{"page", "1"}, {"page_size", "20"},
                     {"q[transaction_no_or_person_display_name_or_tags_name_cont]", "SQ"},
                     {"transaction_status", "open"}}},
        {"sales approvals", caseOf(TransactionService::getListApproval(1)), Send::Get, "GET",
         wirePath("v1/approval/sales_list"), QJsonObject{{"page", "1"}, {"per_page", "15"}}},
        {"purchase approvals", caseOf(TransactionService::getPurchaseListApproval(2)), Send::Get, "GET",
         wirePath("v1/approval/purchase_list"), QJsonObject{{"page", "2"}, {"per_page", "15"}}},
        {"expense approvals", caseOf(TransactionService::getExpenseListApproval(1)), Send::Get, "GET",
         wirePath("v1/approval/expense_list"), QJsonObject{{"page", "1"}, {"per_page", "15"}}},
        {"payments of an invoice", caseOf(TransactionService::getListHistoryByTransaction(3102, 1, 2, 2)), Send::Get, "GET",
         wirePath("v1/sales_invoices/3102/receive_payments"), QJsonObject{{"page", "2"}}},
        {"order history", caseOf(TransactionService::getOrderListHistrory(3501, 16)), Send::Get, "GET",
         wirePath("v1/purchase_orders/3501/history"), {}},
        {"detail", caseOf(TransactionService::getDetail(*document(9, 3104))), Send::Get, "GET",
         wirePath("v1/purchase_invoices/3104"), {}},
        {"export", caseOf(TransactionService::export_(*document(1, 3101, "INV/00012"))), Send::Post, "POST",
         wirePath("v1/transaction_pdfs/export"), {},
         QJsonObject{{"export", QJsonObject{{"transaction_type_id", 1}, {"transaction_no", "INV/00012"}}}}},
        {"download from detail", caseOf(TransactionService::downloadFromDetail(*document(1, 3101))), Send::Download,
         "GET", wirePath("v1/sales_invoices/3101.pdf"), {}},
        {"download of a link", caseOf(TransactionService::downloadFromUrl(QUrl(pdfLink))), Send::DownloadRaw, "GET",
         QUrl(pdfLink).path(), {}, QJsonValue::Undefined, false},
        {"share link of an order", caseOf(TransactionService::shareLink(*document(3, 3201))), Send::Get, "GET",
         wirePath("v1/sales_orders/3201/register_tiny_url"), {}},
        {"share link of a quote", caseOf(TransactionService::shareLink(*document(20, 3302))), Send::Get, "GET",
         wirePath("v1/sales_quotes/3302/register_tiny_url"), {}},
        {"approver check", caseOf(TransactionService::checkUserApprove(*document(1, 3105))), Send::Approve, "GET",
         wirePath("v1/transactions/3105/check_approver"), {}},
        {"approve", caseOf(TransactionService::approve(*document(1, 3105))), Send::Patch, "PATCH",
         wirePath("v1/sales_invoices/3105/approve_rule_based"), QJsonObject{{"source", "iOS"}}, QJsonObject()},
        {"approval log", caseOf(TransactionService::getApprovalLog(3105)), Send::Get, "GET",
         wirePath("v1/transactions/3105/approval_log"), {}},
        // The lines' item ids in order, a repeat written again; the warehouse's id, or null.
        {"stock of repeated lines in a warehouse",
         caseOf(TransactionService::updateProductsStock({demoProductLine(1), demoProductLine(1), demoProductLine(3)},
                                                         warehouse)),
         Send::Get, "GET", wirePath("internal/products/get_product_quantity_per_warehouse/1,1,3"),
         QJsonObject{{"warehouse_id", "2"}}},
        {"stock without a warehouse", caseOf(TransactionService::updateProductsStock({demoProductLine(4)}, nullptr)),
         Send::Get, "GET", wirePath("internal/products/get_product_quantity_per_warehouse/4"),
         QJsonObject{{"warehouse_id", ""}}},
        {"create", caseOf(TransactionService::editTransaction(draft)), Send::Post, "POST", wirePath("v1/sales_invoices"),
         {}, createBody},
        {"edit", caseOf(TransactionService::editTransaction(edit)), Send::Patch, "PATCH",
         wirePath("v1/sales_invoices/3111"), {}, editBody},
        {"create a received payment", caseOf(TransactionService::editTransaction(payment)), Send::Post, "POST",
         wirePath("v1/receive_payments"), {}, paymentBody},
        {"e-mail without a copy", caseOf(TransactionService::sendEmailWithTransaction(*document(1, 3102, "INV/00015"),
                                                                                     "owner@lekora.test",
                                                                                     "budi@pelanggan.test", "", "Halo")),
         Send::Post, "POST", wirePath("v1/transaction_pdfs/send_email"), {},
         QJsonObject{{"email", QJsonObject{{"transaction_type_id", 1},
                                           {"email_to", "budi@pelanggan.test"},
                                           {"cc_to", ""},
                                           {"email_from", "owner@lekora.test"},
                                           {"subject", ""},
                                           {"message", "Halo"},
                                           {"transaction_no", "INV/00015"}}}}},
        {"upload attachment", caseOf(TransactionService::uploadAttachment("kuitansi.pdf", "TOKEN-1")), Send::Upload,
         "POST", wirePath("internal/transaction_attachments"), {}},
        {"delete of an unknown attachment", caseOf(TransactionService::deleteAttachment(987654)), Send::Delete,
         "DELETE", wirePath("internal/transaction_attachments/987654"), {}, QJsonValue::Undefined, true, false},
        {"delete", caseOf(TransactionService::delete_(*document(4, 3601))), Send::Delete, "DELETE",
         wirePath("v1/expenses/3601"), {}},
    };
    // The payment row compares the draft's own output with what arrived, so an output that lost
    // its target would still match itself. This check ties the expected body to invoice 3110; a
    // missing field would read as 0.
    ASSERT_EQ(paymentBody["receive_payment"]["records_attributes"][0]["transaction_id"].toInteger(), 3110);
    runTable(cases);

    // The upload sent its two fields beside the file part.
    sandbox.clearRequests();
    // Third from the end is the upload row, followed by the two delete rows. Adding or removing a
    // row after it shifts this index, and the parts below would then come from another request.
    ASSERT_TRUE(sendCase(cases[cases.size() - 3]));
    QMap<QString, QJsonObject> parts;
    // Keyed by name, the parts are found whatever order they were sent in. A part that is missing
    // reads as an empty object, so its comparison below fails.
    for (const QJsonValue& part : sandbox.lastRequest()["parts"].toArray())
        parts.insert(part["name"].toString(), part.toObject());
    EXPECT_EQ(parts["transaction_token"]["content"].toString(), "TOKEN-1");
    EXPECT_EQ(parts["source"]["content"].toString(), "kuitansi.pdf");
    EXPECT_EQ(parts["file"]["filename"].toString(), "kuitansi.pdf");
    EXPECT_EQ(parts["file"]["content_type"].toString(), "application/pdf");
}

TEST_P(TransactionEndpointsE2E, DescriptionsOfKindsWithoutWordsAndTheLinkCase)
{
    // A kind without a path word leaves an empty segment; the request still goes out.
    const auto noWord = TransactionService::getDetail(*document(13, 5));
    EXPECT_EQ(noWord.path(), "v1//5");
    // The arguments are the document's id, its kind, the kind of the related documents and the
    // page. Kind 14 adds nothing after the last slash, where kind 2 in the table gives
    // "receive_payments".
    const auto history = TransactionService::getListHistoryByTransaction(5, 1, 14, 1);
    EXPECT_EQ(history.path(), "v1/sales_invoices/5/");
    // A new draft (id 0 or below) has no identifier; the body key of a kind without one is "".
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeExpense;
    // A negative id is not written into the path: -3 leads to "v1/expenses" and not
    // "v1/expenses/-3", so the draft is sent as a new one.
    draft->id = -3;
    const auto create = TransactionService::editTransaction(draft);
    EXPECT_EQ(create.path(), "v1/expenses");
    // The body is optional, so it has to be known to exist before the next line looks inside it.
    ASSERT_TRUE(create.body());
    EXPECT_TRUE(create.body()->contains("expense"));
    // The link case ignores the configured addresses; the approver check has no parameters.
    const auto link = TransactionService::downloadFromUrl(QUrl("https://files.example.test/a%20b.pdf"));
    // An empty base and an unchanged "%20" show that the link is neither prefixed nor decoded and
    // encoded again on its way to the request.
    EXPECT_EQ(link.baseCore(), "");
    EXPECT_EQ(link.fullUrl(), "https://files.example.test/a%20b.pdf");
    // No body at all is a different answer from the empty object that `approve` gives further
    // down. Code that reads `body()` has to handle both.
    EXPECT_FALSE(TransactionService::checkUserApprove(*document(1, 1)).body().has_value());
    // The stock look-up: no lines end the path in "/"; a warehouse without an identifier counts as none.
    EXPECT_EQ(TransactionService::updateProductsStock({demoProductLine(12), demoProductLine(12), demoProductLine(40)},
                                                      nullptr)
                  .path(),
              "internal/products/get_product_quantity_per_warehouse/12,12,40");
    EXPECT_EQ(TransactionService::updateProductsStock({}, nullptr).path(),
              "internal/products/get_product_quantity_per_warehouse/");
    // The description keeps the key with a null value instead of leaving it out. On the wire this
    // is the `warehouse_id` with an empty text that the table expects for stock without a
    // warehouse.
    EXPECT_EQ(TransactionService::updateProductsStock({}, nullptr).body(), QJsonObject({{"warehouse_id", QJsonValue::Null}}));
    EXPECT_EQ(TransactionService::updateProductsStock({}, std::make_shared<Warehouse>()).body(),
              QJsonObject({{"warehouse_id", QJsonValue::Null}}));
    EXPECT_EQ(TransactionService::updateProductsStock({}, nullptr).kind(), TransactionService::Case::updateProductsStock);
    EXPECT_EQ(TransactionService::approve(*document(1, 1)).body(), QJsonObject());
    // Production puts "jwt/" in front of the base address and staging nothing. The parentheses are
    // needed because `+` binds tighter than `?:`; without them the base and path would join the
    // staging branch only.
    EXPECT_EQ(TransactionService::getOverview(0).fullUrl(),
              (production ? "jwt/" : "") + Helper::getBaseCore() + "v1/overview/purchases/");
}

// Each test of the suite runs once per value, so twice in all, and the value becomes the flavour
// that the fixture starts.
INSTANTIATE_TEST_SUITE_P(Flavours, TransactionEndpointsE2E, ::testing::Values("staging", "production"));
