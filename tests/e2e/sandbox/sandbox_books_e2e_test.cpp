// The stand-in service refuses a document it cannot keep the books of: 422 with the reason, and
// nothing stored, neither the document nor a figure it would have moved.
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::SandboxProcess;

namespace {

std::string pathOf(const QString& path)
{
    return ("/" + Helper::getBaseCore() + path).toStdString();
}

// No answer, a status other than 200 and JSON that is no object all come back as an empty object.
// Members read from that give 0, false or an empty string instead of failing, so a caller
// expecting such a value must check the object first.
QJsonObject get(httplib::Client& client, const QString& path)
{
    const auto res = client.Get(pathOf(path));
    return res && res->status == 200 ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object()
                                     : QJsonObject();
}

// The cash figure of the cash and bank overview ("Rp. 78.780.000,00").
QString cashBalance(httplib::Client& client)
{
    // The figure stays the formatted text, so callers compare it for equality and do no arithmetic
    // with it. A failed read gives an empty string.
    const QJsonObject overview = get(client, "v1/overview/registers")["overview"].toObject();
    return overview["cash_balance"].toObject()["total"].toString();
}

}  // namespace

TEST(SandboxBooksE2E, ADocumentItCannotKeepIsRefusedWithItsReasonAndNothingIsStored)
{
    // One refused document: body holds only the record's members, and the loop wraps it under key
    // before posting it to the route named by kind.
    struct Case {
        const char* kind;  // the path word
        const char* key;
        QJsonObject body;
        const char* reason;
    };
    // A valid line, 2 x 65.000, for the case without a person, so that its lines give no cause for
    // refusal.
    const QJsonArray line{QJsonObject{{"product_id", 1}, {"quantity", 2}, {"rate", 65000}}};
    const Case cases[] = {
        {"sales_invoices", "sales_invoice",
         {{"person_id", 201}, {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 999}, {"quantity", 1}, {"rate", 5}}}}},
         "Product can't be blank"},
        {"sales_invoices", "sales_invoice",
         {{"person_id", 201}, {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 0}, {"rate", 5}}}}},
         "Quantity must be greater than 0"},
        {"sales_invoices", "sales_invoice", {{"transaction_lines_attributes", line}}, "Person can't be blank"},
        {"receive_payments", "receive_payment",
         {{"person_id", 201}, {"deposit_to_id", 1},
          {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 999999}, {"amount", 1000}}}}},
         "Transaction can't be blank"},
        {"receive_payments", "receive_payment",
         {{"person_id", 201}, {"deposit_to_id", 1},
          {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3110}, {"amount", 0}}}}},
         "Amount must be greater than 0"},
        {"bank_transfers", "bank_transfer", {{"refund_from_id", 1}, {"deposit_to_id", 104}, {"transfer_amount", 0}},
         "Transfer amount must be greater than 0"},
        {"expenses", "expense",
         {{"person_id", 206}, {"refund_from_id", "1"},
          {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 10}, {"debit", -5}}}}},
         "Amount must be greater than or equal to 0"},
    };
    // Declared before the client because the client needs the port of the running process.
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Invoice 3110 is the one the payment of amount 0 names below, so a payment booked in spite of
    // its refusal would show in its remaining amount or status.
    const QJsonObject invoiceBefore = get(client, "v1/sales_invoices/3110")["sales_invoice"].toObject();
    const QString cashBefore = cashBalance(client);
    // Two failed reads would compare as equal at the end of the test, so both starting values must
    // be there.
    ASSERT_FALSE(invoiceBefore.isEmpty());
    ASSERT_FALSE(cashBefore.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString list = QStringLiteral("v1/%1").arg(QLatin1String(c.kind));
        // Counted anew for each case, so a case is measured against the list as it stood just
        // before its own post.
        const qint64 before = get(client, list)["total_data"].toInteger();
        const QByteArray body = QJsonDocument(QJsonObject{{QLatin1String(c.key), c.body}}).toJson(QJsonDocument::Compact);
        const auto res = client.Post(pathOf(list), body.toStdString(), "application/json");
        // Fatal, because the lines below dereference the result, which holds nothing when the
        // request got no answer.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 422);
        const QJsonArray reasons =
            QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["error_full_messages"].toArray();
        // The reason has to be among the messages but need not be the only one; the body is
        // printed to show what came instead.
        EXPECT_TRUE(reasons.contains(QLatin1String(c.reason))) << res->body;
        EXPECT_EQ(get(client, list)["total_data"].toInteger(), before);
    }
    // Nothing that was refused paid the invoice or moved the cash.
    const QJsonObject invoiceAfter = get(client, "v1/sales_invoices/3110")["sales_invoice"].toObject();
    // Checked once after all the cases, so it covers the payments, the transfer and the expense
    // together.
    EXPECT_EQ(invoiceAfter["remaining"], invoiceBefore["remaining"]);
    EXPECT_EQ(invoiceAfter["transaction_status"], invoiceBefore["transaction_status"]);
    EXPECT_EQ(cashBalance(client), cashBefore);
}

TEST(SandboxBooksE2E, EverySeededDocumentsTermsAgreeWithItsDueDate)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Counts the documents really compared, since the loop skips some and would otherwise pass
    // without comparing one.
    int checked = 0;
    for (const char* kind : {"sales_invoices", "purchase_invoices", "purchase_orders", "sales_orders"}) {
        // The plural name is both the route and the member of the answer that holds the rows. The
        // page size is given so that the check reaches beyond a short default page.
        const QJsonArray documents = get(client, QString("v1/%1?page_size=100").arg(QLatin1String(kind)))[kind].toArray();
        for (const QJsonValue& document : documents) {
            const QDate date = QDate::fromString(document["transaction_date"].toString(), "dd/MM/yyyy");
            const QDate due = QDate::fromString(document["due_date"].toString(), "dd/MM/yyyy");
            // A document without a readable due date or without a term object has nothing to
            // compare.
            if (!due.isValid() || !document["term"].isObject())
                continue;
            SCOPED_TRACE(document["transaction_no"].toString().toStdString());
            // The term's length in days must equal the distance between the two dates: from
            // 28/12/2023 to 27/01/2024 is 3 days to the year's end plus 27, so 30. The key is
            // spelled as the service sends it.
            EXPECT_EQ(date.daysTo(due), document["term"]["longetivity"].toInteger()) << document["term"]["name"].toString().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    // The orders too, which an invoice made from them takes its due date from.
    EXPECT_EQ(get(client, "v1/purchase_orders/3501").value("purchase_order")["due_date"].toString(), "27/01/2024");
    EXPECT_EQ(get(client, "v1/sales_orders/3201").value("sales_order")["due_date"].toString(), "01/04/2024");
}

TEST(SandboxBooksE2E, ADocumentWithATermAndNoDueDateFallsDueWhenItsTermSays)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Posts a document dated 28/12/2023 with one line and returns the due date the service
    // answers. The body is taken by value because the date and line are added to it; the caller
    // supplies only the person, the term and, where wanted, a due date.
    const auto saved = [&client](const char* path, const char* key, QJsonObject body) {
        body.insert("transaction_date", "28/12/2023");
        body.insert("transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", 45000}}});
        const QByteArray json = QJsonDocument(QJsonObject{{QLatin1String(key), body}}).toJson(QJsonDocument::Compact);
        const auto res = client.Post(pathOf(path), json.toStdString(), "application/json");
        // This must be a non-fatal check: the fatal macros return without a value, which a lambda
        // returning a string cannot do. It also tells a stored document with no due date from a
        // failed post, as both give an empty string.
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))[key]["due_date"].toString() : QString();
    };
    // Term 3 adds 30 days: 28/12/2023 plus 30 is 27/01/2024.
    EXPECT_EQ(saved("v1/purchase_invoices", "purchase_invoice", {{"person_id", 205}, {"term_id", 3}}), "27/01/2024");
    // An empty due date counts as none given, so term 2 adds its 15 days: 3 to the end of December
    // and 12 into January.
    EXPECT_EQ(saved("v1/purchase_orders", "purchase_order", {{"person_id", 205}, {"term_id", 2}, {"due_date", ""}}), "12/01/2024");
    // A due date named is the one kept; a custom term gives none.
    EXPECT_EQ(saved("v1/sales_invoices", "sales_invoice", {{"person_id", 201}, {"term_id", 3}, {"due_date", "05/01/2024"}}),
              "05/01/2024");
    EXPECT_EQ(saved("v1/sales_invoices", "sales_invoice", {{"person_id", 201}, {"term_id", 5}}), "");
}

TEST(SandboxBooksE2E, AnInvoicePastItsDueDayIsOverdueInItsAnswersItsListsAndTheOverviews)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Read once, so that the comparisons on both sides use the same day.
    const QDate today = QDate::currentDate();
    const auto statusOf = [&client](const QString& path, const char* key) {
        return get(client, path).value(QLatin1String(key)).toObject()["transaction_status"].toObject();
    };
    // The overviews' figures agree with the statuses of the invoices listed.
    struct Side {
        // The word in the overview's path; open and overdue below are members of its answer, and
        // list is both the route and the member holding the rows.
        const char* overview;
        const char* open;
        const char* overdue;
        const char* list;
    };
    // Recounts the listed invoices by status and compares the counts and the unpaid sum with the
    // overview. It returns the number of overdue invoices so that a caller can insist there are
    // some. It keeps no state between calls, so it can be repeated after each change to the books.
    const auto agree = [&client, today](const Side& side) {
        SCOPED_TRACE(side.list);
        const QJsonObject figures = get(client, QString("v1/overview/%1").arg(side.overview))["overview"].toObject();
        qint64 open = 0, overdue = 0;
        double overdueLeft = 0;
        for (const QJsonValue& d : get(client, QString("v1/%1?page_size=100").arg(side.list))[side.list].toArray()) {
            const qint64 status = d["transaction_status"]["id"].toInteger();
            const QDate due = QDate::fromString(d["due_date"].toString(), "dd/MM/yyyy");
            // Status 5 is the overdue one, as the name check below confirms; its due date must lie
            // strictly before today.
            if (status == 5) {
                ++overdue;
                // The overview's overdue value is what is still unpaid, so the remaining amounts
                // are summed and not the totals.
                overdueLeft += d["remaining"].toDouble();
                EXPECT_LT(due, today) << d["transaction_no"].toString().toStdString();
                EXPECT_EQ(d["transaction_status"]["name"].toString(), "Overdue");
            } else if (status == 1 || status == 4) {
                ++open;
                // An invoice due today is still open; it turns overdue only on the day after.
                // Statuses other than 1, 4 and 5, such as that of a paid invoice, enter neither
                // count.
                EXPECT_GE(due, today) << d["transaction_no"].toString().toStdString();
            }
        }
        EXPECT_EQ(figures[side.overdue]["count"].toInteger(), overdue);
        EXPECT_EQ(figures[side.overdue]["total_value"].toDouble(), overdueLeft);
        // The overview's open figure leaves the overdue invoices out, unlike the status filter of
        // the list further down.
        EXPECT_EQ(figures[side.open]["count"].toInteger(), open);
        return overdue;
    };
    const Side sales{"sales", "open_invoice", "overdue_invoice", "sales_invoices"};
    const Side purchases{"purchases", "open_purchase", "overdue_purchase", "purchase_invoices"};
    // At least one overdue invoice on each side, or the figures could agree merely by all being
    // zero.
    EXPECT_GT(agree(sales), 0);
    EXPECT_GT(agree(purchases), 0);
    // PI/00004 (due 01/02/2024, 980.000 left) and INV/00022 (due four days ago) among them.
    EXPECT_EQ(statusOf("v1/purchase_invoices/3104", "purchase_invoice")["name"].toString(), "Overdue");
    EXPECT_EQ(statusOf("v1/sales_invoices/3112", "sales_invoice")["name"].toString(), "Overdue");

    // An invoice made from PO/00002 on its day falls due with its term (27/01/2024): overdue from
    // its create's answer on, in the status lists, until it is paid.
    const QJsonObject body{{"person_id", 205}, {"selected_po_id", 3501}, {"transaction_date", "28/12/2023"}, {"term_id", 3},
                           {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 4}, {"rate", 45000}}}}};
    // No due date is sent, so the term has to supply it: 30 days from 28/12/2023, a day long past,
    // which makes the new invoice overdue at once.
    const auto made = client.Post(pathOf("v1/purchase_invoices"),
                                  QJsonDocument(QJsonObject{{"purchase_invoice", body}}).toJson().toStdString(), "application/json");
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 201) << made->body;
    // Kept for the rest of the test: its id finds the invoice again, and its remaining amount is
    // what the payment pays.
    const QJsonObject invoice = QJsonDocument::fromJson(QByteArray::fromStdString(made->body))["purchase_invoice"].toObject();
    EXPECT_EQ(invoice["due_date"].toString(), "27/01/2024");
    EXPECT_EQ(invoice["transaction_status"]["name"].toString(), "Overdue");
    const QString path = QString("v1/purchase_invoices/%1").arg(invoice["id"].toInteger());
    // Read again by its own route, so the status is checked apart from the create's answer.
    EXPECT_EQ(statusOf(path, "purchase_invoice")["id"].toInteger(), 5);
    // Tells whether the invoice just made is among the rows the list returns for a status filter,
    // matching by id.
    const auto listed = [&client, &invoice](const char* status) {
        const QJsonArray rows =
            get(client, QString("v1/purchase_invoices/list?per_page=100&transaction_status=%1").arg(status))["purchase_invoices"]
                .toArray();
        return std::any_of(rows.begin(), rows.end(), [&invoice](const QJsonValue& row) { return row["id"] == invoice["id"]; });
    };
    EXPECT_TRUE(listed("overdue"));
    // The open filter takes in overdue invoices as well, so the same invoice is found under both
    // words.
    EXPECT_TRUE(listed("open"));
    // The new invoice must have entered the overview's overdue count and sum too.
    agree(purchases);
    // Pays exactly the remaining amount of the create's answer, so that nothing is left and the
    // status must become Paid.
    const QJsonObject payment{{"person_id", 205}, {"refund_from_id", 1},
                              {"records_attributes",
                               QJsonArray{QJsonObject{{"transaction_id", invoice["id"]}, {"amount", invoice["remaining"]}}}}};
    const auto paid = client.Post(pathOf("v1/purchase_payments"),
                                  QJsonDocument(QJsonObject{{"purchase_payment", payment}}).toJson().toStdString(), "application/json");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 201) << paid->body;
    EXPECT_EQ(statusOf(path, "purchase_invoice")["name"].toString(), "Paid");
    // Payment ends the overdue state although the due date is still past.
    EXPECT_FALSE(listed("overdue"));
    agree(purchases);
}

TEST(SandboxBooksE2E, ADiscountTakenAfterTheTaxComesOffTheLinesWithTheirTax)
{
    // 2 x 65.000 with PPN: 130.000 and, worked out before the discount, 14.300 of tax.
    const QJsonArray line{QJsonObject{{"product_id", 1}, {"quantity", 2}, {"rate", 65000}, {"line_tax_id", 1}}};
    // Both discounts exceed the 130.000 before tax, so they fit only when taken off 144.300, the
    // lines with their tax. 144.300 less 140.000 leaves 4.300; a discount of 144.300 leaves 0.
    const struct {
        double discount;
        double remaining;
    } cases[] = {{140000, 4300}, {144300, 0}};
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        // The discount is an amount, not a percentage, and the flag set to false asks for the tax
        // to be worked out before it.
        const QJsonObject body{{"person_id", 201},           {"transaction_lines_attributes", line},
                               {"discount_type_name", "value"}, {"discount_unit", c.discount},
                               {"tax_after_discount", false}};
        const QByteArray sent = QJsonDocument(QJsonObject{{"sales_invoice", body}}).toJson(QJsonDocument::Compact);
        const auto res = client.Post(pathOf("v1/sales_invoices"), sent.toStdString(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 201) << res->body;
        const QJsonObject stored = QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["sales_invoice"].toObject();
        // Read back by id, so the figures checked are those of the stored invoice and not only of
        // the create's answer.
        const QJsonObject invoice = get(client, QString("v1/sales_invoices/%1").arg(stored["id"].toInteger()))["sales_invoice"].toObject();
        // The discount must be kept whole, not cut down to the 130.000 of the lines.
        EXPECT_EQ(invoice["discount_price"].toDouble(), c.discount);
        EXPECT_EQ(invoice["remaining"].toDouble(), c.remaining);
    }
}

TEST(SandboxBooksE2E, ADocumentsAnswerTellsWhatFollowsItAndWhatItsEntryPosts)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Collects the transaction numbers in the order given; a value that is no array yields an
    // empty list.
    const auto numbers = [](const QJsonValue& documents) {
        QStringList found;
        for (const QJsonValue& document : documents.toArray())
            found << document["transaction_no"].toString();
        return found;
    };
    const QJsonObject order = get(client, "v1/sales_orders/3201")["sales_order"].toObject();
    const QJsonObject paid = get(client, "v1/sales_invoices/3101")["sales_invoice"].toObject();
    const QJsonObject returned = get(client, "v1/sales_invoices/3102")["sales_invoice"].toObject();
    const QJsonObject quote = get(client, "v1/sales_quotes/3302")["sales_quote"].toObject();
    const QJsonObject salesReturn = get(client, "v1/sales_returns/3402")["sales_return"].toObject();
    // Many checks below expect false, zero or an empty list, which a document that could not be
    // read would give as well.
    ASSERT_FALSE(order.isEmpty() || paid.isEmpty() || returned.isEmpty() || quote.isEmpty() || salesReturn.isEmpty());

    // The order's delivery, the invoice's payment.
    EXPECT_TRUE(order["has_deliveries"].toBool());
    EXPECT_EQ(numbers(order["deliveries"]), QStringList{"SD/00001"});
    EXPECT_FALSE(paid["has_deliveries"].toBool());
    // Other payments may be listed beside this one, but the next checks read the first payment, so
    // the order counts there.
    EXPECT_TRUE(numbers(paid["payments"]).contains("RP/00007"));
    EXPECT_TRUE(paid["invoices"].toArray().isEmpty());
    // One payment can settle several invoices, and its records name them all, in this order.
    EXPECT_EQ(numbers(paid["payments"][0]["records"]), (QStringList{"INV/00012", "INV/00015"}));
    EXPECT_EQ(paid["payments"][0]["records"][0]["transaction_type"]["id"].toInteger(), 1);

    // The return takes back the goods of the invoice it names, and names its date.
    EXPECT_TRUE(returned["transaction_lines_attributes"][0]["has_return_line"].toBool());
    // The contrast to the returned invoice: a line of an invoice without a return must not carry
    // the mark.
    EXPECT_FALSE(paid["transaction_lines_attributes"][0]["has_return_line"].toBool());
    EXPECT_EQ(salesReturn["invoice_date"].toString(), returned["transaction_date"].toString());
    EXPECT_EQ(paid["invoice_date"].toString(), QString());

    // The invoice's entry: receivables its total of 130.000 against its income and tax, and the
    // cost of its 2 coffees held at 45.000 against the stock. A quote posts nothing.
    EXPECT_EQ(paid["total"].toDouble(), 130000.0);
    // 130.000 of receivables plus 2 x 45.000 of cost makes 220.000, the figure the formatted text
    // below repeats.
    EXPECT_EQ(paid["total_debit"].toDouble(), 130000.0 + 2 * 45000.0);
    // Both sides of the entry must balance.
    EXPECT_EQ(paid["total_credit"].toDouble(), paid["total_debit"].toDouble());
    EXPECT_EQ(paid["total_debit_currency_format"].toString(), "Rp. 220.000,00");
    EXPECT_EQ(quote["total_debit"].toDouble(), 0.0);
    EXPECT_EQ(quote["total_credit"].toDouble(), 0.0);
    // Paid no more than its total, it leaves no credit.
    EXPECT_FALSE(paid["has_credit_memos"].toBool());
    EXPECT_EQ(paid["credit_memo_balance"].toDouble(), 0.0);
    // Without a withholding or a discount section it names none.
    EXPECT_TRUE(paid["witholding_account"].isNull());
    // Only an explicit JSON null passes here; a member left out of the answer would be undefined
    // and fail.
    EXPECT_TRUE(paid["discount_type"].isNull());
    EXPECT_EQ(paid["witholding_amount"].toDouble(), 0.0);
}

TEST(SandboxBooksE2E, ATaxGroupsRowsAmongTheTotalsAreItsComponentsEachWithItsOwnCompounding)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    const QJsonObject body{{"person_id", 201},
                           {"transaction_lines_attributes",
                            QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", 100000}, {"line_tax_id", 4}}}}};
    const QByteArray sent = QJsonDocument(QJsonObject{{"sales_invoice", body}}).toJson(QJsonDocument::Compact);
    const auto res = client.Post(pathOf("v1/sales_invoices"), sent.toStdString(), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201) << res->body;
    const QJsonArray taxes = QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["sales_invoice"]["tax_details"].toArray();
    // One line carries the group, and the answer must give two rows: its components, without a row
    // for the group itself. The size is fatal because the rows are then read by position.
    ASSERT_EQ(taxes.size(), 2);
    EXPECT_EQ(taxes[0]["name"].toString(), "PPN");
    EXPECT_FALSE(taxes[0]["compound"].toBool());
    EXPECT_EQ(taxes[1]["name"].toString(), "PB1");
    // The flag belongs to the component, so within the same group one row compounds and the other
    // does not.
    EXPECT_TRUE(taxes[1]["compound"].toBool());
    // The array test is needed beside the emptiness test, since a missing member would also
    // convert to an empty array.
    for (const QJsonValue& tax : taxes)
        EXPECT_TRUE(tax["children"].isArray() && tax["children"].toArray().isEmpty());
}
