// The expense and payment field-list forms against the sandbox's demo company over loopback: an
// expense created and then edited as its detail screen read it, a received and a purchase payment
// entered from their invoices' detail screens, and a stored purchase payment edited; the body the
// sandbox received is compared whole each time.
#include "detail_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_expense.h"
#include "models/trx_payment.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// QJsonObject keeps its keys sorted, so the order in which an expected body lists its members does
// not matter. Array order does, and a member sent as null differs from one left out.
std::string indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Goes through the model's own dictionary initialiser with just an id and a name, the two values
// these tests need to pick an account.
std::shared_ptr<Account> accountOf(qint64 id, const QString& name)
{
    return Account::initWithDictionary(QJsonObject{{"id", id}, {"name", name}});
}

// Plays the part of the pickers and sub-screens that report a choice to the form. The form goes
// along as the notification's object, which ties the choice to that form when other screens are
// alive too.
void post(QObject* form, const QString& name, const QVariantMap& userInfo)
{
    platform::NotificationCenter::defaultCenter().post(name, form, userInfo);
}

// Root screen of the create test and the form's delegate in one object. Q_INTERFACES lets
// qobject_cast find the delegate interface, and Q_OBJECT in a .cpp file needs the .moc include at
// the end.
class Opener : public platform::ui::ViewController, public CreateExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateExpenseViewControllerDelegate)
public:
    // Null until the form reports success, so the test can wait on it; it then supplies the id and
    // number the service gave.
    std::shared_ptr<TransInvoice> created;
    void onSuccessfullyCreatedExpense(const std::shared_ptr<TransInvoice>& expense) override { created = expense; }
};

class FieldListFormsE2E : public DetailScreenE2E {
protected:
    // Starts a fresh window with `root` at the bottom of a new navigation stack, so nothing pushed
    // earlier in the test can be mistaken for the screen on top.
    void showRoot(platform::ui::ViewController* root)
    {
        // On the first call there may be no window yet; deleting null does nothing.
        delete window.data();
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
        // Read only now, because root has no navigation controller until it has been wrapped in
        // one.
        navigation = root->navigationController();
    }
    // The detail screen of a stored document, read from the sandbox.
    TransactionDetailViewController* openDetail(qint64 type, qint64 id)
    {
        showRoot(new platform::ui::ViewController);
        auto* detail = new TransactionDetailViewController;
        // The screen is handed a type and an id and nothing else, so whatever else it shows later
        // must have come from the sandbox.
        auto handed = std::make_shared<TransInvoice>();
        handed->type = type;
        handed->ID = id;
        detail->setInvoice(handed);
        navigation->pushViewController(detail, false);
        // The transaction number starts empty on the handed document, so a filled one means the
        // read has been answered. EXPECT is used because a fatal ASSERT cannot sit in a function
        // that returns a value.
        EXPECT_TRUE(settle([detail] { return !detail->invoice()->transactionNo.isEmpty(); }));
        return detail;
    }
    // Waits for a screen of class Form to reach the top of the stack. On a timeout it records a
    // failure and returns null, so callers assert the result before using it.
    template <class Form>
    Form* topForm()
    {
        Form* form = nullptr;
        // The assignment inside the condition keeps the pointer that ended the wait.
        EXPECT_TRUE(settle([&] { return (form = qobject_cast<Form*>(navigation->topViewController())) != nullptr; }));
        return form;
    }
    // The one save request to `path` since `before` (its method checked), whole.
    QJsonObject saved(const QString& method, const QString& path)
    {
        // Waits for the first matching request, then counts them, so a form that submits twice
        // fails here even if both bodies are right.
        EXPECT_TRUE(settle([&] { return !requestsTo(method, signedInPath(path)).isEmpty(); })) << path.toStdString();
        const QList<QJsonObject> found = requestsTo(method, signedInPath(path));
        EXPECT_EQ(found.size(), 1) << path.toStdString();
        // With no request found, an empty object makes the caller's comparison fail cleanly, where
        // last() on an empty list would be undefined.
        return found.isEmpty() ? QJsonObject() : found.last()["json"].toObject();
    }

    // Belongs to the current window and is set again by each showRoot, so it must not be used
    // before the first one.
    QPointer<platform::ui::NavigationController> navigation;
};

}  // namespace

TEST_F(FieldListFormsE2E, AnExpenseIsCreatedThenEditedFromItsDetailScreen)
{
    auto* opener = new Opener;
    showRoot(opener);
    auto draft = std::make_shared<TRXExpense>();
    // A fixed token, so that both the create body and the later edit body can be written out with
    // it.
    draft->UUIDString = "E2E-FIELD-EXPENSE";
    draft->transactionDate = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    auto* form = new CreateExpenseViewController;
    form->initWithTransaction(draft);
    form->setDelegate(opener);
    navigation->pushViewController(form, false);
    // The form fills in a default account and payment method after it is pushed. Both must be
    // there before their ids are read below, or the pointers would still be null.
    ASSERT_TRUE(settle([&] { return draft->payFromAccount && draft->paymentMethod; }));
    const qint64 payFromID = draft->payFromAccount->ID;
    const qint64 methodID = draft->paymentMethod->ID;

    auto vendor = testsupport::contact(206, "CV Listrik Terang");
    post(form, kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(vendor)}});
    // The line is built from an account, so it goes out as account_id 10 with its amount under
    // "debit".
    auto power = TransactionUtil::transactionItemWithAccount(*accountOf(10, "Beban Listrik"));
    power->amount = 850000;
    power->desc = "Listrik Maret";
    post(form, kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(power)}});
    form->createExpenseDidChangePayLaterState(true);
    auto net14 = std::make_shared<Term>();
    net14->ID = 2;
    net14->name = "Net 14";
    // Together with the draft's date this gives the due date in the body: 2 March plus 14 days is
    // 16/03/2026.
    net14->longetivity = 14;
    post(form, kNotificationSubmitCTTerm, {{NotificationKey::kTerm, QVariant::fromValue(net14)}});
    // Type 0 goes out as "value". The amount is text with a dot between thousands, so "17.000"
    // becomes 17000 and not 17.
    post(form, kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 0},
                                                 {NotificationKey::kWithholdingAmount, QString("17.000")},
                                                 {NotificationKey::kWithholdingAccount, QVariant::fromValue(accountOf(5, "Hutang Usaha"))}});
    post(form, kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Listrik kantor Maret")}});
    post(form, kNotificationSubmitCTTag, {{NotificationKey::kTags, QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{
                                                                      testsupport::tag(2)})}});

    // For a new expense, submitting first asks how to go on; nothing is posted until "create_new"
    // is tapped. The edit below sends straight from the submit.
    form->btnSubmitDidSelect();
    tap(platform::localized("create_new"));
    const QJsonObject created = saved("POST", "v1/expenses");
    // The paying account and the withholding account go out as strings, while the payment method,
    // person and term go out as numbers. With no attachment added, the id list is still sent, as
    // [-1].
    EXPECT_EQ(indented(created), indented(QJsonObject{{"expense", QJsonObject{
        {"refund_from_id", QString::number(payFromID)},
        {"included_attachment_ids", QJsonArray{-1}},
        {"person_id", 206},
        {"transaction_date", "02/03/2026"},
        {"due_date", "16/03/2026"},
        {"payment_method_id", methodID},
        {"term_id", 2},
        {"transaction_account_lines_attributes", QJsonArray{
            QJsonObject{{"account_id", 10}, {"description", "Listrik Maret"}, {"debit", 850000}, {"line_tax_id", QJsonValue::Null}}}},
        {"transaction_no", QJsonValue::Null},
        {"address", ""},
        {"expense_payable", true},
        {"memo", "Listrik kantor Maret"},
        {"token", "E2E-FIELD-EXPENSE"},
        {"witholding_account_id", "5"},
        {"witholding_type", "value"},
        {"witholding_value", 17000},
        {"tag_ids", QJsonArray{2}},
        {"source", "iOS"}}}}));
    // The request reaches the sandbox before its answer is handled, so the delegate call is waited
    // for separately, and only then is the form expected to have left the stack.
    ASSERT_TRUE(settle([&] { return opener->created != nullptr; }));
    EXPECT_FALSE(navigation->viewControllers().contains(form));

    // The stored expense as its detail screen read it, edited: a new memo, paid at once, by PATCH.
    const std::shared_ptr<TransInvoice> stored = opener->created;
    sandbox.clearRequests();
    // This replaces the window that opener was the root of, so from here the test works from
    // `stored`, which holds its own share of the expense.
    TransactionDetailViewController* detail = openDetail(TransactionTypeExpense, stored->ID);
    Router::gotoCreateExpenseForm(detail, TransactionUtil::expenseFromTransaction(detail->invoice()));
    auto* edit = topForm<CreateExpenseViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEdit());
    post(edit, kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Listrik kantor Maret (lunas)")}});
    // Only expense_payable turns false; the term and the due date of 16/03/2026 are still sent.
    edit->createExpenseDidChangePayLaterState(false);
    edit->btnSubmitDidSelect();
    const QJsonObject updated = saved("PATCH", QString("v1/expenses/%1").arg(stored->ID));
    const QJsonObject body = updated["expense"].toObject();
    const QJsonArray lines = body["transaction_account_lines_attributes"].toArray();
    // The lines are indexed below, so a missing or extra one has to stop the test here.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(indented(updated), indented(QJsonObject{{"expense", QJsonObject{
        {"refund_from_id", QString::number(payFromID)},
        {"included_attachment_ids", QJsonArray{-1}},
        {"person_id", 206},
        {"transaction_date", "02/03/2026"},
        {"due_date", "16/03/2026"},
        {"payment_method_id", methodID},
        {"term_id", 2},
        {"transaction_account_lines_attributes", QJsonArray{
            QJsonObject{{"id", lines[0]["id"]}, {"account_id", 10}, {"description", "Listrik Maret"}, {"debit", 850000},
                        {"line_tax_id", QJsonValue::Null}}}},
        {"transaction_no", stored->transactionNo},
        {"address", body["address"]},
        {"expense_payable", false},
        {"memo", "Listrik kantor Maret (lunas)"},
        {"token", "E2E-FIELD-EXPENSE"},
        {"witholding_account_id", "5"},
        {"witholding_type", "value"},
        {"witholding_value", 17000},
        {"tag_ids", QJsonArray{2}},
        {"source", "iOS"}}}}));
    // The expected line copies its id from the received body, and inserting an undefined value
    // into a QJsonObject adds no key. A missing id would therefore compare equal, so its presence
    // is checked separately.
    EXPECT_TRUE(lines[0].toObject().contains("id"));
}

TEST_F(FieldListFormsE2E, PaymentsOfASalesAndAPurchaseInvoiceAreEnteredFromTheirDetailScreens)
{
    // What differs between the two directions of payment: the endpoint, the key the body is
    // wrapped in, the key that carries the account, and the person of the demo invoice.
    struct Case {
        qint64 type;
        qint64 id;
        const char* path;
        const char* wrapper;
        // Money received names the account it goes into, money paid the one it comes from; the
        // draft keeps both in depositAccount.
        const char* accountKey;
        qint64 personID;
    };
    const Case cases[] = {
        {TransactionTypeSalesInvoice, 3102, "v1/receive_payments", "receive_payment", "deposit_to_id", 201},
        {TransactionTypePurchaseInvoice, 3104, "v1/purchase_payments", "purchase_payment", "refund_from_id", 205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts the count afresh for each case, as saved() expects exactly one matching request.
        sandbox.clearRequests();
        TransactionDetailViewController* detail = openDetail(c.type, c.id);
        detail->transactionShouldHandlePayment();
        auto* form = topForm<CreatePaymentViewController>();
        ASSERT_NE(form, nullptr);
        // The form's own draft, shared and not copied, so the defaults and the token that the form
        // fills in can be read from it for the expected body.
        const std::shared_ptr<TRXPayment> draft = form->transaction();
        EXPECT_FALSE(form->isEdit());
        ASSERT_TRUE(settle([&] { return draft->depositAccount && draft->paymentMethod; }));
        EXPECT_NE(draft->UUIDString, detail->invoice()->token) << "a new payment has a token of its own";

        // A dot groups thousands and a comma marks decimals, so this text must arrive as 100000.5.
        form->createPaymentDidChangePaidAmount("100.000,5");
        post(form, kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Cicilan pertama")}});
        form->btnSubmitDidSelect();
        const QJsonObject body = saved("POST", c.path);
        // The account id is a number here, unlike the string in the expense body. The record has a
        // null id because it is new, and its transaction_id points at the invoice being paid.
        QJsonObject expected{
            {"transaction_no", QJsonValue::Null},
            {"transaction_date", draft->formattedPaymentDate()},
            {"payment_method_id", draft->paymentMethod->ID},
            {c.accountKey, draft->depositAccount->ID},
            {"person_id", c.personID},
            {"memo", "Cicilan pertama"},
            {"included_attachment_ids", QJsonArray{-1}},
            {"witholding_account_id", QJsonValue::Null},
            {"witholding_type", QJsonValue::Null},
            {"witholding_value", QJsonValue::Null},
            {"records_attributes", QJsonArray{QJsonObject{{"id", QJsonValue::Null}, {"transaction_id", c.id}, {"amount", 100000.5}}}},
            {"token", draft->UUIDString},
            {"tag_ids", draft->getTagsID()},
            {"source", "iOS"}};
        EXPECT_EQ(draft->tags.size(), detail->invoice()->tagList.size()) << "the invoice's tags go with its payment";
        EXPECT_EQ(indented(body), indented(QJsonObject{{c.wrapper, expected}}));

        // The new payment's detail opens in place of the form, over the invoice's.
        ASSERT_TRUE(settle([&] {
            auto* top = qobject_cast<TransactionDetailViewController*>(navigation->topViewController());
            return top && top != detail;
        }));
        EXPECT_FALSE(navigation->viewControllers().contains(form));
    }
}

TEST_F(FieldListFormsE2E, AStoredPurchasePaymentIsEditedWithItsRecordAndWithholding)
{
    TransactionDetailViewController* detail = openDetail(TransactionTypePurchasePayment, 3505);
    sandbox.clearRequests();
    detail->editTransaction();
    auto* form = topForm<CreatePaymentViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isEdit());
    const std::shared_ptr<TRXPayment> draft = form->transaction();
    // The stored record's id is sent back in records_attributes, which ties the new amount to that
    // record; a new payment sends null there.
    ASSERT_TRUE(draft->recordID.has_value());
    ASSERT_TRUE(draft->depositAccount);
    // A stored payment without one gets the company's first method once the lookup answers.
    ASSERT_TRUE(settle([&] { return draft->paymentMethod && draft->paymentMethod->ID > 0; }));

    // Type 1 goes out as "percent", so the amount of 2 is a rate and stays 2 in the body.
    post(form, kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 1},
                                                 {NotificationKey::kWithholdingAmount, QString("2")},
                                                 {NotificationKey::kWithholdingAccount, QVariant::fromValue(accountOf(73, "PPh 23"))}});
    // Read with the dot between thousands, this is 150000.
    form->createPaymentDidChangePaidAmount("150.000");
    form->btnSubmitDidSelect();
    const QJsonObject body = saved("PATCH", "v1/purchase_payments/3505");
    // An edit keeps the stored number PP/00003, and its record still points at invoice 3504.
    EXPECT_EQ(indented(body), indented(QJsonObject{{"purchase_payment", QJsonObject{
        {"transaction_no", "PP/00003"},
        {"transaction_date", draft->formattedPaymentDate()},
        {"payment_method_id", draft->paymentMethod->ID},
        {"refund_from_id", 104},
        {"person_id", 207},
        {"memo", ""},
        {"included_attachment_ids", QJsonArray{-1}},
        {"witholding_account_id", "73"},
        {"witholding_type", "percent"},
        {"witholding_value", 2},
        {"records_attributes", QJsonArray{QJsonObject{{"id", *draft->recordID}, {"transaction_id", 3504}, {"amount", 150000}}}},
        {"token", draft->UUIDString},
        {"tag_ids", QJsonArray{}},
        {"source", "iOS"}}}}));
    EXPECT_EQ(draft->UUIDString, detail->invoice()->token) << "an edit keeps the stored token";
}

#include "field_list_forms_e2e_test.moc"
