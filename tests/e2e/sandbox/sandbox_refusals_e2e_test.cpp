// The stand-in service refuses what a service refuses: every write route answers a body it cannot
// keep with 422 and a reason the app shows, and stores nothing of it; a record others use is not
// deleted; a path id that is no id is not found, and a body that is not the record is refused.
#include "services/error_util.h"
#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using testsupport::SandboxProcess;

namespace {

// The pieces are joined with no separator of their own, so routes are passed without a leading
// slash ("v1/customers"), and any slash between the core and the route has to come from
// getBaseCore().
std::string pathOf(const QString& path)
{
    return ("/" + Helper::getBaseCore() + path).toStdString();
}

// What came back for one request. A status of 0 means no response arrived at all; `body` is empty
// when the text is not a JSON object, and `text` keeps the raw answer for failure messages and for
// the exact comparison figures() makes.
struct Answer {
    int status = 0;
    QJsonObject body;
    std::string text;
};

// Picks the client call from the method's name. A name other than GET, DELETE or PATCH goes out as
// a POST, and `body` is ignored for GET and DELETE, so a table of mixed methods can pass the same
// body for all of its rows.
Answer send(httplib::Client& client, const char* method, const QString& path, const std::string& body = {})
{
    // The method is turned into a std::string because == between two `const char*` would compare
    // addresses, not letters.
    httplib::Result res = std::string(method) == "GET"      ? client.Get(pathOf(path))
                          : std::string(method) == "DELETE" ? client.Delete(pathOf(path))
                          : std::string(method) == "PATCH"  ? client.Patch(pathOf(path), body, "application/json")
                                                            : client.Post(pathOf(path), body, "application/json");
    // Without a response there is nothing to dereference: the default Answer has status 0, which
    // matches no expected status, so the caller's check fails instead of the test crashing.
    if (!res)
        return {};
    // fromJson() gives a null document for text that is not JSON, and object() then gives an empty
    // object, so a malformed answer shows up as missing fields, not as an error here.
    return {res->status, QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object(), res->body};
}

std::string json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Stores a record for a test to build on. The record travels under `key`, and the stored one is
// read back from the same key of the answer. A failed create is reported but does not stop the
// test, since a function that returns a value cannot use ASSERT; the caller then goes on with
// whatever object came back, and a missing id in it reads as 0.
QJsonObject created(httplib::Client& client, const QString& path, const QString& key, const QJsonObject& record)
{
    const Answer answer = send(client, "POST", path, json(QJsonObject{{key, record}}));
    EXPECT_EQ(answer.status, 201) << answer.text;
    return answer.body[key].toObject();
}

// The message the app shows for an error answer.
QString shown(const Answer& answer)
{
    // Reads the body through the app's own helper, so an expected reason covers both halves: what
    // the service puts in its error body and what the app makes of it.
    return ErrorUtil::errorMessageWithResponse(answer.body);
}

// Every figure a refused write could have moved: the cash and bank overview, the sales overview,
// INV/00012 (paid) and INV/00020 (open, 20.000), the orders SO/00003 and PO/00002 with what is
// left of them to invoice, the open quote SQ/00002, the contacts' and products' first pages.
QString figures(httplib::Client& client)
{
    // The raw answers are strung together unparsed, so comparing two results notices a change in
    // any field of these routes, not only in the amounts. It also means that the answers must read
    // the same when nothing has changed. A request without a response adds nothing to the string.
    QString all;
    for (const char* path : {"v1/overview/registers", "v1/overview/sales", "v1/sales_invoices/3101", "v1/sales_invoices/3110",
                             "v1/sales_orders/3201", "v1/purchase_orders/3501", "v1/sales_quotes/3301", "v1/customers",
                             "v1/products/1", "v1/customers/201"})
        all += QString::fromStdString(send(client, "GET", path).text);
    return all;
}

// Builds the array for a document of one line. Quantity and rate are QJsonValue so that a case can
// send text in place of a number ("abc", "1e400"). `more` adds further fields such as a discount
// or a tax; the three main fields are inserted last and win over the same keys in it.
QJsonArray line(qint64 product, QJsonValue quantity, QJsonValue rate, QJsonObject more = {})
{
    more.insert("product_id", product);
    more.insert("quantity", quantity);
    more.insert("rate", rate);
    return QJsonArray{more};
}

// A sale of 2 x 65.000 (130.000) to Budi with the fields given.
QJsonObject sale(QJsonObject fields = {}, const QJsonArray& lines = line(1, 2, 65000))
{
    // The customer is set here whatever `fields` says, since insert() replaces an existing key. A
    // case that needs another contact therefore has to insert "person_id" into the object sale()
    // returns.
    fields.insert("person_id", 201);
    // Lines already present in `fields` win over the `lines` argument.
    if (!fields.contains("transaction_lines_attributes"))
        fields.insert("transaction_lines_attributes", lines);
    return fields;
}

// A customer payment from contact 201 into account 1. Each element of `records` pays one document,
// so one receipt can pay several, or name the same one twice. Cases that need another contact or
// further fields insert them into the result.
QJsonObject receipt(const QJsonArray& records)
{
    return QJsonObject{{"person_id", 201}, {"deposit_to_id", 1}, {"records_attributes", records}};
}

// One record of a payment: the document it pays and how much of it. It serves customer and vendor
// payments alike, and orders as well as invoices.
QJsonObject paying(qint64 document, double amount)
{
    return QJsonObject{{"transaction_id", document}, {"amount", amount}};
}

// One posting line against an account. `side` is the JSON key the amount goes under: the cases
// here use "credit" for the account a deposit comes from and "debit" for the account a withdrawal
// or an expense goes to.
QJsonArray accountLine(qint64 account, const char* side, double amount)
{
    return QJsonArray{QJsonObject{{"account_id", account}, {side, amount}, {"description", "Setoran"}}};
}

// The tail of a message whose head is the field's label, hence the leading space: QString("Rate")
// + kTooLarge gives "Rate is too large (at most ...)". The label has to be a QString, because two
// plain C strings cannot be added.
const char* const kTooLarge = " is too large (at most Rp. 10.000.000.000.000,00)";
// The whole message for a posting to account 2, whichever field of the request names that account.
const char* const kParent = "Rekening Bank has sub-accounts and takes no postings of its own";

}  // namespace

// The table is sent row by row to a single sandbox. Since a refused write must leave no trace, the
// rows do not depend on each other's order, and one comparison of figures() before and after
// covers them all together. A new row has to be refused too: a write that is accepted would move
// the counts or figures the checks rely on.
TEST(SandboxRefusalsE2E, EveryWriteRouteRefusesABodyItCannotKeepWithItsReasonAndStoresNothing)
{
    // One write to refuse. `reason` is compared as a whole, so it must match to the letter, with
    // amounts in the app's format.
    struct Case {
        const char* method;
        QString path;     // the route
        // Kept as text, not as a JSON object, so that rows can send what a QJsonObject cannot
        // hold: a body that is not JSON, an array in place of the record, or an escape for half a
        // surrogate pair.
        std::string body;
        QString reason;   // the message the app shows
        // Often the route itself, but not always: products are counted through their minified list
        // and tags through the select2 resource, and a PATCH row names the list its record belongs
        // to.
        QString list;     // the list whose count stays
    };
    // Wraps a record under the key its route expects. `invoice` below captures this lambda by
    // reference, so both have to stay in scope while the table is being built.
    const auto document = [](const char* key, const QJsonObject& record) { return json(QJsonObject{{key, record}}); };
    const auto invoice = [&document](const QJsonObject& record) { return document("sales_invoice", record); };
    const QString invoices = "v1/sales_invoices";
    const QString receipts = "v1/receive_payments";
    // Three characters that take up no width. The string is not empty and yet shows nothing, so a
    // check for an empty name alone would let it through. A later row does the same with U+3164,
    // which Unicode classes as a letter although it looks blank.
    const QString zeroWidth = QString::fromUtf8("\u200B\u200C\u2060");
    // Several rows use values that pass on their own and fail only together. 1e7 x 1e7 is 1e14,
    // above the limit of 1e13 that both factors keep to. A deposit of 100.000 and a withholding of
    // 50.000 both fit in 130.000, but their sum of 150.000 does not. Two payments of 15.000 on one
    // invoice ask 30.000 of the 20.000 left. A discount of 144.300,01 is one hundredth above
    // 130.000 plus its tax of 14.300.
    const Case cases[] = {
        // Amounts and totals within what the books keep.
        {"POST", invoices, invoice(sale({}, line(1, 1e308, 65000))), QString("Quantity") + kTooLarge, invoices},
        {"POST", invoices, invoice(sale({}, line(1, 1, 1e308))), QString("Rate") + kTooLarge, invoices},
        {"POST", invoices, invoice(sale({}, line(1, 1e7, 1e7))), QString("Total") + kTooLarge, invoices},
        {"POST", invoices, invoice(sale({}, line(1, 1, 65000, {{"discount", 150}}))), "Line discount must be between 0 and 100%", invoices},
        {"POST", invoices, invoice(sale({}, line(1, 1, 65000, {{"discount", -20}}))), "Line discount must be between 0 and 100%", invoices},
        {"POST", invoices, invoice(sale({{"shipping_price", -1}})), "Shipping must be greater than or equal to 0", invoices},
        {"POST", invoices, invoice(sale({{"discount_type_name", "value"}, {"discount_unit", -5}})),
         "Discount must be greater than or equal to 0", invoices},
        {"POST", invoices, invoice(sale({{"deposit", -1}})), "Deposit must be greater than or equal to 0", invoices},
        {"POST", invoices, invoice(sale({{"witholding_account_id", "5"}, {"witholding_type", "value"}, {"witholding_value", -1}})),
         "Withholding must be greater than or equal to 0", invoices},
        {"POST", invoices, invoice(sale({{"deposit", 200000}, {"deposit_to_id", "1"}})),
         "Deposit cannot be more than the total (Rp. 130.000,00)", invoices},
        {"POST", invoices,
         invoice(sale({{"deposit", 100000}, {"deposit_to_id", "1"}, {"witholding_account_id", "5"}, {"witholding_type", "value"},
                       {"witholding_value", 50000}})),
         "Deposit and withholding cannot be more than the total (Rp. 130.000,00)", invoices},
        // Known taxes, warehouses, terms and tags.
        {"POST", invoices, invoice(sale({}, line(1, 1, 65000, {{"line_tax_id", 999}}))), "Tax does not exist", invoices},
        {"POST", invoices, invoice(sale({{"warehouse_id", 999}})), "Warehouse does not exist", invoices},
        {"POST", invoices, invoice(sale({{"term_id", 999}})), "Term does not exist", invoices},
        {"POST", invoices, invoice(sale({{"tag_ids", QJsonArray{1, 999}}})), "Tag does not exist", invoices},
        // Dates, numbers and texts.
        {"POST", invoices, invoice(sale({{"transaction_date", "garbage"}})), "Transaction date is not a valid date", invoices},
        {"POST", invoices, invoice(sale({{"transaction_date", "01/02/2026"}, {"due_date", "31/02/2026"}})),
         "Due date is not a valid date", invoices},
        {"POST", invoices, invoice(sale({{"transaction_date", "10/02/2026"}, {"due_date", "09/02/2026"}})),
         "Due date cannot be before the transaction date", invoices},
        {"POST", invoices, invoice(sale({{"transaction_no", "INV/00012"}})), "Number INV/00012 has already been taken", invoices},
        {"POST", invoices, invoice(sale({{"memo", QString(1000000, 'x')}})), "Memo is too long (at most 5000 characters)", invoices},
        // SO/00003 has 10 of its 20 Keripik left to invoice.
        {"POST", invoices, invoice([] {
             // Eleven where ten are left: one more than the order allows, so the row sits right at
             // the edge of the rule.
             QJsonObject body = sale({{"selected_po_id", 3201}}, line(3, 11, 12000));
             // It has to come after sale(), which sets customer 201. With that customer the order
             // would belong to somebody else, which is a refusal of its own further down the
             // table.
             body.insert("person_id", 203);  // SO/00003's customer
             return body;
         }()),
         "SO/00003 has only 10 of Keripik Singkong Pedas left to invoice", invoices},
        // INV/00012 is paid in full (130.000): an edit cannot bring it below that.
        {"PATCH", invoices + "/3101", invoice(sale({}, line(1, 1, 65000))),
         "The balance due cannot be less than what has been paid (Rp. 130.000,00)", invoices},
        // Payments within what is left of each document (INV/00020: 20.000), of their own side.
        {"POST", receipts, document("receive_payment", receipt({paying(3110, 200000)})),
         "A payment of Rp. 200.000,00 is more than the Rp. 20.000,00 left to pay on INV/00020", receipts},
        {"POST", receipts, document("receive_payment", receipt({paying(3110, 15000), paying(3110, 15000)})),
         "A payment of Rp. 30.000,00 is more than the Rp. 20.000,00 left to pay on INV/00020", receipts},
        {"POST", receipts, document("receive_payment", receipt({paying(3104, 1000)})),
         "PI/00004 is a purchase and cannot be paid by a customer payment", receipts},
        {"POST", receipts, document("receive_payment", receipt({paying(3110, 1e308)})), QString("Amount") + kTooLarge, receipts},
        // Bank documents: an amount, two accounts, known accounts.
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 104}, {"transaction_account_lines_attributes", accountLine(6, "credit", 0)}}),
         "Amount must be greater than 0", "v1/bank_deposits"},
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 104}, {"transaction_account_lines_attributes", accountLine(999, "credit", 5000)}}),
         "Account does not exist", "v1/bank_deposits"},
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 104}, {"transaction_account_lines_attributes", accountLine(6, "credit", 1e308)}}),
         QString("Amount") + kTooLarge, "v1/bank_deposits"},
        {"POST", "v1/bank_withdrawals",
         document("bank_withdrawal", {{"refund_from_id", 104}, {"transaction_account_lines_attributes", accountLine(10, "debit", 0)}}),
         "Amount must be greater than 0", "v1/bank_withdrawals"},
        {"POST", "v1/bank_transfers", document("bank_transfer", {{"refund_from_id", 1}, {"deposit_to_id", 1}, {"transfer_amount", 5000}}),
         "A transfer must be between two different accounts", "v1/bank_transfers"},
        {"POST", "v1/bank_transfers", document("bank_transfer", {{"refund_from_id", 1}, {"deposit_to_id", 104}, {"transfer_amount", 1e308}}),
         QString("Transfer amount") + kTooLarge, "v1/bank_transfers"},
        {"POST", "v1/expenses",
         document("expense", {{"person_id", 206}, {"refund_from_id", "1"},
                              {"transaction_account_lines_attributes", accountLine(999, "debit", 5000)}}),
         "Account does not exist", "v1/expenses"},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"sell_price_per_unit", 1e308}}),
         "Sell price is too large", "v1/products/minified_data"},
        {"POST", "v1/customers", document("customer", {{"display_name", "Toko"}, {"opening_balance", 1e308}}),
         "opening_balance is too large", "v1/customers"},
        // Names a user can see.
        {"POST", "v1/customers", document("customer", {{"display_name", zeroWidth}}), "Display name can't be blank", "v1/customers"},
        {"POST", "v1/products", document("product", {{"name", zeroWidth}, {"unit_id", 1}}), "Name can't be blank", "v1/products/minified_data"},
        {"POST", "v1/tags", document("tag", {{"name", zeroWidth}}), "Name can't be blank",
         "internal/select2_resources/get_taggings?type=tags"},
        // Payments of what counts in the books, after it, into an account; a withholding within
        // the amount.
        {"POST", receipts, document("receive_payment", [] {
             // The amount is small, so that the invoice's state is what stands in the way and not
             // the balance left to pay.
             QJsonObject body = receipt({paying(3105, 1000)});
             // receipt() has already put customer 201 here; the invoice's own customer takes its
             // place, so the payment is not one for another contact's document.
             body.insert("person_id", 202);  // INV/00016's customer
             return body;
         }()),
         "INV/00016 is waiting for approval and cannot be paid yet", receipts},
        {"POST", receipts, document("receive_payment", [] {
             QJsonObject body = receipt({paying(3110, 1000)});
             // One day before the invoice, whose date the expected reason gives as 40 days before
             // today. Both dates are counted back from the current day, because a fixed date would
             // not keep that distance.
             body.insert("transaction_date", QDate::currentDate().addDays(-41).toString("dd/MM/yyyy"));
             return body;
         }()),
         "A payment of INV/00020 cannot be dated before it (" + QDate::currentDate().addDays(-40).toString("dd/MM/yyyy") + ")",
         receipts},
        {"POST", receipts, document("receive_payment", {{"person_id", 201}, {"records_attributes", QJsonArray{paying(3110, 1000)}}}),
         "Deposit to can't be blank", receipts},
        {"POST", receipts, document("receive_payment", [] {
             // The payment itself is fine: 10.000 of the 20.000 left on the invoice. Only the
             // withholding added below goes too far.
             QJsonObject body = receipt({paying(3110, 10000)});
             body.insert("witholding_account_id", "121");
             body.insert("witholding_type", "value");
             // With the type "value" this is a sum of money, not a percentage: 80.000 against a
             // payment of 10.000. The limit named in the reason is the amount paid, not the
             // invoice's balance.
             body.insert("witholding_value", 80000);
             return body;
         }()),
         "Withholding cannot be more than the amount paid (Rp. 10.000,00)", receipts},
        {"POST", "v1/bank_withdrawals",
         document("bank_withdrawal", {{"transaction_account_lines_attributes", accountLine(10, "debit", 5000)}}),
         "Pay from can't be blank", "v1/bank_withdrawals"},
        {"POST", "v1/expenses",
         document("expense", {{"person_id", 206}, {"refund_from_id", "0"},
                              {"transaction_account_lines_attributes", accountLine(10, "debit", 5000)}}),
         "Pay from can't be blank", "v1/expenses"},
        {"POST", invoices, invoice(sale({{"deposit", 30000}, {"deposit_to_id", "0"}})), "Deposit account can't be blank", invoices},
        // Numbers sent as text that are no number, ids that are none, records that do not exist.
        {"POST", invoices, invoice(sale({}, line(1, 1, "1e400"))), "Rate is not a number", invoices},
        {"POST", invoices, invoice(sale({}, line(1, 1, "abc"))), "Rate is not a number", invoices},
        {"POST", invoices, invoice(sale({{"deposit_to_id", "abc"}})), "Account is not a valid id", invoices},
        {"POST", invoices, invoice(sale({{"included_attachment_ids", QJsonArray{-1, 999999}}})), "Attachment does not exist",
         invoices},
        {"POST", invoices, invoice(sale({{"transaction_no", " inv/00012 "}})), "Number inv/00012 has already been taken", invoices},
        {"POST", invoices, invoice([] {
             QJsonObject body = sale();
             // Contact 205 exists, so this is not the refusal of an unknown person: it is a
             // vendor, named as the customer of a sale.
             body.insert("person_id", 205);
             return body;
         }()),
         "CV Sumber Kopi is a vendor and cannot be the customer of a sale", invoices},
        // Bank lines of one side, from another account than the one they move money into.
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 104},
                                   {"transaction_account_lines_attributes",
                                    QJsonArray{QJsonObject{{"account_id", 6}, {"debit", 5000}, {"credit", 5000}}}}}),
         "A line cannot have both a debit and a credit", "v1/bank_deposits"},
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 104}, {"transaction_account_lines_attributes", accountLine(104, "credit", 5000)}}),
         "A deposit cannot come from the account it goes into", "v1/bank_deposits"},
        // Rekening Bank holds Bank BCA and Bank Mandiri: every route that posts refuses it.
        {"POST", receipts, document("receive_payment", {{"person_id", 201}, {"deposit_to_id", 2},
                                                        {"records_attributes", QJsonArray{paying(3110, 1000)}}}),
         kParent, receipts},
        {"POST", "v1/purchase_payments",
         document("purchase_payment", {{"person_id", 205}, {"refund_from_id", "2"}, {"records_attributes", QJsonArray{paying(3104, 1000)}}}),
         kParent, "v1/purchase_payments"},
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"deposit_to_id", 2}, {"transaction_account_lines_attributes", accountLine(6, "credit", 5000)}}),
         kParent, "v1/bank_deposits"},
        {"POST", "v1/bank_withdrawals",
         document("bank_withdrawal", {{"refund_from_id", 1}, {"transaction_account_lines_attributes", accountLine(2, "debit", 5000)}}),
         kParent, "v1/bank_withdrawals"},
        {"POST", "v1/bank_transfers", document("bank_transfer", {{"refund_from_id", 2}, {"deposit_to_id", 1}, {"transfer_amount", 5000}}),
         kParent, "v1/bank_transfers"},
        {"POST", "v1/expenses",
         document("expense", {{"person_id", 206}, {"refund_from_id", "2"},
                              {"transaction_account_lines_attributes", accountLine(10, "debit", 5000)}}),
         kParent, "v1/expenses"},
        {"POST", invoices, invoice(sale({{"deposit", 30000}, {"deposit_to_id", "2"}})), kParent, invoices},
        {"POST", "v1/journal_entries",
         document("journal_entry", {{"transaction_account_lines_attributes",
                                     QJsonArray{QJsonObject{{"account_id", 2}, {"debit", 5000}}, QJsonObject{{"account_id", 1}, {"credit", 5000}}}}}),
         kParent, "v1/journal_entries"},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"sell_account_id", 2}}), kParent,
         "v1/products/minified_data"},
        // A payment of another contact's document: INV/00021 is PT Maju Jaya's, PI/00004 CV Sumber Kopi's.
        {"POST", receipts, document("receive_payment", receipt({paying(3111, 1000)})),
         "INV/00021 belongs to another customer and cannot be paid by this payment", receipts},
        {"POST", "v1/purchase_payments",
         document("purchase_payment", {{"person_id", 225}, {"refund_from_id", 1}, {"records_attributes", QJsonArray{paying(3104, 1000)}}}),
         "PI/00004 belongs to another vendor and cannot be paid by this payment", "v1/purchase_payments"},
        // A discount taken after the tax: from the 130.000 with their PPN of 14.300, and no more.
        {"POST", invoices,
         invoice(sale({{"discount_type_name", "value"}, {"discount_unit", 144300.01}, {"tax_after_discount", false}},
                      line(1, 2, 65000, {{"line_tax_id", 1}}))),
         "Discount cannot be more than the subtotal with its tax (Rp. 144.300,00)", invoices},
        // What payments paid keeps its contact and stays before them (RP/00007 paid INV/00012 on 20/01/2024).
        {"PATCH", invoices + "/3101", invoice([] {
             // The date lies before the first payment of 20/01/2024, and the default lines keep
             // the total at the 130.000 already paid, so the change of contact is the only
             // objection left. The row after this one turns it round: the contact stays, and the
             // date moves to the day after that payment.
             QJsonObject body = sale({{"transaction_date", "05/01/2024"}});
             body.insert("person_id", 202);
             return body;
         }()),
         "A document with payments cannot be moved to another contact", invoices},
        {"PATCH", invoices + "/3101", invoice(sale({{"transaction_date", "21/01/2024"}})),
         "A document cannot be dated after its payments (the first on 20/01/2024)", invoices},
        // Names and texts within their bounds.
        {"POST", "v1/customers", document("customer", {{"display_name", QString(1000000, 'x')}}),
         "Display name is too long (at most 255 characters)", "v1/customers"},
        {"POST", "v1/customers", document("customer", {{"display_name", "Toko"}, {"address", QString(10000, 'x')}}),
         "Address is too long (at most 5000 characters)", "v1/customers"},
        {"POST", "v1/customers", document("customer", {{"display_name", QString::fromUtf8("\u3164")}}),
         "Display name can't be blank", "v1/customers"},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"product_code", QString(300, 'K')}}),
         "Product code is too long (at most 255 characters)", "v1/products/minified_data"},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"description", QString(10000000, 'x')}}),
         "Description is too long (at most 5000 characters)", "v1/products/minified_data"},
        // Texts of whole characters: half of a UTF-16 pair is no character (an emoji's pair is one).
        {"POST", invoices,
         R"({"sales_invoice": {"person_id": 201, "transaction_no": "X\ud800", "transaction_lines_attributes": [{"product_id": 1, "quantity": 1, "rate": 100}]}})",
         "A text of the request holds a character that is not whole", invoices},
        {"POST", invoices,
         R"({"sales_invoice": {"person_id": 201, "transaction_lines_attributes": [{"product_id": 1, "quantity": 1, "rate": 100, "description": "\ude00\ud83d"}]}})",
         "A text of the request holds a character that is not whole", invoices},
        {"POST", "v1/customers", R"({"customer": {"display_name": "Toko", "\ud800": "x"}})",
         "A text of the request holds a character that is not whole", "v1/customers"},
        // A document made from another takes an origin of its own contact and side: SO/00003 is
        // PT Maju Jaya's, PO/00002 CV Sumber Kopi's, the open quote SQ/00002 Warung Siti's.
        {"POST", invoices, invoice(sale({{"selected_po_id", 3201}}, line(3, 5, 12000))),
         "SO/00003 belongs to another customer and cannot be invoiced by this invoice", invoices},
        {"POST", invoices, invoice(sale({{"selected_po_id", "3501"}}, line(1, 5, 45000))),
         "PO/00002 is a purchase and cannot be invoiced by a sale", invoices},
        {"POST", "v1/purchase_invoices",
         document("purchase_invoice", {{"person_id", 205}, {"selected_po_id", 3201}, {"transaction_lines_attributes", line(3, 5, 12000)}}),
         "SO/00003 is a sale and cannot be invoiced by a purchase", "v1/purchase_invoices"},
        {"POST", invoices, invoice(sale({{"selected_po_id", 999999}})), "Order does not exist", invoices},
        {"POST", invoices, invoice(sale({{"selected_po_id", 3101}})), "Order does not exist", invoices},
        {"POST", "v1/sales_orders", document("sales_order", sale({{"selected_pq_id", 3301}}, line(11, 4, 95000))),
         "SQ/00002 belongs to another customer and cannot be made into this order", "v1/sales_orders"},
        {"POST", "v1/purchase_orders",
         document("purchase_order", {{"person_id", 205}, {"selected_pq_id", 3301}, {"transaction_lines_attributes", line(11, 4, 95000)}}),
         "SQ/00002 is a sale and cannot be made into a purchase", "v1/purchase_orders"},
        {"POST", "v1/sales_orders", document("sales_order", sale({{"selected_pq_id", 999999}})), "Quote does not exist",
         "v1/sales_orders"},
        // Every id names what exists, and a list each once.
        {"POST", receipts, document("receive_payment", [] {
             QJsonObject body = receipt({paying(3110, 1000)});
             // Everything else in this payment is in order (1.000 of the 20.000 left, into account
             // 1), so the refusal can only be about the method.
             body.insert("payment_method_id", 999);
             return body;
         }()),
         "Payment method does not exist", receipts},
        {"POST", invoices, invoice(sale({}, line(1, 1, 65000, {{"unit_id", 999}}))), "Unit does not exist", invoices},
        {"POST", "v1/bank_deposits",
         document("bank_deposit", {{"person_id", 999999}, {"deposit_to_id", 104},
                                   {"transaction_account_lines_attributes", accountLine(6, "credit", 5000)}}),
         "Person does not exist", "v1/bank_deposits"},
        {"POST", invoices, invoice(sale({{"tag_ids", QJsonArray{1, "1"}}})), "Tag is named more than once", invoices},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"product_category_ids", QJsonArray{999}}}),
         "Product category does not exist", "v1/products/minified_data"},
        {"POST", "v1/products", document("product", {{"name", "Teh"}, {"unit_id", 1}, {"product_category_ids", QJsonArray{1, 1}}}),
         "Product category is named more than once", "v1/products/minified_data"},
        {"POST", "v1/customers", document("customer", {{"display_name", "Toko"}, {"default_ar_account_id", 5}}),
         "Hutang Usaha is not a receivable account", "v1/customers"},
        {"POST", "v1/customers", document("customer", {{"display_name", "Toko"}, {"default_ap_account_id", "3"}}),
         "Piutang Usaha is not a payable account", "v1/customers"},
        {"PATCH", "v1/customers/201", document("customer", {{"default_ar_account_id", 2}}),
         "Rekening Bank is not a receivable account", "v1/customers"},
        // A body that is not the record.
        {"POST", invoices, "not json", "The request carries no sales invoice record", invoices},
        {"POST", invoices, R"({"sales_invoice": "INV"})", "The request carries no sales invoice record", invoices},
        {"PATCH", "v1/products/1", "name=Kopi", "The request carries no product record", "v1/products/minified_data"},
        {"PATCH", "v1/customers/201", "[1, 2]", "The request carries no customer record", "v1/customers"},
        {"POST", "v1/customers", R"({"vendor": {"display_name": "Toko"}})", "The request carries no customer record", "v1/customers"},
    };
    // One process serves the whole table. It is declared before the client, so it also outlives
    // the client when the test ends.
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Taken after signing in and before the first write; the comparison after the loop is made
    // against this state.
    const QString before = figures(client);
    // Guards the comparison at the end: if no read had worked, both strings would be empty and
    // equal, and the test would pass without having looked at anything. Finding a seeded invoice
    // shows that real data was read.
    ASSERT_TRUE(before.contains("INV/00020"));
    for (const Case& c : cases) {
        // A failure inside the loop prints this reason, which tells the row. Rows that expect the
        // same message, such as those for the parent account, print the same trace.
        SCOPED_TRACE(c.reason.toStdString());
        // Reads how many records the row's list holds now, asking the service anew on each call.
        const auto count = [&client, &c] {
            const QJsonObject page = send(client, "GET", c.list).body;
            // The lists do not agree on the name of their total: some answer with "total_data",
            // others with "total_count".
            return page.contains("total_data") ? page["total_data"].toInteger() : page["total_count"].toInteger();
        };
        // Read again for each row, not once before the loop, so a record that was stored by
        // mistake fails its own row and not all the rows after it.
        const qint64 stored = count();
        const Answer answer = send(client, c.method, c.path, c.body);
        // Cut short because some rows send texts of up to ten million characters, and an answer
        // that echoed one would flood the log.
        EXPECT_EQ(answer.status, 422) << answer.text.substr(0, 300);
        EXPECT_EQ(shown(answer), c.reason);
        // Catches a record that was stored although the answer was a refusal. An edit does not
        // change the number of records, so for the PATCH rows it is the comparison after the loop
        // that counts.
        EXPECT_EQ(count(), stored);
    }
    // Nothing refused moved a figure or changed a record.
    EXPECT_EQ(figures(client), before);
}

// Builds small chains of records, checks that the used end of each cannot be deleted, then deletes
// from the using end backwards to show that the hold is gone with its user.
TEST(SandboxRefusalsE2E, ARecordOthersUseIsNotDeletedAndSaysWhy)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // An order with its invoice, a quote with its order, a customer and a product on a document;
    // an attachment an invoice includes is deleted all the same, and taken off the invoice.
    const QJsonObject order = created(client, "v1/sales_orders", "sales_order", sale());
    // `selected_po_id` ties the invoice to the order it is made from; that link is what later
    // blocks the order's deletion.
    created(client, "v1/sales_invoices", "sales_invoice", sale({{"selected_po_id", order["id"]}}));
    const QJsonObject quote = created(client, "v1/sales_quotes", "sales_quote", sale());
    // The same kind of tie between a quote and its order, under `selected_pq_id`.
    created(client, "v1/sales_orders", "sales_order", sale({{"selected_pq_id", quote["id"]}}));
    const QJsonObject customer = created(client, "v1/customers", "customer", {{"display_name", "Toko Sinar"}});
    const QJsonObject product = created(client, "v1/products", "product", {{"name", "Teh Melati"}, {"unit_id", 1}});
    const auto upload = client.Post(pathOf("internal/transaction_attachments"),
                                    httplib::MultipartFormDataItems{{"file", "%PDF-1.4", "nota.pdf", "application/pdf"}});
    // It has to be an ASSERT: the next statement dereferences the result, which holds no response
    // when the upload got no answer.
    ASSERT_TRUE(upload);
    const qint64 attachment =
        QJsonDocument::fromJson(QByteArray::fromStdString(upload->body))["transaction_attachment"]["id"].toInteger();
    // This one invoice uses three records at once: the attachment, the new product and, by the
    // insert below, the new customer. Deleting it later frees the product and the customer
    // together.
    QJsonObject use = sale({{"included_attachment_ids", QJsonArray{attachment}}},
                           line(product["id"].toInteger(), 1, 5000));
    // Replaces customer 201, which sale() has set; otherwise nothing would use the new customer,
    // and it could be deleted.
    use.insert("person_id", customer["id"]);
    const QJsonObject user = created(client, "v1/sales_invoices", "sales_invoice", use);
    // The counterpart to the others: an invoice with no payment on it, which must say that it can
    // be deleted.
    const QJsonObject unused = created(client, "v1/sales_invoices", "sales_invoice", sale());

    struct Case {
        QString path;  // deleted, and still there after
        QString reason;
    };
    // The first two are seeded records, the rest were created above. Order 3201 has been invoiced
    // in part as well, and the reason expected for it is the payments.
    const Case cases[] = {
        {"v1/sales_invoices/3101", "Transaction has payments and cannot be deleted"},
        {"v1/sales_orders/3201", "Transaction has payments and cannot be deleted"},
        {QString("v1/sales_orders/%1").arg(order["id"].toInteger()), "Transaction has invoices and cannot be deleted"},
        {QString("v1/sales_quotes/%1").arg(quote["id"].toInteger()), "Transaction has orders and cannot be deleted"},
        {QString("v1/customers/%1").arg(customer["id"].toInteger()), "Contact has transactions and cannot be deleted"},
        {QString("v1/products/%1").arg(product["id"].toInteger()), "Product has transactions and cannot be deleted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Answer answer = send(client, "DELETE", c.path);
        EXPECT_EQ(answer.status, 422) << answer.text;
        // The status alone would not tell a refusal for payments from one for invoices or orders,
        // so the reason is compared too.
        EXPECT_EQ(shown(answer), c.reason);
        // Still there, and its detail offers no delete.
        const Answer detail = send(client, "GET", c.path);
        EXPECT_EQ(detail.status, 200);
        // The record's key differs by route ("sales_invoice", "customer" and so on), so each
        // object at the top level of the answer is checked instead of looking one up by name. An
        // object without the field fails as well, since a missing value does not equal false.
        for (auto it = detail.body.begin(); it != detail.body.end(); ++it) {
            if (it.value().isObject())
                EXPECT_EQ(it.value().toObject()["deletable"], QJsonValue(false)) << it.key().toStdString();
        }
    }
    // Without this check, a service that answered false for everything would satisfy the loop
    // above.
    EXPECT_EQ(send(client, "GET", QString("v1/sales_invoices/%1").arg(unused["id"].toInteger())).body["sales_invoice"].toObject()["deletable"],
              QJsonValue(true));
    // The create's own answer must already list the attachment, so that finding the list empty
    // further down means it was taken off and not that it never was there.
    EXPECT_TRUE(user["attachments"].toArray().size() == 1);
    const QString userPath = QString("v1/sales_invoices/%1").arg(user["id"].toInteger());
    EXPECT_EQ(send(client, "DELETE", QString("internal/transaction_attachments/%1").arg(attachment)).status, 200);
    // Read afresh from the service: `user` is a copy of the answer to the create and still lists
    // the attachment.
    EXPECT_TRUE(send(client, "GET", userPath).body["sales_invoice"].toObject()["attachments"].toArray().isEmpty());
    // What nothing uses is deleted, and then what it used is free.
    EXPECT_EQ(send(client, "DELETE", QString("v1/sales_invoices/%1").arg(unused["id"].toInteger())).status, 200);
    // The order matters from here on. This invoice is what holds the product and the customer,
    // both of which were refused with 422 in the loop above; only once it is gone can the next two
    // deletes answer 200.
    EXPECT_EQ(send(client, "DELETE", userPath).status, 200);
    EXPECT_EQ(send(client, "DELETE", QString("v1/products/%1").arg(product["id"].toInteger())).status, 200);
    EXPECT_EQ(send(client, "DELETE", QString("v1/customers/%1").arg(customer["id"].toInteger())).status, 200);
}

// A payment belongs to what its records pay now: moved to another invoice it leaves the first one
// free to delete, and moved to another order the orders' histories follow it.
TEST(SandboxRefusalsE2E, APaymentMovedToAnotherDocumentLeavesTheFirstOneFree)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Gives the path of one stored record as list and id, for example "v1/sales_invoices" and 3101
    // as "v1/sales_invoices/3101".
    const auto pathOfDocument = [](const char* list, const QJsonObject& document) {
        return QString("%1/%2").arg(list).arg(document["id"].toInteger());
    };
    // Asks the service each time, so the result follows the moves made in between. A missing
    // record or field reads as false, so an expected true needs the flag to be really there.
    const auto deletable = [&](const QString& path, const char* key) {
        return send(client, "GET", path).body[key].toObject()["deletable"].toBool();
    };

    const QJsonObject first = created(client, "v1/sales_invoices", "sales_invoice", sale());
    const QJsonObject second = created(client, "v1/sales_invoices", "sales_invoice", sale());
    // Pays the first invoice in full: 2 x 65.000 is 130.000. The second one has the same total, so
    // the whole payment can move across without being more than is left to pay.
    const QJsonObject payment =
        created(client, "v1/receive_payments", "receive_payment", receipt({paying(first["id"].toInteger(), 130000)}));
    // The edit names only the second invoice. The record on the first is not mentioned, and the
    // checks below expect it to be gone: the records sent replace those stored and are not added
    // to them.
    const Answer moved = send(client, "PATCH", pathOfDocument("v1/receive_payments", payment),
                              json({{"receive_payment", receipt({paying(second["id"].toInteger(), 130000)})}}));
    // The checks that follow have no meaning unless the move took place, so the test stops here if
    // it did not.
    ASSERT_EQ(moved.status, 200) << moved.text;
    EXPECT_TRUE(deletable(pathOfDocument("v1/sales_invoices", first), "sales_invoice"));
    // The hold has to move along with the payment, not just disappear from the first invoice.
    EXPECT_FALSE(deletable(pathOfDocument("v1/sales_invoices", second), "sales_invoice"));
    EXPECT_EQ(shown(send(client, "DELETE", pathOfDocument("v1/sales_invoices", second))),
              "Transaction has payments and cannot be deleted");
    // The flag said that the first invoice can be deleted; this shows that the delete itself
    // agrees.
    EXPECT_EQ(send(client, "DELETE", pathOfDocument("v1/sales_invoices", first)).status, 200);

    // A purchase payment of one order moved to another: each order's history lists what pays it.
    const QJsonObject order{{"person_id", 205}, {"transaction_lines_attributes", line(1, 2, 45000)}};
    const QJsonObject one = created(client, "v1/purchase_orders", "purchase_order", order);
    const QJsonObject other = created(client, "v1/purchase_orders", "purchase_order", order);
    // Builds the payment's record for the order given. The create and the edit both use it, so the
    // two requests differ in nothing but the order they pay.
    const auto sent = [](const QJsonObject& paid) {
        return QJsonObject{{"person_id", 205}, {"refund_from_id", 1},
                           {"records_attributes", QJsonArray{paying(paid["id"].toInteger(), 50000)}}};
    };
    const QJsonObject orderPayment = created(client, "v1/purchase_payments", "purchase_payment", sent(one));
    // The ids of the payments in an order's history, in the order the service lists them.
    const auto historyPayments = [&](const QJsonObject& paid) {
        QList<qint64> ids;
        // toArray() returns the array by value and the loop keeps that value alive, so it does not
        // matter that the Answer it was read from is gone before the first row.
        for (const QJsonValue& row : send(client, "GET", pathOfDocument("v1/purchase_orders", paid) + "/history").body["payments"].toArray())
            ids << row["id"].toInteger();
        return ids;
    };
    // Compared as a whole list, so the payment must be there once and with no other beside it.
    EXPECT_EQ(historyPayments(one), QList<qint64>{orderPayment["id"].toInteger()});
    ASSERT_EQ(send(client, "PATCH", pathOfDocument("v1/purchase_payments", orderPayment),
                   json({{"purchase_payment", sent(other)}}))
                  .status,
              200);
    // Both histories are checked, since a move could fail either way: by leaving the payment on
    // the first order or by not listing it on the second.
    EXPECT_TRUE(historyPayments(one).isEmpty());
    EXPECT_EQ(historyPayments(other), QList<qint64>{orderPayment["id"].toInteger()});
    // An order follows the same rule as an invoice: free once the payment has left it, held while
    // the payment is on it.
    EXPECT_TRUE(deletable(pathOfDocument("v1/purchase_orders", one), "purchase_order"));
    EXPECT_EQ(send(client, "DELETE", pathOfDocument("v1/purchase_orders", one)).status, 200);
    EXPECT_EQ(shown(send(client, "DELETE", pathOfDocument("v1/purchase_orders", other))),
              "Transaction has payments and cannot be deleted");
}

TEST(SandboxRefusalsE2E, APathIdThatIsNoIdIsNotFoundWithABody)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // Twenty digits, and more than 64 bits can hold (the largest unsigned value is about 1.8 x
    // 10^19). It consists of digits only, so it can look like an id to a route, but it cannot be
    // turned into one.
    const QString huge = "99999999999999999999";
    // The id stands at the end of some routes and in the middle of others ("/history",
    // "/transactions", "/check_approver"), since each route has to read it for itself.
    const std::pair<const char*, QString> cases[] = {
        {"GET", "v1/sales_invoices/" + huge},
        {"GET", "v1/sales_invoices/" + huge + "/history"},
        {"PATCH", "v1/sales_invoices/" + huge},
        {"DELETE", "v1/sales_invoices/" + huge},
        {"GET", "v1/products/" + huge},
        {"PATCH", "v1/products/" + huge},
        {"DELETE", "v1/products/" + huge},
        {"GET", "v1/customers/" + huge},
        {"PATCH", "v1/customers/" + huge},
        {"DELETE", "v1/customers/" + huge},
        {"GET", "internal/accounts/" + huge + "/transactions"},
        {"GET", "v1/transactions/" + huge + "/check_approver"},
        {"DELETE", "internal/transaction_attachments/" + huge},
    };
    for (const auto& [method, path] : cases) {
        SCOPED_TRACE(std::string(method) + " " + path.toStdString());
        // The body carries an empty record under each key the PATCH rows could need, so they
        // cannot be refused for lacking one, and the path id remains as the reason. send() leaves
        // the body out for GET and DELETE.
        const Answer answer = send(client, method, path, R"({"product": {}, "customer": {}, "sales_invoice": {}})");
        EXPECT_EQ(answer.status, 404);
        // The words before "not found" may differ by route, so only the ending is compared. It
        // also shows that the 404 comes with a body from which the app can read a message, not
        // just a bare status.
        EXPECT_TRUE(shown(answer).endsWith("not found")) << answer.text;
    }
}

TEST(SandboxRefusalsE2E, ARefusalOfATotalBelowNothingNamesOnlyWhatTheBodyHolds)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // One Kopi of 100.000 at half price (50.000) less a discount of 80.000: 30.000 below nothing.
    const auto below = [](QJsonObject fields) {
        // Inserted into the copy of the row's fields, so every row has the same discount and
        // differs only in the deposit or withholding it adds.
        fields.insert("discount_type_name", "value");
        fields.insert("discount_unit", 80000);
        return sale(fields, line(1, 1, 100000, {{"discount", 50}}));
    };
    const QString discount = "Discount cannot be more than the subtotal (Rp. 50.000,00)";
    // The reasons are listed in the order the answer must give them. A withholding in percent is
    // expected to add none of its own, while a fixed 1.000 is more than a total of -30.000 and
    // adds a second one, as the deposit of 1.000 does. A row without either must not mention them.
    const struct {
        QJsonObject body;
        QStringList reasons;
    } cases[] = {
        {below({}), {discount}},
        {below({{"witholding_account_id", "5"}, {"witholding_type", "percent"}, {"witholding_value", 10}}), {discount}},
        {below({{"deposit", 1000}, {"deposit_to_id", 1}}), {discount, "Deposit cannot be more than the total (-Rp. 30.000,00)"}},
        {below({{"witholding_account_id", "5"}, {"witholding_type", "value"}, {"witholding_value", 1000}}),
         {discount, "Withholding cannot be more than the total (-Rp. 30.000,00)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reasons.join(" | ").toStdString());
        const Answer answer = send(client, "POST", "v1/sales_invoices", json(QJsonObject{{"sales_invoice", c.body}}));
        EXPECT_EQ(answer.status, 422) << answer.text;
        QStringList reasons;
        // Reads the list of messages itself and not the text from shown(), because the test is
        // about how many reasons there are, which ones, and in what order.
        for (const QJsonValue& reason : answer.body["error_full_messages"].toArray())
            reasons << reason.toString();
        EXPECT_EQ(reasons, c.reasons);
    }
}

TEST(SandboxRefusalsE2E, AnAttachmentsNameIsKeptUpTo255Characters)
{
    const SandboxProcess sandbox;
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_bearer_token_auth(sandbox.signIn().toStdString());
    // The name comes as the file's name, or as a part of its own ("source").
    const auto upload = [&client](int length, bool asPart = false) {
        // `length` counts the whole name with its ".pdf", so 255 gives 251 letters and the ending.
        // It must be at least 4: a smaller one would make the count negative, which as an unsigned
        // size is far too long for a string.
        const std::string name = std::string(length - 4, 'n') + ".pdf";
        // With `asPart` the file itself keeps a short, acceptable name and the long one goes into
        // "source" alone, so a refusal then shows that the separate part is what counts as the
        // name.
        httplib::MultipartFormDataItems parts{{"file", "%PDF-1.4", asPart ? "nota.pdf" : name, "application/pdf"}};
        if (asPart)
            parts.push_back({"source", name, "", ""});
        const auto res = client.Post(pathOf("internal/transaction_attachments"), parts);
        // Makes the same Answer as send(), which cannot be used here because it posts JSON and not
        // a multipart form.
        return res ? Answer{res->status, QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object(), res->body}
                   : Answer{};
    };
    // Exactly at the limit, which still has to be accepted; the 256 below is the first length that
    // is not.
    const Answer kept = upload(255);
    EXPECT_EQ(kept.status, 201) << kept.text.substr(0, 300);
    // The status alone would not show a name that was cut short, so the length stored is checked
    // as well. The name is plain ASCII, so size() is its number of characters.
    EXPECT_EQ(kept.body["transaction_attachment"]["name"].toString().size(), 255);
    // Both uploads are made while the list is being built, before the first check runs: one is a
    // single character too long as the file's name, the other a million characters long in the
    // part of its own.
    for (const Answer& refused : {upload(256), upload(1000000, true)}) {
        EXPECT_EQ(refused.status, 422);
        EXPECT_EQ(shown(refused), "Name is too long (at most 255 characters)");
    }
}
