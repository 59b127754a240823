// The entry form's saves of every kind it makes, end to end: the form's view model sends each
// draft to the sandbox's demo company, and the body the sandbox received is compared whole
// with the body written out below; the stored document is then read back. Conversions start
// from documents stored the same way.
#include "../services/catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/menu_enums.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_convert_util.h"
#include "models/trx_create_normal.h"
#include "screens/transaction/form/create_transaction_view_model.h"

#include <QJsonDocument>

namespace {

using testsupport::document;

// The year and hour are fixed. Only the day reaches the bodies, written day first: onDay(3, 2)
// becomes "02/03/2026".
QDateTime onDay(int month, int day)
{
    return QDateTime(QDate(2026, month, day), QTime(10, 0));
}

// Gives the bodies their term_id of 3. The due date is not worked out from it in this file;
// draftOf sets one that agrees, as 2 March plus 30 days is 1 April.
std::shared_ptr<Term> net30()
{
    auto term = std::make_shared<Term>();
    term->ID = 3;
    term->name = "Net 30";
    term->longetivity = 30;
    return term;
}

// An account with just an id and a name, for drafts that are paid from or into one.
std::shared_ptr<Account> accountOf(qint64 id, const QString& name)
{
    return Account::initWithDictionary(QJsonObject{{"id", id}, {"name", name}});
}

// Gives the expense and payment bodies their payment_method_id of 2.
std::shared_ptr<PaymentMethod> transfer()
{
    auto method = std::make_shared<PaymentMethod>();
    method->ID = 2;
    method->name = "Transfer Bank";
    return method;
}

// A new document of `type` for `personID` on 2 March, due 1 April, with a fixed token.
std::shared_ptr<TRXCreateNormal> draftOf(qint64 type, qint64 personID, const QString& token)
{
    // No identifier is set, so save() treats the draft as new and creates it.
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = type;
    // The token goes out in the body, so each draft is given one that can be written into the
    // expected text.
    draft->uuidString = token;
    draft->person = testsupport::contact(personID);
    draft->transactionDate = onDay(3, 2);
    draft->dueDate = onDay(4, 1);
    // A caller that wants no term, such as the expense test, has to clear it again.
    draft->term = net30();
    return draft;
}

// Indented text, so that a difference shows as lines.
std::string indented(const QJsonObject& object)
{
    // Keys come out sorted, whatever order they were inserted in, so the expected bodies below
    // need not follow the order in which the view model builds its own.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Drives the view model directly, with no form on screen, so the tests set on the draft what a
// user would have entered.
class FormSavesE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start("staging");
    }

    // Saves through the form's view model (a create, or an edit for a draft with an
    // identifier), compares the body the sandbox received whole, and answers the stored document.
    std::shared_ptr<TransInvoice> save(const std::shared_ptr<TRXCreateNormal>& draft, const QJsonObject& expected)
    {
        // Counts answers, because a null document alone cannot tell a failed save from one still
        // under way.
        int calls = 0;
        std::shared_ptr<TransInvoice> stored;
        TransactionViewModel::Error failure;
        // Captures the locals by reference, which relies on the wait below keeping them alive
        // until the answer is in.
        const auto completion = [&](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error& e) {
            ++calls;
            stored = d;
            failure = e;
        };
        // The identifier alone decides between edit and create, and the expected method below
        // follows the same test: PATCH for an edit, POST for a create.
        if (draft->id > 0)
            model.edit(draft, completion);
        else
            model.create(draft, completion);
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        // The message is read only when there is a failure to describe.
        EXPECT_FALSE(failure) << (failure ? failure->message.toStdString() : std::string());
        // The save must be the last request the sandbox received; a view model that sent another
        // one after it would have that one compared instead.
        const QJsonObject request = sandbox.lastRequest();
        EXPECT_EQ(request["method"].toString(), draft->id > 0 ? "PATCH" : "POST");
        EXPECT_EQ(indented(request["json"].toObject()), indented(expected));
        // Null after a failed save, so callers assert it before they use its id.
        return stored;
    }

    // Fetches the stored document again, because conversions and edits must start from what the
    // service holds and not from the draft that was sent.
    std::shared_ptr<TransInvoice> readBack(qint64 type, qint64 id)
    {
        int calls = 0;
        std::shared_ptr<TransInvoice> read;
        // The request needs only a type and an id. The error is dropped here; a failed read shows
        // as a null result, which the caller has to check.
        model.getDetail(*document(type, id), [&](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) {
            ++calls;
            read = d;
        });
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        return read;
    }

    // Shared by all the saves and reads of one test; a new fixture, and with it a new view model,
    // is made for each test.
    CreateTransactionViewModel model;
};

}  // namespace

// The body of one document: {key: the object written out}.
QJsonObject bodyOf(const char* key, const char* json)
{
    // The raw strings start with a line break and are indented, which JSON ignores. Text that does
    // not parse gives an empty object, so a typing mistake in an expected body shows as a failed
    // comparison.
    return QJsonObject{{QString::fromUtf8(key), QJsonDocument::fromJson(QByteArray(json)).object()}};
}

// The same with "@id" standing for the id the service gave a document saved before.
QJsonObject bodyOf(const char* key, const char* json, qint64 id)
{
    // The replacement happens before parsing, since a bare @id is not JSON. It leaves a number and
    // not a string: "selected_pq_id": @id with id 12 becomes "selected_pq_id": 12.
    return bodyOf(key, QByteArray(json).replace("@id", QByteArray::number(id)).constData());
}

// Three sales documents share one body shape under different wrapper keys. The first is then read
// back and edited, which shows what a stored document adds to the body.
TEST_F(FormSavesE2E, SalesInvoiceOrderAndQuoteAndAnEditOfTheInvoice)
{
    auto invoice = draftOf(TransactionTypeSalesInvoice, 201, "5A0E2C1B-0000-4000-8000-000000000001");
    invoice->memo = "Pesanan kopi";
    invoice->message = "Terima kasih";
    invoice->addTransactionItem(demoProductLine(1, 2, 65000));
    // Fields the draft never set are still sent, some as empty strings or zero and some as null,
    // and the whole comparison holds each to its form. With no account chosen, deposit_to_id is
    // the string "0".
    const auto storedInvoice = save(invoice, bodyOf("sales_invoice", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "Pesanan kopi",
        "message": "Terima kasih",
        "person_id": 201,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000001",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 2,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    // The edit at the end of the test needs this document's id.
    ASSERT_TRUE(storedInvoice);

    auto order = draftOf(TransactionTypeSalesOrder, 202, "5A0E2C1B-0000-4000-8000-000000000002");
    order->addTransactionItem(demoProductLine(2, 3, 18000));
    // Differs from the invoice only in the wrapper key and the draft's own values; the due date is
    // still under due_date.
    ASSERT_TRUE(save(order, bodyOf("sales_order", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 202,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000002",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 2,
                "quantity": 3,
                "rate": 18000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    auto quote = draftOf(TransactionTypeSalesQuote, 203, "5A0E2C1B-0000-4000-8000-000000000003");
    quote->addTransactionItem(demoProductLine(1, 10, 60000));
    // A quote sends the draft's dueDate as expiry_date and has no due_date at all, so 1 April
    // appears under the other key.
    ASSERT_TRUE(save(quote, bodyOf("sales_quote", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "email": "",
        "expiry_date": "01/04/2026",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 203,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000003",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 10,
                "rate": 60000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    // The stored invoice opened for an edit and saved with a changed memo.
    const auto read = readBack(TransactionTypeSalesInvoice, storedInvoice->ID);
    // The conversion below dereferences the document, so a failed read has to stop the test.
    ASSERT_TRUE(read);
    // With no target type the result is an edit of the same document: it keeps the identifier, so
    // save() sends a PATCH.
    auto edit = TransactionConvertUtil::convertToUpdateTransaction(*read);
    // Replaces whatever token the conversion left, so that the expected body can name it.
    edit->uuidString = "5A0E2C1B-0000-4000-8000-000000000004";
    edit->memo = "Pesanan kopi, diantar besok";
    // Beside the new memo and token, three things come from the stored document: the contact's
    // email, the number INV/00032 and the line's id. The id 908101 is the one given to the line of
    // the first document a test saves, so a save added before the invoice would probably change
    // it.
    const auto edited = save(edit, bodyOf("sales_invoice", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "budi@pelanggan.test",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "Pesanan kopi, diantar besok",
        "message": "Terima kasih",
        "person_id": 201,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000004",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "id": 908101,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 2,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": "INV/00032",
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    ASSERT_TRUE(edited);
    // Checks the document answered by the edit, not only the body that was sent.
    EXPECT_EQ(edited->memo, "Pesanan kopi, diantar besok");
}

// The purchase side has the same body shape as sales, except that the account key is
// refund_from_id where sales documents send deposit_to_id.
TEST_F(FormSavesE2E, PurchaseOrderAndInvoice)
{
    auto order = draftOf(TransactionTypePurchaseOrder, 205, "5A0E2C1B-0000-4000-8000-000000000011");
    order->addTransactionItem(demoProductLine(1, 20, 40000));
    // The account was never set, so refund_from_id is the string "0", as its sales counterpart is.
    ASSERT_TRUE(save(order, bodyOf("purchase_order", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 205,
        "reference_no": "",
        "refund_from_id": "0",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000011",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 20,
                "rate": 40000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    auto invoice = draftOf(TransactionTypePurchaseInvoice, 206, "5A0E2C1B-0000-4000-8000-000000000012");
    invoice->addTransactionItem(demoProductLine(3, 5, 12500));
    // The invoice body has the same members as the order's, due_date included; only the wrapper
    // key and the values differ.
    ASSERT_TRUE(save(invoice, bodyOf("purchase_invoice", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 206,
        "reference_no": "",
        "refund_from_id": "0",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000012",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 3,
                "quantity": 5,
                "rate": 12500,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));
}

// An expense is made of account lines and not product lines, and is settled from its account as it
// is stored. The edit shows how that payment comes back in the body.
TEST_F(FormSavesE2E, ExpensePaidAtOnceAndItsEdit)
{
    auto expense = draftOf(TransactionTypeExpense, 207, "5A0E2C1B-0000-4000-8000-000000000021");
    // Clears the term that draftOf set. It is sent as term_id 0, not null, while the due date of 1
    // April stays.
    expense->term = nullptr;
    // With an account chosen, refund_from_id is the number 1, unlike the string "0" that a
    // purchase document without one sends.
    expense->payFromAccount = accountOf(1, "Kas");
    expense->paymentMethod = transfer();
    auto line = testsupport::accountLine(450000);
    // For an account line the item id is the account's id: it goes out as account_id 10, and the
    // 450000 goes out as "debit".
    line->itemID = 10;
    line->itemName = "Biaya Listrik";
    line->desc = "Listrik Maret";
    expense->addTransactionItem(line);
    // The body has no discount, deposit, shipping or warehouse members, which the sales and
    // purchase documents send even when unset.
    const auto stored = save(expense, bodyOf("expense", R"(
    {
        "address": "",
        "amount_receive": 0,
        "due_date": "01/04/2026",
        "email": "",
        "expense_payable": false,
        "included_attachment_ids": [
            -1
        ],
        "memo": "",
        "message": "",
        "payment_method_id": 2,
        "person_id": 207,
        "refund_from_id": 1,
        "source": "iOS",
        "term_id": 0,
        "token": "5A0E2C1B-0000-4000-8000-000000000021",
        "transaction_account_lines_attributes": [
            {
                "account_id": 10,
                "debit": 450000,
                "description": "Listrik Maret",
                "line_tax_id": null
            }
        ],
        "transaction_date": "02/03/2026",
        "transaction_no": null,
        "use_tax_inclusive": false,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    ASSERT_TRUE(stored);

    const auto read = readBack(TransactionTypeExpense, stored->ID);
    ASSERT_TRUE(read);
    // Not paid later: paid from its account as it is recorded, nothing left to pay.
    EXPECT_EQ(read->status, TransactionStatusPaid);
    // The amount is a whole number taken to exactly zero, so an exact comparison of doubles is
    // enough.
    EXPECT_EQ(read->balanceDue, 0.0);
    // The edit starts from the paid expense just read, so its account, payment method and line
    // come from the service and are not set again here.
    auto edit = TransactionConvertUtil::convertToUpdateTransaction(*read);
    edit->uuidString = "5A0E2C1B-0000-4000-8000-000000000022";
    edit->memo = "Tagihan PLN";
    // amount_receive is now 450000 where the create sent 0, because the stored expense is already
    // paid in full. The line carries its stored id and the document its number EXP/00003.
    ASSERT_TRUE(save(edit, bodyOf("expense", R"(
    {
        "address": "",
        "amount_receive": 450000,
        "due_date": "01/04/2026",
        "email": "",
        "expense_payable": false,
        "included_attachment_ids": [
            -1
        ],
        "memo": "Tagihan PLN",
        "message": "",
        "payment_method_id": 2,
        "person_id": 207,
        "refund_from_id": 1,
        "source": "iOS",
        "term_id": 0,
        "token": "5A0E2C1B-0000-4000-8000-000000000022",
        "transaction_account_lines_attributes": [
            {
                "account_id": 10,
                "debit": 450000,
                "description": "Listrik Maret",
                "id": 908101,
                "line_tax_id": null
            }
        ],
        "transaction_date": "02/03/2026",
        "transaction_no": "EXP/00003",
        "use_tax_inclusive": false,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));
}

// Follows one sale from quote to order to invoice to a part payment, then pays a purchase in full.
// Each step converts the document read back from the one before, so an early failure stops the
// rest.
TEST_F(FormSavesE2E, ConversionsQuoteToOrderToInvoiceAndDocumentsToPayments)
{
    auto quote = draftOf(TransactionTypeSalesQuote, 201, "5A0E2C1B-0000-4000-8000-000000000031");
    // Four at 65000 make 260000, the total that the part payment further down is taken from.
    quote->addTransactionItem(demoProductLine(1, 4, 65000));
    const auto storedQuote = save(quote, bodyOf("sales_quote", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "email": "",
        "expiry_date": "01/04/2026",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000031",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 4,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    ASSERT_TRUE(storedQuote);

    // The conversion needs the line ids and the contact as stored, which the draft that was sent
    // does not have.
    const auto quoteRead = readBack(TransactionTypeSalesQuote, storedQuote->ID);
    ASSERT_TRUE(quoteRead);
    // Naming a target type makes a new document out of the stored one, so the number is sent as
    // null and not as the quote's.
    auto order = TransactionConvertUtil::convertToUpdateTransaction(*quoteRead, ConvertToType::order);
    order->uuidString = "5A0E2C1B-0000-4000-8000-000000000032";
    // Only the date moves on to 3 March. The due date stays 1 April, which the quote had sent as
    // its expiry_date.
    order->transactionDate = onDay(3, 3);
    // The order points back at its quote through selected_pq_id, and its line keeps the quote
    // line's id, 908101. The email was empty in the quote's body and now comes from the stored
    // contact.
    const auto storedOrder = save(order, bodyOf("sales_order", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "budi@pelanggan.test",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_pq_id": @id,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000032",
        "tracking_no": null,
        "transaction_date": "03/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "id": 908101,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 4,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })", storedQuote->ID));
    // Both the read below and the link from the invoice need the order's id.
    ASSERT_TRUE(storedOrder);

    const auto orderRead = readBack(TransactionTypeSalesOrder, storedOrder->ID);
    ASSERT_TRUE(orderRead);
    // The same conversion with another target; this time the source is the stored order, not the
    // quote.
    auto invoice = TransactionConvertUtil::convertToUpdateTransaction(*orderRead, ConvertToType::invoice);
    invoice->uuidString = "5A0E2C1B-0000-4000-8000-000000000033";
    invoice->transactionDate = onDay(3, 4);
    // The link to the source is now selected_po_id with the order's id, and there is no
    // selected_pq_id left. The line id is the order line's own, 908201, not the quote's 908101.
    const auto storedInvoice = save(invoice, bodyOf("sales_invoice", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "budi@pelanggan.test",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": @id,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000033",
        "tracking_no": null,
        "transaction_date": "04/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "id": 908201,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 4,
                "rate": 65000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })", storedOrder->ID));
    // The payment, its expected body and the last balance check all use this id.
    ASSERT_TRUE(storedInvoice);

    // The invoice paid in part.
    const auto invoiceRead = readBack(TransactionTypeSalesInvoice, storedInvoice->ID);
    ASSERT_TRUE(invoiceRead);
    // Takes the person and the link to the invoice from the stored document; the amount, account
    // and method are set by hand below.
    auto receipt = TransactionConvertUtil::convertToPayment(*invoiceRead, false);
    receipt->uuidString = "5A0E2C1B-0000-4000-8000-000000000034";
    receipt->transactionDate = onDay(3, 5);
    // Less than the 260000 owed, so that a balance remains to be checked.
    receipt->paymentAmount = 100000;
    // A received payment takes its account from depositAccount and sends it as deposit_to_id; the
    // purchase payment below uses payFromAccount.
    receipt->depositAccount = accountOf(104, "Bank Mandiri");
    receipt->paymentMethod = transfer();
    // A payment body has no lines, term or due date. Its single record has a null id because it is
    // new, and its transaction_id names the invoice it pays.
    ASSERT_TRUE(save(receipt, bodyOf("receive_payment", R"(
    {
        "deposit_to_id": 104,
        "included_attachment_ids": [
            -1
        ],
        "memo": "",
        "payment_method_id": 2,
        "person_id": 201,
        "records_attributes": [
            {
                "amount": 100000,
                "id": null,
                "transaction_id": @id
            }
        ],
        "source": "iOS",
        "token": "5A0E2C1B-0000-4000-8000-000000000034",
        "transaction_date": "05/03/2026",
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })", storedInvoice->ID)));
    // Shows that the service applied the payment to the invoice: 260000 less 100000 leaves 160000,
    // formatted with a dot between thousands and a decimal comma.
    EXPECT_EQ(readBack(TransactionTypeSalesInvoice, storedInvoice->ID)->balanceDueStr, "Rp. 160.000,00");

    // A purchase invoice paid in full.
    auto purchase = draftOf(TransactionTypePurchaseInvoice, 205, "5A0E2C1B-0000-4000-8000-000000000035");
    // Two at 40000 make 80000, the amount paid below.
    purchase->addTransactionItem(demoProductLine(1, 2, 40000));
    const auto storedPurchase = save(purchase, bodyOf("purchase_invoice", R"(
    {
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [
            -1
        ],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 205,
        "reference_no": "",
        "refund_from_id": "0",
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": null,
        "source": "iOS",
        "tax_after_discount": true,
        "term_id": 3,
        "token": "5A0E2C1B-0000-4000-8000-000000000035",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {
                "description": "",
                "discount": 0,
                "line_tax_id": null,
                "product_id": 1,
                "quantity": 2,
                "rate": 40000,
                "unit_id": 1
            }
        ],
        "transaction_no": null,
        "use_tax_inclusive": false,
        "warehouse_id": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    // The id is needed for the read that the payment is made from and for its expected body.
    ASSERT_TRUE(storedPurchase);
    // The document read back is a temporary that lives until the end of this statement, long
    // enough for the conversion to read it.
    auto payment = TransactionConvertUtil::convertToPayment(*readBack(TransactionTypePurchaseInvoice, storedPurchase->ID), false);
    payment->uuidString = "5A0E2C1B-0000-4000-8000-000000000036";
    payment->transactionDate = onDay(3, 6);
    // Equal to the purchase's whole total, where the receipt above covered only part of its
    // invoice.
    payment->paymentAmount = 80000;
    // For money paid out the account is read from payFromAccount and sent as refund_from_id.
    payment->payFromAccount = accountOf(1, "Kas");
    payment->paymentMethod = transfer();
    // Has the same shape as the receipt's body, with the wrapper and the account key of the
    // purchase side.
    ASSERT_TRUE(save(payment, bodyOf("purchase_payment", R"(
    {
        "included_attachment_ids": [
            -1
        ],
        "memo": "",
        "payment_method_id": 2,
        "person_id": 205,
        "records_attributes": [
            {
                "amount": 80000,
                "id": null,
                "transaction_id": @id
            }
        ],
        "refund_from_id": 1,
        "source": "iOS",
        "token": "5A0E2C1B-0000-4000-8000-000000000036",
        "transaction_date": "06/03/2026",
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })", storedPurchase->ID)));
}
