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
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"

namespace {

// Puts the parsed object under a single root key, the shape in which the tests compare a sent
// body. Text that does not parse, or whose top level is not an object, gives an empty object
// without an error.
QJsonObject bodyOf(const char* key, const char* json)
{
    return QJsonObject{{QString::fromUtf8(key), QJsonDocument::fromJson(QByteArray(json)).object()}};
}

// Sits beneath the form as the root screen and is also its delegate. It only keeps what the
// callbacks hand over, so a test can wait for a pointer to turn non-null and build the edit from
// the created payment.
class Opener : public platform::ui::ViewController, public CreatePaymentViewControllerDelegate {
public:
    std::shared_ptr<TransInvoice> created;
    std::shared_ptr<TransInvoice> edited;
    void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) override { created = payment; }
    void editSuccessfully(const std::shared_ptr<TransInvoice>& payment) override { edited = payment; }
};

// Each open() makes a new opener and form, so created and edited start null at every stage; save()
// then submits the current form.
class ReceivePaymentFormE2E : public FormE2E {
protected:
    // Opens the form on `draft` over an opener, in a new window, and waits for its start-up look-ups.
    CreateSalesReceiveViewController* open(const std::shared_ptr<TRXPayment>& draft)
    {
        // On the first call there is no window yet, and deleting null does nothing.
        delete window.data();
        opener = new Opener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        form = new CreateSalesReceiveViewController;
        // Draft and delegate are in place before the push brings the form on screen.
        form->transaction = draft;
        form->setDelegate(opener);
        navigation()->pushViewController(form, false);
        // The tests pass the default withholding account on, so it must have arrived before open()
        // returns.
        EXPECT_TRUE(settle([&] { return draft->paymentMethod && draft->depositAccount && form->accountWithholdingDefault(); }));
        return form;
    }
    platform::ui::NavigationController* navigation() const
    {
        // Null unless the root is a navigation controller, which open() sees to.
        return qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
    }
    // Saves and answers the body the sandbox received for `method` on `path`.
    QJsonObject save(const QString& method, const QString& path)
    {
        // Counted before submitting, so that an earlier request on the same path is not taken for
        // this one: with 0 before, the wait ends at 1.
        const qsizetype before = requestsTo(method, path).size();
        form->btnSubmitDidSelect();
        EXPECT_TRUE(settle([&] { return requestsTo(method, path).size() > before; }));
        const QList<QJsonObject> sent = requestsTo(method, path);
        // last() must not be called on an empty list, so a request that never came gives an empty
        // body.
        return sent.isEmpty() ? QJsonObject() : sent.last()["json"].toObject();
    }

    QPointer<Opener> opener;
    QPointer<CreateSalesReceiveViewController> form;
};

// The tests pass type 1 for the sales invoice and 9 for the purchase invoice.
std::shared_ptr<TransInvoice> invoice(qint64 type, qint64 id, const QString& number, double balanceDue, qint64 personID)
{
    auto paid = testsupport::document(type, id, number);
    paid->balanceDue = balanceDue;
    paid->person = testsupport::contact(personID);
    return paid;
}

}  // namespace

// Created with a withholding, then edited to remove it and to pay 1000000 of the 1250000 due.
TEST_F(ReceivePaymentFormE2E, APaymentForASalesInvoiceIsCreatedAndEditedWhole)
{
    auto draft = TransactionUtil::paymentFromTransaction(invoice(1, 3102, "INV/00015", 1250000, 201));
    draft->UUIDString = QStringLiteral("7A0E2C1B-0000-4000-8000-000000000001");
    open(draft);
    EXPECT_EQ(form->title(), "New Receive Payment");
    form->updatedWithholding(TransMoreAmount::withholding(form->accountWithholdingDefault(), 1, 2));
    form->transactionNo("RP/90001");
    EXPECT_EQ(indented(save("POST", "v1/receive_payments")), indented(bodyOf("receive_payment", R"({})")));
    // The sandbox has the request before the form has handled the answer, so the created payment
    // needs its own wait.
    ASSERT_TRUE(settle([&] { return opener->created != nullptr; }));

    // Must be read before open(), which replaces the opener holding it.
    auto stored = TransactionUtil::paymentFromTransaction(opener->created);
    open(stored);
    EXPECT_TRUE(form->isEdit());
    form->updatedPaymentAmount(1000000);
    form->removeWithholding();
    EXPECT_EQ(indented(save("PATCH", QStringLiteral("v1/receive_payments/%1").arg(stored->ID))),
              indented(bodyOf("receive_payment", R"({})")));
    ASSERT_TRUE(settle([&] { return opener->edited != nullptr; }));
}

// The reverse order of the sales test: created without a withholding, which the edit then adds.
TEST_F(ReceivePaymentFormE2E, APaymentForAPurchaseInvoiceIsCreatedAndEditedWhole)
{
    auto draft = TransactionUtil::paymentFromTransaction(invoice(9, 3504, "PI/00004", 150000, 207));
    draft->UUIDString = QStringLiteral("7A0E2C1B-0000-4000-8000-000000000002");
    open(draft);
    EXPECT_EQ(form->title(), "New Payment");
    EXPECT_EQ(indented(save("POST", "v1/purchase_payments")), indented(bodyOf("purchase_payment", R"({})")));
    ASSERT_TRUE(settle([&] { return opener->created != nullptr; }));

    auto stored = TransactionUtil::paymentFromTransaction(opener->created);
    open(stored);
    form->updatedWithholding(TransMoreAmount::withholding(form->accountWithholdingDefault(), 0, 5000));
    EXPECT_EQ(indented(save("PATCH", QStringLiteral("v1/purchase_payments/%1").arg(stored->ID))),
              indented(bodyOf("purchase_payment", R"({})")));
}
