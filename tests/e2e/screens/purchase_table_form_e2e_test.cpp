// The purchase order and invoice table form against the sandbox's demo company over loopback:
// a new order and invoice, the edit of a stored invoice and order, and an order converted into an
// invoice, each saved through the form and compared whole as the service received it.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/transaction_util.h"
#include "models/trx_purchase.h"
#include "platform/ui/window.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/transaction_web_service.h"
#include "support/screen_test.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// A literal that does not parse yields an empty object, so the comparison fails instead of the
// parse.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The detail screen's side: the document it is told to show or reload.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    // Set through linkToDetail, which the tests for new and converted documents wait on.
    std::shared_ptr<TransInvoice> shown;
    // Set through onSuccessfullyCreatedSalesQuote. Despite that name, the tests here wait on it
    // after editing a stored purchase invoice or order.
    std::shared_ptr<TransInvoice> edited;
    void linkToDetail(const std::shared_ptr<TransInvoice>& document) override { shown = document; }
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) override
    {
        edited = document;
    }
};

// Each test builds or reads a document, opens the form on a draft, clears the recorded requests
// and saves. A new or converted document then needs a tap on a choice in the alert, while an edit
// is sent without one. All helpers work on the `form` that open sets.
class PurchaseTableFormE2E : public FormE2E {
protected:
    // The form on `draft`, pushed over the opener as the detail screen does, once its look-ups
    // have come in.
    void open(const std::shared_ptr<TRXPurchase>& draft)
    {
        window = new platform::ui::Window;
        opener = new Opener;
        // The opener is the root of the navigation stack, so the form has a screen to be pushed
        // over and to return to when it closes.
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        form = new CreateNewPurchaseViewController;
        // The draft and delegate are in place before the push, so the form has both by the time it
        // is shown.
        form->setTransaction(draft);
        form->setDelegate(opener);
        opener->navigationController()->pushViewController(form, false);
        // A failed ASSERT here leaves open, not the test that called it. The test then carries on
        // with a form whose look-ups may not have come in.
        ASSERT_TRUE(settle([this] { return !requestsTo("GET", "internal/select2_resources/get_term").isEmpty(); }));
        // The wait above ends when the sandbox has seen the request. This gives events already
        // queued in the application a turn before the test touches the form.
        QCoreApplication::processEvents();
    }

    // A stored document read in full, as the detail screen holds it.
    std::shared_ptr<TransInvoice> stored(qint64 id, qint64 type)
    {
        // Only the identifier and type are set, as they are what the detail request is made from.
        // The full document arrives as a separate object in the callback.
        auto document = std::make_shared<TransInvoice>();
        document->ID = id;
        document->type = type;
        std::shared_ptr<TransInvoice> detail;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            document, [&](const std::shared_ptr<TransInvoice>& d) { detail = d; }, {});
        // A missing answer fails here and returns null, so callers assert the result before they
        // build a draft from it.
        EXPECT_TRUE(settle([&] { return detail != nullptr; }));
        return detail;
    }

    // For an edit this click sends the request. For a new or converted document it brings up the
    // alert, and nothing is posted until a choice is tapped.
    void save() { QTest::mouseClick(form->submitButton(), Qt::LeftButton); }

    // The demo vendor the new documents are made for.
    static std::shared_ptr<Contact> sumberRejeki()
    {
        // The identifier is the vendor's on the stored documents too, but the e-mail and address
        // are set only here. Finding them in the posted body shows that the form took them from
        // the chosen contact.
        auto vendor = std::make_shared<Contact>();
        vendor->ID = 205;
        vendor->displayName = QStringLiteral("CV Sumber Rejeki");
        vendor->email = QStringLiteral("sumber@contoh.invalid");
        vendor->billingAddress = QStringLiteral("Jl. Pasar 5");
        return vendor;
    }

    QPointer<Opener> opener;
    // A QPointer turns null when the form is destroyed, which is how the edit tests see that it
    // closed.
    QPointer<CreateNewPurchaseViewController> form;
};

TEST_F(PurchaseTableFormE2E, ANewOrderIsPostedWholeAndItsDetailShows)
{
    auto draft = std::make_shared<TRXPurchase>();
    // The variant decides the path and body key of the save: an order goes to v1/purchase_orders
    // under `purchase_order`, an invoice to v1/purchase_invoices under `purchase_invoice`.
    draft->variantType = TransactionVariantTypeOrder;
    open(draft);
    form->selectedContact(sumberRejeki());
    // The arguments are product, quantity and rate, as the posted line shows: product 1, quantity
    // 3, rate 45000.
    form->selectedProducts({demoProductLine(1, 3, 45000)}, nullptr);
    auto term = std::make_shared<Term>();
    term->ID = 3;
    term->name = QStringLiteral("Net 30");
    // The length in days drives the due date: 30 days after 02/03/2026 is 01/04/2026.
    term->longetivity = 30;
    form->selectTerm(term);
    form->transactionNo(QStringLiteral("PO/00100"));
    // Cleared after the form is filled in, so that the single POST expected below can only come
    // from the save.
    sandbox.clearRequests();

    save();
    tap(QStringLiteral("Create purchase order"));
    // Waiting for the opener covers the whole round trip: the request was received, answered and
    // handed on by the form.
    ASSERT_TRUE(settle([this] { return opener->shown != nullptr; }));

    const QList<QJsonObject> creates = requestsTo("POST", "v1/purchase_orders");
    ASSERT_EQ(creates.size(), 1);
    // A new line carries no `id` at all, unlike lines that come from a stored document. Fields
    // that nobody filled in, such as ship_via and warehouse_id, are sent as null, whereas the
    // edits below send the stored values, empty strings included.
    QJsonObject expected = json(R"({"purchase_order": {
        "address": "Jl. Pasar 5", "amount_receive": 0, "deposit": 0, "refund_from_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "01/04/2026",
        "email": "sumber@contoh.invalid", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "selected_po_id": null, "ship_via": null,
        "shipping_address": null, "shipping_date": null, "shipping_price": 0, "source": "iOS",
        "tag_ids": [], "tax_after_discount": true, "token": "", "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "line_tax_id": null,
                                          "product_id": 1, "quantity": 3, "rate": 45000, "unit_id": 1}],
        "transaction_no": "PO/00100", "warehouse_id": null, "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "term_id": 3, "reference_no": ""}})");
    QJsonObject body = expected["purchase_order"].toObject();
    // The token is not fixed by this test, so it is read from the draft that the form was given.
    body["token"] = draft->UUIDString;
    body["message"] = draft->message;  // the company's default purchase message
    expected["purchase_order"] = body;
    EXPECT_EQ(indented(creates[0]["json"]), indented(expected));
    EXPECT_EQ(opener->shown->type, TransactionTypePurchaseOrder);
    EXPECT_EQ(opener->shown->transactionNo, "PO/00100");
}

TEST_F(PurchaseTableFormE2E, AStoredInvoiceIsPatchedWholeAndTheFormCloses)
{
    const auto detail = stored(3104, TransactionTypePurchaseInvoice);
    ASSERT_TRUE(detail);
    const auto draft = TransactionUtil::purchaseDetailFromTransaction(detail);
    open(draft);
    // The button's text tells an edit from a creation before anything is sent.
    EXPECT_EQ(form->submitButton()->text(), "Update");
    // The number is the one field changed, so the rest of the body must match what was stored.
    form->transactionNo(QStringLiteral("PI/00004-R"));
    sandbox.clearRequests();

    save();
    // Both conditions matter: the opener has been told of the edited document, and the form is
    // gone. From here on `form` is null and must not be used.
    ASSERT_TRUE(settle([this] { return opener->edited != nullptr && !form; }));
    const QList<QJsonObject> edits = requestsTo("PATCH", "v1/purchase_invoices/3104");
    ASSERT_EQ(edits.size(), 1);
    // The inner object is taken out so that single fields can be copied and checked. It is wrapped
    // in its key again for the final comparison.
    const QJsonObject sent = edits[0]["json"]["purchase_invoice"].toObject();
    // What was paid on PO/00002 before it counts as received on the invoice made from it, and an
    // edit names the order the stored invoice was made from.
    QJsonObject expected = json(R"({
        "address": "", "amount_receive": 100000, "deposit": 0, "refund_from_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "01/02/2024",
        "email": "", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "selected_po_id": 3501, "ship_via": "",
        "shipping_address": "", "shipping_date": null, "shipping_price": 0, "source": "iOS",
        "tag_ids": [], "tax_after_discount": false, "token": "", "tracking_no": "",
        "transaction_date": "02/01/2024", "transaction_lines_attributes": [],
        "transaction_no": "PI/00004-R", "warehouse_id": 1, "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "term_id": 3, "reference_no": ""})");
    // What the stored invoice itself carries: its contact, token and line.
    expected["address"] = detail->billingAddress;
    // The literal leaves the contact fields and token empty, and they are filled from the document
    // as it was read. The edit must return them as they came.
    expected["email"] = detail->email;
    expected["token"] = detail->token;
    // Copying the sent lines takes them out of the whole comparison, so the checks that follow are
    // the only ones on the line.
    expected["transaction_lines_attributes"] = sent["transaction_lines_attributes"];
    // An ASSERT, because the first line is read next and the checks on it mean nothing if the
    // count is wrong.
    ASSERT_EQ(sent["transaction_lines_attributes"].toArray().size(), 1);
    const QJsonObject line = sent["transaction_lines_attributes"][0].toObject();
    EXPECT_EQ(line["product_id"], QJsonValue(1));
    EXPECT_EQ(line["quantity"], QJsonValue(24));
    EXPECT_EQ(line["rate"], QJsonValue(45000));
    // Only the presence of the identifier is checked here, not its value. It marks the line as one
    // already stored.
    EXPECT_TRUE(line.contains("id"));
    EXPECT_EQ(indented(QJsonObject{{"purchase_invoice", sent}}), indented(QJsonObject{{"purchase_invoice", expected}}));
    EXPECT_EQ(opener->edited->transactionNo, "PI/00004-R");
}

TEST_F(PurchaseTableFormE2E, AnOrderConvertedIntoAnInvoiceIsPostedWholeWithItsOrigin)
{
    const auto order = stored(3501, TransactionTypePurchaseOrder);
    ASSERT_TRUE(order);
    const auto draft = TransactionUtil::purchaseInvoiceFromPurchaseOrder(order);
    open(draft);
    // A converted order is a new document even though it starts from a stored one, so it is
    // created with a POST.
    EXPECT_EQ(form->submitButton()->text(), "Create");
    sandbox.clearRequests();

    save();
    // Two buttons are the create choice and the one that cancels.
    EXPECT_EQ(shownAlert()->buttons().size(), 2);  // no "Create & new" for a conversion
    tap(QStringLiteral("Create purchase invoice"));
    ASSERT_TRUE(settle([this] { return opener->shown != nullptr; }));
    const QList<QJsonObject> creates = requestsTo("POST", "v1/purchase_invoices");
    ASSERT_EQ(creates.size(), 1);
    const QJsonObject sent = creates[0]["json"]["purchase_invoice"].toObject();
    // The line keeps the order's identifier, 902301, the same one the edit of the order sends. Its
    // quantity is the 24 left of 48 after the stored invoice made from that order. The number is
    // null because none was entered.
    QJsonObject expected = json(R"({
        "address": "", "amount_receive": 0, "deposit": 0, "refund_from_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "",
        "email": "", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "selected_po_id": 3501, "ship_via": "",
        "shipping_address": "", "shipping_date": null, "shipping_price": 0, "source": "iOS",
        "tag_ids": [], "tax_after_discount": false, "token": "", "tracking_no": "",
        "transaction_date": "28/12/2023",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "id": 902301, "line_tax_id": null,
                                          "product_id": 1, "quantity": 24, "rate": 45000, "unit_id": 1}],
        "transaction_no": null, "warehouse_id": 1, "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "term_id": 3, "reference_no": ""})");
    expected["address"] = order->billingAddress;
    expected["email"] = order->email;
    // The new invoice has its own token, taken from the draft. The address and e-mail above are
    // the order's.
    expected["token"] = draft->UUIDString;
    // The due date is taken from the request itself, so this comparison says nothing about it. The
    // other fields are still compared.
    expected["due_date"] = sent["due_date"];
    EXPECT_EQ(indented(QJsonObject{{"purchase_invoice", sent}}), indented(QJsonObject{{"purchase_invoice", expected}}));
    EXPECT_EQ(opener->shown->type, TransactionTypePurchaseInvoice);
}

TEST_F(PurchaseTableFormE2E, ANewInvoiceIsPostedWholeAndItsDetailShows)
{
    auto draft = std::make_shared<TRXPurchase>();
    draft->variantType = TransactionVariantTypeInvoice;
    open(draft);
    // No term is selected in this test, so the term_id of 3 and the due date 30 days after the
    // transaction date come from the company's preference.
    form->selectedContact(sumberRejeki());
    form->selectedProducts({demoProductLine(2, 4, 18500)}, nullptr);
    form->transactionNo(QStringLiteral("PI/00100"));
    // Set after the form is open yet still found in the posted token, because the form works on
    // this same draft. A known token lets the whole body stand as one literal with nothing filled
    // in afterwards.
    draft->UUIDString = QStringLiteral("8C2D1E3F-0000-4000-8000-000000000011");
    sandbox.clearRequests();

    save();
    tap(QStringLiteral("Create purchase invoice"));
    ASSERT_TRUE(settle([this] { return opener->shown != nullptr; }));
    const QList<QJsonObject> creates = requestsTo("POST", "v1/purchase_invoices");
    ASSERT_EQ(creates.size(), 1);
    // The company's preferred purchase term sets the due date.
    EXPECT_EQ(indented(creates[0]["json"]), indented(json(R"({"purchase_invoice": {
        "address": "Jl. Pasar 5", "amount_receive": 0, "deposit": 0, "refund_from_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "01/04/2026",
        "email": "sumber@contoh.invalid", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "selected_po_id": null, "ship_via": null,
        "shipping_address": null, "shipping_date": null, "shipping_price": 0, "source": "iOS",
        "tag_ids": [], "tax_after_discount": true, "token": "8C2D1E3F-0000-4000-8000-000000000011",
        "tracking_no": null, "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "line_tax_id": null,
                                          "product_id": 2, "quantity": 4, "rate": 18500, "unit_id": 1}],
        "transaction_no": "PI/00100", "warehouse_id": null, "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "term_id": 3, "reference_no": ""}})")));
    EXPECT_EQ(opener->shown->type, TransactionTypePurchaseInvoice);
    // The number comes back in the document handed to the opener, so this checks the reply as well
    // as the request.
    EXPECT_EQ(opener->shown->transactionNo, "PI/00100");
}

TEST_F(PurchaseTableFormE2E, AStoredOrderIsPatchedWholeAndTheFormCloses)
{
    const auto detail = stored(3501, TransactionTypePurchaseOrder);
    ASSERT_TRUE(detail);
    // The draft is built from the full stored document, so the order's warehouse, term and line go
    // into the edit without being entered again.
    open(TransactionUtil::purchaseDetailFromTransaction(detail));
    EXPECT_EQ(form->submitButton()->text(), "Update");
    form->transactionNo(QStringLiteral("PO/00001-R"));
    sandbox.clearRequests();

    save();
    // An edit reports through `edited` and leaves `shown` null, so waiting on the other field
    // would never end well.
    ASSERT_TRUE(settle([this] { return opener->edited != nullptr && !form; }));
    const QList<QJsonObject> edits = requestsTo("PATCH", "v1/purchase_orders/3501");
    ASSERT_EQ(edits.size(), 1);
    // The order keeps its token, its deposit as the amount received, its due date (its date and
    // Net 30) and its line's identifier.
    QJsonObject expected = json(R"({
        "address": "", "amount_receive": 100000, "deposit": 0, "refund_from_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "27/01/2024",
        "email": "order@sumberkopi.test", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "selected_po_id": null, "ship_via": "",
        "shipping_address": "", "shipping_date": null, "shipping_price": 0, "source": "iOS",
        "tag_ids": [], "tax_after_discount": false, "token": "", "tracking_no": "",
        "transaction_date": "28/12/2023",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "id": 902301, "line_tax_id": null,
                                          "product_id": 1, "quantity": 48, "rate": 45000, "unit_id": 1}],
        "transaction_no": "PO/00001-R", "warehouse_id": 1, "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "term_id": 3, "reference_no": ""})");
    // The token is read from the stored order, while the line identifier is written out in the
    // literal. The quantity there is the full 48, not the 24 left to invoice, because an edit
    // sends the order's own line.
    expected["token"] = detail->token;
    EXPECT_EQ(indented(edits[0]["json"]), indented(QJsonObject{{"purchase_order", expected}}));
    EXPECT_EQ(opener->edited->transactionNo, "PO/00001-R");
}

}  // namespace

#include "purchase_table_form_e2e_test.moc"
