// The receive-payment table form against the sandbox's demo company over loopback: a payment for
// a sales invoice and one for a purchase invoice, each created from the invoice and then edited,
// the body the sandbox received compared whole each time.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/payment_method.h"
#include "models/trans_invoice.h"
#include "models/trans_more_amount.h"
#include "models/transaction_util.h"
#include "models/trx_payment.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"

namespace {

QJsonObject bodyOf(const char* key, const char* json)
{
    return QJsonObject{{QString::fromUtf8(key), QJsonDocument::fromJson(QByteArray(json)).object()}};
}

class Opener : public platform::ui::ViewController, public CreatePaymentViewControllerDelegate {
public:
    std::shared_ptr<TransInvoice> created;
    std::shared_ptr<TransInvoice> edited;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override { created = payment; }
    void editSuccessfully(const std::shared_ptr<TransInvoice>& payment) override { edited = payment; }
};

class ReceivePaymentFormE2E : public FormE2E {
protected:
    // Opens the form on `draft` over an opener, in a new window, and waits for its start-up look-ups.
    CreateSalesReceiveViewController* open(const std::shared_ptr<TRXPayment>& draft)
    {
        delete window.data();
        opener = new Opener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        form = new CreateSalesReceiveViewController;
        form->transaction = draft;
        form->setDelegate(opener);
        navigation()->pushViewController(form, false);
        // A draft with its own withholding account looks up no default for the sheet.
        EXPECT_TRUE(settle([&] {
            return draft->paymentMethod && draft->depositAccount &&
                   (draft->withholdingAccount || form->accountWithholdingDefault());
        }));
        return form;
    }
    platform::ui::NavigationController* navigation() const
    {
        return qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
    }
    // Saves and answers the body the sandbox received for `method` on `path`.
    QJsonObject save(const QString& method, const QString& path)
    {
        const qsizetype before = requestsTo(method, path).size();
        form->btnSubmitDidSelect();
        EXPECT_TRUE(settle([&] { return requestsTo(method, path).size() > before; }));
        const QList<QJsonObject> sent = requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.last()["json"].toObject();
    }

    // The stored document as a detail screen reads it before it opens the form on it.
    std::shared_ptr<TransInvoice> readInFull(const std::shared_ptr<TransInvoice>& document)
    {
        std::shared_ptr<TransInvoice> read;
        CreateFormViewModel().getInvoiceDetailWithTransaction(
            document, [&](const std::shared_ptr<TransInvoice>& answer, const CreateFormViewModel::Error&) { read = answer; });
        EXPECT_TRUE(settle([&] { return read != nullptr; }));
        return read ? read : document;
    }

    QPointer<Opener> opener;
    QPointer<CreateSalesReceiveViewController> form;
};

// The record's identifier is the service's, read from the stored payment.
void setRecordID(QJsonObject& expected, const char* key, qint64 recordID)
{
    QJsonObject body = expected[QString::fromUtf8(key)].toObject();
    QJsonObject record = body["records_attributes"].toArray().first().toObject();
    record["id"] = recordID;
    body["records_attributes"] = QJsonArray{record};
    expected[QString::fromUtf8(key)] = body;
}

std::shared_ptr<TransInvoice> invoice(qint64 type, qint64 id, const QString& number, double balanceDue, qint64 personID)
{
    auto paid = testsupport::document(type, id, number);
    paid->balanceDue = balanceDue;
    paid->personID = personID;
    return paid;
}

}  // namespace

// The demo company's first payment method ("Cash", 1) and first cash-and-bank account ("Kas", 1)
// fill a new payment; its first account of all is the withholding sheet's starting account.
TEST_F(ReceivePaymentFormE2E, APaymentForASalesInvoiceIsCreatedAndEditedWhole)
{
    auto draft = TransactionUtil::paymentFromTransaction(invoice(1, 3102, "INV/00015", 1250000, 201));
    draft->UUIDString = QStringLiteral("7A0E2C1B-0000-4000-8000-000000000001");
    open(draft);
    EXPECT_EQ(form->title(), "New Receive Payment");
    EXPECT_EQ(form->accountWithholdingDefault()->ID, 1);
    EXPECT_EQ(draft->withholdingAccount, nullptr);
    form->updatedWithholding(TransMoreAmount::withholding(form->accountWithholdingDefault(), 1, 2));
    form->transactionNo("RP/90001");
    EXPECT_EQ(indented(save("POST", "v1/receive_payments")), indented(bodyOf("receive_payment", R"({
        "transaction_no": "RP/90001",
        "transaction_date": "02/03/2026",
        "payment_method_id": 1,
        "deposit_to_id": 1,
        "person_id": 201,
        "memo": "",
        "included_attachment_ids": [-1],
        "witholding_account_id": "1",
        "witholding_type": "percent",
        "witholding_value": 2,
        "records_attributes": [{"id": null, "transaction_id": 3102, "amount": 1250000}],
        "token": "7A0E2C1B-0000-4000-8000-000000000001",
        "tag_ids": [],
        "source": "iOS"})")));
    ASSERT_TRUE(settle([&] { return opener->created != nullptr; }));
    EXPECT_TRUE(form->isVisible()) << "the opener closes the form after a create";

    // The stored payment, edited: a smaller amount and the withholding removed (its account stays,
    // with a zero value).
    auto stored = TransactionUtil::paymentFromTransaction(readInFull(opener->created));
    ASSERT_TRUE(stored->recordID.has_value());
    EXPECT_EQ(stored->withholdingAccount->ID, 1);
    open(stored);
    EXPECT_TRUE(form->isEdit());
    EXPECT_EQ(form->title(), "Update Receive Payment");
    form->updatedPaymentAmount(1000000);
    form->removeWithholding();
    QJsonObject expected = bodyOf("receive_payment", R"({
        "transaction_no": "RP/90001",
        "transaction_date": "02/03/2026",
        "payment_method_id": 1,
        "deposit_to_id": 1,
        "person_id": 201,
        "memo": "",
        "included_attachment_ids": [-1],
        "witholding_account_id": "1",
        "witholding_type": "percent",
        "witholding_value": 0,
        "records_attributes": [{"id": 0, "transaction_id": 3102, "amount": 1000000}],
        "token": "7A0E2C1B-0000-4000-8000-000000000001",
        "tag_ids": [],
        "source": "iOS"})");
    setRecordID(expected, "receive_payment", *stored->recordID);
    EXPECT_EQ(indented(save("PATCH", QStringLiteral("v1/receive_payments/%1").arg(stored->ID))), indented(expected));
    ASSERT_TRUE(settle([&] { return opener->edited != nullptr; }));
    EXPECT_TRUE(settle([&] { return !form; })) << "an update closes the form";
}

TEST_F(ReceivePaymentFormE2E, APaymentForAPurchaseInvoiceIsCreatedAndEditedWhole)
{
    auto draft = TransactionUtil::paymentFromTransaction(invoice(9, 3803, "PI/00005", 150000, 225));
    draft->UUIDString = QStringLiteral("7A0E2C1B-0000-4000-8000-000000000002");
    open(draft);
    EXPECT_EQ(form->title(), "New Payment");
    // No number and no withholding: the number goes as null, the withholding members too.
    EXPECT_EQ(indented(save("POST", "v1/purchase_payments")), indented(bodyOf("purchase_payment", R"({
        "transaction_no": null,
        "transaction_date": "02/03/2026",
        "payment_method_id": 1,
        "refund_from_id": 1,
        "person_id": 225,
        "memo": "",
        "included_attachment_ids": [-1],
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null,
        "records_attributes": [{"id": null, "transaction_id": 3803, "amount": 150000}],
        "token": "7A0E2C1B-0000-4000-8000-000000000002",
        "tag_ids": [],
        "source": "iOS"})")));
    ASSERT_TRUE(settle([&] { return opener->created != nullptr; }));

    // Edited: a fixed withholding of 5.000 from the starting account, and another pay-from account.
    auto stored = TransactionUtil::paymentFromTransaction(readInFull(opener->created));
    ASSERT_TRUE(stored->recordID.has_value());
    open(stored);
    EXPECT_EQ(form->title(), "Update Payment");
    form->updatedWithholding(TransMoreAmount::withholding(form->accountWithholdingDefault(), 0, 5000));
    form->selectedItem(QVariant::fromValue(testsupport::account(104, "Bank Mandiri")), 1);
    QJsonObject expected = bodyOf("purchase_payment", R"({
        "transaction_no": "",
        "transaction_date": "02/03/2026",
        "payment_method_id": 1,
        "refund_from_id": 104,
        "person_id": 225,
        "memo": "",
        "included_attachment_ids": [-1],
        "witholding_account_id": "1",
        "witholding_type": "value",
        "witholding_value": 5000,
        "records_attributes": [{"id": 0, "transaction_id": 3803, "amount": 150000}],
        "token": "7A0E2C1B-0000-4000-8000-000000000002",
        "tag_ids": [],
        "source": "iOS"})");
    expected["purchase_payment"] = [&] {
        QJsonObject body = expected["purchase_payment"].toObject();
        body["transaction_no"] = stored->transactionNo;
        return body;
    }();
    setRecordID(expected, "purchase_payment", *stored->recordID);
    EXPECT_EQ(indented(save("PATCH", QStringLiteral("v1/purchase_payments/%1").arg(stored->ID))), indented(expected));
    ASSERT_TRUE(settle([&] { return opener->edited != nullptr; }));
}
