// The purchase field-list form against the sandbox's demo company over loopback: a stored purchase
// order and a stored purchase invoice edited through their sub-editors' answers, and the order
// converted into a new invoice; the body the sandbox received is compared whole each time.
#include "screens_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_convert_util.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
#include "models/trx_purchase.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/transaction_web_service.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTest>

namespace {

using Form = CreatePurchaseViewController;

// Turns a request body into indented text, so a mismatch is reported as a readable multi-line
// difference. QJsonObject keeps its keys sorted, so the order in which a literal lists its fields
// does not affect the comparison. A value that is not an object becomes an empty one.
std::string indented(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented).toStdString();
}

// Text that does not parse gives an empty object and no error, so a slip in an expected literal
// shows up only when the bodies are compared.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The stored document's token and line identifiers, which the sandbox gives each run, as an edit
// sends them back.
void withLineIDs(QJsonObject& expected, const char* key, const TransInvoice& document)
{
    // toObject and toArray hand back copies, so each level that is changed here has to be written
    // back: the line into the array, the array into the body and the body into `expected`.
    QJsonObject body = expected[key].toObject();
    QJsonArray lines = body["transaction_lines_attributes"].toArray();
    // Stops at the shorter of the two lists. If the document has two items and the literal one
    // line, only the first identifier is filled in, and no line is added to hide a difference in
    // count.
    for (qsizetype i = 0; i < lines.size() && i < document.items.size(); ++i) {
        QJsonObject line = lines[i].toObject();
        line["id"] = document.items[i]->ID;
        lines[i] = line;
    }
    body["transaction_lines_attributes"] = lines;
    expected[key] = body;
}

void withStoredIdentity(QJsonObject& expected, const char* key, const TransInvoice& document)
{
    // The line identifiers go in before the body is read for the token. Reading the body first and
    // storing it last would put the literal's `"id": 0` back over them.
    withLineIDs(expected, key, document);
    QJsonObject body = expected[key].toObject();
    body["token"] = document.token;
    expected[key] = body;
}

// Stands in for the screen that opened the form. QObject comes first among the bases, as moc
// requires, and because Q_OBJECT is used in a .cpp file the .moc include at the end is needed to
// build it.
class Opener : public QObject, public CreatePurchaseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePurchaseViewControllerDelegate)
public:
    // Stays null until the form reports a created invoice, which lets a test wait on it.
    std::shared_ptr<TransInvoice> created;
    void onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document) override
    {
        created = document;
    }
};

// A test usually runs stored, then a draft made from the result, then open, answer and save. The
// helpers share `form`, so open must come before answer and save, both of which use it.
class PurchaseFieldFormE2E : public ScreensE2E {
protected:
    // The stored document as the detail screen reads it.
    std::shared_ptr<TransInvoice> stored(qint64 type, qint64 id)
    {
        // Filled by the service's callback, so the function has to wait before it can return.
        // Without an answer the expectation fails and null is returned, which is why each caller
        // asserts the result before using it.
        std::shared_ptr<TransInvoice> detail;
        auto given = std::make_shared<TransInvoice>();
        given->type = type;
        given->ID = id;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            given, [&](const std::shared_ptr<TransInvoice>& d) { detail = d; }, {});
        EXPECT_TRUE(settle([&] { return detail != nullptr; }));
        return detail;
    }

    // The draft and the delegate are both set before the form is shown. The draft is a shared
    // pointer, so a test can go on reading it after the form is open.
    Form* open(const std::shared_ptr<TRXPurchase>& draft)
    {
        form = new Form;
        form->initWithTransaction(draft);
        form->setDelegate(&opener);
        show(form.data());
        return form;
    }

    // An answer sent to the form, as its sub-editors send theirs.
    void answer(const QString& name, const QVariantMap& userInfo)
    {
        // The form is passed as the notification's object, tying the answer to this form and not
        // just to the notification's name.
        platform::NotificationCenter::defaultCenter().post(name, form.data(), userInfo);
    }

    // Saves with the form's own button (and, for a new document, its one save choice besides
    // Cancel) and answers the one request the sandbox received for `path`.
    QJsonObject save(const QString& path, bool choose = false)
    {
        // Requests made while the document was read and the form was opened are dropped, so the
        // count of one below covers the save alone.
        sandbox.clearRequests();
        form->btnSubmitDidSelect();
        if (choose) {
            platform::ui::AlertController* sheet = nullptr;
            // The top controller is looked up again on each pass, because the sheet may not be
            // there yet straight after the button is pressed. While another controller is on top
            // the cast gives null and the wait goes on.
            EXPECT_TRUE(settle([&] {
                sheet = qobject_cast<platform::ui::AlertController*>(window->topViewController());
                return sheet && !sheet->actions().isEmpty();
            }));
            // EXPECT is used throughout because gtest's ASSERT macros return without a value and
            // cannot stand in a function that returns an object. The explicit returns keep a
            // failed expectation from leading to a null dereference.
            if (!sheet)
                return {};
            QStringList titles;
            for (const auto& action : sheet->actions())
                titles << action.title;
            // One save choice and Cancel make two. The titles are printed on failure, so an
            // unexpected third choice can be read from the log.
            EXPECT_EQ(titles.size(), 2) << titles.join(" | ").toStdString();
            // The document's own choice stands first when there is no "create new".
            QPushButton* button = sheet->buttonWithTitle(titles.value(0));
            EXPECT_NE(button, nullptr) << titles.join(" | ").toStdString();
            if (!button)
                return {};
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // The wait ends when the sandbox has the request, not when the form has handled the reply.
        // A test that needs the outcome has to wait for it separately.
        EXPECT_TRUE(settle([&] { return !requestsTo(path).isEmpty(); }));
        const QJsonArray requests = requestsTo(path);
        EXPECT_EQ(requests.size(), 1);
        // Returns the recorded request, from which the tests read `method` and `json`. If none
        // came, the empty object makes the caller's comparisons fail without a crash.
        return requests.isEmpty() ? QJsonObject() : requests.first().toObject();
    }

    QPointer<Form> form;
    Opener opener;
};

}  // namespace

TEST_F(PurchaseFieldFormE2E, AnEditedPurchaseOrderIsSentWholeWithItsNewMemoAndReference)
{
    const auto order = stored(TransactionTypePurchaseOrder, 3501);
    ASSERT_TRUE(order);
    open(TransactionUtil::purchaseDetailFromTransaction(order));
    // An edit is what leads to a PATCH on the document's own path. A draft taken for a new
    // document would POST instead.
    ASSERT_TRUE(form->isEdit());
    answer(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Kirim sebelum akhir bulan")}});
    answer(kNotificationSubmitCTVendorRefNo, {{NotificationKey::kVendorRefNo, QString("SO-8812")}});
    const QJsonObject request = save(QStringLiteral("v1/purchase_orders/3501"));
    EXPECT_EQ(request["method"].toString(), "PATCH");
    // Only the memo and the reference were answered, so the other fields show what an edit must
    // carry over unchanged. The due date is the order's date plus its 30-day term: 28/12/2023
    // gives 27/01/2024. The empty token and the line's zero id are filled in below.
    QJsonObject expected = json(R"({"purchase_order": {
        "address": "", "amount_receive": 100000, "deposit": 0, "discount_type_name": "Value", "discount_unit": 0,
        "due_date": "27/01/2024", "email": "order@sumberkopi.test", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "Kirim sebelum akhir bulan", "message": "", "person_id": 205, "reference_no": "SO-8812",
        "refund_from_id": "0", "selected_po_id": null, "ship_via": "", "shipping_address": "", "shipping_date": null,
        "shipping_price": 0, "source": "iOS", "tag_ids": [], "tax_after_discount": false, "term_id": 3,
        "token": "", "tracking_no": "", "transaction_date": "28/12/2023",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "id": 0, "line_tax_id": null,
                                          "product_id": 1, "quantity": 48, "rate": 45000, "unit_id": 1}],
        "transaction_no": "PO/00002", "warehouse_id": 1,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null}})");
    withStoredIdentity(expected, "purchase_order", *order);
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(PurchaseFieldFormE2E, AnEditedPurchaseInvoiceIsSentWholeWithItsNewMessageAndTermsDueDate)
{
    const auto invoice = stored(TransactionTypePurchaseInvoice, 3104);
    ASSERT_TRUE(invoice);
    open(TransactionUtil::purchaseDetailFromTransaction(invoice));
    ASSERT_TRUE(form->isEdit());
    answer(kNotificationSubmitCTMessage, {{NotificationKey::kMessage, QString("Pembayaran via transfer")}});
    // The new term has to move the due date as well as term_id. Sixty days from 02/01/2024 is
    // 02/03/2024, as February has 29 days that year.
    const auto net60 = Term::initWithDictionary(QJsonObject{{"id", 4}, {"name", "Net 60"}, {"longetivity", 60}});
    answer(kNotificationSubmitCTTerm, {{NotificationKey::kTerm, QVariant::fromValue(net60)}});
    const QJsonObject request = save(QStringLiteral("v1/purchase_invoices/3104"));
    EXPECT_EQ(request["method"].toString(), "PATCH");
    // What was paid on PO/00002 before it counts as received on the invoice made from it, and an
    // edit names the order the stored invoice was made from.
    QJsonObject expected = json(R"({"purchase_invoice": {
        "address": "", "amount_receive": 100000, "deposit": 0, "discount_type_name": "Value", "discount_unit": 0,
        "due_date": "02/03/2024", "email": "order@sumberkopi.test", "included_attachment_ids": [-1],
        "is_shipped": false, "memo": "", "message": "Pembayaran via transfer", "person_id": 205, "reference_no": "",
        "refund_from_id": "0", "selected_po_id": 3501, "ship_via": "", "shipping_address": "", "shipping_date": null,
        "shipping_price": 0, "source": "iOS", "tag_ids": [], "tax_after_discount": false, "term_id": 4,
        "token": "", "tracking_no": "", "transaction_date": "02/01/2024",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "id": 0, "line_tax_id": null,
                                          "product_id": 1, "quantity": 24, "rate": 45000, "unit_id": 1}],
        "transaction_no": "PI/00004", "warehouse_id": 1,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null}})");
    withStoredIdentity(expected, "purchase_invoice", *invoice);
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(PurchaseFieldFormE2E, AnInvoiceMadeFromAnOlderOrderFallsDueAsItsDateAndTermSay)
{
    // PO/00002 of 28/12/2023 on Net 30, converted from its detail screen.
    const auto order = stored(TransactionTypePurchaseOrder, 3501);
    ASSERT_TRUE(order);
    // Checks the conversion alone, with no form and no save. The date stays the order's own, so
    // the due date is counted from 28/12/2023 and not from the day of conversion.
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice);
    ASSERT_TRUE(draft && draft->term);
    EXPECT_EQ(draft->type, TransactionTypePurchaseInvoice);
    EXPECT_EQ(draft->transactionDate.date(), QDate(2023, 12, 28));
    // An unset length becomes -1, which cannot match 30, so it is reported as an ordinary
    // mismatch.
    EXPECT_EQ(draft->term->longetivity.value_or(-1), 30);
    EXPECT_EQ(draft->dueDate.date(), QDate(2024, 1, 27));
}

TEST_F(PurchaseFieldFormE2E, AnOrderConvertedIntoAnInvoiceIsSentWholeAndOpensTheNewInvoice)
{
    const auto order = stored(TransactionTypePurchaseOrder, 3501);
    ASSERT_TRUE(order);
    auto draft = TransactionUtil::purchaseInvoiceFromPurchaseOrder(order);
    // A token chosen here can be written straight into the expected body.
    draft->UUIDString = "e2e-purchase-convert";
    // Moved away from the order's date, so that transaction_date and the due date show which of
    // the two dates the form used.
    draft->transactionDate = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    open(draft);
    ASSERT_FALSE(form->isEdit());
    // The company's purchase-order message and preferred purchase term replace the order's.
    const std::shared_ptr<Company> company = User::defaultUser()->selectedCompany;
    ASSERT_TRUE(company && company->preferredPurchaseTerm);
    // Checked on the draft before saving, so a wrong default is told apart from a body that was
    // put together wrongly.
    EXPECT_EQ(draft->message, company->defaultPurchaseOrderMessage);
    EXPECT_EQ(draft->term->ID, company->preferredPurchaseTerm->ID);
    EXPECT_EQ(form->mView()->cellConvertNumber()->detailTextLabel()->text(), "#PO/00002");
    EXPECT_FALSE(form->shouldShowAddItem());
    const QJsonObject request = save(QStringLiteral("v1/purchase_invoices"), true);
    EXPECT_EQ(request["method"].toString(), "POST");
    // The quantity is 24 although the order's line has 48: the stored invoice 3104 names the same
    // order and already took the other 24. The amount received is 0, where an edit of the order
    // sends 100000.
    QJsonObject expected = json(R"({"purchase_invoice": {
        "address": "", "amount_receive": 0, "deposit": 0, "discount_type_name": "Value", "discount_unit": 0,
        "due_date": "", "email": "order@sumberkopi.test", "included_attachment_ids": [-1], "is_shipped": false,
        "memo": "", "message": "", "person_id": 205, "reference_no": "", "refund_from_id": "0",
        "selected_po_id": 3501, "ship_via": "", "shipping_address": "", "shipping_date": null, "shipping_price": 0,
        "source": "iOS", "tag_ids": [], "tax_after_discount": false, "term_id": 0, "token": "e2e-purchase-convert",
        "tracking_no": "", "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [{"description": "", "discount": 0, "id": 0, "line_tax_id": null,
                                          "product_id": 1, "quantity": 24, "rate": 45000, "unit_id": 1}],
        "transaction_no": null, "warehouse_id": 1,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null}})");
    QJsonObject body = expected["purchase_invoice"].toObject();
    // The message, term and due date follow the company's settings and are filled in from them.
    // With a 30-day term, 02/03/2026 would fall due on 01/04/2026.
    body["message"] = company->defaultPurchaseOrderMessage;
    body["term_id"] = company->preferredPurchaseTerm->ID;
    body["due_date"] = draft->transactionDate.addDays(company->preferredPurchaseTerm->longetivity.value_or(0))
                           .toString("dd/MM/yyyy");
    expected["purchase_invoice"] = body;
    // Only the line identifiers come from the order. The token must remain the new invoice's own,
    // so withStoredIdentity would be wrong here.
    withLineIDs(expected, "purchase_invoice", *order);
    EXPECT_EQ(indented(request["json"]), indented(expected));
    // save returns once the request has arrived, so the delegate's call still has to be waited
    // for.
    ASSERT_TRUE(settle([&] { return opener.created != nullptr; }));
    EXPECT_EQ(opener.created->type, TransactionTypePurchaseInvoice);
}

#include "purchase_field_form_e2e_test.moc"
