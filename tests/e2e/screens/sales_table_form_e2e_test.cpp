// The sales table form against the sandbox's demo company over loopback: a new quote, order and
// invoice filled and created through the save choice, a stored quote, order and invoice edited, a
// stored order converted into an invoice and a stored quote into an order, and the stock asked
// once a warehouse is picked. The body the sandbox received is compared whole, and the opener
// hears of each save.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "models/warehouse.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/transaction_web_service.h"
#include "utils/nsstring_ext.h"

#include <QToolButton>

namespace {

// Parses `json` and puts it under `key`, the root the service expects for a document kind. A
// literal that doesn't parse becomes an empty object, so a typo shows up as a failed comparison.
QJsonObject bodyOf(const char* key, const char* json)
{
    return QJsonObject{{QString::fromUtf8(key), QJsonDocument::fromJson(QByteArray(json)).object()}};
}

// The lines of the stored sales order 3201 (20 and 6, of which INV/00013 invoiced 10 and 3), as an
// edit sends them whole and a conversion sends what is left of them to invoice.
QJsonArray storedOrderLines(bool left = false)
{
    QJsonArray lines = QJsonDocument::fromJson(R"([
        {"description": "", "discount": 0, "id": 900201, "line_tax_id": 1, "product_id": 3, "quantity": 20,
         "rate": 12000, "unit_id": 1},
        {"description": "", "discount": 0, "id": 900202, "line_tax_id": null, "product_id": 10, "quantity": 6,
         "rate": 16500, "unit_id": 3}
    ])").array();
    // Halving works because exactly half of each line was invoiced: 20 leaves 10 and 6 leaves 3.
    // With other seed quantities this shortcut would no longer hold.
    if (left) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines[i].toObject();
            line["quantity"] = line["quantity"].toInt() / 2;
            // toObject() gave a copy, so the changed line has to be stored back into the array.
            lines[i] = line;
        }
    }
    return lines;
}

// `body` under `key` with `lines` as its lines.
QJsonObject withLines(const char* key, QJsonObject body, const QJsonArray& lines)
{
    // A copy of the inner object: the lines are set on it, replacing those already there, and it
    // is then put back under the key. `body` is taken by value, so the caller's object stays as it
    // was.
    QJsonObject root = body[QString::fromUtf8(key)].toObject();
    root["transaction_lines_attributes"] = lines;
    body[QString::fromUtf8(key)] = root;
    return body;
}

// The term used wherever a test needs a due date it can predict: 30 days on from the transaction
// date, so 02/03/2026 gives 01/04/2026 and 10/01/2024 gives 09/02/2024.
std::shared_ptr<Term> net30()
{
    auto term = std::make_shared<Term>();
    term->ID = 3;
    term->name = QStringLiteral("Net 30");
    term->longetivity = 30;
    return term;
}

// The screen that opens the form, as a detail screen does.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    // The callbacks in the order they came, as a word and the document's type. Tests compare the
    // whole list, so a second or a wrong callback fails them as well.
    QStringList heard;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& d) override
    {
        // "edited" marks the save of a stored document, and "detail" below the request to show a
        // newly created one. A null document is written as type 0.
        heard << QStringLiteral("edited %1").arg(d ? d->type : 0);
    }
    void linkToDetail(const std::shared_ptr<TransInvoice>& d) override
    {
        heard << QStringLiteral("detail %1").arg(d ? d->type : 0);
    }
};

// Drives the real form through its own methods and buttons, then reads the save back from the
// sandbox's log. A test gets its draft (none, a stored document or a conversion), opens the form
// on it, submits, waits for the opener to hear of it and compares the request.
class SalesTableFormE2E : public FormE2E {
protected:
    // Opens the form on `draft` (none: a new one of `variant`) over a new opener and waits for
    // its start-up look-ups.
    CreateSaleQuoteViewController* open(const std::shared_ptr<TRXInvoiceSales>& draft, qint64 variant)
    {
        // Tests that loop over cases open the form several times. The old window goes first, so
        // that form() can't find the form of the previous case; on the first call there is nothing
        // to delete.
        delete window.data();
        window = new platform::ui::Window;
        // A new opener starts with an empty `heard`, which the waits after a save rely on: an
        // entry from an earlier case would end them at once.
        opener = new Opener;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        Router::gotoCreateSaleQuote(opener, draft, variant);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. When the form
        // never appears this returns null, and the callers assert on that.
        EXPECT_TRUE(settle([&] { return form() != nullptr; }));
        auto* shown = form();
        // The default withholding account serves as the sign that the look-ups have been answered.
        // The check on `shown` keeps a missing form from being dereferenced.
        EXPECT_TRUE(settle([&] { return shown && shown->accountWithholdingDefault() != nullptr; }));
        return shown;
    }
    // The form counts as open only while it is on top of the navigation stack; with another screen
    // there, or another kind of root, the answer is null.
    CreateSaleQuoteViewController* form() const
    {
        auto* navigation = qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
        return navigation ? qobject_cast<CreateSaleQuoteViewController*>(navigation->topViewController()) : nullptr;
    }
    // Reads a document through the service and waits for it, so that tests can start from what the
    // sandbox really holds. Null means the read failed.
    std::shared_ptr<TransInvoice> stored(qint64 type, qint64 id)
    {
        std::shared_ptr<TransInvoice> read;
        bool done = false;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            testsupport::document(type, id),
            [&](const std::shared_ptr<TransInvoice>& d) {
                read = d;
                // Set on success and on failure alike, so a refused read ends the wait at once and
                // shows up as a null document.
                done = true;
            },
            [&](const platform::Error&, int) { done = true; });
        EXPECT_TRUE(settle([&] { return done; }));
        return read;
    }
    // The newest request with this method whose path contains "sales_". It searches from the end
    // and passes over the form's other look-ups; with no match it returns an empty object, which
    // then fails the comparison of the path.
    QJsonObject lastSave(const QString& method) const
    {
        for (qsizetype i = sandbox.requests().size() - 1; i >= 0; --i) {
            const QJsonObject request = sandbox.requests().at(i).toObject();
            if (request["method"].toString() == method && request["path"].toString().contains("sales_"))
                return request;
        }
        return {};
    }
    // The title of a save choice as the form's alert shows it: the localized text with its first
    // letter in upper case. A raw localized text might not match the button.
    static QString choice(const char* key)
    {
        return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
    }
    // Saves the new document of the form under `token` through the save choice `choiceKey`,
    // checks that the opener was sent to its detail (`heard`) and answers the create request.
    QJsonObject createThrough(CreateSaleQuoteViewController* shown, const char* choiceKey, const char* token,
                              const char* heard)
    {
        // Fixes the token before the save, since it is sent in the body and the body is compared
        // whole.
        shown->transaction()->UUIDString = QString::fromLatin1(token);
        // Clears the log so that the POST returned at the end belongs to this save and not to
        // something sent while the form was opening.
        sandbox.clearRequests();
        // For a new document the submit button only brings up the save choices; the tap on one of
        // them sends the request.
        shown->submitButton()->click();
        tap(choice(choiceKey));
        // The opener is told after the create has been answered, so from here on the request is in
        // the log.
        EXPECT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
        EXPECT_EQ(opener->heard, QStringList{QString::fromLatin1(heard)});
        return lastSave("POST");
    }

    // Replaced at each open(), so tests read it after opening the form and never keep the pointer
    // from before.
    QPointer<Opener> opener;
};

}  // namespace

TEST_F(SalesTableFormE2E, ANewQuoteIsCreatedThroughTheSaveChoiceAndItsDetailIsAsked)
{
    // No draft: the form starts a new quote, dated by the fixture's day, 02/03/2026 in the body
    // below.
    auto* shown = open(nullptr, TransactionVariantTypeQuote);
    ASSERT_TRUE(shown);
    shown->selectedContact(testsupport::contact(201, "Budi Santoso"));
    // Product 1, quantity 2 at 65000, as the single line of the body shows. Having no ID yet, the
    // line is sent without an "id" key, unlike the lines of stored documents.
    shown->selectedProducts({demoProductLine(1, 2, 65000)}, nullptr);
    shown->selectTerm(net30());
    const QJsonObject request =
        createThrough(shown, "SalesCreate-Quote", "8C2D1E3F-0000-4000-8000-000000000001", "detail 20");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_quotes"));
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATED_SALES_QUOTE"), 1);
    // QJsonObject keeps its keys sorted, so the order in the literal doesn't matter, while a
    // missing or an extra key does. A quote names its due date "expiry_date" and carries no
    // warehouse.
    EXPECT_EQ(indented(request["json"]), indented(bodyOf("sales_quote", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "email": "",
        "expiry_date": "01/04/2026",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "Terima kasih atas kepercayaan Anda",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": true,
        "term_id": 3,
        "token": "8C2D1E3F-0000-4000-8000-000000000001",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 1, "quantity": 2, "rate": 65000,
             "unit_id": 1}
        ],
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));
}

TEST_F(SalesTableFormE2E, AStoredQuoteIsEditedAndTheFormCloses)
{
    const auto quote = stored(TransactionTypeSalesQuote, 3302);
    ASSERT_TRUE(quote);
    // The stored document is turned into the form's own model first. It keeps its identity, which
    // is why the form opens as an edit and saves with PATCH to the document's path.
    auto* shown = open(TransactionUtil::salesDetailFromTransaction(quote), TransactionVariantTypeQuote);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isEdit());
    shown->selectTerm(net30());
    // An edit is saved by the button alone: no save choice is tapped here, unlike with new
    // documents.
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
    EXPECT_EQ(opener->heard, QStringList{"edited 20"});
    EXPECT_EQ(testsupport::analyticsEventsNamed("CREATED_SALES_QUOTE"), 0) << "an edit creates nothing";
    // The log isn't cleared in this test; asking for PATCH passes over the reads made by stored()
    // and open().
    const QJsonObject request = lastSave("PATCH");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_quotes/3302"));
    // The quote keeps the token the sandbox gave it; its due date follows the term chosen.
    QJsonObject expected = bodyOf("sales_quote", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "email": "budi@pelanggan.test",
        "expiry_date": "09/02/2024",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 3,
        "token": "",
        "tracking_no": "",
        "transaction_date": "10/01/2024",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 902001, "line_tax_id": null, "product_id": 12, "quantity": 2,
             "rate": 85000, "unit_id": 1}
        ],
        "transaction_no": "SQ/00001",
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })");
    QJsonObject body = expected["sales_quote"].toObject();
    // The literal leaves the token empty because its value is known only after reading the quote.
    // The inner object is a copy, so it is put back under its key afterwards.
    body["token"] = quote->token;
    expected["sales_quote"] = body;
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(SalesTableFormE2E, AStoredOrderConvertedIntoAnInvoiceOffersOnlyItsKindAndNamesTheOrder)
{
    const auto order = stored(TransactionTypeSalesOrder, 3201);
    ASSERT_TRUE(order);
    // Starts a new invoice from the order. The form must not take it for an edit, or the save
    // would go to the stored order.
    auto draft = TransactionUtil::convertSale(order, TransactionVariantTypeInvoice);
    auto* shown = open(draft, TransactionVariantTypeInvoice);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isEdit());
    // These steps are written out instead of going through createThrough(), because the alert has
    // to be inspected between the submit and the tap.
    shown->transaction()->UUIDString = QStringLiteral("8C2D1E3F-0000-4000-8000-000000000003");
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; }));
    // A converted document offers no "create new" choice; this is checked while the alert is still
    // up, before a tap closes it.
    EXPECT_EQ(shownAlert()->buttonWithTitle(choice("create_new")), nullptr);
    tap(choice("SalesCreate-Invoice"));
    ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
    EXPECT_EQ(opener->heard, QStringList{"detail 1"});
    const QJsonObject request = lastSave("POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_invoices"));
    // No term is chosen here, so the order's own is kept: term 4, with the due date 60 days after
    // 01/02/2024. The lines carry what is left to invoice, 10 and 3, and still have the order's
    // line IDs.
    EXPECT_EQ(indented(request["json"]), indented(withLines("sales_invoice", bodyOf("sales_invoice", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "due_date": "01/04/2024",
        "email": "keuangan@majujaya.test",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 203,
        "reference_no": "",
        "selected_po_id": 3201,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 4,
        "token": "8C2D1E3F-0000-4000-8000-000000000003",
        "tracking_no": "",
        "transaction_date": "01/02/2024",
        "transaction_no": null,
        "warehouse_id": 1,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"), storedOrderLines(true))));
}

// A new order and a new invoice, each created through its plain save choice: the same body under
// its own key (the due date follows the term chosen, the message is the company's).
TEST_F(SalesTableFormE2E, NewOrdersAndInvoicesArePostedWholeThroughTheirSaveChoice)
{
    // One body serves both kinds, as they differ only in the root key and the path. The due date
    // is called "due_date" here, where a quote says "expiry_date".
    static const char* const kNewBody = R"({
        "address": "", "amount_receive": 0, "customerRefNumber": "", "deposit": 0, "deposit_to_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "01/04/2026", "email": "",
        "included_attachment_ids": [-1], "is_shipped": false, "memo": "",
        "message": "Terima kasih atas kepercayaan Anda", "person_id": 201, "reference_no": "",
        "selected_po_id": null, "selected_pq_id": null, "ship_via": null, "shipping_address": null,
        "shipping_date": null, "shipping_price": 0, "source": "iOS", "tag_ids": [], "tax_after_discount": true,
        "term_id": 3, "token": "8C2D1E3F-0000-4000-8000-000000000021", "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 2, "quantity": 3, "rate": 18500,
             "unit_id": 1}
        ],
        "transaction_no": null, "witholding_account_id": null, "witholding_type": null, "witholding_value": null
    })";
    // Each row ties the variant the form is opened on to its choice, path, root key, callback and
    // analytics event. The number in `heard` is the document type, 3 for an order and 1 for an
    // invoice.
    const struct {
        qint64 variant;
        const char* choiceKey;
        const char* path;
        const char* root;
        const char* heard;
        const char* body;
        const char* event;
    } cases[] = {
        {TransactionVariantTypeOrder, "SalesCreate-Order", "v1/sales_orders", "sales_order", "detail 3", kNewBody,
         "CREATED_SALES_ORDER"},
        {TransactionVariantTypeInvoice, "SalesCreate-Invoice", "v1/sales_invoices", "sales_invoice", "detail 1", kNewBody,
         "CREATED_SALES_INVOICE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Opening again for each case brings a new form and a new opener, so nothing typed or
        // heard in the order's case reaches the invoice's.
        auto* shown = open(nullptr, c.variant);
        ASSERT_TRUE(shown);
        shown->selectedContact(testsupport::contact(201, "Budi Santoso"));
        shown->selectedProducts({demoProductLine(2, 3, 18500)}, nullptr);
        shown->selectTerm(net30());
        const QJsonObject request = createThrough(shown, c.choiceKey, "8C2D1E3F-0000-4000-8000-000000000021", c.heard);
        EXPECT_EQ(request["path"].toString(), signedInPath(QString::fromLatin1(c.path)));
        // Each case counts its own event name, so the order created first doesn't add to the
        // invoice's count.
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(c.event)), 1);
        EXPECT_EQ(indented(request["json"]), indented(bodyOf(c.root, c.body)));
    }
}

// A stored order and a stored invoice, edited: each is patched whole and the form closes.
TEST_F(SalesTableFormE2E, StoredOrdersAndInvoicesArePatchedWholeAndTheFormCloses)
{
    // The bodies are whole except for two things filled in by the loop: the token, known only once
    // the document is read, and the order's lines, which come from storedOrderLines().
    const struct {
        qint64 type;
        qint64 id;
        const char* path;
        const char* root;
        const char* heard;
        const char* body;
    } cases[] = {
        // The order keeps its deposit as the amount received, its lines' identifiers and its warehouse.
        {TransactionTypeSalesOrder, 3201, "v1/sales_orders/3201", "sales_order", "edited 3", R"({
            "address": "", "amount_receive": 50000, "customerRefNumber": "", "deposit": 0, "deposit_to_id": "0",
            "discount_type_name": "Value", "discount_unit": 0, "due_date": "02/03/2024",
            "email": "keuangan@majujaya.test", "included_attachment_ids": [-1], "is_shipped": false, "memo": "",
            "message": "", "person_id": 203, "reference_no": "", "selected_po_id": null, "selected_pq_id": null,
            "ship_via": "", "shipping_address": "", "shipping_date": null, "shipping_price": 0, "source": "iOS",
            "tag_ids": [], "tax_after_discount": false, "term_id": 3, "token": "", "tracking_no": "",
            "transaction_date": "01/02/2024",
            "transaction_no": "SO/00003", "warehouse_id": 1, "witholding_account_id": null, "witholding_type": null,
            "witholding_value": null
        })"},
        // The invoice keeps what was paid, its memo and its tag.
        {TransactionTypeSalesInvoice, 3102, "v1/sales_invoices/3102", "sales_invoice", "edited 1", R"({
            "address": "", "amount_receive": 250000, "customerRefNumber": "", "deposit": 0, "deposit_to_id": "0",
            "discount_type_name": "Value", "discount_unit": 0, "due_date": "04/02/2024",
            "email": "budi@pelanggan.test", "included_attachment_ids": [-1], "is_shipped": false,
            "memo": "Terima kasih atas pesanannya", "message": "", "person_id": 201, "reference_no": "",
            "selected_po_id": null, "selected_pq_id": null, "ship_via": "", "shipping_address": "",
            "shipping_date": null, "shipping_price": 0, "source": "iOS", "tag_ids": [2], "tax_after_discount": false,
            "term_id": 3, "token": "", "tracking_no": "", "transaction_date": "05/01/2024",
            "transaction_lines_attributes": [
                {"description": "", "discount": 0, "id": 900101, "line_tax_id": null, "product_id": 8, "quantity": 10,
                 "rate": 150000, "unit_id": 5}
            ],
            "transaction_no": "INV/00015", "warehouse_id": 1, "witholding_account_id": null, "witholding_type": null,
            "witholding_value": null
        })"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto document = stored(c.type, c.id);
        ASSERT_TRUE(document);
        // The variant follows from the stored type, so the table needs no column for it and the
        // two can't disagree.
        auto* shown = open(TransactionUtil::salesDetailFromTransaction(document),
                           EnumUtil::transactionVariantTypeForTransactionType(c.type));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isEdit());
        // Choosing the term sets the due date from the document's own date and not from today:
        // 01/02/2024 gives 02/03/2024, across a leap February, and 05/01/2024 gives 04/02/2024.
        shown->selectTerm(net30());
        // Without this an invoice that was never patched would be compared with the order's PATCH
        // from the case before.
        sandbox.clearRequests();
        shown->submitButton()->click();
        ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
        EXPECT_EQ(opener->heard, QStringList{QString::fromLatin1(c.heard)});
        // Both names are checked in each case, so an edit counted as a creation of the other kind
        // is caught too.
        for (const char* event : {"CREATED_SALES_ORDER", "CREATED_SALES_INVOICE"})
            EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(event)), 0) << event;
        const QJsonObject request = lastSave("PATCH");
        EXPECT_EQ(request["path"].toString(), signedInPath(QString::fromLatin1(c.path)));
        QJsonObject expected = bodyOf(c.root, c.body);
        // An edit sends the full quantities, 20 and 6, even though part of them is already
        // invoiced; only a conversion sends the remainder.
        if (c.type == TransactionTypeSalesOrder)
            expected = withLines(c.root, expected, storedOrderLines());
        QJsonObject body = expected[QString::fromLatin1(c.root)].toObject();
        // The edit has to send back the token the document was stored with, and not a new one.
        body["token"] = document->token;
        expected[QString::fromLatin1(c.root)] = body;
        EXPECT_EQ(indented(request["json"]), indented(expected));
    }
}

TEST_F(SalesTableFormE2E, AStoredQuoteConvertedIntoAnOrderIsPostedWholeAndNamesTheQuote)
{
    const auto quote = stored(TransactionTypeSalesQuote, 3302);
    ASSERT_TRUE(quote);
    // The variant is given twice: the conversion builds the draft as an order, and the form is
    // opened as one.
    auto* shown = open(TransactionUtil::convertSale(quote, TransactionVariantTypeOrder), TransactionVariantTypeOrder);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isEdit());
    shown->selectTerm(net30());  // the stored quote names no term
    const QJsonObject request =
        createThrough(shown, "SalesCreate-Order", "8C2D1E3F-0000-4000-8000-000000000022", "detail 3");
    // A create, so it goes to the collection's path without an ID. The link back to the quote is
    // "selected_pq_id", while an invoice made from an order uses "selected_po_id".
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_orders"));
    // The order names its quote and takes over its lines.
    EXPECT_EQ(indented(request["json"]), indented(bodyOf("sales_order", R"({
        "address": "", "amount_receive": 0, "customerRefNumber": "", "deposit": 0, "deposit_to_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "09/02/2024", "email": "budi@pelanggan.test",
        "included_attachment_ids": [-1], "is_shipped": false, "memo": "", "message": "", "person_id": 201,
        "reference_no": "", "selected_po_id": null, "selected_pq_id": 3302, "ship_via": "", "shipping_address": "",
        "shipping_date": null, "shipping_price": 0, "source": "iOS", "tag_ids": [], "tax_after_discount": false,
        "term_id": 3, "token": "8C2D1E3F-0000-4000-8000-000000000022", "tracking_no": "",
        "transaction_date": "10/01/2024",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 902001, "line_tax_id": null, "product_id": 12, "quantity": 2,
             "rate": 85000, "unit_id": 1}
        ],
        "transaction_no": null, "witholding_account_id": null, "witholding_type": null, "witholding_value": null
    })")));
}

// Picking a warehouse asks the stock of the lines that track it there, once, with the older
// layer's signed-in headers.
TEST_F(SalesTableFormE2E, PickingAWarehouseAsksTheStockOfTheLinesThere)
{
    auto* shown = open(nullptr, TransactionVariantTypeInvoice);
    ASSERT_TRUE(shown);
    auto kopi = demoProductLine(1, 2, 65000);
    // Both lines are marked as tracking their stock, because the request asks only for lines that
    // do. Their product IDs, 1 and 2, form the last part of the path.
    kopi->isTrackInventory = true;
    auto teh = demoProductLine(2, 1, 18500);
    teh->isTrackInventory = true;
    shown->selectedProducts({kopi, teh}, nullptr);
    auto second = std::make_shared<Warehouse>();
    second->ID = QJsonValue(2);
    second->name = QStringLiteral("Toko Bandung");
    // Clears what adding the products may have asked, so that the count of one below is about
    // picking the warehouse.
    sandbox.clearRequests();
    // Calls the picker's callback directly; the tag tells the form which picker the choice came
    // from.
    shown->didSelectWarehouse(CreateSaleQuoteViewController::kWarehousePickerTag, second);
    ASSERT_TRUE(settle([&] { return !requestsTo("GET", "internal/products/get_product_quantity_per_warehouse/1,2").isEmpty(); }));
    // Gives a request already waiting in the event loop the chance to reach the log, so that a
    // duplicate would be counted.
    QCoreApplication::processEvents();
    // One stock request for the lines; the form's own start-up look-ups may still be answering.
    const QList<QJsonObject> requests =
        requestsTo("GET", "internal/products/get_product_quantity_per_warehouse/1,2");
    // ASSERT, because the first element is read right after it.
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject& request = requests[0];
    EXPECT_EQ(request["method"].toString(), "GET");
    EXPECT_EQ(request["path"].toString(), signedInPath("internal/products/get_product_quantity_per_warehouse/1,2"));
    // The warehouse ID was given as the number 2 but arrives in the query as text.
    EXPECT_EQ(request["query"].toObject(), (QJsonObject{{"warehouse_id", "2"}}));
    EXPECT_EQ(request["body"].toString(), "");
    expectOlderHeaders(request["headers"].toObject(), "stock");
    // The stock is written into the same line objects that were handed to the form, so the test
    // can watch them here. It arrives with the answer, after the request was logged, hence the
    // second wait.
    EXPECT_TRUE(settle([&] { return kopi->currentProductStock == 12 && teh->currentProductStock == 35; }))
        << kopi->currentProductStock << " " << teh->currentProductStock;
}

#include "sales_table_form_e2e_test.moc"
