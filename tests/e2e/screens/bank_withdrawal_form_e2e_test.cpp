// The bank withdrawal form against the sandbox's demo company over loopback: filled through its
// sub-editors' answers and saved with its save button, paying to accounts and paying bills,
// created and then updated; the body the sandbox received is compared whole each time.
#include "screens_e2e_fixture.h"

#include "services/helper.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/contact.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_withdrawal.h"
#include "platform/notification_center.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/notification_names.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QToolButton>

namespace {

using Form = CreateBankWithdrawalViewController;

// Gives text, so a failed comparison prints readable bodies. Keys come out sorted, and the order
// in which an expected body lists its fields does not matter.
std::string indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Just an ID and a name are given, built through the same initializer that takes a dictionary; the
// bodies compared below use only the ID.
std::shared_ptr<Account> accountOf(qint64 id, const QString& name)
{
    return Account::initWithDictionary(QJsonObject{{"id", id}, {"name", name}});
}

// An answer sent to `form`, as its sub-editors send theirs.
void post(QObject* form, const QString& name, const QVariantMap& userInfo)
{
    // The form goes along as the notification's object, naming the form the answer is meant for.
    // Each test opens two forms, so the right one has to be passed.
    platform::NotificationCenter::defaultCenter().post(name, form, userInfo);
}

// The opener's side: the stored document of a create.
class Opener : public QObject, public CreateBankWithdrawalViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankWithdrawalViewControllerDelegate)
public:
    // Null until a create has been answered. The tests wait for it before they turn the draft into
    // an update.
    std::shared_ptr<TransInvoice> created;
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override
    {
        created = withdrawal;
    }
};

// A test opens a form on a draft, sends it answers with post() and then calls save(). The draft
// stays shared between test and form, so the test can read what the form put into it.
class BankWithdrawalFormE2E : public ScreensE2E {
protected:
    // The form on `draft`, with its default pay-from account loaded for a new withdrawal.
    Form* open(const std::shared_ptr<TRXWithdrawal>& draft)
    {
        // The draft and the delegate are both set before the form is shown.
        auto* form = new Form;
        form->initWithTransaction(draft);
        form->setDelegate(&opener);
        show(form);
        // An empty number marks a new withdrawal here, and the tests read its default account
        // right after opening. A draft with a number keeps the account it has, so there is nothing
        // to wait for.
        if (draft->transactionNo.isEmpty())
            EXPECT_TRUE(settle([&] { return draft->payFromAccount != nullptr; }));
        return form;
    }

    // Saves with the form's own button and answers the body the sandbox received (its method
    // checked) and the form's draft afterwards.
    QJsonObject save(Form* form, const QString& method)
    {
        // The log is not cleared between saves, so the search starts at the requests made from
        // here on. Without this the update would find the earlier POST.
        const qsizetype before = sandbox.requests().size();
        form->btnSubmitDidSelect();
        // Other requests may be logged in between; only a path containing "bank_withdrawals" ends
        // the wait.
        EXPECT_TRUE(settle([&] {
            for (qsizetype i = before; i < sandbox.requests().size(); ++i) {
                if (sandbox.requests().at(i)["path"].toString().contains("bank_withdrawals"))
                    return true;
            }
            return false;
        }));
        // Without a break the last matching request wins. If none came, the object stays empty and
        // the method check fails as well.
        QJsonObject request;
        for (qsizetype i = before; i < sandbox.requests().size(); ++i) {
            if (sandbox.requests().at(i)["path"].toString().contains("bank_withdrawals"))
                request = sandbox.requests().at(i).toObject();
        }
        EXPECT_EQ(request["method"].toString(), method);
        return request["json"].toObject();
    }

    // An expense of 320.000 to be paid later, stored through the service as the app stores one:
    // its id.
    qint64 storedBill()
    {
        // Goes to the sandbox directly with its own client and sign-in, so the bill exists without
        // any form being involved.
        httplib::Client client{"127.0.0.1", sandbox.port()};
        client.set_bearer_token_auth(sandbox.signIn().toStdString());
        // The bill belongs to contact 206, the one the withdrawal is made out to.
        const QJsonObject body{{"expense", QJsonObject{
            {"person_id", 206}, {"expense_payable", true}, {"transaction_date", "01/03/2026"},
            {"due_date", "31/03/2026"},
            {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 10}, {"debit", 320000}}}}}}};
        const auto res = client.Post(("/" + Helper::getBaseCore() + "v1/expenses").toStdString(),
                                     QJsonDocument(body).toJson().toStdString(), "application/json");
        // `res` is false when there was no answer at all, so it is tested before its status or
        // body is read. In that case 0 is returned as the ID.
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["expense"]["id"].toInteger() : 0;
    }

    // GoogleTest builds a new fixture object for each test, so `created` starts out null every
    // time.
    Opener opener;
};

}  // namespace

TEST_F(BankWithdrawalFormE2E, PayingAccountsSendsTheWholeBodyAndAnUpdateSendsItAgainWithTheLineIDs)
{
    auto draft = std::make_shared<TRXWithdrawal>();
    // A fixed token, so that the create and the update can both be compared against the same text.
    draft->UUIDString = "e2e-withdrawal-accounts";
    // Sent day first and without the time: 2 March 2026 at 10:00 becomes "02/03/2026".
    draft->transactionDate = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    Form* form = open(draft);
    // The default account is the service's choice, so its ID is read from the draft and not
    // written into the test.
    const qint64 payFromID = draft->payFromAccount->ID;

    auto vendor = testsupport::contact(206, "PT Kertas Nusantara");
    vendor->type = 2;
    post(form, kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(vendor)}});
    // The line sends its own amount and the ID of its tax: 1500000 with "line_tax_id" 1. Neither
    // the rate of 10 nor a computed tax appears in the body.
    auto rent = TransactionUtil::transactionItemWithAccount(*accountOf(233, "Beban Sewa"));
    rent->amount = 1500000;
    rent->tax = testsupport::tax(1, "PPN", 10);
    post(form, kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(rent)}});
    // The second line covers the other cases: a fraction that must be kept, a description, and no
    // tax, which goes out as null. Lines are sent in the order they were posted.
    auto power = TransactionUtil::transactionItemWithAccount(*accountOf(10, "Biaya Listrik"));
    power->amount = 250000.5;
    power->desc = "PLN Maret";
    post(form, kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(power)}});
    // Type 1 goes out as "percent" and the text "2" as the number 2. The account's ID does the
    // opposite and is sent as the text "181", while the other IDs are numbers.
    post(form, kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 1},
                                            {NotificationKey::kWithholdingAmount, QString("2")},
                                            {NotificationKey::kWithholdingAccount, QVariant::fromValue(accountOf(181, "PPN Keluaran"))}});
    post(form, kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Sewa dan listrik Maret")}});
    post(form, kNotificationSubmitCTTag, {{NotificationKey::kTags, QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{
                                                                 testsupport::tag(1), testsupport::tag(3)})}});

    const QJsonObject created = save(form, "POST");
    const QJsonObject expected{{"bank_withdrawal", QJsonObject{
        {"refund_from_id", payFromID},
        {"person_id", 206},
        {"transaction_date", "02/03/2026"},
        {"transaction_no", QJsonValue::Null},
        {"memo", "Sewa dan listrik Maret"},
        {"token", "e2e-withdrawal-accounts"},
        {"pay_bill", false},
        {"witholding_account_id", "181"},
        {"witholding_type", "percent"},
        {"witholding_value", 2},
        {"transaction_account_lines_attributes", QJsonArray{
            QJsonObject{{"account_id", 233}, {"description", ""}, {"debit", 1500000}, {"line_tax_id", 1}},
            QJsonObject{{"account_id", 10}, {"description", "PLN Maret"}, {"debit", 250000.5}, {"line_tax_id", QJsonValue::Null}}}},
        {"included_attachment_ids", QJsonArray{-1}},
        {"tag_ids", QJsonArray{1, 3}},
        {"source", "iOS"}}}};
    EXPECT_EQ(indented(created), indented(expected));

    // The stored withdrawal is edited: its number and the IDs of its stored lines go back with a
    // changed memo and no withholding, by PATCH.
    ASSERT_TRUE(settle([&] { return opener.created != nullptr; }));
    // Both lines must be stored before their IDs can be copied below.
    ASSERT_EQ(opener.created->items.size(), 2);
    // Another name for the same draft, not a copy: contact, lines, tax and tags stay as the first
    // form left them.
    auto edit = draft;
    edit->ID = opener.created->ID;
    edit->transactionNo = opener.created->transactionNo;
    // Lines are matched by position, which relies on the service answering them in the order sent:
    // account 233 first, then 10.
    for (int i = 0; i < 2; ++i)
        edit->items[i]->ID = opener.created->items[i]->ID;
    // The draft has a number now, so open() does not wait for a default account.
    Form* editForm = open(edit);
    EXPECT_TRUE(editForm->isEdit());
    post(editForm, kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Sewa Maret")}});
    // Type 0 with no account removes the withholding. All three of its fields then go out as null;
    // they are neither left out nor sent as 0.
    post(editForm, kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 0},
                                                {NotificationKey::kWithholdingAmount, QString("0")},
                                                {NotificationKey::kWithholdingAccount, QVariant()}});
    const QJsonObject updated = save(editForm, "PATCH");
    // Each line now starts with its stored ID, and the number is the one the service gave. Apart
    // from the memo and the withholding, the other fields repeat the create.
    const QJsonObject expectedUpdate{{"bank_withdrawal", QJsonObject{
        {"refund_from_id", payFromID},
        {"person_id", 206},
        {"transaction_date", "02/03/2026"},
        {"transaction_no", opener.created->transactionNo},
        {"memo", "Sewa Maret"},
        {"token", "e2e-withdrawal-accounts"},
        {"pay_bill", false},
        {"witholding_account_id", QJsonValue::Null},
        {"witholding_type", QJsonValue::Null},
        {"witholding_value", QJsonValue::Null},
        {"transaction_account_lines_attributes", QJsonArray{
            QJsonObject{{"id", edit->items[0]->ID}, {"account_id", 233}, {"description", ""}, {"debit", 1500000}, {"line_tax_id", 1}},
            QJsonObject{{"id", edit->items[1]->ID}, {"account_id", 10}, {"description", "PLN Maret"}, {"debit", 250000.5},
                        {"line_tax_id", QJsonValue::Null}}}},
        {"included_attachment_ids", QJsonArray{-1}},
        {"tag_ids", QJsonArray{1, 3}},
        {"source", "iOS"}}}};
    // The expected body takes its line IDs from the draft as well, so two zeros would match each
    // other. This check on the first line rules that out for it.
    EXPECT_NE(edit->items[0]->ID, 0);
    EXPECT_EQ(indented(updated), indented(expectedUpdate));
}

TEST_F(BankWithdrawalFormE2E, PayingBillsSendsExpenseLinesAndAnUpdateKeepsThem)
{
    auto draft = std::make_shared<TRXWithdrawal>();
    draft->UUIDString = "e2e-withdrawal-bills";
    draft->transactionDate = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    Form* form = open(draft);
    const qint64 payFromID = draft->payFromAccount->ID;
    // Chosen before any line is posted. Index 1 sets payForType to 1, and the body then says
    // "pay_bill" true.
    form->createWithdrawalDidSelectPaymentForAtIndex(1);
    ASSERT_EQ(draft->payForType, 1);

    auto vendor = testsupport::contact(206, "PT Kertas Nusantara");
    vendor->type = 2;
    // The bill is really stored first, so the withdrawal's "expense_id" refers to an expense the
    // service knows.
    const qint64 billID = storedBill();
    // A local record of that bill: the ID is the service's, while the contact and the balance of
    // 320000 are set by hand to agree with it.
    auto expense = testsupport::document(TransactionTypeExpense, billID, "EXP/00012");
    expense->personID = 206;
    expense->balanceDue = 320000;
    auto bill = TransactionUtil::transactionItemWithExpense(*expense);
    // Pays 300000 of the 320000 due, which shows that the line sends its own amount and not the
    // balance.
    bill->amount = 300000;
    // The expense line editor answers with the expense's contact, then the line.
    post(form, kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(vendor)}});
    post(form, kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(bill)}});

    const QJsonObject created = save(form, "POST");
    // A bill line carries "expense_id" and has neither "account_id" nor "line_tax_id"; with the
    // whole body compared, either one turning up would fail.
    const QJsonObject expected{{"bank_withdrawal", QJsonObject{
        {"refund_from_id", payFromID},
        {"person_id", 206},
        {"transaction_date", "09/03/2026"},
        {"transaction_no", QJsonValue::Null},
        {"memo", ""},
        {"token", "e2e-withdrawal-bills"},
        {"pay_bill", true},
        {"witholding_account_id", QJsonValue::Null},
        {"witholding_type", QJsonValue::Null},
        {"witholding_value", QJsonValue::Null},
        {"transaction_account_lines_attributes", QJsonArray{
            QJsonObject{{"expense_id", billID}, {"description", ""}, {"debit", 300000}}}},
        {"included_attachment_ids", QJsonArray{-1}},
        {"tag_ids", QJsonArray{}},
        {"source", "iOS"}}}};
    EXPECT_EQ(indented(created), indented(expected));

    // The same draft edited as stored: a cleared number goes out as empty text.
    ASSERT_TRUE(settle([&] { return opener.created != nullptr; }));
    // Only the document's ID and number are copied here, not the line's ID, so the update is
    // expected to send the bill line just as the create did.
    draft->ID = opener.created->ID;
    draft->transactionNo = opener.created->transactionNo;
    Form* editForm = open(draft);
    ASSERT_TRUE(editForm->isEdit());
    // The number field cleared by the user.
    QLineEdit* number = editForm->mView()->cellTransactionNumber()->txtField();
    // The field must show the number first, or the keys below would clear an empty field.
    ASSERT_TRUE(settle([&] { return number->text() == draft->transactionNo; }));
    // Real key events select and delete the text, and the draft has to follow them, as the next
    // assertion checks.
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Backspace);
    ASSERT_EQ(draft->transactionNo, "");
    // Everything but the number is expected unchanged. The cleared number is "" here, where the
    // create sent null for one never given.
    QJsonObject expectedUpdate = expected["bank_withdrawal"].toObject();
    expectedUpdate["transaction_no"] = "";
    EXPECT_EQ(indented(save(editForm, "PATCH")), indented(QJsonObject{{"bank_withdrawal", expectedUpdate}}));
}

#include "bank_withdrawal_form_e2e_test.moc"
