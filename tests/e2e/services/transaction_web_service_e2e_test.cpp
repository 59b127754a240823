// The document web service of the older layer, as the sandbox receives its requests, in both
// build flavours, with what each method hands to its blocks.
#include "catalogue_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_overview.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "models/unit.h"
#include "platform/analytics.h"
#include "services/transaction_web_service.h"
#include "utils/notification_names.h"

#include <QFile>

namespace {

using testsupport::contact;
using testsupport::document;

using Documents = TransactionWebService::Documents;

// Every test below runs through this fixture once per flavour, and `production` tells the checks
// which build rules apply. A reading or saving call goes through `expectRequest`, which handles
// the order of clearing, calling, waiting and comparing. Calls that are meant to fail are made
// directly, because the helper demands zero failures.
class TransactionWebServiceE2E : public FlavouredCatalogueE2E {
protected:
    TransactionWebService& service = TransactionWebService::sharedInstance();

    // Runs `call` with a failure block, waits for one block, and checks the request.
    void expectRequest(const std::string& name, WebOutcome& outcome, const std::function<void()>& call,
                       const QString& method, const QString& path, const QJsonObject& query = {},
                       const QJsonValue& json = QJsonValue::Undefined, bool isDownload = false)
    {
        // The log must be emptied before the call. The size check of 1 further down would
        // otherwise count requests left by earlier blocks of the same test.
        sandbox.clearRequests();
        call();
        // The wait watches `outcome`, so `call` has to wire its success and failure blocks into
        // that same object.
        EXPECT_TRUE(testsupport::awaitOne(outcome)) << name;
        // This is an EXPECT, so after a failure block the request is still compared, and the
        // error's message is printed beside the step's name.
        EXPECT_EQ(outcome.failures, 0) << name << ": " << outcome.error.message.toStdString();
        const QJsonArray requests = sandbox.requests();
        // Guards `first()`, which needs a non-empty array. A fatal assertion in a helper leaves
        // only the helper, so the calling test goes on and must guard its own results before
        // dereferencing them.
        ASSERT_EQ(requests.size(), 1) << name;
        const QJsonObject request = requests.first().toObject();
        EXPECT_EQ(request["method"].toString(), method) << name;
        // Callers write the short path, such as "v1/sales_quotes/list". `signedInPath` turns it
        // into the form the sandbox records for the signed-in user.
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << name;
        // The query is compared whole, so the default empty object is a check as well: a call that
        // passes no query fails if the service sends even one parameter.
        EXPECT_EQ(request["query"].toObject(), query) << name;
        // Undefined, the default, means "do not compare the body". It differs from JSON null,
        // which would be compared as a value.
        if (!json.isUndefined())
            EXPECT_EQ(request["json"], json) << name;
        // A download is sent with its own set of headers, so the check for the other calls would
        // not fit it. The expected session value is passed through `redactedHeader` because the
        // log is compared in that redacted form.
        if (isDownload) {
            // Downloads carry the session, and the stored checksum as key in staging only.
            EXPECT_EQ(request["headers"]["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token)) << name;
            // Both directions are checked: in staging a missing key fails, in production a present
            // one does. Only the presence is compared, not the value.
            EXPECT_EQ(request["headers"].toObject().contains("apikey"), !production) << name;
        } else {
            expectOlderHeaders(request["headers"].toObject(), name);
        }
    }
};

}  // namespace

TEST_P(TransactionWebServiceE2E, ReadingRequestsAndWhatTheBlocksReceive)
{
    {
        // Each step has its own scope with a fresh outcome, because the counters add up. The
        // blocks capture locals by reference, which works because `expectRequest` waits before the
        // scope ends.
        WebOutcome o;
        bool show = false;
        std::shared_ptr<TransOverview> overview;
        expectRequest("expenses overview", o, [&] {
            service.getOverViewWithType(2, [&](const std::shared_ptr<TransOverview>& ov, bool s) {
                // A hand-written success block has to raise the counter itself, as the outcome is
                // how the wait learns that a block ran. Steps that need no result use
                // `o.success()` instead.
                ++o.successes;
                overview = ov;
                show = s;
            }, o.failure());
        }, "GET", "v1/overview/expenses/");
        // `show` starts as false, so true can only have come from the block.
        EXPECT_TRUE(show);
        ASSERT_TRUE(overview);
        EXPECT_EQ(overview->type, 2);
    }
    // The overview has a numbering of its own: 0 is purchases, 1 sales and 2, above, expenses.
    // Document kinds are numbered differently; kind 9, for instance, goes to purchase invoices
    // further down.
    for (const auto& [type, path] : {std::pair{0, "v1/overview/purchases/"}, std::pair{1, "v1/overview/sales/"}}) {
        WebOutcome o;
        // `t = type` makes a real variable for the lambda, since C++17 does not let a lambda
        // capture a structured binding.
        expectRequest(path, o, [&, t = type] { service.getOverViewWithType(t, o.success(), o.failure()); }, "GET", path);
    }
    {
        WebOutcome o;
        Documents rows;
        // The call names no page size, yet the query must hold "page_size" 10, so that value is
        // supplied by the service.
        expectRequest("list", o, [&] {
            service.getTransactionWithType(1, 1, "Budi", [&](const Documents& d) {
                ++o.successes;
                rows = d;
            }, o.failure());
        }, "GET", "v1/sales_invoices/minified_data/", QJsonObject{{"page", "1"}, {"page_size", "10"}, {"key", "Budi"}});
        // Without this an empty list would pass, because the loop below would then check nothing.
        ASSERT_FALSE(rows.isEmpty());
        for (const auto& row : rows)
            EXPECT_EQ(row->personName, "Budi Santoso");
    }
    {
        WebOutcome o;
        // No count is ever -1, so a total the block never delivered cannot be mistaken for a real
        // zero.
        qint64 total = -1;
        Documents rows;
        // The overload with a status sends "per_page" where the plain list sends "page_size". An
        // empty search text is still sent, as "", and not left out. The first 20 is the kind,
        // sales quotes, and the second the page size.
        expectRequest("quotes by status", o, [&] {
            service.getTransactionWithType(20, "open", 1, 20, "", [&](const Documents& d, qint64 t) {
                ++o.successes;
                rows = d;
                total = t;
            }, o.failure());
        }, "GET", "v1/sales_quotes/list",
            QJsonObject{{"page", "1"}, {"per_page", "20"},
                        {"q[transaction_no_or_person_display_name_or_tags_name_cont]", ""},
                        {"transaction_status", "open"}});
        EXPECT_EQ(total, 1);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first()->transactionNo, "SQ/00002");
    }
    {
        WebOutcome o;
        qint64 total = -1;
        Documents rows;
        // The text "ignored" must not reach the request. The whole-query comparison proves it, as
        // only "page" and "per_page" are allowed.
        expectRequest("sales approvals", o, [&] {
            service.getApprovalTransactionWith(1, 15, "ignored", [&](const Documents& d, qint64 t) {
                ++o.successes;
                rows = d;
                total = t;
            }, o.failure());
        }, "GET", "v1/approval/sales_list", QJsonObject{{"page", "1"}, {"per_page", "15"}});
        EXPECT_EQ(total, 2);
        // The row's total is shown as sent, so it comes written with its currency.
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows.first()->totalStr, "Rp. 421.800,00");
        // Only the start is compared: the balance must come with its currency written in, like the
        // total above.
        EXPECT_TRUE(rows.first()->balanceDueStr.startsWith("Rp. ")) << rows.first()->balanceDueStr.toStdString();
    }
    {
        WebOutcome o;
        Documents rows;
        // The invoice's ID and kind make the first part of the path, and the related kind its last
        // part, "sales_returns". The rows must carry that related kind, not the kind of the
        // invoice asked about.
        expectRequest("returns of an invoice", o, [&] {
            service.getHistoryTransactionWithTransactionID(3102, 1, 12, [&](const Documents& d) {
                ++o.successes;
                rows = d;
            }, o.failure());
        }, "GET", "v1/sales_invoices/3102/sales_returns");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first()->type, TransactionTypeSalesReturn);
    }
    {
        WebOutcome o;
        Documents payments;
        expectRequest("purchase order history", o, [&] {
            // The block receives three lists, and the payments are the second. A change in their
            // order would show here as a wrong size or type.
            service.getHistoryOrderWithTransactionID(3501, 16, [&](const Documents&, const Documents& p, const Documents&) {
                ++o.successes;
                payments = p;
            }, o.failure());
        }, "GET", "v1/purchase_orders/3501/history");
        ASSERT_EQ(payments.size(), 1);
        EXPECT_EQ(payments.first()->type, TransactionTypePurchasePayment);
    }
    {
        // A kind that is not an order gets three empty lists.
        WebOutcome o;
        // The sum of three sizes is 0 only if all three lists are empty, and the start value of -1
        // shows whether the block ran at all.
        int lists = -1;
        expectRequest("history of an invoice", o, [&] {
            service.getHistoryOrderWithTransactionID(3102, 1, [&](const Documents& a, const Documents& b, const Documents& c) {
                ++o.successes;
                lists = int(a.size() + b.size() + c.size());
            }, o.failure());
        }, "GET", "v1/sales_invoices/3102/history");
        EXPECT_EQ(lists, 0);
    }
    {
        WebOutcome o;
        const auto given = document(9, 3104);
        std::shared_ptr<TransInvoice> filled;
        expectRequest("detail", o, [&] {
            service.getInvoiceDetailWithTransaction(given, [&](const std::shared_ptr<TransInvoice>& d) {
                ++o.successes;
                filled = d;
            }, o.failure());
        }, "GET", "v1/purchase_invoices/3104");
        // Comparing shared pointers compares addresses, so this demands that the service fills the
        // caller's own object and hands it back. The next line then reads the loaded number from
        // `given` itself.
        EXPECT_EQ(filled, given);
        EXPECT_EQ(given->transactionNo, "PI/00004");
    }
    {
        WebOutcome o;
        QString url;
        // The body identifies the document by kind and number and does not carry the ID 3101, so
        // the number has to be set on the document before an export.
        expectRequest("export", o, [&] {
            service.exportTransactionWithTransaction(document(1, 3101, "INV/00012"), [&](const QString& u) {
                ++o.successes;
                url = u;
            }, o.failure());
        }, "POST", "v1/transaction_pdfs/export", {},
            QJsonObject{{"export", QJsonObject{{"transaction_type_id", 1}, {"transaction_no", "INV/00012"}}}});
        // The slash of the number becomes a dash in the file name: "INV/00012" gives "INV-00012".
        EXPECT_TRUE(url.endsWith("Sales_Invoice_INV-00012.pdf"));
    }
    {
        WebOutcome o;
        QUrl file;
        // The last argument, true, selects the download headers, so the defaults before it have to
        // be written out. No number is passed to `document` here, yet the saved file must be named
        // with it.
        expectRequest("PDF download", o, [&] {
            service.newExportTransactionWithTransaction(document(1, 3101), [&](const QUrl& f) {
                ++o.successes;
                file = f;
            }, o.failure());
        }, "GET", "v1/sales_invoices/3101.pdf", {}, QJsonValue::Undefined, true);
        EXPECT_TRUE(file.toLocalFile().endsWith("/Sales_Invoice_INV-00012.pdf"));
        QFile pdf(file.toLocalFile());
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // PDF files start with these bytes, so the check shows that a document was written to disk
        // and not, say, a JSON error.
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    }
    {
        WebOutcome o;
        QString url;
        expectRequest("share link", o, [&] {
            service.getTransactionPaymentUrlWithTransaction(document(1, 3102), [&](const QString& u) {
                ++o.successes;
                url = u;
            }, o.failure());
        }, "GET", "v1/sales_invoices/3102/register_tiny_url");
        EXPECT_FALSE(url.isEmpty());
    }
    {
        WebOutcome o;
        qint64 sent = 0;
        // The two missing values are sent differently. The null `QString` for the subject becomes
        // JSON null, while "cc_to", for which the call has no argument, is sent as an empty
        // string.
        expectRequest("e-mail", o, [&] {
            service.sendEmailWithTransaction(document(20, 3302, "SQ/00001"), "owner@lekora.test", "budi@pelanggan.test",
                                             QString(), "Penawaran", [&](const QString&, qint64 n) {
                                                 ++o.successes;
                                                 sent = n;
                                             }, o.failure());
        }, "POST", "v1/transaction_pdfs/send_email", {},
            QJsonObject{{"email", QJsonObject{{"transaction_type_id", 20},
                                              {"email_to", "budi@pelanggan.test"},
                                              {"cc_to", ""},
                                              {"email_from", "owner@lekora.test"},
                                              {"subject", QJsonValue::Null},
                                              {"message", "Penawaran"},
                                              {"transaction_no", "SQ/00001"}}}});
        EXPECT_EQ(sent, 1);
    }
}

TEST_P(TransactionWebServiceE2E, SavingDeletingAttachmentsAndApproval)
{
    // The observer appends to this list through a reference, and it collects posts across all the
    // steps below. A step that counts them therefore has to know what came before or clear the
    // list.
    QList<platform::Notification> posted;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observerOwner, kNotificationTransactionDetailChanged,
        [&](const platform::Notification& n) { posted.append(n); });

    // A purchase payment: {"purchase_payment": its payment body} to "v1/purchase_payments".
    auto payment = std::make_shared<TRXPayment>();
    // The payment type picks the kind: 1 makes a purchase payment and 0 a receive payment, which
    // decides the path, the JSON key and the event name.
    payment->paymentType = 1;
    payment->person = contact(207);
    payment->transactionToPayID = 3504;
    payment->paymentAmount = 100000;
    payment->depositAccount = testsupport::account(104, "Bank Mandiri");
    std::shared_ptr<TransInvoice> saved;
    {
        WebOutcome o;
        // The expected body is built from the draft's own dictionary, so this step checks the key
        // around it and the route, not the fields inside. It is built before the call runs, as
        // arguments are evaluated first.
        expectRequest("create a purchase payment", o, [&] {
            service.createTransaction(payment, [&](const std::shared_ptr<TransInvoice>& d, const QString& text) {
                ++o.successes;
                saved = d;
                EXPECT_EQ(text, "");
            }, o.failure());
        }, "POST", "v1/purchase_payments", {}, QJsonObject{{"purchase_payment", payment->toPaymentDictionary()}});
    }
    // The lines below dereference the record, so the test has to stop here if the block delivered
    // none.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->type, TransactionTypePurchasePayment);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Purchase Payment"), 1);
    // The post is waited for, so the test does not depend on whether it comes before or after the
    // success block.
    ASSERT_TRUE(settle([&] { return posted.size() == 1; }));
    // Observers must receive the very object the success block got, not an equal copy.
    EXPECT_EQ(posted.first().userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>(), saved);

    // A sales quote edit: PATCH "v1/sales_quotes/<ID>", "Edit Sales Quote".
    auto quote = std::make_shared<TRXInvoiceSales>();
    // Variant 2 of a sales draft is a quote; 0 is an invoice and 1 an order. With the ID 3302 this
    // gives the path "v1/sales_quotes/3302".
    quote->variantType = 2;
    quote->ID = 3302;
    quote->person = contact(201);
    quote->addTransactionItem(demoProductLine(12, 3, 85000));
    {
        WebOutcome o;
        expectRequest("edit a quote", o, [&] {
            service.editTransaction(quote, [&](const std::shared_ptr<TransInvoice>& d, const QString&) {
                ++o.successes;
                saved = d;
            }, o.failure());
        }, "PATCH", "v1/sales_quotes/3302", {}, QJsonObject{{"sales_quote", quote->toDictionary()}});
    }
    // `saved` still holds the purchase payment from above until the edit's block replaces it, so a
    // block that did not deliver would fail on the type.
    EXPECT_EQ(saved->type, TransactionTypeSalesQuote);
    EXPECT_EQ(saved->transactionNo, "SQ/00001");
    EXPECT_EQ(testsupport::analyticsEventsNamed("Edit Sales Quote"), 1);

    // Purchase order and expense creates go to their own paths.
    auto order = std::make_shared<TRXPurchase>();
    // Variant 1 of a purchase draft is an order, while 0 is an invoice.
    order->variantType = 1;
    order->person = contact(205);
    order->addTransactionItem(demoProductLine(2, 10, 12000));
    {
        WebOutcome o;
        expectRequest("create a purchase order", o, [&] { service.createTransaction(order, o.success(), o.failure()); },
                      "POST", "v1/purchase_orders", {}, QJsonObject{{"purchase_order", order->toDictionary()}});
    }
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Purchase Order"), 1);

    // Delete of a draft logs its kind's event; of a stored document none; both post the record.
    auto expense = std::make_shared<TRXExpense>();
    expense->ID = 3601;
    expense->type = TransactionTypeExpense;
    // Drops what the saves above have posted, so that the size of 2 awaited below stands for the
    // two deletes alone.
    posted.clear();
    {
        WebOutcome o;
        expectRequest("delete an expense draft", o, [&] { service.deleteTransaction(expense, o.success(), o.failure()); },
                      "DELETE", "v1/expenses/3601");
    }
    EXPECT_EQ(testsupport::analyticsEventsNamed("Delete Expense"), 1);
    const auto stored = document(TransactionTypeBankTransfer, 3702);
    {
        WebOutcome o;
        expectRequest("delete a stored transfer", o, [&] { service.deleteTransaction(stored, o.success(), o.failure()); },
                      "DELETE", "v1/bank_transfers/3702");
    }
    EXPECT_EQ(testsupport::analyticsEventsNamed("Delete Bank Transfer"), 0);
    ASSERT_TRUE(settle([&] { return posted.size() == 2; }));
    // The deletes run one after the other, so the last post belongs to the transfer. It carries
    // the same object that was passed in.
    EXPECT_EQ(posted.last().userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>(), stored);

    // Attachments.
    std::shared_ptr<TransAttachment> attachment;
    {
        // The attachment is declared outside this scope because the delete step needs the ID the
        // service gave it.
        WebOutcome o;
        expectRequest("upload", o, [&] {
            service.uploadAttachmentWithData("struk", "struk.jpg", "image/jpeg", "TOKEN-2",
                                             [&](const std::shared_ptr<TransAttachment>& a, const QString&) {
                                                 ++o.successes;
                                                 attachment = a;
                                             }, o.failure());
        }, "POST", "internal/transaction_attachments");
    }
    // The delete below reads the ID through this pointer, so a missing attachment has to end the
    // test here.
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->name, "struk.jpg");
    {
        WebOutcome o;
        expectRequest("delete attachment", o,
                      [&] { service.deleteAttachmentWithID(attachment->ID, o.success(), o.failure()); }, "DELETE",
                      QString("internal/transaction_attachments/%1").arg(attachment->ID));
    }

    // Approval: PATCH ".../approve"; the same record comes back.
    const auto pending = document(TransactionTypeExpense, 3602);
    {
        WebOutcome o;
        std::shared_ptr<TransInvoice> approved;
        expectRequest("approve", o, [&] {
            service.approvalTransaction(pending, [&](const std::shared_ptr<TransInvoice>& d) {
                ++o.successes;
                approved = d;
            }, o.failure());
        }, "PATCH", "v1/expenses/3602/approve");
        EXPECT_EQ(approved, pending);
    }
}

TEST_P(TransactionWebServiceE2E, FailuresAndAnswersOfAnotherShape)
{
    // A create answered with a 2xx that is not an object: invalid format, 200, no event, no post.
    int posts = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observerOwner, kNotificationTransactionDetailChanged,
                                                              [&](const platform::Notification&) { ++posts; });
    auto invoice = std::make_shared<TRXInvoiceSales>();
    invoice->person = contact(201);
    invoice->addTransactionItem(demoProductLine(1, 1, 65000));
    // The sandbox is told its answer before the call is made. An empty array is valid JSON with a
    // success status, so only its shape makes the create fail.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    WebOutcome o;
    service.createTransaction(invoice, o.success(), o.failure());
    ASSERT_TRUE(testsupport::awaitOne(o));
    EXPECT_EQ(o.code, 200);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Sales Invoice"), 0);
    EXPECT_EQ(posts, 0);

    // A delete answered with an empty 2xx body succeeds and posts.
    sandbox.fault(QJsonObject{{"status", 204}, {"body", ""}});
    // An empty answer is enough for a delete, which has no document to hand back, while a save
    // must return one.
    WebOutcome deleted;
    service.deleteTransaction(document(1, 3102), deleted.success(), deleted.failure());
    // Waiting for either block lets a wrong failure show up in the next check instead of as a
    // timeout.
    ASSERT_TRUE(settle([&] { return deleted.calls() > 0; }));
    EXPECT_EQ(deleted.successes, 1);
    // Exactly 1 holds only because the failed create above posted nothing.
    ASSERT_TRUE(settle([&] { return posts == 1; }));

    // An approval answered with a text: invalid format, 200.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "\"ok\""}});
    WebOutcome approval;
    service.approvalTransaction(document(4, 3602), [&](const std::shared_ptr<TransInvoice>&) { ++approval.successes; },
                                approval.failure());
    ASSERT_TRUE(settle([&] { return approval.calls() > 0; }));
    EXPECT_EQ(approval.failures, 1);
    EXPECT_EQ(approval.code, 200);

    // A PDF the service does not have: its error and status.
    WebOutcome download;
    // No document has this ID, so the failure must carry the 404 of the answer, unlike the format
    // errors above, which report 200.
    service.newExportTransactionWithTransaction(document(1, 999999), [&](const QUrl&) { ++download.successes; },
                                                download.failure());
    ASSERT_TRUE(settle([&] { return download.calls() > 0; }));
    EXPECT_EQ(download.failures, 1);
    EXPECT_EQ(download.code, 404);

    // A draft of no known kind sends nothing.
    sandbox.clearRequests();
    WebOutcome unknown;
    service.createTransaction(std::make_shared<Transaction>(), unknown.success(), unknown.failure());
    // There is no wait here: the failure block must already have run when `createTransaction`
    // returns. As nothing was sent there is no HTTP status, and the code is 0.
    EXPECT_EQ(unknown.failures, 1);
    EXPECT_EQ(unknown.code, 0);
    EXPECT_TRUE(sandbox.requests().isEmpty());
}

// A save answered 2xx without the stored document (an empty object, the kind's key holding
// nothing, no object, or a document without an identifier above 0) stored nothing the client can
// see: for every kind, create and edit, it fails with the invalid-format error and 200, and
// neither logs the save nor posts a change.
TEST_P(TransactionWebServiceE2E, ASaveAnsweredWithoutItsDocumentFailsForEveryKind)
{
    int posts = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observerOwner, kNotificationTransactionDetailChanged,
                                                              [&](const platform::Notification&) { ++posts; });
    // These builders leave person and lines unset. The variant or payment type is enough to choose
    // the kind, and the sandbox's answer is fixed beforehand.
    const auto sales = [](qint64 variant) {
        auto draft = std::make_shared<TRXInvoiceSales>();
        draft->variantType = variant;
        return draft;
    };
    const auto purchase = [](qint64 variant) {
        auto draft = std::make_shared<TRXPurchase>();
        draft->variantType = variant;
        return draft;
    };
    const auto payment = [](qint64 paymentType) {
        auto draft = std::make_shared<TRXPayment>();
        draft->paymentType = paymentType;
        return draft;
    };
    // `key` is the name under which the service looks for the stored document in the answer. It
    // has to match the draft's kind, or the bodies below would all be mere objects without the
    // expected key.
    const struct {
        const char* name;
        std::shared_ptr<Transaction> draft;
        const char* key;
    } kinds[] = {
        {"sales invoice", sales(0), "sales_invoice"},
        {"sales order", sales(1), "sales_order"},
        {"sales quote", sales(2), "sales_quote"},
        {"purchase invoice", purchase(0), "purchase_invoice"},
        {"purchase order", purchase(1), "purchase_order"},
        {"expense", std::make_shared<TRXExpense>(), "expense"},
        {"receive payment", payment(0), "receive_payment"},
        {"purchase payment", payment(1), "purchase_payment"},
        {"bank deposit", std::make_shared<TRXDeposit>(), "bank_deposit"},
        {"bank withdrawal", std::make_shared<TRXWithdrawal>(), "bank_withdrawal"},
        {"bank transfer", std::make_shared<TRXTransfer>(), "bank_transfer"},
    };
    // 11 kinds, 6 bodies and 2 ways of saving make 132 saves for each flavour, which is why every
    // check prints `name`.
    for (const auto& kind : kinds) {
        const QString key = QString::fromUtf8(kind.key);
        // From the first body to the last: no key, null, a list, an empty object, an ID of 0, and
        // an ID that is text. The last also sends the number as a numeral, so no field has its
        // expected type.
        for (const QString& body :
             {QStringLiteral("{}"), QStringLiteral("{\"%1\": null}").arg(key), QStringLiteral("{\"%1\": [1]}").arg(key),
              QStringLiteral("{\"%1\": {}}").arg(key), QStringLiteral("{\"%1\": {\"id\": 0}}").arg(key),
              QStringLiteral("{\"%1\": {\"id\": \"x\", \"transaction_no\": 5}}").arg(key)}) {
            for (const bool edit : {false, true}) {
                const std::string name = std::string(kind.name) + (edit ? " edit " : " create ") + body.toStdString();
                // One draft serves all the rounds of its kind, so the ID is set anew each time: 0
                // for a create, and a value above 0 for an edit. Since the answer is fixed, 3102
                // need not be a document of that kind.
                kind.draft->ID = edit ? 3102 : 0;
                sandbox.fault(QJsonObject{{"status", edit ? 200 : 201}, {"body", body}});
                WebOutcome o;
                if (edit)
                    service.editTransaction(kind.draft, o.success(), o.failure());
                else
                    service.createTransaction(kind.draft, o.success(), o.failure());
                ASSERT_TRUE(testsupport::awaitOne(o)) << name;
                EXPECT_EQ(o.successes, 0) << name;
                // A create is answered with 201 here, yet 200 is expected: the invalid-format
                // error carries 200 whatever success status was sent.
                EXPECT_EQ(o.code, 200) << name;
                // The message tells this failure from others, such as a draft refused before
                // sending.
                EXPECT_EQ(o.error.message, "Invalid Response Format") << name;
            }
        }
    }
    // Read after the loop, so one wrong event in any round would still be counted. The two names
    // sample one create and one edit, while the count of posts covers all kinds.
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Bank Deposit"), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Edit Sales Invoice"), 0);
    EXPECT_EQ(posts, 0);
}

// Each test above runs twice, once with each of these values as its parameter.
INSTANTIATE_TEST_SUITE_P(Flavours, TransactionWebServiceE2E, ::testing::Values("staging", "production"));
