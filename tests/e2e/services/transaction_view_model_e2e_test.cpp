// The document view model end to end against the sandbox's demo company: lists, detail,
// histories, approvals, saving, files, sharing and e-mail.
#include "catalogue_e2e_fixture.h"

#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "platform/analytics.h"
#include "platform/app_paths.h"
#include "platform/notification_center.h"
#include "screens/transaction/transaction_view_model.h"
#include "utils/notification_names.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace {

using testsupport::document;

using Error = TransactionViewModel::Error;
using Documents = TransactionViewModel::Documents;

// A new sales invoice for Budi Santoso: two of product 1 at 65000 with PPN.
std::shared_ptr<TRXCreateNormal> salesInvoiceDraft()
{
    // Every call makes a separate draft with a token of its own. To repeat a create under one
    // token, a test has to pass the same draft again instead of calling this twice.
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeSalesInvoice;
    draft->person = testsupport::contact(201);
    draft->memo = "Pesanan kopi";
    // Two at 65000 make 130000, and 11 percent of that is 14300, which gives the 144300 that the
    // save test expects as the total.
    auto line = demoProductLine(1, 2, 65000);
    line->tax = TransTax::initWithDictionary(QJsonObject{{"id", 1}, {"name", "PPN"}, {"rate", 11}});
    draft->addTransactionItem(line);
    return draft;
}

bool isShapeError(const Error& error)
{
    // Code 200 marks a request that succeeded over HTTP but whose answer could not be used, which
    // sets it apart from a refusal such as 404 or 422. An empty error is never a shape error, and
    // testing it first keeps the two field reads valid.
    return error && error->code == 200 && error->message == "Invalid Response Format";
}

// The tests drive one view model against the sandbox. Each step sets a counter to zero, starts an
// operation whose completion raises it, and calls await before looking at the captured results.
// Since completions write into the test's local variables, no step may leave its scope before
// await has seen the completion. Steps within a test build on each other, because the sandbox
// keeps what was saved, approved or deleted.
class TransactionViewModelE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the start. This suite has no parameter to take a
        // flavour from, so it names staging itself.
        CatalogueE2E::SetUp();
        start("staging");
    }

    // Waits for the completions counted in `calls` to reach one, then checks no second comes.
    void await(const int& calls, const char* what)
    {
        // The counter is taken by reference so that the wait sees the completion raise it; a copy
        // would stay at 0 until the time limit. Both checks let the test go on, so the text in
        // `what` tells which step went wrong.
        EXPECT_TRUE(settle([&] { return calls > 0; })) << what;
        EXPECT_EQ(calls, 1) << what;
    }

    // A stored document read back through the detail request.
    std::shared_ptr<TransInvoice> detailOf(qint64 type, qint64 id, Error* failure = nullptr)
    {
        // The result is null when the request fails or its answer is unusable. A given `failure`
        // is overwritten on success too, with an empty error, so one variable can serve several
        // calls without keeping an old error.
        int calls = 0;
        std::shared_ptr<TransInvoice> read;
        model.getDetail(*document(type, id), [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
            ++calls;
            read = d;
            if (failure)
                *failure = e;
        });
        await(calls, "detail");
        return read;
    }

    TransactionViewModel model;
};

}  // namespace

TEST_F(TransactionViewModelE2E, PagedListDetailAndHistories)
{
    // Seventeen sales invoices: ten on the first page, seven on the second, newest first.
    QList<std::shared_ptr<TransInvoice>> all;
    for (qint64 page : {1, 2}) {
        int calls = 0;
        Documents documents;
        // Starting at -1 separates a completion that reported 0 pages from one that never ran.
        qint64 pages = -1;
        model.getListTransaction(TransactionTypeSalesInvoice, page, "", "",
                                 [&](const Documents& d, const Error& e, qint64 totalPages) {
                                     ++calls;
                                     EXPECT_FALSE(e);
                                     documents = d;
                                     pages = totalPages;
                                 });
        await(calls, "list");
        ASSERT_TRUE(documents);
        EXPECT_EQ(pages, 2);
        // At ten rows a page, 17 invoices need two pages, and the page count has to be the same on
        // both answers.
        EXPECT_EQ(documents->size(), page == 1 ? 10 : 7);
        all += *documents;
    }
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath("v1/sales_invoices/minified_data/"));
    for (const auto& row : all)
        EXPECT_EQ(row->type, TransactionTypeSalesInvoice);

    // The detail is a new record of the requested kind; the one passed in stays as it was.
    const auto passed = document(TransactionTypeSalesInvoice, 3103);
    int calls = 0;
    std::shared_ptr<TransInvoice> detail;
    model.getDetail(*passed, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        detail = d;
    });
    await(calls, "detail");
    ASSERT_TRUE(detail);
    EXPECT_NE(detail, passed);
    EXPECT_TRUE(passed->transactionNo.isEmpty());
    EXPECT_EQ(detail->type, TransactionTypeSalesInvoice);
    EXPECT_EQ(detail->transactionNo, "INV/00013");
    EXPECT_EQ(detail->personName, "PT Maju Jaya");
    ASSERT_EQ(detail->items.size(), 2);
    EXPECT_EQ(detail->items.first()->itemID, 3);
    EXPECT_EQ(detail->items.first()->itemName, "Keripik Singkong Pedas");
    ASSERT_EQ(detail->arrTax.size(), 1);
    EXPECT_EQ(detail->arrTax.first()->name, "PPN");
    ASSERT_EQ(detail->tagList.size(), 1);
    EXPECT_EQ(detail->tagList.first()->name, "Jakarta");
    EXPECT_EQ(detail->tags, "Jakarta");
    // SO/00003's payment of 50.000 counts as paid on the invoice made from it, and the rest was due
    // on 12/04/2024.
    EXPECT_EQ(detail->status, TransactionStatusOverdue);
    // Amounts follow the Indonesian form, with dots between thousands and a comma before the
    // decimals, so this is 132700.
    EXPECT_EQ(detail->balanceDueStr, "Rp. 132.700,00");

    // Payments of invoice 3102 and the order history of sales order 3201.
    calls = 0;
    Documents payments;
    // The arguments are the document's id, its own kind, the kind of the wanted history and the
    // page. The rows come back as the wanted kind, receive payments here, and not as invoices.
    model.getListHistoryByTransaction(3102, TransactionTypeSalesInvoice, TransactionTypeReceivePayment, 1,
                                      [&](const Documents& d, qint64 pages, const Error& e) {
                                          ++calls;
                                          EXPECT_FALSE(e);
                                          EXPECT_EQ(pages, 1);
                                          payments = d;
                                      });
    await(calls, "history");
    ASSERT_TRUE(payments);
    ASSERT_EQ(payments->size(), 1);
    EXPECT_EQ(payments->first()->transactionNo, "RP/00007");
    EXPECT_EQ(payments->first()->type, TransactionTypeReceivePayment);
    ASSERT_EQ(payments->first()->records.size(), 2);

    calls = 0;
    model.getOrderListHistrory(3201, TransactionTypeSalesOrder,
                               [&](const Documents& invoices, const Documents& orderPayments,
                                   const Documents& deliveries, const Error& e) {
                                   // Raised before the assertions, because a failed ASSERT returns
                                   // from this lambda at once. If the count came last, such a
                                   // failure would also look like a completion that never ran.
                                   ++calls;
                                   EXPECT_FALSE(e);
                                   ASSERT_TRUE(invoices && orderPayments && deliveries);
                                   ASSERT_EQ(invoices->size(), 1);
                                   EXPECT_EQ(invoices->first()->transactionNo, "INV/00013");
                                   ASSERT_EQ(orderPayments->size(), 1);
                                   EXPECT_EQ(orderPayments->first()->type, TransactionTypeSalesOrderPayment);
                                   ASSERT_EQ(deliveries->size(), 1);
                                   EXPECT_EQ(deliveries->first()->type, TransactionTypeSalesDelivery);
                               });
    await(calls, "order history");

    // A purchase order reads its payments as purchase payments.
    calls = 0;
    // The payments take their kind from the order: a sales order's were read as sales order
    // payments above, while the same part of the answer becomes purchase payments here.
    model.getOrderListHistrory(3501, TransactionTypePurchaseOrder,
                               [&](const Documents& invoices, const Documents& orderPayments, const Documents&,
                                   const Error&) {
                                   ++calls;
                                   ASSERT_TRUE(invoices && orderPayments);
                                   EXPECT_EQ(invoices->first()->type, TransactionTypePurchaseInvoice);
                                   ASSERT_EQ(orderPayments->size(), 1);
                                   EXPECT_EQ(orderPayments->first()->type, TransactionTypePurchasePayment);
                               });
    await(calls, "purchase order history");

    // The overview of sales: its three figures with their localised names.
    calls = 0;
    // Kind 1 is sales. The second value tells the screen whether to show the section, and it is
    // true for sales without depending on a flag in this answer.
    model.getOverview(1, [&](const std::shared_ptr<TransOverview>& overview, bool show, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        EXPECT_TRUE(show);
        ASSERT_TRUE(overview);
        // What is left of INV/00013, INV/00015 and INV/00017 (due in 2024) and of INV/00020 to
        // INV/00023 (due 10, 7, 4 and 1 days ago).
        EXPECT_EQ(overview->overdueTransaction->count, 7);
        EXPECT_EQ(overview->openTransaction->count, 8);
        // The name is compared with the localisation table and not with a fixed text, so rewording
        // the translation does not break this check.
        EXPECT_EQ(overview->openTransaction->name,
                  platform::Localization::shared().localized("Sales-OverviewOpen"));
    });
    await(calls, "overview");
}

// The expense list's rows: a paid expense names what was paid, and a draft waiting for its
// approval has paid nothing, so its whole amount is still due.
TEST_F(TransactionViewModelE2E, TheExpenseListsPaidAndDraftRowsCarryTheirAmounts)
{
    int calls = 0;
    QHash<QString, std::shared_ptr<TransInvoice>> byNumber;
    model.getListTransaction(TransactionTypeExpense, 1, "", "", [&](const Documents& d, const Error& e, qint64) {
        ++calls;
        EXPECT_FALSE(e);
        // A failed answer has no list, and looping over an empty one instead leaves the map empty,
        // so the assertion after the look-ups reports it.
        for (const auto& row : d.value_or(QList<std::shared_ptr<TransInvoice>>()))
            byNumber.insert(row->transactionNo, row);
    });
    await(calls, "expense list");
    // A number that is not in the map gives a null pointer, which is why both rows are asserted
    // before their fields are read.
    const auto paid = byNumber.value("EXP/00001");
    const auto draft = byNumber.value("EXP/00002");
    ASSERT_TRUE(paid && draft);
    EXPECT_EQ(paid->status, TransactionStatusPaid);
    EXPECT_EQ(paid->amountReceivedStr, "Rp. 850.000,00");
    EXPECT_EQ(draft->status, TransactionStatusDraft);
    // Nothing has been paid on the draft, so the amount due equals its full 120000, whereas the
    // paid row carries its 850000 as the amount received.
    EXPECT_EQ(draft->balanceDueStr, "Rp. 120.000,00");
}

TEST_F(TransactionViewModelE2E, FailuresAndMalformedAnswersOfTheReadingOperations)
{
    // A detail that the service does not know: the HTTP error passes on unchanged.
    Error failure;
    EXPECT_FALSE(detailOf(TransactionTypeSalesInvoice, 999999, &failure));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 404);

    // A detail answer without the kind's object, and a list answer that is not an object.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"sales_order": {}})"}});
    // Invoice 3101 exists, but the prepared answer replaces it with an object under "sales_order".
    // The reader looks for the key of the requested kind and does not accept another kind's
    // object.
    EXPECT_FALSE(detailOf(TransactionTypeSalesInvoice, 3101, &failure));
    EXPECT_TRUE(isShapeError(failure));

    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[1, 2]"}});
    int calls = 0;
    // The body is valid JSON of the wrong outer type. The list stays absent and the page count is
    // 0, so a caller cannot mistake this for an empty last page.
    model.getListTransaction(1, 1, "", "", [&](const Documents& d, const Error& e, qint64 pages) {
        ++calls;
        EXPECT_FALSE(d);
        EXPECT_TRUE(isShapeError(e));
        EXPECT_EQ(pages, 0);
    });
    await(calls, "list not an object");

    // A list answer without the kind's array is the shape error, not an empty page.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"total_pages": 4})"}});
    calls = 0;
    // The answer does have a page count of 4, yet it is still refused, because a count without
    // rows would let a screen show an empty page as if it had loaded.
    model.getListTransaction(1, 1, "", "", [&](const Documents& d, const Error& e, qint64) {
        ++calls;
        EXPECT_FALSE(d);
        EXPECT_TRUE(isShapeError(e));
    });
    await(calls, "list without its array");

    // A related history without its array is the shape error.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"total_pages": 1})"}});
    calls = 0;
    model.getListHistoryByTransaction(3102, 1, 2, 1, [&](const Documents& d, qint64 pages, const Error& e) {
        ++calls;
        EXPECT_FALSE(d);
        EXPECT_EQ(pages, 0);
        EXPECT_TRUE(isShapeError(e));
    });
    await(calls, "history without its array");

    // An empty approval inbox looks empty, without an error.
    for (const char* body : {R"({"data": [], "total_data": 0})"}) {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        calls = 0;
        // The list is absent here although nothing failed. A caller has to tell an empty inbox
        // from a failure by the error, not by whether a list came.
        model.getExpenseListApproval(1, [&](const Documents& d, qint64 total, const Error& e) {
            ++calls;
            EXPECT_FALSE(d);
            EXPECT_EQ(total, 0);
            EXPECT_FALSE(e);
        });
        await(calls, body);
    }

    // An expenses overview without "show_overview_cashbank" hides the section.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"overview": null})"}});
    calls = 0;
    // Kind 2 is expenses. A null "overview" still yields an object whose figures are present and
    // count 0, so a screen can read them without a separate test for each.
    model.getOverview(2, [&](const std::shared_ptr<TransOverview>& overview, bool show, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        EXPECT_FALSE(show);
        ASSERT_TRUE(overview);
        EXPECT_EQ(overview->paymentTransaction->count, 0);
    });
    await(calls, "expenses overview");
}

// List and detail answers are read from their bytes; answers whose bytes only Qt's JSON reader
// takes (or that no reader takes) read, or fail, as they always did.
TEST_F(TransactionViewModelE2E, ListAndDetailBytesReadAsQtJsonReadsThem)
{
    // An empty `failureCode` means that the answer is readable. The rows cover an escaped letter
    // beside a list entry that is not an object, an id of 2 to the power of 64, a page count too
    // small for a double, and an escape JSON does not define. The stray entry 3 is skipped,
    // leaving one document. The oversized id becomes the largest 64-bit value instead of wrapping
    // to 0. The tiny number spoils the whole answer, although its document is well formed.
    const struct {
        const char* body;
        std::optional<int> failureCode;  // the answer could not be read
        qint64 id;
        const char* number;
        qint64 pages;
    } lists[] = {
        {R"({"sales_invoices": [{"id": 5, "transaction_no": "C\u00e9"}, 3], "total_pages": 2.0})", {}, 5, "C\u00e9", 2},
        {R"({"sales_invoices": [{"id": 18446744073709551616, "transaction_no": "B"}], "total_pages": 2})", {},
         std::numeric_limits<qint64>::max(), "B", 2},
        {R"({"sales_invoices": [{"id": 7, "transaction_no": "A"}], "total_pages": 0.1e-400})", -1017, 0, "", 0},
        {R"({"sales_invoices": [{"id": 8, "transaction_no": "\x"}], "total_pages": 1})", {}, 8, "\\x", 1},
    };
    for (const auto& c : lists) {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", c.body}});
        int calls = 0;
        model.getListTransaction(1, 1, "", "", [&](const Documents& d, const Error& e, qint64 pages) {
            ++calls;
            // Checked before the two cases part, since both have an expected count: 2.0 reads as
            // 2, and the unreadable answer gives 0.
            EXPECT_EQ(pages, c.pages) << c.body;
            if (c.failureCode) {
                EXPECT_FALSE(d) << c.body;
                ASSERT_TRUE(e) << c.body;
                EXPECT_EQ(e->code, *c.failureCode) << c.body;
                // This leaves only the completion. An unreadable answer has no document, so the
                // checks below do not apply to it.
                return;
            }
            EXPECT_FALSE(e) << c.body;
            ASSERT_TRUE(d && d->size() == 1) << c.body;
            EXPECT_EQ(d->first()->ID, c.id) << c.body;
            // The expected number is passed through Qt's own reader inside a small array. The test
            // therefore demands the same result as Qt for each escape and does not settle by
            // itself what "\x" should become.
            EXPECT_EQ(d->first()->transactionNo, QJsonDocument::fromJson(QByteArray("[\"") + c.number + "\"]")
                                                     .array()
                                                     .first()
                                                     .toString())
                << c.body;
        });
        await(calls, c.body);
    }

    // The id is 2 to the power of 53 plus 1, the first whole number a double cannot hold; read
    // through a double it would end in 992 instead of 993. The line gives its quantity as text and
    // its rate in exponent form, and both still have to arrive as the numbers 2 and 100.
    sandbox.fault(QJsonObject{{"status", 200},
                              {"body", R"({"sales_invoice": {"id": 9007199254740993, "transaction_no": "D",
                                  "transaction_lines_attributes": [{"id": 1, "quantity": "2", "rate": 1E2}]}})"}});
    Error failure;
    const std::shared_ptr<TransInvoice> read = detailOf(TransactionTypeSalesInvoice, 3101, &failure);
    EXPECT_FALSE(failure);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ID, 9007199254740993);
    EXPECT_EQ(read->transactionNo, "D");
    ASSERT_EQ(read->items.size(), 1);
    EXPECT_EQ(read->items.first()->QTY, 2.0);
    EXPECT_EQ(read->items.first()->rate, 100.0);
}

TEST_F(TransactionViewModelE2E, ApprovalInboxLogCheckAndApproveIncluding422)
{
    int calls = 0;
    Documents inbox;
    qint64 total = 0;
    model.getListApproval(1, [&](const Documents& d, qint64 t, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        inbox = d;
        total = t;
    });
    await(calls, "sales inbox");
    ASSERT_TRUE(inbox);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(inbox->size(), 2);
    // The last row of the inbox is the document that the rest of the test checks, approves and
    // tries to approve again, so this fixes its starting state.
    EXPECT_EQ(inbox->last()->ID, 3105);
    EXPECT_EQ(inbox->last()->transactionNo, "INV/00016");

    const auto pending = document(TransactionTypeSalesInvoice, 3105);
    // Each call sends one approver check with a counter of its own. When no shape error is
    // expected, any other error is ruled out as well, so an answer of "may not approve" has to
    // come without an error.
    const auto checkApprover = [&](bool expected, bool expectShapeError) {
        int n = 0;
        model.checkIfUserCanApprove(*pending, [&](bool canApprove, const Error& e) {
            ++n;
            EXPECT_EQ(canApprove, expected);
            EXPECT_EQ(isShapeError(e), expectShapeError);
            if (!expectShapeError)
                EXPECT_FALSE(e);
        });
        await(n, "approver check");
    };
    checkApprover(true, false);

    calls = 0;
    std::shared_ptr<ApprovalLogResult> log;
    model.getApprovalLog(3105, [&](const std::shared_ptr<ApprovalLogResult>& l, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        log = l;
    });
    await(calls, "approval log");
    ASSERT_TRUE(log);
    // Step 2 is the current one of the two logged steps. The first is of the "or" kind and lists
    // two approvers.
    EXPECT_EQ(log->currentStep, 2);
    ASSERT_EQ(log->approvalLogs.size(), 2);
    EXPECT_TRUE(log->approvalLogs.first()->isOperatorOr());
    EXPECT_EQ(log->approvalLogs.first()->currentApprovers.size(), 2);

    calls = 0;
    // This changes the stored document, so the order of the steps matters: the check before it has
    // to say yes, and the check and second approval after it depend on the document being
    // approved.
    model.approve(*pending, [&](bool approved, const Error& e) {
        ++calls;
        EXPECT_TRUE(approved);
        EXPECT_FALSE(e);
    });
    await(calls, "approve");

    // Approved now: the service answers the check with 422 and a JSON body, read as an answer.
    checkApprover(false, false);
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath("v1/transactions/3105/check_approver"));
    // A 422 whose body is not JSON is the shape error.
    sandbox.fault(QJsonObject{{"status", 422}, {"body", "Unprocessable"}, {"content_type", "text/plain"}});
    checkApprover(false, true);

    // Approving again: the 422 of the approval itself is a failure.
    calls = 0;
    // The same status means different things in the two operations: a 422 with a JSON body is a
    // plain "no" for the approver check, but an error to pass on for the approval.
    model.approve(*pending, [&](bool approved, const Error& e) {
        ++calls;
        EXPECT_FALSE(approved);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, 422);
    });
    await(calls, "approve twice");

    // The inbox has one document left.
    calls = 0;
    model.getListApproval(1, [&](const Documents& d, qint64 t, const Error&) {
        ++calls;
        ASSERT_TRUE(d);
        // The inbox held two documents and one was approved, so both the list and the reported
        // total drop to 1.
        EXPECT_EQ(d->size(), 1);
        EXPECT_EQ(t, 1);
    });
    await(calls, "sales inbox after approval");

    // An approval answer that is not an object approves nothing and reports nothing.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "\"ok\""}});
    calls = 0;
    // The body is valid JSON, but a text and not an object. The caller gets false with an empty
    // error, so a missing error alone does not prove an approval; the flag has to be read too.
    model.approve(*document(TransactionTypeSalesQuote, 3301), [&](bool approved, const Error& e) {
        ++calls;
        EXPECT_FALSE(approved);
        EXPECT_FALSE(e);
    });
    await(calls, "approve with a text answer");
}

TEST_F(TransactionViewModelE2E, TheShippingADocumentNamesIsReadBackFromItsDetail)
{
    auto draft = salesInvoiceDraft();
    // The shipping fields are set together on an otherwise ordinary draft, which leaves them as
    // the only difference from the invoice of the other save tests.
    draft->isShipped = true;
    draft->shipVia = "JNE";
    draft->trackingNo = "JNE-0042";
    draft->shippingDate = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
    int calls = 0;
    std::shared_ptr<TransInvoice> created;
    model.create(draft, [&](const std::shared_ptr<TransInvoice>& d, const Error&) {
        ++calls;
        created = d;
    });
    await(calls, "create");
    ASSERT_TRUE(created);
    // The values are taken from a second request and not from the create's own answer, so they
    // show what the service stored.
    const auto stored = detailOf(TransactionTypeSalesInvoice, created->ID);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->shippingVia, "JNE");
    EXPECT_EQ(stored->shippingTrackNo, "JNE-0042");
    // Only the day is compared, so the test does not depend on how the time of day is carried
    // through the request and back.
    EXPECT_EQ(stored->shippingDate.date(), QDate(2024, 1, 10));
}

TEST_F(TransactionViewModelE2E, CreateReadBackEditAndDelete)
{
    // The count before the save is kept, so later checks look for a rise of one. The refused
    // create near the end is compared with this same base.
    const int createdEvents = testsupport::analyticsEventsNamed("Create Sales Invoice");
    const auto draft = salesInvoiceDraft();
    int calls = 0;
    std::shared_ptr<TransInvoice> created;
    model.create(draft, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        created = d;
    });
    await(calls, "create");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->type, TransactionTypeSalesInvoice);
    EXPECT_GT(created->ID, 0);
    EXPECT_EQ(created->transactionNo, "INV/00032");
    EXPECT_EQ(created->personName, "Budi Santoso");
    EXPECT_EQ(created->memo, "Pesanan kopi");
    EXPECT_DOUBLE_EQ(created->total, 144300);  // 130000 + 11 % PPN
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Sales Invoice"), createdEvents + 1);
    // Read before the detail request below, which would become the last request in the log and
    // hide the body of the create.
    const QJsonObject sent = sandbox.lastRequest()["json"].toObject();
    EXPECT_EQ(sent, QJsonObject({{"sales_invoice", draft->getParamForCreate()}}));

    // Read back through the detail request.
    const auto stored = detailOf(TransactionTypeSalesInvoice, created->ID);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->items.size(), 1);
    EXPECT_EQ(stored->items.first()->itemID, 1);
    EXPECT_DOUBLE_EQ(stored->items.first()->QTY, 2);
    EXPECT_EQ(stored->totalStr, "Rp. 144.300,00");

    // Edit: a PATCH of the same path with the identifier; "Edit Sales Invoice" once.
    auto edit = salesInvoiceDraft();
    // The identifier is what makes this new draft an edit of the stored invoice. The rest of the
    // draft is filled in again, because an edit sends the whole document and not only the changed
    // memo.
    edit->id = created->ID;
    edit->memo = "Pesanan kopi, diantar besok";
    calls = 0;
    std::shared_ptr<TransInvoice> edited;
    model.edit(edit, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        edited = d;
    });
    await(calls, "edit");
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->ID, created->ID);
    EXPECT_EQ(edited->memo, "Pesanan kopi, diantar besok");
    EXPECT_EQ(testsupport::analyticsEventsNamed("Edit Sales Invoice"), 1);
    EXPECT_EQ(sandbox.lastRequest()["method"].toString(), "PATCH");
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath(QString("v1/sales_invoices/%1").arg(created->ID)));

    // A received payment pays part of it: the invoice's balance changes.
    auto payment = std::make_shared<TRXCreateNormal>();
    payment->type = TransactionTypeReceivePayment;
    payment->person = draft->person;
    payment->transactionToPayID = created->ID;
    // The invoice totals 144300, so paying 44300 leaves the round 100000 that the detail request
    // below has to show as due.
    payment->paymentAmount = 44300;
    payment->depositAccount = testsupport::account(1, "Kas");
    calls = 0;
    std::shared_ptr<TransInvoice> paid;
    model.create(payment, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, TransactionTypeReceivePayment);
        paid = d;
    });
    await(calls, "create a payment");
    EXPECT_EQ(testsupport::analyticsEventsNamed("Receive Payment"), 1);
    // The invoice is read again because the answer to the create describes the payment, while the
    // changed balance belongs to the invoice.
    EXPECT_EQ(detailOf(TransactionTypeSalesInvoice, created->ID)->balanceDueStr, "Rp. 100.000,00");

    // A create refused by the service: its error, no document, no event.
    auto empty = std::make_shared<TRXCreateNormal>();
    // Only the kind is set. Without a person or lines the service refuses it with 422, and the
    // event count must stay where the first create left it.
    empty->type = TransactionTypeSalesInvoice;
    calls = 0;
    model.create(empty, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(d);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, 422);
    });
    await(calls, "refused create");
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Sales Invoice"), createdEvents + 1);

    // An invoice with a payment is not deleted: the service's reason is the error.
    calls = 0;
    // The payment made above still stands, so this has to be refused. The test then deletes the
    // payment first and the invoice after it, which is the order the service requires.
    model.delete_(*created, [&](bool deleted, const Error& e) {
        ++calls;
        EXPECT_FALSE(deleted);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->message, "Transaction has payments and cannot be deleted");
    });
    await(calls, "refused delete");
    // The payment was stored by an earlier completion. It must be known to exist before it is
    // dereferenced for the delete.
    ASSERT_TRUE(paid);
    calls = 0;
    model.delete_(*paid, [&](bool deleted, const Error&) {
        ++calls;
        EXPECT_TRUE(deleted);
    });
    await(calls, "delete the payment");

    // Delete; the document is gone afterwards.
    calls = 0;
    model.delete_(*created, [&](bool deleted, const Error& e) {
        ++calls;
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(e);
    });
    await(calls, "delete");
    Error failure;
    // The flag of the delete only repeats the service's answer; a 404 on reading the document
    // again shows that it is really gone.
    EXPECT_FALSE(detailOf(TransactionTypeSalesInvoice, created->ID, &failure));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 404);

    // Deleting a document that cannot be deleted passes the service's error on.
    calls = 0;
    model.delete_(*document(TransactionTypeSalesInvoice, 3101), [&](bool deleted, const Error& e) {
        ++calls;
        EXPECT_FALSE(deleted);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, 422);
    });
    await(calls, "refused delete");
}

// Every screen that shows documents hears of a save, an approval and a delete once, with the
// document, before the caller's completion runs; a refused request announces nothing.
TEST_F(TransactionViewModelE2E, SavesApprovalsAndDeletesAreAnnouncedOnceBeforeTheCompletion)
{
    QList<std::shared_ptr<TransInvoice>> heard;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNotificationTransactionDetailChanged, [&heard](const platform::Notification& note) {
            // A note without a document, or with a value of another type, is recorded as a null
            // pointer. It still counts as one announcement, which is why the entries are tested
            // for null before their fields are read.
            heard << note.userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>();
        });
    int calls = 0;
    // The number of announcements is sampled inside the completion. A sample of 1 proves that the
    // note came first, 0 would mean it came afterwards, and -1 that the completion never ran.
    qsizetype heardAtCompletion = -1;
    std::shared_ptr<TransInvoice> created;
    model.create(salesInvoiceDraft(), [&](const std::shared_ptr<TransInvoice>& d, const Error&) {
        ++calls;
        heardAtCompletion = heard.size();
        created = d;
    });
    await(calls, "create");
    ASSERT_TRUE(created);
    EXPECT_EQ(heardAtCompletion, 1);
    ASSERT_EQ(heard.size(), 1);
    // This compares pointers, not contents: listeners and the caller receive the very same record
    // of the saved document.
    EXPECT_EQ(heard.last(), created);

    auto edit = salesInvoiceDraft();
    edit->id = created->ID;
    calls = 0;
    model.edit(edit, [&](const std::shared_ptr<TransInvoice>&, const Error&) { ++calls; });
    await(calls, "edit");
    ASSERT_EQ(heard.size(), 2);
    ASSERT_TRUE(heard.last());
    EXPECT_EQ(heard.last()->ID, created->ID);

    // A refused create and a refused delete: nothing is announced.
    auto empty = std::make_shared<TRXCreateNormal>();
    empty->type = TransactionTypeSalesInvoice;
    calls = 0;
    model.create(empty, [&](const std::shared_ptr<TransInvoice>&, const Error&) { ++calls; });
    await(calls, "refused create");
    calls = 0;
    model.delete_(*document(TransactionTypeSalesInvoice, 3101), [&](bool, const Error&) { ++calls; });
    await(calls, "refused delete");
    // The count stands at 2 from the create and the edit. Both refused requests have finished by
    // now, so a note sent for either would already be in the list.
    EXPECT_EQ(heard.size(), 2);

    calls = 0;
    model.approve(*document(TransactionTypeSalesInvoice, 3105), [&](bool approved, const Error&) {
        ++calls;
        heardAtCompletion = heard.size();
        EXPECT_TRUE(approved);
    });
    await(calls, "approve");
    // Create, edit and approval make 3. The value is taken inside the completion, so an
    // announcement that followed the completion would leave it at 2.
    EXPECT_EQ(heardAtCompletion, 3);
    ASSERT_EQ(heard.size(), 3);
    ASSERT_TRUE(heard.last());
    EXPECT_EQ(heard.last()->ID, 3105);

    calls = 0;
    model.delete_(*created, [&](bool deleted, const Error&) {
        ++calls;
        heardAtCompletion = heard.size();
        EXPECT_TRUE(deleted);
    });
    await(calls, "delete");
    EXPECT_EQ(heardAtCompletion, 4);
    ASSERT_EQ(heard.size(), 4);
    ASSERT_TRUE(heard.last());
    // The deleted document no longer exists on the service, so the note has to carry the record
    // that the caller passed in; listeners could not load it by its id any more.
    EXPECT_EQ(heard.last()->ID, created->ID);
}

TEST_F(TransactionViewModelE2E, ACreateRepeatedWithTheSameTokenMakesOneDocument)
{
    // A retry after a timed-out create sends the same draft, so the same token: the service
    // answers with the document stored the first time instead of making a second one.
    const auto draft = salesInvoiceDraft();
    std::shared_ptr<TransInvoice> first;
    std::shared_ptr<TransInvoice> second;
    int calls = 0;
    model.create(draft, [&](const std::shared_ptr<TransInvoice>& d, const Error&) { ++calls; first = d; });
    await(calls, "first create");
    calls = 0;
    // The very same draft object is sent again. Building an equal draft would bring another token,
    // and the service would then store a second invoice.
    model.create(draft, [&](const std::shared_ptr<TransInvoice>& d, const Error&) { ++calls; second = d; });
    await(calls, "repeated create");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ID, first->ID);
    EXPECT_EQ(second->transactionNo, first->transactionNo);

    // A new draft (a new token) is a new document.
    std::shared_ptr<TransInvoice> other;
    calls = 0;
    model.create(salesInvoiceDraft(), [&](const std::shared_ptr<TransInvoice>& d, const Error&) { ++calls; other = d; });
    await(calls, "another create");
    ASSERT_TRUE(other);
    // The contents equal those of the first draft, so a different id shows that the service
    // recognises a repeat by the token and not by matching fields.
    EXPECT_NE(other->ID, first->ID);
}

TEST_F(TransactionViewModelE2E, ASaveAnswerWithoutItsObjectIsAnInvalidFormatFailure)
{
    // The answers in turn have no object, another kind's object, a text in its place, an array
    // outside, an empty object, the id 0 and an id that is not a number. Each comes with status
    // 200, so the rule is that a save counts as done only when the answer holds the kind's object
    // with a usable id.
    for (const char* body : {"{}", R"({"sales_order": {"id": 5}})", R"({"sales_invoice": "5"})", "[]",
                             R"({"sales_invoice": {}})", R"({"sales_invoice": {"id": 0}})",
                             R"({"sales_invoice": {"id": "x", "transaction_no": 5}})"}) {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        int calls = 0;
        model.create(salesInvoiceDraft(), [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
            ++calls;
            EXPECT_FALSE(d) << body;
            EXPECT_TRUE(isShapeError(e)) << body;
        });
        await(calls, body);
    }
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    auto edit = salesInvoiceDraft();
    edit->id = 3102;
    int calls = 0;
    // An edit follows the same rule as a create: although the draft already has an id, an answer
    // without the object is not filled in from it.
    model.edit(edit, [&](const std::shared_ptr<TransInvoice>& d, const Error& e) {
        ++calls;
        EXPECT_FALSE(d);
        EXPECT_TRUE(isShapeError(e));
    });
    await(calls, "edit answered with {}");
    // Seven creates and one edit were sent, and none may be recorded as a save. Comparing with 0
    // relies on the event count being empty when the test begins.
    EXPECT_EQ(testsupport::analyticsEventsNamed("Create Sales Invoice"), 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("Edit Sales Invoice"), 0);
}

TEST_F(TransactionViewModelE2E, PdfDownloadsReplaceAnEarlierFileOfTheSameName)
{
    const QString target = QDir(platform::AppPaths::documentsDirectory()).filePath("Sales_Invoice_INV-00012.pdf");
    // The folder may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(platform::AppPaths::documentsDirectory());
    {
        // The inner block closes the file when it ends, so its text is on disk and the file is no
        // longer open when the download replaces it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier download");
    }
    const auto invoice = document(TransactionTypeSalesInvoice, 3101, "INV/00012");
    int calls = 0;
    std::optional<QUrl> saved;
    model.downloadFromDetail(*invoice, [&](const std::optional<QUrl>& url, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        saved = url;
    });
    await(calls, "download from detail");
    ASSERT_TRUE(saved);
    // The download has to keep the plain name. A copy saved beside the old file under a changed
    // name would fail here, and the "%PDF-" check below shows that the old text was replaced.
    EXPECT_EQ(saved->toLocalFile(), target);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    // Closed because the same path is removed and written again below; opening this object later
    // then reads the new file.
    file.close();

    // Export gives a link; its download lands under the same name.
    QFile::remove(target);
    {
        QFile old(target);
        // The older file is put back on purpose, so the download by link has to replace one as
        // well and not merely fill a free name.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    calls = 0;
    QString link;
    model.export_(*invoice, [&](const QString& url, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        link = url;
    });
    await(calls, "export");
    ASSERT_FALSE(link.isEmpty());
    calls = 0;
    // Emptied so that the address from the first download cannot satisfy the checks if the second
    // one brings none.
    saved.reset();
    model.downloadFromUrl(QUrl(link), [&](const std::optional<QUrl>& url, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        saved = url;
    });
    await(calls, "download of the link");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->toLocalFile(), target);
    // The link is fetched as it stands, without the session's headers.
    EXPECT_FALSE(sandbox.lastRequest()["headers"].toObject().contains("authorization"));
    EXPECT_FALSE(sandbox.lastRequest()["headers"].toObject().contains("apikey"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));

    // An export answer whose "url" is a number gives no link and no error.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"url": 5})"}});
    calls = 0;
    model.export_(*invoice, [&](const QString& url, const Error& e) {
        ++calls;
        // The link is a null text here, without an error. A caller therefore has to check that it
        // received a link before opening it, and may not rely on the error alone.
        EXPECT_TRUE(url.isNull());
        EXPECT_FALSE(e);
    });
    await(calls, "export with a number");

    // A download the service refuses passes its error on.
    calls = 0;
    // No document has this id, so the service answers 404 and the completion gets that error with
    // no file address.
    model.downloadFromDetail(*document(TransactionTypeSalesInvoice, 999999), [&](const std::optional<QUrl>& url,
                                                                                 const Error& e) {
        ++calls;
        EXPECT_FALSE(url);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, 404);
    });
    await(calls, "refused download");
}

TEST_F(TransactionViewModelE2E, ShareLinkEmailAttachmentsAndStock)
{
    int calls = 0;
    model.shareLink(*document(TransactionTypeSalesQuote, 3302), [&](const QString& url, const Error& e) {
        ++calls;
        EXPECT_FALSE(e);
        EXPECT_TRUE(url.startsWith("http://"));
    });
    await(calls, "share link");

    calls = 0;
    // After the document come the sender, the recipients, the copy and the message. The recipients
    // are one text with two addresses, and with the one copy the service counts 3 messages.
    model.sendEmailWithTransaction(*document(TransactionTypeSalesInvoice, 3102, "INV/00015"), "owner@lekora.test",
                                   "budi@pelanggan.test, toko@budi.test", "arsip@lekora.test", "Terlampir tagihan",
                                   [&](const QString& message, const std::optional<qint64>& sent, const Error& e) {
                                       ++calls;
                                       EXPECT_FALSE(e);
                                       EXPECT_EQ(message, "Email has been sent");
                                       EXPECT_EQ(sent, 3);
                                   });
    await(calls, "e-mail");
    // The comma-separated recipients are passed on as one text and are not split. The call has no
    // argument for a subject, so that field goes out empty.
    EXPECT_EQ(sandbox.lastRequest()["json"].toObject(),
              QJsonObject({{"email", QJsonObject{{"transaction_type_id", 1},
                                                  {"email_to", "budi@pelanggan.test, toko@budi.test"},
                                                  {"cc_to", "arsip@lekora.test"},
                                                  {"email_from", "owner@lekora.test"},
                                                  {"subject", ""},
                                                  {"message", "Terlampir tagihan"},
                                                  {"transaction_no", "INV/00015"}}}}));

    // A message without "sent_total" gives nothing at all; a refused e-mail its error.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"message": "ok"})"}});
    calls = 0;
    // The answer has a message but lacks the count, and the two are handed over together or not at
    // all. Even the "ok" is dropped, and the completion gets no error either.
    model.sendEmailWithTransaction(*document(1, 3102, "INV/00015"), "", "x@y.test", "", "",
                                   [&](const QString& message, const std::optional<qint64>& sent, const Error& e) {
                                       ++calls;
                                       EXPECT_TRUE(message.isNull());
                                       EXPECT_FALSE(sent);
                                       EXPECT_FALSE(e);
                                   });
    await(calls, "e-mail without a count");
    calls = 0;
    // Missing recipients are not caught before sending: the request goes out, and the refusal
    // arrives as the service's 422.
    model.sendEmailWithTransaction(*document(1, 3102, "INV/00015"), "", "", "", "",
                                   [&](const QString&, const std::optional<qint64>&, const Error& e) {
                                       ++calls;
                                       ASSERT_TRUE(e);
                                       EXPECT_EQ(e->code, 422);
                                   });
    await(calls, "e-mail without recipients");

    // Upload, then delete the uploaded attachment.
    calls = 0;
    std::shared_ptr<TransAttachment> attachment;
    model.uploadAttachment("%PDF-1.4 nota", "nota.pdf", "application/pdf", "TOKEN-9",
                           [&](const std::shared_ptr<TransAttachment>& a, const Error& e) {
                               ++calls;
                               EXPECT_FALSE(e);
                               attachment = a;
                           });
    await(calls, "upload");
    ASSERT_TRUE(attachment);
    EXPECT_GT(attachment->ID, 0);
    EXPECT_EQ(attachment->name, "nota.pdf");
    calls = 0;
    // The delete uses the id that the upload returned, so it also shows that this id is the one
    // under which the service stored the file.
    model.deleteAttachment(attachment->ID, [&](bool deleted, const Error& e) {
        ++calls;
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(e);
    });
    await(calls, "delete attachment");

    // Stock per warehouse of the entry lines.
    const auto line = demoProductLine(1);
    auto warehouse = Warehouse::initWithDictionary(QJsonObject{{"id", 2}});
    calls = 0;
    // The same line is given twice, yet the answer holds product 1 once, with its 12 pieces in
    // warehouse 2. The result cannot be matched to the lines by position; it has to be matched by
    // product id.
    model.updateProductsStock({line, line}, warehouse,
                              [&](const QList<std::shared_ptr<Product>>& products, const Error& e) {
                                  ++calls;
                                  EXPECT_FALSE(e);
                                  ASSERT_EQ(products.size(), 1);
                                  EXPECT_EQ(products.first()->ID, 1);
                                  EXPECT_DOUBLE_EQ(products.first()->quantity, 12);
                              });
    await(calls, "stock");
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    calls = 0;
    // No warehouse is given, which the request allows. An object without products yields an empty
    // list and no error, so lines simply find no stock figure.
    model.updateProductsStock({line}, nullptr, [&](const QList<std::shared_ptr<Product>>& products, const Error& e) {
        ++calls;
        EXPECT_TRUE(products.isEmpty());
        EXPECT_FALSE(e);
    });
    await(calls, "stock without products");
    // The view model sends the document layer's own stock case: an answer that is not an object
    // is an empty list, not a shape error.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    calls = 0;
    model.updateProductsStock({line}, nullptr, [&](const QList<std::shared_ptr<Product>>& products, const Error& e) {
        ++calls;
        EXPECT_TRUE(products.isEmpty());
        EXPECT_FALSE(e);
    });
    await(calls, "stock answered with a list");
}
