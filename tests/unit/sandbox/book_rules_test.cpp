// The stand-in service's refusals: what it will not keep of a document body, and which records
// others use so that they cannot be deleted, read from a small store.
#include "book_rules.h"

#include "books.h"
#include "catalogue_seed.h"
#include "demo_store.h"
#include "document_index.h"
#include "journal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

namespace {

// A product line as a request's body sends it, with the product's id flat in product_id. The body
// rules read this shape; a stored document nests the product instead, as storedLines does, so the
// two cannot stand in for each other.
QJsonObject productLine(qint64 product, double quantity, double rate)
{
    return QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}};
}

// Stored lines, as buildDocument keeps them.
QJsonArray storedLines(const QList<std::pair<qint64, double>>& quantities)
{
    // Each product is an object of its id and name. The name is what a refusal quotes: "SO/00001
    // has only 4 of Kopi left to invoice" takes Kopi from such a line, as the stored product 1 has
    // no name.
    QJsonArray lines;
    for (const auto& [product, quantity] : quantities)
        lines.append(QJsonObject{{"product", QJsonObject{{"id", product}, {"name", "Kopi"}}}, {"quantity", quantity}});
    return lines;
}

// Pairs of a document's id and the amount paid on it. The same shape serves a body's
// records_attributes and a stored payment's records, so the tests use it on both sides. An id may
// come twice in the list, which makes two records.
QJsonArray records(const QList<std::pair<qint64, double>>& paid)
{
    QJsonArray array;
    for (const auto& [id, amount] : paid)
        array.append(QJsonObject{{"transaction_id", id}, {"amount", amount}});
    return array;
}

// Accounts 1 and 2, Bank (30) with its sub-accounts 31 and 32, tax 1, warehouse 1, term 3, tag 1,
// unit 1, payment method 1, customer 201 and product 1; the sales invoice INV/00001 (10) of 20.000
// with a payment (11) of 5.000, the purchase invoice PI/00001 (12) of CV Kopi (205), Budi's order
// SO/00001 (13) of 10 of product 1 with the invoice INV/00002 (14) of 6 of it, which includes the
// attachment 50.
class BookRules : public ::testing::Test {
protected:
    // Builds the store that the tests of this fixture start from. Records are kept short, and a
    // missing member matters: accounts 1 and 2 have no name, so a refusal calls such an account
    // "Account", and INV/00002 has no contact of its own. Change an amount or a quantity here and
    // the numbers in the expected texts change with it.
    void SetUp() override
    {
        documentindex::keep(store);
        for (const qint64 id : {1, 2})
            store.insert("accounts", QJsonObject{{"id", id}});
        // The parent of an account stands in its balance, not in the account itself. Both 31 and
        // 32 name 30, which makes Bank an account with sub-accounts; its own parent 0 names none.
        for (const auto& [id, name, parent] : {std::tuple{30, "Bank", 0}, {31, "Bank BCA", 30}, {32, "Bank Mandiri", 30}}) {
            store.insert("accounts", QJsonObject{{"id", id}, {"name", name}});
            store.insert("account_balances", QJsonObject{{"id", id}, {"parent_id", parent}});
        }
        store.insert("taxes", QJsonObject{{"id", 1}});
        store.insert("warehouses", QJsonObject{{"id", 1}});
        store.insert("terms", QJsonObject{{"id", 3}});
        store.insert("tags", QJsonObject{{"id", 1}});
        // people_type decides the side a contact can be on: 201 and 202 are customers, 205 a
        // vendor. Sari (202) has no document here, so she serves as the other customer and as the
        // contact that may be deleted.
        store.insert("persons", QJsonObject{{"id", 201}, {"people_type", "customer"}, {"display_name", "Budi"}});
        store.insert("persons", QJsonObject{{"id", 202}, {"people_type", "customer"}, {"display_name", "Sari"}});
        store.insert("persons", QJsonObject{{"id", 205}, {"people_type", "vendor"}, {"display_name", "CV Kopi"}});
        // Product 1 has a code and is on stored lines; product 2 has neither, so it serves where a
        // product must be unused or without a code of its own.
        store.insert("products", QJsonObject{{"id", 1}, {"code", "KOPI-01"}});
        store.insert("products", QJsonObject{{"id", 2}});
        store.insert("units", QJsonObject{{"id", 1}});
        store.insert("transaction_attachments", QJsonObject{{"id", 50}});
        store.insert("transaction_attachments", QJsonObject{{"id", 51}});
        // The stored names differ from a body's: _person_id and _order_id here, person_id and
        // selected_po_id in a request. The document rules are tested with the first, the body
        // rules with the second.
        store.insert("documents", QJsonObject{{"id", 10}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00001"},
                                              {"_person_id", 201}, {"original_amount", 20000},
                                              {"transaction_lines_attributes", storedLines({{1, 1}})}});
        store.insert("documents", QJsonObject{{"id", 11}, {"_type", books::kReceivePayment}, {"transaction_no", "RP/00001"},
                                              {"records", records({{10, 5000}})}});
        store.insert("documents", QJsonObject{{"id", 12}, {"_type", books::kPurchaseInvoice}, {"transaction_no", "PI/00001"},
                                              {"_person_id", 205}, {"original_amount", 40000}});
        // The order and the invoice below it share product 1: 10 ordered less 6 invoiced leaves 4,
        // the number the conversion test counts on.
        store.insert("documents", QJsonObject{{"id", 13}, {"_type", books::kSalesOrder}, {"transaction_no", "SO/00001"},
                                              {"_person_id", 201}, {"original_amount", 100000},
                                              {"transaction_lines_attributes", storedLines({{1, 10}})}});
        store.insert("documents", QJsonObject{{"id", 14}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00002"},
                                              {"_order_id", 13}, {"original_amount", 60000},
                                              {"transaction_lines_attributes", storedLines({{1, 6}})},
                                              {"attachments", QJsonArray{QJsonObject{{"id", 50}}}}});
        // INV/00004 (15) of 10.000 dated 10/03/2026 waits for its approval; EXP/00001 (16) waits
        // for its payment, EXP/00002 (17) was paid when it was recorded, EXP/00003 (18) waits for
        // its approval.
        store.insert("documents", QJsonObject{{"id", 15}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00004"},
                                              {"original_amount", 10000}, {"transaction_date", "10/03/2026"},
                                              {"_needs_approval", true}});
        // is_payable tells an expense still to be paid from one paid when it was recorded. Of 16,
        // 17 and 18 only the first can be paid by a withdrawal: 17 is not payable and 18 still
        // waits for its approval.
        store.insert("documents", QJsonObject{{"id", 16}, {"_type", books::kExpense}, {"transaction_no", "EXP/00001"},
                                              {"original_amount", 250000}, {"is_payable", true}});
        store.insert("documents", QJsonObject{{"id", 17}, {"_type", books::kExpense}, {"transaction_no", "EXP/00002"},
                                              {"original_amount", 250000}, {"is_payable", false}});
        store.insert("documents", QJsonObject{{"id", 18}, {"_type", books::kExpense}, {"transaction_no", "EXP/00003"},
                                              {"original_amount", 250000}, {"is_payable", true}, {"_needs_approval", true}});
        // CV Kopi's purchase order PO/00001 (24) and Budi's quote SQ/00001 (25).
        store.insert("documents", QJsonObject{{"id", 24}, {"_type", books::kPurchaseOrder}, {"transaction_no", "PO/00001"},
                                              {"_person_id", 205}, {"transaction_lines_attributes", storedLines({{1, 10}})}});
        store.insert("documents", QJsonObject{{"id", 25}, {"_type", books::kSalesQuote}, {"transaction_no", "SQ/00001"},
                                              {"_person_id", 201}, {"transaction_lines_attributes", storedLines({{1, 2}})}});
        store.insert("payment_methods", QJsonObject{{"id", 1}});
    }

    // The first reason of one rule on a body, "" when it keeps it.
    using Rule = QStringList (*)(const book_rules::Write&);
    // Runs one rule alone over a table of bodies, each as a new document, since no existing one is
    // passed. Only the first refusal is compared, so a row shows which reason comes first but not
    // whether others follow it.
    void expectFirstReasons(Rule rule, const std::vector<std::tuple<qint64, QJsonObject, const char*>>& cases)
    {
        for (const auto& [type, body, reason] : cases) {
            SCOPED_TRACE(reason);
            const std::optional<QJsonObject> none;
            // Ids are read into numbers before the rule sees them, so a row may write "205" or 205
            // for the same contact. The read body and the empty optional are named variables so
            // that they live through the call.
            const QJsonObject read = book_rules::idsRead(body);
            const QStringList refusals = rule(book_rules::Write{store, type, read, none});
            // value(0) of an empty list is an empty string, which equals the "" of a row that is
            // kept.
            EXPECT_EQ(refusals.value(0), reason) << refusals.join(" | ").toStdString();
        }
    }

    // Belongs to the fixture object, which googletest builds anew for each test: what one test
    // inserts or updates is gone for the next.
    DemoStore store;
};

// A name is judged by whether something in it can be seen, not by its length. Zero-width
// characters around "Toko" do no harm, while a name made of nothing else is refused.
TEST(BookRulesNames, ANameNeedsACharacterAUserCanSee)
{
    EXPECT_TRUE(book_rules::isVisibleName("Budi"));
    EXPECT_TRUE(book_rules::isVisibleName(QString::fromUtf8("\u200B Toko \u200B")));
    // This character takes two UTF-16 units in a QString, so a check that looked at single units
    // would meet two surrogates and no visible character.
    EXPECT_TRUE(book_rules::isVisibleName(QString::fromUtf8("\U0001F600")));
    // Besides plain blanks these are zero-width spaces and joiners, a byte order mark, a direction
    // mark, a word joiner, an accent with no letter under it and the two Hangul fillers. A trim
    // would leave the zero-width ones standing, and the fillers count as letters in Unicode, so a
    // test for letters would take them for visible.
    for (const char* invisible : {"", "   ", "\u200B\u200C\u200D", "\uFEFF", "\u200E\u2060", "\t\n", "\u0301", "\u3164",
                                  "\u3164 \uFFA0"}) {
        SCOPED_TRACE(invisible);
        EXPECT_FALSE(book_rules::isVisibleName(QString::fromUtf8(invisible)));
    }
}

// The service's form is day/month/year with slashes. 31/02/2026 has the right form but names no
// day, so it comes back as an invalid QDate just like "garbage"; 2026-02-28 names a real day in
// the wrong form and is refused too.
TEST(BookRulesNames, ADateIsADayThatExistsInTheServicesForm)
{
    EXPECT_EQ(book_rules::serviceDate("28/02/2026"), QDate(2026, 2, 28));
    EXPECT_FALSE(book_rules::serviceDate("31/02/2026").isValid());
    EXPECT_FALSE(book_rules::serviceDate("garbage").isValid());
    EXPECT_FALSE(book_rules::serviceDate("2026-02-28").isValid());
}

// Runs the whole of bodyRefusals rather than one rule, so the reason of a row has to come out
// ahead of what the other rules say about the same body. A refused row is therefore written to
// spoil one thing in a body that is otherwise complete.
TEST_F(BookRules, ABodyIsRefusedForWhatTheBooksCannotKeepAndAValidOneIsNot)
{
    struct Case {
        qint64 type;
        QJsonObject body;
        const char* reason;  // "" when kept
    };
    const QJsonArray line{productLine(1, 2, 10000)};
    // Works on its own copy of the fields and adds one line that no rule objects to, so that
    // "Transaction lines can't be blank" does not come before the reason under test.
    const auto sale = [&line](QJsonObject fields) {
        fields.insert("transaction_lines_attributes", line);
        return fields;
    };
    const auto accountLine = [](qint64 account, double debit) {
        return QJsonArray{QJsonObject{{"account_id", account}, {"debit", debit}}};
    };
    // The first row is at several limits at once and is kept: a percent discount of exactly 100,
    // "0" for no deposit account and null for a shipping price not given. The upper bound of an
    // amount is 1e13, so a rate of 1e14 is refused. INV/00001 is taken for a sales invoice but
    // free for a sales order, as numbers are told apart by type. An invoice named as the order
    // (10), or an order named as the quote (13), counts as not existing.
    const Case cases[] = {
        {books::kSalesInvoice,
         sale({{"transaction_no", "INV/00003"}, {"transaction_date", "01/03/2026"}, {"due_date", "31/03/2026"},
               {"term_id", 3}, {"warehouse_id", 1}, {"tag_ids", QJsonArray{1}}, {"deposit_to_id", "0"},
               {"discount_type_name", "percent"}, {"discount_unit", 100}, {"shipping_price", QJsonValue::Null}}),
         ""},
        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1e308, 1)}}},
         "Quantity is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, 1e14)}}},
         "Rate is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"discount", 150}}}}},
         "Line discount must be between 0 and 100%"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"discount", -20}}}}},
         "Line discount must be between 0 and 100%"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"line_tax_id", 9}}}}},
         "Tax does not exist"},
        {books::kSalesInvoice, sale({{"shipping_price", -1}}), "Shipping must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"discount_unit", -5}}), "Discount must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"discount_type_name", "Percent"}, {"discount_unit", 101}}), "Discount must be at most 100%"},
        {books::kSalesInvoice, sale({{"deposit", -1}}), "Deposit must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"witholding_value", -1}}), "Withholding must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"warehouse_id", 9}}), "Warehouse does not exist"},
        {books::kSalesInvoice, sale({{"term_id", 9}}), "Term does not exist"},
        {books::kSalesInvoice, sale({{"tag_ids", QJsonArray{1, 9}}}), "Tag does not exist"},
        {books::kSalesInvoice, sale({{"deposit_to_id", "9"}}), "Account does not exist"},
        {books::kSalesInvoice, sale({{"transaction_date", "garbage"}}), "Transaction date is not a valid date"},
        {books::kSalesInvoice, sale({{"due_date", "31/02/2026"}}), "Due date is not a valid date"},
        {books::kSalesInvoice, sale({{"transaction_date", "10/03/2026"}, {"due_date", "09/03/2026"}}),
         "Due date cannot be before the transaction date"},
        {books::kSalesInvoice, sale({{"transaction_no", "INV/00001"}}), "Number INV/00001 has already been taken"},
        {books::kSalesInvoice, sale({{"memo", QString(book_rules::kLongestText + 1, 'x')}}),
         "Memo is too long (at most 5000 characters)"},
        {books::kSalesOrder, sale({{"transaction_no", "INV/00001"}}), ""},
        {books::kBankDeposit, {{"transaction_account_lines_attributes", accountLine(1, 0)}}, "Amount must be greater than 0"},
        {books::kBankWithdrawal, {{"transaction_account_lines_attributes", accountLine(1, 0)}}, "Amount must be greater than 0"},
        {books::kExpense, {{"transaction_account_lines_attributes", accountLine(9, 1000)}}, "Account does not exist"},
        {books::kBankTransfer, {{"refund_from_id", 1}, {"deposit_to_id", 1}, {"transfer_amount", 1000}},
         "A transfer must be between two different accounts"},
        {books::kBankTransfer, {{"refund_from_id", 1}, {"deposit_to_id", 2}, {"transfer_amount", 1e308}},
         "Transfer amount is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kReceivePayment, {{"records_attributes", records({{12, 1000}})}},
         "PI/00001 is a purchase and cannot be paid by a customer payment"},
        {books::kPurchasePayment, {{"records_attributes", records({{10, 1000}})}},
         "INV/00001 is a sale and cannot be paid by a payment to a vendor"},
        {books::kReceivePayment, {{"records_attributes", records({{10, 1000}})}}, ""},
        // Every id names what exists, and a list each once.
        {books::kReceivePayment, {{"records_attributes", records({{10, 1000}})}, {"payment_method_id", 9}},
         "Payment method does not exist"},
        {books::kReceivePayment, {{"records_attributes", records({{10, 1000}})}, {"payment_method_id", "1"}}, ""},
        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", 100}, {"unit_id", 9}}}}},
         "Unit does not exist"},
        {books::kBankDeposit, {{"person_id", 999}, {"deposit_to_id", 1}, {"transaction_account_lines_attributes", accountLine(2, 1000)}},
         "Person does not exist"},
        {books::kBankDeposit, {{"person_id", 201}, {"deposit_to_id", 1}, {"transaction_account_lines_attributes", accountLine(2, 1000)}}, ""},
        {books::kSalesInvoice, sale({{"tag_ids", QJsonArray{1, "1"}}}), "Tag is named more than once"},
        {books::kSalesInvoice, sale({{"included_attachment_ids", QJsonArray{-1, 51, 51}}}), "Attachment is named more than once"},
        // A document made from another takes an origin of its own contact and side.
        {books::kSalesInvoice, sale({{"selected_po_id", 13}}), ""},
        {books::kSalesInvoice, sale({{"person_id", 202}, {"selected_po_id", 13}}),
         "SO/00001 belongs to another customer and cannot be invoiced by this invoice"},
        {books::kSalesInvoice, sale({{"selected_po_id", "24"}}), "PO/00001 is a purchase and cannot be invoiced by a sale"},
        {books::kPurchaseInvoice, sale({{"person_id", 205}, {"selected_po_id", 13}}),
         "SO/00001 is a sale and cannot be invoiced by a purchase"},
        {books::kSalesInvoice, sale({{"selected_po_id", 10}}), "Order does not exist"},
        {books::kSalesInvoice, sale({{"selected_po_id", 999}}), "Order does not exist"},
        {books::kSalesOrder, sale({{"selected_pq_id", 25}}), ""},
        {books::kSalesInvoice, sale({{"selected_pq_id", 25}}), ""},
        {books::kSalesOrder, sale({{"person_id", 202}, {"selected_pq_id", 25}}),
         "SQ/00001 belongs to another customer and cannot be made into this order"},
        {books::kPurchaseOrder, sale({{"person_id", 205}, {"selected_pq_id", 25}}),
         "SQ/00001 is a sale and cannot be made into a purchase"},
        {books::kSalesOrder, sale({{"selected_pq_id", 13}}), "Quote does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each body of a customer's or a vendor's (the bank's are no one's), paid into an account.
        QJsonObject body = c.body;
        // A row that names its own contact keeps it, as the rows about another customer need. The
        // others get 205 for a payment to a vendor and 201 otherwise; without it "Person can't be
        // blank" could come before the reason the row is about.
        if (c.type != books::kBankDeposit && c.type != books::kBankWithdrawal && c.type != books::kBankTransfer &&
            !body.contains("person_id"))
            body.insert("person_id", c.type == books::kPurchasePayment ? 205 : 201);
        // Both accounts are set, whichever one the type uses: money comes in through deposit_to_id
        // and goes out through refund_from_id. Left out, the missing account could answer in place
        // of the expected reason.
        if (books::isPayment(c.type) || c.type == books::kExpense) {
            body.insert("deposit_to_id", 1);
            body.insert("refund_from_id", 1);
        }
        const QStringList refusals = book_rules::bodyRefusals(store, c.type, book_rules::idsRead(body), std::nullopt);
        if (QString(c.reason).isEmpty())
            EXPECT_TRUE(refusals.isEmpty()) << refusals.join(" | ").toStdString();
        else
            EXPECT_EQ(refusals.value(0), c.reason) << refusals.join(" | ").toStdString();
    }
}

// The number is compared without its outer blanks and without regard to case, yet quoted as typed:
// " inv/00001 " is refused as "inv/00001". The same number on a purchase invoice is free, because
// numbers are compared among documents of one type.
TEST_F(BookRules, ANumberIsTakenWhateverItsCaseOrBlanksAndAnEditKeepsItsOwn)
{
    expectFirstReasons(book_rules::numberRefusals,
                       {{books::kSalesInvoice, {{"transaction_no", " inv/00001 "}}, "Number inv/00001 has already been taken"},
                        {books::kSalesInvoice, {{"transaction_no", "INV/00009"}}, ""},
                        {books::kPurchaseInvoice, {{"transaction_no", "INV/00001"}}, ""}});
    const QJsonObject body{{"transaction_no", "INV/00001"}};
    // The stored document 10 holds the very number its edit sends. Passed as the existing document
    // it does not count against itself; without it this body would be refused like a new one.
    const auto existing = store.find("documents", 10);
    EXPECT_TRUE(book_rules::numberRefusals({store, books::kSalesInvoice, body, existing}).isEmpty());
}

// A contact that is missing and one that is not in the store (999) give the same refusal, "Person
// can't be blank". After that its type has to fit the side of the document. An expense needs a
// contact but takes a customer as well, and a bank deposit needs none.
TEST_F(BookRules, ADocumentIsOfAContactOfItsSide)
{
    expectFirstReasons(book_rules::contactRefusals,
                       {{books::kSalesInvoice, {}, "Person can't be blank"},
                        {books::kExpense, {{"person_id", 999}}, "Person can't be blank"},
                        {books::kSalesInvoice, {{"person_id", 205}}, "CV Kopi is a vendor and cannot be the customer of a sale"},
                        {books::kReceivePayment, {{"person_id", "205"}}, "CV Kopi is a vendor and cannot be the customer of a sale"},
                        {books::kPurchaseOrder, {{"person_id", 201}}, "Budi is a customer and cannot be the vendor of a purchase"},
                        {books::kSalesInvoice, {{"person_id", "201"}}, ""},
                        {books::kExpense, {{"person_id", 201}}, ""},
                        {books::kBankDeposit, {}, ""}});
}

// Amounts and ids follow opposite rules about text. An amount has to be a JSON number, so a
// quantity of "2" is refused although it reads as one; an id may come as text, since idsRead turns
// it into a number before this rule runs. Null for an amount and an empty id mean not given and
// pass.
TEST_F(BookRules, EachAmountIsANumberAndEachIdANumberOrItsText)
{
    const auto sale = [](const QJsonObject& line) { return QJsonObject{{"transaction_lines_attributes", QJsonArray{line}}}; };
    expectFirstReasons(book_rules::figureRefusals,
                       {{books::kSalesInvoice, sale({{"product_id", 1}, {"quantity", 1}, {"rate", "1e400"}}), "Rate is not a number"},
                        {books::kSalesInvoice, sale({{"product_id", 1}, {"quantity", 1}, {"rate", "abc"}}), "Rate is not a number"},
                        {books::kSalesInvoice, sale({{"product_id", 1}, {"quantity", "2"}, {"rate", 1}}), "Quantity is not a number"},
                        {books::kSalesInvoice, sale({{"product_id", "abc"}, {"quantity", 1}}), "A line's product, unit or tax is not a valid id"},
                        {books::kSalesInvoice, {{"deposit_to_id", "abc"}}, "Account is not a valid id"},
                        {books::kSalesInvoice, {{"person_id", 1.5}}, "Person is not a valid id"},
                        {books::kSalesInvoice, {{"shipping_price", "5000"}}, "Shipping is not a number"},
                        {books::kBankTransfer, {{"transfer_amount", 0}}, "Transfer amount must be greater than 0"},
                        {books::kReceivePayment, {{"records_attributes", QJsonArray{QJsonObject{{"transaction_id", "x"}}}}},
                         "Transaction is not a valid id"},
                        // What the client sends as text: ids, the withholding account among them.
                        {books::kSalesInvoice,
                         {{"deposit_to_id", "1"}, {"witholding_account_id", "2"}, {"refund_from_id", ""},
                          {"included_attachment_ids", QJsonArray{-1, 50}}, {"shipping_price", QJsonValue::Null}},
                         ""}});
}

// Follows one body through two steps: idsRead turns what it can into numbers, then figureRefusals
// names what was left. The body carries the id members of several kinds of document at once, as
// neither step limits itself to the members of one type.
TEST(BookRulesIds, EachIdOfABodyIsReadOnceAsTheNumberItsTextNames)
{
    // Every id member: its text read as the number; a blank none; what is no id left for the rules.
    const QJsonObject body{
        {"person_id", "201"}, {"deposit_to_id", " 1 "}, {"refund_from_id", ""}, {"witholding_account_id", "5"},
        {"warehouse_id", 1}, {"term_id", "3"}, {"payment_method_id", "abc"}, {"selected_po_id", "99999999999999999999"},
        {"selected_pq_id", QJsonValue::Null}, {"tag_ids", QJsonArray{"1", 2, "  "}}, {"included_attachment_ids", QJsonArray{"50"}},
        {"memo", "12"},
        {"transaction_lines_attributes",
         QJsonArray{QJsonObject{{"product_id", "1"}, {"unit_id", "2"}, {"line_tax_id", "1"}, {"quantity", "3"}}, "line"}},
        {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", "6"}, {"expense_id", "16"}, {"line_tax_id", 1.5}}}},
        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", "9007199254740993"}, {"amount", "20000"}}}}};
    // " 1 " loses its blanks and "" becomes null. "abc" stays, and so does "99999999999999999999",
    // which is above the largest 64-bit id of 9223372036854775807. The "12" of the memo and the
    // "3" of a quantity stay text, as they are no ids, and the stray "line" among the product
    // lines is passed through as it is.
    const QJsonObject expected{
        {"person_id", 201}, {"deposit_to_id", 1}, {"refund_from_id", QJsonValue::Null}, {"witholding_account_id", 5},
        {"warehouse_id", 1}, {"term_id", 3}, {"payment_method_id", "abc"}, {"selected_po_id", "99999999999999999999"},
        {"selected_pq_id", QJsonValue::Null}, {"tag_ids", QJsonArray{1, 2, QJsonValue::Null}}, {"included_attachment_ids", QJsonArray{50}},
        {"memo", "12"},
        {"transaction_lines_attributes",
         QJsonArray{QJsonObject{{"product_id", 1}, {"unit_id", 2}, {"line_tax_id", 1}, {"quantity", "3"}}, "line"}},
        {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 6}, {"expense_id", 16}, {"line_tax_id", 1.5}}}},
        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", qint64(9007199254740993)}, {"amount", "20000"}}}}};
    const QJsonObject read = book_rules::idsRead(body);
    EXPECT_EQ(read, expected);
    // Asked for again as an integer: 9007199254740993 is 2^53 + 1, and an id that passed through a
    // double on its way would come out as 9007199254740992, another record.
    EXPECT_EQ(read["records_attributes"][0]["transaction_id"].toInteger(), qint64(9007199254740993));
    // What was left is refused, and only that.
    DemoStore store;
    // The store is empty and the type is a sales invoice, yet the account lines and the records
    // are judged too: this rule looks at the form of the values, not at whether a record exists.
    // The list is compared whole, so its order counts as well.
    const QStringList refusals = book_rules::figureRefusals({store, books::kSalesInvoice, read, std::nullopt});
    EXPECT_EQ(refusals, (QStringList{"Quantity is not a number", "Amount is not a number", "A line's account, expense or tax is not a valid id",
                                     "Payment method is not a valid id", "Order is not a valid id"}));
}

// Takes each member of the table through the same values, good and bad. A new id member needs a
// row here with the name its refusal uses; several may share one, as the three ids of a product
// line do.
TEST(BookRulesIds, AnIdBelowZeroBeyondTheLargestOrOfAFractionNamesNoneAndIsRefused)
{
    // Every id member of a body, with the name its refusal gives it: the body's own, its lists'
    // ("tag_ids/") and its lines' and records' ("records_attributes/transaction_id").
    const std::pair<const char*, const char*> members[] = {
        {"person_id", "Person"},
        {"deposit_to_id", "Account"},
        {"refund_from_id", "Account"},
        {"witholding_account_id", "Withholding account"},
        {"warehouse_id", "Warehouse"},
        {"term_id", "Term"},
        {"payment_method_id", "Payment method"},
        {"selected_po_id", "Order"},
        {"selected_pq_id", "Quote"},
        {"tag_ids/", "Tag"},
        {"included_attachment_ids/", "Attachment"},
        {"transaction_lines_attributes/product_id", "A line's product, unit or tax"},
        {"transaction_lines_attributes/unit_id", "A line's product, unit or tax"},
        {"transaction_lines_attributes/line_tax_id", "A line's product, unit or tax"},
        {"transaction_account_lines_attributes/account_id", "A line's account, expense or tax"},
        {"transaction_account_lines_attributes/expense_id", "A line's account, expense or tax"},
        {"transaction_account_lines_attributes/line_tax_id", "A line's account, expense or tax"},
        {"records_attributes/transaction_id", "Transaction"},
    };
    // Builds a body holding one id, in the shape the member's slash tells. "term_id" gives
    // {term_id: id}; "tag_ids/" has nothing after the slash and gives {tag_ids: [id]};
    // "records_attributes/transaction_id" gives {records_attributes: [{transaction_id: id}]}.
    const auto withId = [](const QString& member, const QJsonValue& id) {
        const QString part = member.section('/', 0, 0);
        const QString key = member.section('/', 1);
        if (!member.contains('/'))
            return QJsonObject{{member, id}};
        if (key.isEmpty())
            return QJsonObject{{part, QJsonArray{id}}};
        return QJsonObject{{part, QJsonArray{QJsonObject{{key, id}}}}};
    };
    DemoStore store;
    for (const auto& [member, what] : members) {
        // -1 (as a number or its text), 2^63, 1e308 and a fraction: none of them an id.
        for (const QJsonValue& id : {QJsonValue(-1), QJsonValue("-1"), QJsonValue(9223372036854775808.0), QJsonValue(1e308),
                                     QJsonValue(2.5)}) {
            const bool attachmentNone = QString(member).startsWith("included_attachment_ids") && id.toDouble(-1) == -1;
            SCOPED_TRACE(std::string(member) + " " + QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact).toStdString());
            const QJsonObject body = book_rules::idsRead(withId(member, id));
            const QStringList refusals = book_rules::figureRefusals({store, books::kSalesInvoice, body, std::nullopt});
            // The app begins the attachment list with -1, for none.
            EXPECT_EQ(refusals, attachmentNone ? QStringList() : QStringList{QString("%1 is not a valid id").arg(what)});
        }
        // 0 names none; the largest id is one.
        for (const QJsonValue& id : {QJsonValue(0), QJsonValue(qint64(9223372036854775807))}) {
            // 9223372036854775807 is 2^63 - 1, one below the value refused above. It passes
            // although the store is empty, because only the form is judged here.
            const QJsonObject body = book_rules::idsRead(withId(member, id));
            EXPECT_TRUE(book_rules::figureRefusals({store, books::kSalesInvoice, body, std::nullopt}).isEmpty()) << member;
        }
    }
}

// Money reaches an account in several ways, and they are tried with Bank (30), which has
// sub-accounts: the account paid into, the one paid out of, a line, a deposit taken with an
// invoice or an order, and a withholding. The last two rows show that a sub-account and an account
// with none are taken.
TEST_F(BookRules, AnAccountWithSubAccountsTakesNoPostingsOnAnyDocument)
{
    
    // Only 30 is the parent of another account. The parent_id 0 of Bank itself must not put 0 into
    // the set.
    EXPECT_EQ(book_rules::accountsWithSubAccounts(store), QSet<qint64>{30});
    const QString refused = "Bank has sub-accounts and takes no postings of its own";
    const auto line = [](qint64 account, const char* side) {
        return QJsonArray{QJsonObject{{"account_id", account}, {side, 5000}}};
    };
    const auto sale = [](QJsonObject fields) {
        fields.insert("transaction_lines_attributes", QJsonArray{productLine(1, 1, 10000)});
        return fields;
    };
    // Which member names the account depends on the side: a sale's deposit goes into
    // deposit_to_id, a purchase's comes out of refund_from_id. Some ids are text, which idsRead
    // evens out.
    const struct {
        const char* what;
        qint64 type;
        QJsonObject body;
        QString reason;
    } cases[] = {
        {"a customer's payment into it", books::kReceivePayment, {{"deposit_to_id", 30}}, refused},
        {"a vendor's payment out of it", books::kPurchasePayment, {{"refund_from_id", "30"}}, refused},
        {"an order's payment into it", books::kSalesOrderPayment, {{"deposit_to_id", 30}}, refused},
        {"a deposit into it", books::kBankDeposit, {{"deposit_to_id", 30}, {"transaction_account_lines_attributes", line(1, "credit")}}, refused},
        {"a deposit from it", books::kBankDeposit, {{"deposit_to_id", 1}, {"transaction_account_lines_attributes", line(30, "credit")}}, refused},
        {"a withdrawal out of it", books::kBankWithdrawal, {{"refund_from_id", 30}, {"transaction_account_lines_attributes", line(1, "debit")}}, refused},
        {"a transfer into it", books::kBankTransfer, {{"refund_from_id", 1}, {"deposit_to_id", 30}}, refused},
        {"a transfer out of it", books::kBankTransfer, {{"refund_from_id", 30}, {"deposit_to_id", 1}}, refused},
        {"an expense paid from it", books::kExpense, {{"refund_from_id", "30"}, {"transaction_account_lines_attributes", line(1, "debit")}}, refused},
        {"an expense on it", books::kExpense, {{"refund_from_id", "1"}, {"transaction_account_lines_attributes", line(30, "debit")}}, refused},
        {"an invoice's deposit into it", books::kSalesInvoice, sale({{"deposit", 1000}, {"deposit_to_id", 30}}), refused},
        {"a purchase order's deposit out of it", books::kPurchaseOrder, sale({{"deposit", 1000}, {"refund_from_id", 30}}), refused},
        {"a withholding into it", books::kSalesInvoice, sale({{"witholding_account_id", "30"}}), refused},
        {"a journal entry's line", books::kJournalEntry, {{"transaction_account_lines_attributes", line(30, "debit")}}, refused},
        {"its sub-account", books::kBankDeposit, {{"deposit_to_id", 31}, {"transaction_account_lines_attributes", line(32, "credit")}}, ""},
        {"an account without any", books::kReceivePayment, {{"deposit_to_id", 1}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject body = book_rules::idsRead(c.body);
        EXPECT_EQ(book_rules::postingAccountRefusals({store, c.type, body, std::nullopt}).value(0), c.reason);
        // These bodies lack other things, such as a contact, so bodyRefusals may list more, and
        // the reason is looked for anywhere in the list. For a kept row the reason is "", which no
        // refusal equals, so contains has to be false.
        EXPECT_EQ(book_rules::bodyRefusals(store, c.type, body, std::nullopt).contains(c.reason), !c.reason.isEmpty());
    }
}

// Contacts and products have readers of their own, personIdsRead and productIdsRead. In a
// contact's ids 0 and -1 stand for none, and so does -1 in a product's, while -5 is no valid id. A
// contact's account also has to be of the right kind, which its category tells: 1 on the
// receivables and 8 on the payables of this test.
TEST_F(BookRules, AContactsAndAProductsIdsAreNumbersOrTheirTextOfRecordsThatExist)
{
    // The receivables Piutang Usaha (3) and Piutang (33, above 34), the payables Hutang Usaha (5);
    // the product categories 1 and 2.
    for (const auto& [id, name, category] : {std::tuple{3, "Piutang Usaha", 1}, {5, "Hutang Usaha", 8}, {33, "Piutang", 1},
                                             {34, "Piutang Karyawan", 1}})
        store.insert("accounts", QJsonObject{{"id", id}, {"name", name}, {"category", QJsonObject{{"id", category}}}});
    // The balance row is what makes 33 a parent. With it 33 is refused for having sub-accounts
    // although its category fits, and 34 below it is taken.
    store.insert("account_balances", QJsonObject{{"id", 34}, {"parent_id", 33}});
    for (const qint64 id : {1, 2})
        store.insert("product_categories", QJsonObject{{"id", id}});
    const std::optional<QJsonObject> none;
    // One table for both kinds of record; product picks the reader and the rules for a row.
    // Account 1 has neither a name nor a category, so it is refused as "Account is not a
    // receivable account". The list of 1 and "1" names a category twice because both read as the
    // same id.
    const struct {
        const char* what;
        bool product;
        QJsonObject body;
        QString reason;
    } cases[] = {
        {"a contact's ids as text", false, {{"term_id", "3"}, {"default_ar_account_id", " 3 "}, {"default_ap_account_id", "5"}}, ""},
        {"a contact's receivable account among the payables", false, {{"default_ar_account_id", 5}},
         "Hutang Usaha is not a receivable account"},
        {"a contact's payable account among the receivables", false, {{"default_ap_account_id", "3"}},
         "Piutang Usaha is not a payable account"},
        {"a contact's receivable account of another category", false, {{"default_ar_account_id", 1}},
         "Account is not a receivable account"},
        {"a contact's receivable account with sub-accounts", false, {{"default_ar_account_id", 33}},
         "Piutang has sub-accounts and takes no postings of its own"},
        {"a contact's receivable sub-account", false, {{"default_ar_account_id", 34}}, ""},
        {"a contact's none, as the app sends it", false, {{"term_id", -1}, {"default_ar_account_id", 0}, {"default_ap_account_id", -1}}, ""},
        {"a contact's term that is no number", false, {{"term_id", "abc"}}, "Term is not a valid id"},
        {"a contact's account of a fraction", false, {{"default_ar_account_id", 1.5}}, "Account receivable is not a valid id"},
        {"a contact's account as a flag", false, {{"default_ap_account_id", true}}, "Account payable is not a valid id"},
        {"a contact's term beyond the largest id", false, {{"term_id", 1e308}}, "Term is not a valid id"},
        {"a contact's term that does not exist", false, {{"term_id", 9}}, "Term does not exist"},
        {"a contact's account that does not exist", false, {{"default_ar_account_id", "9"}}, "Account receivable does not exist"},
        {"a product's ids as text", true,
         {{"unit_id", "1"}, {"sell_tax_id", "1"}, {"buy_tax_id", "-1"}, {"sell_account_id", "1"}, {"buy_account_id", "2"},
          {"product_category_ids", QJsonArray{"-1"}}},
         ""},
        {"a product's tax that is no number", true, {{"sell_tax_id", "PPN"}}, "Sell tax is not a valid id"},
        {"a product's tax as a record", true, {{"buy_tax_id", QJsonObject{{"id", 1}}}}, "Buy tax is not a valid id"},
        {"a product's tax that does not exist", true, {{"sell_tax_id", 9}}, "Sell tax does not exist"},
        {"a product's account below -1", true, {{"sell_account_id", -5}}, "Sell account is not a valid id"},
        {"a product's account that does not exist", true, {{"buy_account_id", "9"}}, "Buy account does not exist"},
        {"a product's category that is no number", true, {{"product_category_ids", QJsonArray{"Minuman"}}},
         "Product category is not a valid id"},
        {"a product's category that does not exist", true, {{"product_category_ids", QJsonArray{1, 9}}},
         "Product category does not exist"},
        {"a product's category named twice", true, {{"product_category_ids", QJsonArray{1, "1"}}},
         "Product category is named more than once"},
        {"a product's categories", true, {{"product_category_ids", QJsonArray{-1, 1, 2}}}, ""},
        {"a product sold to an account with sub-accounts", true, {{"sell_account_id", 30}},
         "Bank has sub-accounts and takes no postings of its own"},
        {"a product bought from one", true, {{"buy_account_id", "30"}}, "Bank has sub-accounts and takes no postings of its own"},
        {"a product kept in stock on one", true, {{"track_inventory", "true"}, {"inventory_asset_account_id", 30}},
         "Bank has sub-accounts and takes no postings of its own"},
        {"a product sold to its sub-account", true, {{"sell_account_id", 31}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject body = c.product ? book_rules::productIdsRead(c.body) : book_rules::personIdsRead(c.body);
        // A new record without its name is refused for that, so a name is put in here and the
        // reason left is that of the row's ids.
        body.insert(c.product ? "name" : "display_name", "Toko");
        const QStringList refusals =
            c.product ? book_rules::productRefusals(store, body, none) : book_rules::personRefusals(store, body, none);
        EXPECT_EQ(refusals.value(0), c.reason) << refusals.join(" | ").toStdString();
    }
    // The text of an id is kept as the number.
    EXPECT_EQ(book_rules::personIdsRead({{"term_id", "3"}}), (QJsonObject{{"term_id", 3}}));
    EXPECT_EQ(book_rules::productIdsRead({{"sell_tax_id", " 1 "}, {"product_category_ids", QJsonArray{"4", 5}}}),
              (QJsonObject{{"sell_tax_id", 1}, {"product_category_ids", QJsonArray{4, 5}}}));
}

// A product line needs a stored product and a quantity above 0, while its rate may be 0 but not
// below. An account line has a debit or a credit, not both, and its account must differ from the
// document's own, or the money would go from an account into itself.
TEST_F(BookRules, ALineIsOfAProductOrAnAccountOrAnExpenseToPay)
{
    // Both accounts are set to 1, so one helper serves deposits and withdrawals, and a line on
    // account 1 is the one that meets the document's own account.
    const auto lines = [](const QJsonObject& line) {
        return QJsonObject{{"transaction_account_lines_attributes", QJsonArray{line}}, {"deposit_to_id", 1},
                           {"refund_from_id", 1}};
    };
    // The expenses differ in what stands in their way: 99 is not in the store, 17 was paid when
    // recorded, 18 waits for approval, and 16 can be paid. Expense 16 on a deposit counts as not
    // existing, since paying an expense takes a withdrawal.
    expectFirstReasons(book_rules::lineRefusals,
                       {{books::kSalesInvoice, {}, "Transaction lines can't be blank"},
                        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(9, 1, 1)}}},
                         "Product can't be blank"},
                        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 0, 1)}}},
                         "Quantity must be greater than 0"},
                        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, -1)}}},
                         "Rate must be greater than or equal to 0"},
                        {books::kBankDeposit, {{"deposit_to_id", 1}}, "Transaction account lines can't be blank"},
                        {books::kBankDeposit, lines({{"account_id", 2}, {"debit", 10}, {"credit", 10}}),
                         "A line cannot have both a debit and a credit"},
                        {books::kBankDeposit, lines({{"account_id", 2}, {"credit", -10}}),
                         "Amount must be greater than or equal to 0"},
                        {books::kBankDeposit, lines({{"account_id", 1}, {"credit", 10}}),
                         "A deposit cannot come from the account it goes into"},
                        {books::kBankWithdrawal, lines({{"account_id", 1}, {"debit", 10}}),
                         "A withdrawal cannot go to the account it comes from"},
                        {books::kBankWithdrawal, lines({{"expense_id", 99}, {"debit", 10}}), "Expense does not exist"},
                        {books::kBankWithdrawal, lines({{"expense_id", 17}, {"debit", 10}}),
                         "EXP/00002 was paid when it was recorded"},
                        {books::kBankWithdrawal, lines({{"expense_id", 18}, {"debit", 10}}),
                         "EXP/00003 is waiting for approval and cannot be paid yet"},
                        {books::kBankDeposit, lines({{"expense_id", 16}, {"credit", 10}}), "Expense does not exist"},
                        {books::kBankWithdrawal, lines({{"expense_id", 16}, {"debit", 10}}), ""},
                        {books::kBankDeposit, lines({{"account_id", 2}, {"credit", 10}}), ""}});
}

// The contact of the payment is held against the contact of each document it names. INV/00001 is
// Budi's (201) and PI/00001 CV Kopi's (205). 206 is in no record, which does not matter to this
// rule: it differs from 205, and that is enough.
TEST_F(BookRules, APaymentPaysItsOwnContactsDocuments)
{
    const auto paying = [](qint64 person, qint64 id) {
        return QJsonObject{{"person_id", person}, {"records_attributes", records({{id, 1000}})}};
    };
    expectFirstReasons(book_rules::recordRefusals,
                       {{books::kReceivePayment, paying(202, 10),
                         "INV/00001 belongs to another customer and cannot be paid by this payment"},
                        {books::kPurchasePayment, paying(206, 12),
                         "PI/00001 belongs to another vendor and cannot be paid by this payment"},
                        {books::kReceivePayment, paying(201, 10), ""},
                        {books::kPurchasePayment, paying(205, 12), ""}});
    // One record of another's among its own.
    const QJsonObject mixed{{"person_id", 201}, {"records_attributes", records({{10, 1000}, {15, 500}})}};
    // update merges its members into the stored document, so INV/00004 keeps its number and date.
    // It becomes Sari's, and its approval is lifted, since waiting for it would be a reason of its
    // own. The body names no account to pay into, yet the reason about the contact comes first.
    store.update("documents", 15, QJsonObject{{"_needs_approval", false}, {"_person_id", 202}});
    EXPECT_EQ(book_rules::bodyRefusals(store, books::kReceivePayment, mixed, std::nullopt).value(0),
              "INV/00004 belongs to another customer and cannot be paid by this payment");
}

// Shows the order of the reasons for one document. INV/00004 paid from the purchase side is
// refused for its side although it also waits for approval, and a payment dated 09/03, before the
// invoice's 10/03, is refused for the approval first. The date comes up once the approval is
// lifted.
TEST_F(BookRules, APaymentPaysWhatCountsInTheBooksAndIsNotDatedBeforeIt)
{
    const auto paying = [](qint64 id, const char* date = "") {
        return QJsonObject{{"records_attributes", records({{id, 1000}})}, {"transaction_date", date}};
    };
    expectFirstReasons(book_rules::recordRefusals,
                       {{books::kReceivePayment, {}, "Records can't be blank"},
                        {books::kReceivePayment, paying(99), "Transaction can't be blank"},
                        {books::kReceivePayment, {{"records_attributes", records({{10, 0}})}}, "Amount must be greater than 0"},
                        {books::kReceivePayment, paying(15, "11/03/2026"),
                         "INV/00004 is waiting for approval and cannot be paid yet"},
                        {books::kPurchasePayment, paying(15, "11/03/2026"),
                         "INV/00004 is a sale and cannot be paid by a payment to a vendor"},
                        {books::kReceivePayment, paying(15, "09/03/2026"),
                         "INV/00004 is waiting for approval and cannot be paid yet"},
                        {books::kSalesOrderPayment, {{"person_id", 201}, {"records_attributes", records({{13, 1000}})}}, ""}});
    // Dated before the invoice it pays.
    store.update("documents", 15, QJsonObject{{"_needs_approval", false}});
    // The dates are compared as days: a payment on the invoice's own day, 10/03/2026, is kept, and
    // one on the day before is refused.
    expectFirstReasons(book_rules::recordRefusals,
                       {{books::kReceivePayment, paying(15, "09/03/2026"), "A payment of INV/00004 cannot be dated before it (10/03/2026)"},
                        {books::kReceivePayment, paying(15, "10/03/2026"), ""}});
}

// An account that is absent, "0" or not in the store (9) counts as blank. Money coming in needs
// deposit_to_id, money going out refund_from_id and a transfer both. An expense still to be paid
// needs no account, and an invoice or order needs one when it has a deposit: a purchase order with
// 1 in deposit_to_id is still refused, as its deposit goes out. The rule also looks up the
// attachments, where -1 is passed over.
TEST_F(BookRules, MoneyGoesToAndComesFromAnAccountThatExists)
{
    expectFirstReasons(book_rules::accountRefusals,
                       {{books::kReceivePayment, {}, "Deposit to can't be blank"},
                        {books::kSalesOrderPayment, {{"deposit_to_id", "0"}}, "Deposit to can't be blank"},
                        {books::kPurchasePayment, {}, "Pay from can't be blank"},
                        {books::kBankWithdrawal, {{"refund_from_id", 9}}, "Pay from can't be blank"},
                        {books::kExpense, {{"expense_payable", false}}, "Pay from can't be blank"},
                        {books::kExpense, {{"expense_payable", true}}, ""},
                        {books::kBankTransfer, {{"refund_from_id", 1}}, "Deposit to can't be blank"},
                        {books::kSalesInvoice, {{"deposit", 30000}, {"deposit_to_id", "0"}}, "Deposit account can't be blank"},
                        {books::kPurchaseOrder, {{"deposit", 30000}, {"deposit_to_id", 1}}, "Deposit account can't be blank"},
                        {books::kPurchaseOrder, {{"deposit", 30000}, {"refund_from_id", "1"}}, ""},
                        {books::kSalesInvoice, {{"included_attachment_ids", QJsonArray{-1, 77}}}, "Attachment does not exist"},
                        {books::kSalesInvoice, {{"included_attachment_ids", QJsonArray{-1, 51}}}, ""}});
}

// These rules take the document as it would be stored, not a request's body, and work out what is
// left from the payments in the store. What an edited payment itself paid is given back: for
// payment 11, the 15.000 left and its own 5.000 make the 20.000 it may pay.
TEST_F(BookRules, APaymentPaysAtMostWhatIsLeftOfEachDocument)
{
    const auto payment = [](const QList<std::pair<qint64, double>>& paid) {
        return QJsonObject{{"_type", books::kReceivePayment}, {"records", records(paid)}, {"original_amount", 0}};
    };
    // INV/00001: 20.000 less the 5.000 paid leaves 15.000.
    EXPECT_TRUE(book_rules::documentRefusals(store, payment({{10, 15000}}), std::nullopt).isEmpty());
    EXPECT_EQ(book_rules::documentRefusals(store, payment({{10, 200000}}), std::nullopt),
              QStringList{"A payment of Rp. 200.000,00 is more than the Rp. 15.000,00 left to pay on INV/00001"});
    // The same invoice named twice counts once, with both amounts.
    EXPECT_EQ(book_rules::documentRefusals(store, payment({{10, 10000}, {10, 10000}}), std::nullopt),
              QStringList{"A payment of Rp. 20.000,00 is more than the Rp. 15.000,00 left to pay on INV/00001"});
    // An edit of the stored payment may pay what it paid itself again.
    EXPECT_TRUE(book_rules::documentRefusals(store, payment({{10, 20000}}), store.find("documents", 11)).isEmpty());
}

// Two limits on changing what others rest on. An invoice may shrink to what is paid on it, 5.000,
// but not to 4.000. An invoice made from an order may take at most what the order's other invoices
// left, which is 10 - 6 = 4 of product 1.
TEST_F(BookRules, AnEditOrAConversionKeepsWithinWhatIsPaidAndLeft)
{
    // A copy: the changes below leave the store's document as it was, and the rule gets that one
    // as the existing state.
    QJsonObject invoice = *store.find("documents", 10);
    invoice.insert("original_amount", 4000);
    EXPECT_EQ(book_rules::documentRefusals(store, invoice, store.find("documents", 10)),
              QStringList{"The balance due cannot be less than what has been paid (Rp. 5.000,00)"});
    invoice.insert("original_amount", 5000);
    EXPECT_TRUE(book_rules::documentRefusals(store, invoice, store.find("documents", 10)).isEmpty());

    // SO/00001 has 4 of its 10 left to invoice; a line it does not have is the invoice's own.
    const auto fromOrder = [](double quantity) {
        // _order_id ties the new invoice to SO/00001. Product 2 is not on that order, so its 3 are
        // not measured against it; the limit falls on product 1 alone.
        return QJsonObject{{"_type", books::kSalesInvoice}, {"_order_id", 13},
                           {"transaction_lines_attributes", storedLines({{1, quantity}, {2, 3}})}};
    };
    EXPECT_TRUE(book_rules::documentRefusals(store, fromOrder(4), std::nullopt).isEmpty());
    EXPECT_EQ(book_rules::documentRefusals(store, fromOrder(5), std::nullopt),
              QStringList{"SO/00001 has only 4 of Kopi left to invoice"});
    // The conversion is checked when the invoice is made; an edit of INV/00002 may change its lines.
    EXPECT_TRUE(book_rules::documentRefusals(store, fromOrder(12), store.find("documents", 14)).isEmpty());
}

// The edit is held against the payments stored for the document: the contact has to stay, and the
// date may move up to the day of the first payment but not past it.
TEST_F(BookRules, AnEditOfWhatPaymentsPaidKeepsItsContactAndStaysBeforeThem)
{
    // SetUp gives these two no dates, and without one on the payment there would be nothing to
    // stay before.
    store.update("documents", 10, QJsonObject{{"transaction_date", "01/03/2026"}});
    store.update("documents", 11, QJsonObject{{"transaction_date", "05/03/2026"}});
    // Lays the changed members over a copy of INV/00001 and hands both states to the rule. insert
    // replaces a member that is there, so the rest of the invoice, its id included, stays as
    // stored.
    const auto edited = [&](const QJsonObject& fields) {
        QJsonObject invoice = *store.find("documents", 10);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            invoice.insert(it.key(), it.value());
        return book_rules::paidEditRefusals(book_rules::Stored(store, invoice, store.find("documents", 10)));
    };
    EXPECT_EQ(edited({{"_person_id", 202}}), QStringList{"A document with payments cannot be moved to another contact"});
    EXPECT_EQ(edited({{"transaction_date", "06/03/2026"}}),
              QStringList{"A document cannot be dated after its payments (the first on 05/03/2026)"});
    // The day of the payment itself is still allowed, and a higher amount is not this rule's
    // concern.
    EXPECT_TRUE(edited({{"transaction_date", "05/03/2026"}, {"original_amount", 30000}}).isEmpty());
    // What nothing paid moves as its user likes.
    QJsonObject unpaid = *store.find("documents", 12);
    unpaid.insert("_person_id", 205);
    EXPECT_TRUE(book_rules::paidEditRefusals(book_rules::Stored(store, unpaid, store.find("documents", 12))).isEmpty());
}

// The figures of the finished document are checked against each other: the total against the bound
// of 1e13, the deposit against the total, the withholding against the amount paid.
TEST_F(BookRules, ATotalOutOfTheBooksOrADepositAboveItIsRefused)
{
    const QJsonObject huge{{"_type", books::kSalesInvoice}, {"original_amount", 1e300}, {"subtotal", 1e300}};
    EXPECT_EQ(book_rules::documentRefusals(store, huge, std::nullopt).value(0),
              "Total is too large (at most Rp. 10.000.000.000.000,00)");
    const QJsonObject deposit{{"_type", books::kSalesInvoice}, {"original_amount", 20000}, {"subtotal", 20000}, {"deposit", 25000}};
    EXPECT_EQ(book_rules::documentRefusals(store, deposit, std::nullopt).value(0),
              "Deposit cannot be more than the total (Rp. 20.000,00)");
    // A payment keeps its withholding as an object with an amount, where an invoice has
    // witholding_amount. The 20.000 it pays is also more than the 15.000 left on INV/00001, but
    // the withholding of 100.000 is named first.
    const QJsonObject withheld{{"_type", books::kReceivePayment}, {"original_amount", 20000}, {"subtotal", 20000},
                               {"witholding", QJsonObject{{"amount", 100000}}}, {"records", records({{10, 20000}})}};
    EXPECT_EQ(book_rules::documentRefusals(store, withheld, std::nullopt).value(0),
              "Withholding cannot be more than the amount paid (Rp. 20.000,00)");
}

TEST_F(BookRules, DepositAndWithholdingTogetherStayWithinTheTotalAndEachRefusalNamesOnlyWhatTheDocumentHolds)
{
    // Of 20.000 (a purchase invoice), or -30.000 for a discount of 80.000 on lines of 100.000 that
    // their own discounts took to 50.000.
    const auto invoice = [](double deposit, double withheld, bool negative = false) {
        QJsonObject document{{"_type", books::kPurchaseInvoice}, {"original_amount", 20000}, {"subtotal", 20000},
                             {"deposit", deposit}, {"witholding_amount", withheld}};
        // 100.000 less 50.000 of line discounts leaves 50.000, and the discount of 80.000 takes
        // that to -30.000. The members have to agree with each other, because the refusals quote
        // 50.000 from the first two and -30.000 from the total.
        if (negative) {
            document.insert("original_amount", -30000);
            document.insert("subtotal", 100000);
            document.insert("discount_per_lines", 50000);
            document.insert("discount_price", 80000);
        }
        return document;
    };
    const char* const discount = "Discount cannot be more than the subtotal (Rp. 50.000,00)";
    const std::vector<std::tuple<QJsonObject, QString>> cases{
        {invoice(15000, 10000), "Deposit and withholding cannot be more than the total (Rp. 20.000,00)"},
        {invoice(10000, 10000), ""},
        {invoice(10000, 10000.004), ""},  // within the cent
        {invoice(0, 25000), "Withholding cannot be more than the total (Rp. 20.000,00)"},
        {invoice(25000, 0), "Deposit cannot be more than the total (Rp. 20.000,00)"},
        {invoice(25000, 1000), "Deposit cannot be more than the total (Rp. 20.000,00)"},
        // Below nothing: the discount that took it there, and a deposit or withholding only when it has one.
        {invoice(0, 0, true), discount},
        {invoice(0, -3000, true), discount},  // a percentage of the negative lines
        {invoice(1000, 0, true), QString(discount) + " | Deposit cannot be more than the total (-Rp. 30.000,00)"},
        {invoice(0, 1000, true), QString(discount) + " | Withholding cannot be more than the total (-Rp. 30.000,00)"},
        {[] {
             // A payment has no discount to blame for its negative amount, so the total itself is
             // named.
             QJsonObject payment{{"_type", books::kReceivePayment}, {"original_amount", -1000}};
             return payment;
         }(),
         "Total cannot be less than 0 (-Rp. 1.000,00)"},
    };
    for (const auto& [document, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        const QStringList refusals = book_rules::totalRefusals(book_rules::Stored(store, document, std::nullopt));
        // The whole list is joined and compared, so a reason too many fails the row as much as one
        // missing, which comparing the first alone would let through.
        EXPECT_EQ(refusals.join(" | "), reason);
    }
}

// tax_after_discount decides how much a discount may take. Lines of 100.000 less 10.000 come to
// 90.000; with the tax of 11.000 they come to 101.000. A discount taken before the tax is bound by
// 90.000, one taken after it by 101.000.
TEST_F(BookRules, ADiscountTakenAfterTheTaxIsBoundByTheLinesWithTheirTax)
{
    // Lines of 100.000 whose own discounts took 10.000 off, with a tax of 11.000 on them.
    const auto invoice = [](double discount, std::optional<bool> taxAfterDiscount) {
        // original_amount follows from the rest: 90.000 + 11.000 - discount. With a discount of
        // 95.000 it is still 6.000, so a refusal of that row comes from the bound of the discount
        // and not from a negative total.
        QJsonObject document{{"_type", books::kSalesInvoice}, {"subtotal", 100000}, {"discount_per_lines", 10000},
                             {"discount_price", discount}, {"original_amount", 101000 - discount},
                             {"tax_details", QJsonArray{QJsonObject{{"id", 1}, {"tax_amount", 11000}}}}};
        // An empty optional leaves both members out, which is not the same as false: the document
        // then has no discount section, and the lower bound of 90.000 holds.
        if (taxAfterDiscount) {  // the discount section in use
            document.insert("discount_type", QJsonObject{{"id", 2}});
            document.insert("tax_after_discount", *taxAfterDiscount);
        }
        return document;
    };
    const QString lines = "Discount cannot be more than the subtotal (Rp. 90.000,00)";
    const QString withTax = "Discount cannot be more than the subtotal with its tax (Rp. 101.000,00)";
    // 101.000,004 passes and 101.000,01 is refused, so the tolerance lies below one cent. The same
    // 95.000 is kept after the tax and refused before it: the flag and not the amount makes the
    // difference.
    const std::vector<std::tuple<const char*, QJsonObject, QString>> cases{
        {"after the tax, above the lines", invoice(95000, false), ""},
        {"after the tax, all of the lines with their tax", invoice(101000, false), ""},
        {"after the tax, within the cent", invoice(101000.004, false), ""},
        {"after the tax, above the lines with their tax", invoice(101000.01, false), withTax},
        {"before the tax, all of the lines", invoice(90000, true), ""},
        {"before the tax, above the lines", invoice(95000, true), lines},
        {"without the discount section", invoice(95000, std::nullopt), lines},
    };
    for (const auto& [what, document, reason] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(book_rules::totalRefusals(book_rules::Stored(store, document, std::nullopt)).value(0), reason);
    }
}

// An expense is paid by the lines of withdrawals that name it, not by records. Of EXP/00001's
// 250.000 the stored withdrawal paid 200.000, so 50.000 is left and 60.000 is too much. The same
// payment keeps the expense from being deleted.
TEST_F(BookRules, AWithdrawalPaysAtMostWhatIsLeftOfTheExpense)
{
    // The stored line nests the expense as an object with its id, where a request's body has
    // expense_id.
    store.insert("documents", QJsonObject{{"id", 19}, {"_type", books::kBankWithdrawal},
                                          {"transaction_account_lines_attributes",
                                           QJsonArray{QJsonObject{{"expense", QJsonObject{{"id", 16}}}, {"debit", 200000}}}}});
    const QJsonObject withdrawal{{"_type", books::kBankWithdrawal},
                                 {"transaction_account_lines_attributes",
                                  QJsonArray{QJsonObject{{"expense", QJsonObject{{"id", 16}}}, {"debit", 60000}}}}};
    EXPECT_EQ(book_rules::documentRefusals(store, withdrawal, std::nullopt),
              QStringList{"A payment of Rp. 60.000,00 is more than the Rp. 50.000,00 left to pay on EXP/00001"});
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 16)),
              "Transaction has payments and cannot be deleted");
}

// As with a payment of an invoice, the expense's own day is the earliest: 09/03 is refused, 10/03
// and 11/03 are kept.
TEST_F(BookRules, AWithdrawalIsNotDatedBeforeTheExpenseItPays)
{
    store.update("documents", 16, QJsonObject{{"transaction_date", "10/03/2026"}});
    const auto paying = [](const char* date) {
        return QJsonObject{{"refund_from_id", 1}, {"transaction_date", date},
                           {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"expense_id", 16}, {"debit", 10}}}}};
    };
    expectFirstReasons(book_rules::lineRefusals,
                       {{books::kBankWithdrawal, paying("09/03/2026"), "A payment of EXP/00001 cannot be dated before it (10/03/2026)"},
                        {books::kBankWithdrawal, paying("10/03/2026"), ""},
                        {books::kBankWithdrawal, paying("11/03/2026"), ""}});
}

// An advance is a deposit on the order or a payment of it, and it counts for the order's invoices
// from the oldest on. INV/00002 cannot be deleted when some of it went to that invoice.
TEST_F(BookRules, AnInvoiceThatTookItsOrdersAdvanceIsNotDeleted)
{
    // INV/00002 (60.000) is made from SO/00001; without an advance on the order it goes.
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 14)), std::nullopt);
    struct Case {
        QJsonObject order;  // what the order holds
        QList<QJsonObject> others;
        std::optional<QString> refusal;
    };
    const QString refused = "Transaction is paid by the advance of SO/00001 and cannot be deleted";
    const QJsonObject orderPayment{{"id", 30}, {"_type", books::kSalesOrderPayment}, {"records", records({{13, 5000}})}};
    // Neither invoice has a date, and the id 9 is below 14, so this is the older one. Its 40.000
    // take up the whole deposit of 30.000 and nothing is left for INV/00002, which may then be
    // deleted.
    const QJsonObject earlier{{"id", 9}, {"_type", books::kSalesInvoice}, {"_order_id", 13}, {"original_amount", 40000}};
    // In the last row the order still waits for its approval, so its deposit does not count yet
    // and the invoice is free.
    const Case cases[] = {
        {{{"deposit", 30000}}, {}, refused},
        {{}, {orderPayment}, refused},
        // An older invoice of the order took all of its advance: this one took nothing.
        {{{"deposit", 30000}}, {earlier}, std::nullopt},
        {{{"deposit", 30000}, {"_needs_approval", true}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row gets a store of its own, since it changes the order and adds documents; in a
        // shared one the deposit of one row would still be there in the next. Only the documents
        // are copied.
        DemoStore books;
        documentindex::keep(books);
        for (const QJsonValue& document : store.all("documents"))
            books.insert("documents", document.toObject());
        books.update("documents", 13, c.order);
        for (const QJsonObject& other : c.others)
            books.insert("documents", other);
        EXPECT_EQ(book_rules::documentDeleteRefusal(books, *books.find("documents", 14)), c.refusal);
    }
}

// A new contact needs its name, while an edit is judged by what it sends. A missing name is thus
// refused for a new one, but a phone alone is kept for Budi; an empty name that is sent is refused
// on an edit too.
TEST_F(BookRules, AContactIsKeptOnlyWithANameItsTextsAndItsFiguresWithinBounds)
{
    const std::optional<QJsonObject> budi = store.find("persons", 201);
    struct Case {
        QJsonObject body;
        bool edit;  // of Budi
        QString reason;
    };
    // The texts lie one character above their limits: 256 against 255 for a name or a phone, 5001
    // against 5000 for an address. A credit limit of "100" is refused because figures must be
    // numbers, and null counts as not given.
    const Case cases[] = {
        {{{"display_name", "  "}}, false, "Display name can't be blank"},
        {{}, false, "Display name can't be blank"},
        {{{"display_name", QString(256, 'x')}}, false, "Display name is too long (at most 255 characters)"},
        {{{"display_name", "Toko"}, {"address", QString(5001, 'x')}}, false, "Address is too long (at most 5000 characters)"},
        {{{"display_name", "Toko"}, {"phone", QString(256, '1')}}, false, "Phone is too long (at most 255 characters)"},
        {{{"display_name", "Toko"}, {"email", "toko"}}, false, "Email is invalid"},
        {{{"display_name", "Toko"}, {"max_credit_limit", "100"}}, false, "max_credit_limit is not a number"},
        {{{"display_name", "Toko"}, {"opening_balance", -1}}, false, "opening_balance must be greater than or equal to 0"},
        {{{"display_name", "Toko"}, {"opening_balance", 1e14}}, false, "opening_balance is too large"},
        {{{"display_name", "Toko"}, {"email", "toko@contoh.test"}, {"max_credit_limit", QJsonValue::Null}}, false, ""},
        // An edit checks what its body sends: Budi keeps his name.
        {{{"phone", "0812"}}, true, ""},
        {{{"display_name", ""}}, true, "Display name can't be blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        EXPECT_EQ(book_rules::personRefusals(store, c.body, c.edit ? budi : std::nullopt).value(0), c.reason);
    }
    // Each rule answers for its own part of the body alone.
    const QJsonObject all{{"display_name", ""}, {"email", "x"}, {"opening_balance", -1}};
    const std::optional<QJsonObject> none;
    // One body with three faults, handed to the rules one at a time. Each returns its own reason
    // and none of the others', and together they make the 3 that personRefusals lists.
    const book_rules::RecordWrite write{store, all, none};
    EXPECT_EQ(book_rules::personNameRefusals(write), QStringList{"Display name can't be blank"});
    EXPECT_EQ(book_rules::personTextRefusals(write), QStringList{"Email is invalid"});
    EXPECT_EQ(book_rules::personFigureRefusals(write), QStringList{"opening_balance must be greater than or equal to 0"});
    EXPECT_EQ(book_rules::personRefusals(store, all, none).size(), 3);
}

// Products are checked much as contacts are, and have a code besides that no other product may
// have. Codes are compared without outer blanks or case, so "kopi-01" and " KOPI-01 " both meet
// the stored KOPI-01.
TEST_F(BookRules, AProductIsKeptOnlyWithANameACodeOfItsOwnAUnitAndPricesWithinBounds)
{
    const std::optional<QJsonObject> first = store.find("products", 1);
    const std::optional<QJsonObject> second = store.find("products", 2);
    struct Case {
        QJsonObject body;
        // Refers to one of the three optionals of this test rather than copying it, so these have
        // to outlive the table. none makes the row a new product, first and second an edit of
        // product 1 or 2.
        const std::optional<QJsonObject>& existing;
        QString reason;
    };
    const std::optional<QJsonObject> none;
    const Case cases[] = {
        {{{"unit_id", 1}}, none, "Name can't be blank"},
        {{{"name", QString(256, 'x')}}, none, "Name is too long (at most 255 characters)"},
        {{{"name", "Teh"}, {"description", QString(5001, 'x')}}, none, "Description is too long (at most 5000 characters)"},
        {{{"name", "Teh"}, {"product_code", QString(256, 'K')}}, none, "Product code is too long (at most 255 characters)"},
        {{{"name", "Teh"}, {"product_code", "kopi-01"}}, none, "Product code has already been taken"},
        {{{"product_code", " KOPI-01 "}}, second, "Product code has already been taken"},
        {{{"product_code", "KOPI-01"}}, first, ""},  // its own code
        {{{"name", "Teh"}, {"unit_id", 9}}, none, "Unit is invalid"},
        {{{"name", "Teh"}, {"sell_price_per_unit", -1}}, none, "Sell price must be greater than or equal to 0"},
        {{{"name", "Teh"}, {"buy_price_per_unit", 1e14}}, none, "Buy price is too large"},
        {{{"name", "Teh"}, {"unit_id", 1}, {"sell_price_per_unit", 15000}, {"buy_price_per_unit", 9000}}, none, ""},
        {{{"sell_price_per_unit", 1}}, first, ""},  // an edit keeps its name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        EXPECT_EQ(book_rules::productRefusals(store, c.body, c.existing).value(0), c.reason);
    }
    // Five faults in one body, one for each of the rules below; each rule has to return its own
    // reason alone.
    const QJsonObject all{{"name", ""}, {"description", QString(5001, 'x')}, {"product_code", "KOPI-01"},
                          {"unit_id", 9}, {"sell_price_per_unit", -1}};
    const book_rules::RecordWrite write{store, all, none};
    EXPECT_EQ(book_rules::productNameRefusals(write), QStringList{"Name can't be blank"});
    EXPECT_EQ(book_rules::productTextRefusals(write), QStringList{"Description is too long (at most 5000 characters)"});
    EXPECT_EQ(book_rules::productCodeRefusals(write), QStringList{"Product code has already been taken"});
    EXPECT_EQ(book_rules::productRecordRefusals(write), QStringList{"Unit is invalid"});
    EXPECT_EQ(book_rules::productFigureRefusals(write), QStringList{"Sell price must be greater than or equal to 0"});
}

// What hinders a deletion is a use by something else: the invoice 10 by its payment, the order 13
// by the invoice 14, the contact 201 and the product 1 by documents. The payment 11 uses another
// document but nothing uses it, so it may go.
TEST_F(BookRules, WhatOthersUseCannotBeDeleted)
{
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 10)),
              "Transaction has payments and cannot be deleted");
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 13)),
              "Transaction has invoices and cannot be deleted");
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 12)), std::nullopt);
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 11)), std::nullopt);
    EXPECT_EQ(book_rules::personDeleteRefusal(store, 201), "Contact has transactions and cannot be deleted");
    EXPECT_EQ(book_rules::personDeleteRefusal(store, 202), std::nullopt);
    EXPECT_EQ(book_rules::productDeleteRefusal(store, 1), "Product has transactions and cannot be deleted");
    EXPECT_EQ(book_rules::productDeleteRefusal(store, 2), std::nullopt);
    // An attachment is taken off the documents that include it rather than refused.
    const QList<QJsonObject> detached = book_rules::documentsWithoutAttachment(store, 50);
    // ASSERT stops the test here if the list does not hold one document, as detached[0] below
    // would otherwise read past the end of an empty list.
    ASSERT_EQ(detached.size(), 1);
    EXPECT_EQ(detached[0]["transaction_no"].toString(), "INV/00002");
    EXPECT_TRUE(detached[0]["attachments"].toArray().isEmpty());
    EXPECT_TRUE(book_rules::documentsWithoutAttachment(store, 51).isEmpty());
}

// The service's other records: tags and product categories, an approval, a document's e-mail, a
// product picture, a company profile update and a new account.
TEST_F(BookRules, TheOtherRecordsAreRefusedForTheirReasons)
{
    using namespace book_rules;
    // The tag 1 from SetUp has no name, so the names to clash with are added here. Tags and
    // categories are compared each within their own table: "Minuman" is free as a tag though taken
    // as a category.
    store.insert("tags", QJsonObject{{"id", 2}, {"name", "Musiman"}});
    store.insert("product_categories", QJsonObject{{"id", 1}, {"name", "Minuman"}});
    // Some rules answer with a list and some with at most one reason. This turns the second kind
    // into a list of one or none, so that one table can compare both.
    const auto reasons = [](const std::optional<QString>& reason) { return reason ? QStringList{*reason} : QStringList(); };
    // Takes the object by value, so the account it is given stays whole and each row starts from
    // the valid one. Calls can be nested to change two members.
    const auto with = [](QJsonObject object, const QString& key, const QJsonValue& value) {
        object.insert(key, value);
        return object;
    };
    // Zero-width space, blank and Hangul filler: not empty and not removed by a trim, yet nothing
    // in it can be seen.
    const QString invisible = QString::fromUtf8("\u200B \u3164");
    // The picture is judged by its first bytes and by the type sent with it, and both have to say
    // PNG. Thus these bytes sent as image/jpeg are refused, and so are other bytes sent as
    // image/png.
    const QByteArray png = catalogue::pngSignature() + "IHDR";
    const QJsonObject account{{"full_name", "Budi"},
                              {"email", " budi@lekora.test "},
                              {"password", "rahasia"},
                              {"company", QJsonObject{{"name", "PT Budi"}}}};
    // The rules run while this table is built, so the store has to be ready before it. An approval
    // needs a document that waits for one and is not approved yet. Commas and blanks alone name no
    // recipient. An e-mail without an @ is called invalid even when it is also flagged as taken. A
    // company's address and message may have 5000 characters, its name 255; the refusal's label
    // follows the member, "Bank address" for bank_address.
    const struct {
        const char* what;
        QStringList refused;
        QStringList expected;
    } cases[] = {
        {"a new tag", taggingRefusals(store, "tags", " Baru "), {}},
        {"a tag of invisible characters", taggingRefusals(store, "tags", invisible), {"Name can't be blank"}},
        {"a tag above 255 characters", taggingRefusals(store, "tags", QString(256, 'a')),
         {"Name is too long (at most 255 characters)"}},
        {"a tag's name in another case", taggingRefusals(store, "tags", " musiMAN "), {"Name has already been taken"}},
        {"a category's name for a tag", taggingRefusals(store, "tags", "Minuman"), {}},
        {"a category's name taken", taggingRefusals(store, "product_categories", "MINUMAN"), {"Name has already been taken"}},

        {"a document waiting for its approval", reasons(approvalRefusal({{"_needs_approval", true}})), {}},
        {"a document approved", reasons(approvalRefusal({{"_needs_approval", true}, {"_approved", true}})),
         {"Transaction can't be approved"}},
        {"a document waiting for none", reasons(approvalRefusal({})), {"Transaction can't be approved"}},

        {"an e-mail to two", emailRefusals({{"email_to", "a@b.co, c@d.co"}}), {}},
        {"an e-mail to commas and blanks", emailRefusals({{"email_to", " , ,"}, {"cc_to", "a@b.co"}}),
         {"Email to can't be blank"}},

        {"a PNG", reasons(productImageRefusal("image/png", png)), {}},
        {"a PNG sent as a JPEG", reasons(productImageRefusal("image/jpeg", png)), {"Image must be a PNG picture"}},
        {"other bytes sent as a PNG", reasons(productImageRefusal("image/png", "GIF89a")), {"Image must be a PNG picture"}},

        {"a company renamed", reasons(companyNameRefusal({{"name", "PT Baru"}})), {}},
        {"a company's blank name", reasons(companyNameRefusal({{"name", " "}})), {"Name can't be blank"}},
        {"an update that keeps the name", reasons(companyNameRefusal({{"phone", "021"}})), {}},
        {"an address of 5000 characters", reasons(companyMemberRefusal("bank_address", QString(5000, 'a'))), {}},
        {"an address above it", reasons(companyMemberRefusal("bank_address", QString(5001, 'a'))),
         {"Bank address is too long (at most 5000 characters)"}},
        {"a message above it", reasons(companyMemberRefusal("default_invoice_message", QString(5001, 'a'))),
         {"Default invoice message is too long (at most 5000 characters)"}},
        {"a name above 255 characters", reasons(companyMemberRefusal("name", QString(256, 'a'))),
         {"Name is too long (at most 255 characters)"}},
        {"a list for a member", reasons(companyMemberRefusal("fax", QJsonArray{1})), {"Fax is invalid"}},
        {"a flag", reasons(companyMemberRefusal("show_stock", true)), {}},

        {"a new account", signUpRefusals(account, false), {}},
        {"an account whose e-mail another has", signUpRefusals(account, true), {"Email has already been taken"}},
        {"an account and company without names",
         signUpRefusals(with(with(account, "full_name", " "), "company", QJsonObject{{"name", ""}}), false),
         {"Full name can't be blank", "Company name can't be blank"}},
        {"an e-mail without an @", signUpRefusals(with(account, "email", "budi"), true), {"Email is invalid"}},
        {"a password of 5 characters", signUpRefusals(with(account, "password", "12345"), false),
         {"Password is too short (minimum is 6 characters)"}},
        {"a password above 128 characters", signUpRefusals(with(account, "password", QString(129, 'p')), false),
         {"Password is too long (at most 128 characters)"}},
        {"a phone above 255 characters", signUpRefusals(with(account, "phone", QString(256, '1')), false),
         {"Phone is too long (at most 255 characters)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refused, c.expected) << c.what;
}

// Follows an attachment through three questions: whether a document may include it, who may delete
// it and who may take it into a document. The uploader matters while no document holds the
// attachment; once one does, that document decides.
TEST_F(BookRules, AnAttachmentBelongsToOneDocumentAndUnheldToItsUploader)
{
    // 50 is held by INV/00002 (14); 51, uploaded by account 7, by no document yet.
    store.update("transaction_attachments", 51, QJsonObject{{"_uploaded_by", 7}});
    const std::optional<QJsonObject> invoice = store.find("documents", 14);
    const std::optional<QJsonObject> other = store.find("documents", 10);
    const std::optional<QJsonObject> none;
    // included lists what the document is to hold, led by the app's -1 for none. 50 is kept for
    // its holder, document 14, and refused for a new document and for document 10, even next to
    // 51, which no document holds.
    const struct {
        const char* what;
        QJsonArray included;
        const std::optional<QJsonObject>& existing;
        QString reason;
    } cases[] = {
        {"another document's, on a new one", {-1, 50}, none, "Attachment belongs to another transaction"},
        {"another document's, on an edit", {-1, 51, 50}, other, "Attachment belongs to another transaction"},
        {"its own again, on an edit", {-1, 50}, invoice, ""},
        {"one no document holds", {-1, 51}, none, ""},
        {"none", {-1}, none, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject body{{"included_attachment_ids", c.included}};
        EXPECT_EQ(book_rules::attachmentRefusals(book_rules::Write{store, books::kSalesInvoice, body, c.existing}).value(0),
                  c.reason);
        EXPECT_EQ(book_rules::bodyRefusals(store, books::kSalesInvoice, body, c.existing).contains(c.reason),
                  !c.reason.isEmpty());
    }
    // Whoever may read INV/00002 deletes its attachment (his roles tell); one no document holds
    // only its uploader.
    EXPECT_EQ(book_rules::attachmentDeleteRefusal(store, 50, 8), std::nullopt);
    EXPECT_EQ(book_rules::attachmentDeleteRefusal(store, 51, 7), std::nullopt);
    for (const qint64 user : {8, 0})
        EXPECT_EQ(book_rules::attachmentDeleteRefusal(store, 51, user), "Only the one who uploaded the attachment can delete it");
    // Taken into a document, too: one no document holds only by its uploader; one held (then its
    // document's rules tell) and one unknown (refused as unknown) by anyone.
    const QJsonObject taking{{"included_attachment_ids", QJsonArray{-1, 51}}};
    EXPECT_TRUE(book_rules::attachmentUploaderRefusals(store, taking, 7).isEmpty());
    for (const qint64 user : {8, 0})
        EXPECT_EQ(book_rules::attachmentUploaderRefusals(store, taking, user),
                  QStringList{"Only the one who uploaded the attachment can attach it to a transaction"});
    // 50 is held and 77 unknown, and this rule leaves both to others: 77 is refused as "Attachment
    // does not exist" by accountRefusals, and 50 by attachmentRefusals when another document holds
    // it.
    EXPECT_TRUE(
        book_rules::attachmentUploaderRefusals(store, QJsonObject{{"included_attachment_ids", QJsonArray{50, 77}}}, 8).isEmpty());
}

// A name of dots alone is refused, tried here with one to three of them; as a part of a path "."
// and ".." mean a folder and the one above it. Dots with something else beside them are a name, as
// in "..jpg", and an empty name passes this rule.
TEST_F(BookRules, AnAttachmentsNameIsOneLastPartOfItsAddress)
{
    const QString dots = QStringLiteral("Name cannot be dots alone");
    const struct {
        QString name;
        std::optional<QString> reason;
    } cases[] = {
        {"IMG_20261229_101500_1767003300.jpg", std::nullopt},
        {"", std::nullopt},
        {"..jpg", std::nullopt},
        {"../..", std::nullopt},  // escaped into one part
        {".", dots},
        {"..", dots},
        {"...", dots},
        {QString(255, 'a'), std::nullopt},
        {QString(256, 'a'), "Name is too long (at most 255 characters)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(book_rules::attachmentNameRefusal(c.name), c.reason) << c.name.left(20).toStdString();
}

// Once an invoice has moved a product's stock, the tracking flag and the inventory account are
// fixed. An order moves nothing. A bundle counts for its parts when it is sold but not when it is
// bought, so 31 is fixed and 33 is not.
TEST_F(BookRules, WhetherAndWhereAProductsStockIsKeptStaysOnceAnInvoiceMovedIt)
{
    // Product 1 (untracked) is on INV/00001; 30 is tracked in account 1 and bought on PI/00002;
    // 31 is in the bundle 32 that INV/00005 sold, 33 in the bundle 34 that was only bought; 2 is on
    // no document and 35, tracked, on an order only.
    store.insert("products", QJsonObject{{"id", 30}, {"track_inventory", true}, {"inventory_asset_account_id", 1}});
    store.insert("products", QJsonObject{{"id", 31}});
    store.insert("products", QJsonObject{{"id", 32}, {"bundle_items", QJsonArray{QJsonObject{{"product_id", 31}}}}});
    store.insert("products", QJsonObject{{"id", 33}});
    store.insert("products", QJsonObject{{"id", 34}, {"bundle_items", QJsonArray{QJsonObject{{"product_id", 33}}}}});
    store.insert("products", QJsonObject{{"id", 35}, {"track_inventory", true}, {"inventory_asset_account_id", 1}});
    store.insert("documents", QJsonObject{{"id", 20}, {"_type", books::kPurchaseInvoice}, {"transaction_no", "PI/00002"},
                                          {"transaction_lines_attributes", storedLines({{30, 10}, {34, 1}})}});
    store.insert("documents", QJsonObject{{"id", 21}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00005"},
                                          {"transaction_lines_attributes", storedLines({{32, 4}})}});
    store.insert("documents", QJsonObject{{"id", 22}, {"_type", books::kSalesOrder}, {"transaction_no", "SO/00002"},
                                          {"transaction_lines_attributes", storedLines({{35, 4}})}});
    const QString switched = "Product has transactions and whether its stock is tracked cannot change";
    const QString moved = "Product has transactions and its inventory account cannot change";
    const QString blank = "Inventory account can't be blank";
    // The flag comes as the text "true" here, while the stored products hold a boolean; the rule
    // takes both, as the row "bought, as it is" sends a boolean.
    const auto on = [](const QJsonValue& account) {
        return QJsonObject{{"track_inventory", "true"}, {"inventory_asset_account_id", account}};
    };
    // For a product not yet fixed, 0, the -1 of failed defaults and an account not in the store
    // (9) count as blank. On product 30, which is fixed, -1 is refused as a change of account
    // instead. A body without the stock members changes nothing about them and is kept, as in the
    // row that only renames 30.
    const struct {
        const char* what;
        qint64 product;  // 0: a new one
        QJsonObject body;
        QString reason;
    } cases[] = {
        {"a new tracked product without its account", 0, on(0), blank},
        {"a new tracked product whose defaults failed", 0, on(-1), blank},
        {"a new tracked product of an account that does not exist", 0, on(9), blank},
        {"a new tracked product", 0, on(1), ""},
        {"a new untracked product", 0, {{"track_inventory", "false"}}, ""},
        {"sold, switched on", 1, on(1), switched},
        {"bought, switched off", 30, {{"track_inventory", "false"}}, switched},
        {"bought, to another account", 30, on(2), moved},
        {"bought, to no account", 30, on(-1), moved},
        {"bought, as it is", 30, {{"track_inventory", true}, {"inventory_asset_account_id", 1}}, ""},
        {"bought, renamed by one without the stock role", 30, {{"name", "Kopi"}}, ""},
        {"in a bundle sold, switched on", 31, on(1), switched},
        {"in a bundle only bought, switched on", 33, on(1), ""},
        {"on no document, switched on", 2, on(1), ""},
        {"on no document, switched on without its account", 2, on(0), blank},
        {"on an order only, switched off", 35, {{"track_inventory", "false"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject body = c.body;
        // A new product without a name would be refused for that by productRefusals below; an edit
        // need not send one.
        if (c.product == 0)
            body.insert("name", "Teh");
        const std::optional<QJsonObject> existing = c.product ? store.find("products", c.product) : std::nullopt;
        EXPECT_EQ(book_rules::productStockRefusals(book_rules::RecordWrite{store, body, existing}).value(0), c.reason);
        // The stock rule alone and the product rules together have to agree on the first reason,
        // so no other rule may object to these bodies before it.
        EXPECT_EQ(book_rules::productRefusals(store, body, existing).value(0), c.reason);
    }
}

TEST(BookRulesAmounts, AnAmountTextNeverOverflows)
{
    EXPECT_EQ(books::amountText(1e13, "Rp "), "Rp 10.000.000.000.000,00");
    // Rounds to nothing, and the minus sign has to go with it: not "-0,00".
    EXPECT_EQ(books::amountText(-0.001, "Rp "), "Rp 0,00");
    // 0.125 is exact in binary, so this is a true half, and it is rounded up; rounding to even
    // would give 0,12.
    EXPECT_EQ(books::amountText(0.125), "0,13");
    // 1e19 is beyond a signed 64-bit integer, which ends near 9.2e18, so the digits cannot come
    // from a plain conversion to one.
    EXPECT_EQ(books::amountText(-1e19), "-10.000.000.000.000.000.000,00");
    // A number of this size has 309 digits, of which a double fixes only the first 15 to 17, so
    // the start and the end of the text are checked and not the middle.
    EXPECT_TRUE(books::amountText(1e308).startsWith("1"));
    EXPECT_TRUE(books::amountText(1e308).endsWith(",00"));
    // Infinity has no digits to write and gives the text of 0.
    EXPECT_EQ(books::amountText(std::numeric_limits<double>::infinity()), "0,00");
}

}  // namespace
