// The bank deposit form against the sandbox's demo company over loopback: opened from the cash and
// bank section's create menu, filled through the answers its sub-editors send, saved; the body the
// sandbox received is compared whole, the new deposit's detail is on top of the section and the
// form has left the stack. A stored deposit is edited the same way, and a deposit without lines
// is refused with the service's message.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "services/base_web_service.h"
#include "services/network_service.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QToolButton>

namespace {

QJsonObject bodyOf(const char* json)
{
    // The literal is the content of the deposit, and the "bank_deposit" key is put around it here.
    // A literal that does not parse becomes an empty object, so a typing error in it shows up as a
    // body that differs.
    return QJsonObject{{"bank_deposit", QJsonDocument::fromJson(QByteArray(json)).object()}};
}

// An answer sent to `form`, as its sub-editors send theirs.
void post(QObject* form, const QString& name, const QString& key, const QVariant& value)
{
    // The form goes along as the notification's object and the answer is the single entry of its
    // user info. An empty QVariant as the value is an answer with nothing chosen, which is how a
    // test below takes the account away.
    platform::NotificationCenter::defaultCenter().post(name, form, {{key, value}});
}

// A line on one of the demo company's income accounts, as the line editor sends it.
std::shared_ptr<TransItem> incomeLine(qint64 accountID, const QString& name, double amount, const QString& description,
                                      qint64 taxID = 0)
{
    // The line is built from an account, so its identifier ends up as "account_id" in the saved
    // body. With a quantity of 1, the amount given is the "credit" expected there: 150000 goes in
    // and 150000 comes out.
    auto account = Account::initWithDictionary(QJsonObject{{"id", accountID}, {"name", name}});
    auto line = TransactionUtil::transactionItemWithAccount(*account);
    line->amount = amount;
    line->QTY = 1;
    line->desc = description;
    // Without a tax identifier the line's tax stays as the conversion left it, and the saved body
    // is expected to carry "line_tax_id": null instead of leaving the key out.
    if (taxID > 0)
        line->tax = testsupport::tax(taxID, "PPN", 11);
    return line;
}

// The helpers look at the live navigation stack at each call, which lets the tests poll them while
// screens are pushed and removed. They need show() to have run first, because navigation() uses
// the window without checking it.
class BankDepositFormE2E : public FormE2E {
protected:
    // Shows `screen` as the root of a navigation stack in a new window (the one before goes).
    template <class Screen>
    Screen* show(Screen* screen)
    {
        // Tests that loop over cases call this once a round. Without the delete, the window and
        // form of the round before would still be alive beside the new ones. On a first call there
        // may be no window yet, and deleting a null pointer does nothing.
        delete window.data();
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        return screen;
    }
    CreateBankDepositViewController* form() const
    {
        // Null is the answer both without a window and while another screen is on top, so the
        // tests can wait for the form with settle. Testing the window first matters, since
        // navigation() dereferences it.
        return window ? qobject_cast<CreateBankDepositViewController*>(navigation()->topViewController()) : nullptr;
    }
    platform::ui::NavigationController* navigation() const
    {
        return qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
    }
    bool formOnStack(const QPointer<CreateBankDepositViewController>& shown) const
    {
        // A QPointer turns null when its form is destroyed, so a form that is gone counts as off
        // the stack without being touched. The whole stack is searched, not just its top, so a
        // form covered by another screen still counts as present.
        return shown && navigation()->viewControllers().contains(shown.data());
    }
    // The form's draft with a fixed token and day, so that the body can be written out.
    void pin(CreateBankDepositViewController* shown, const QString& token)
    {
        // The token is sent as "token" and the date as "transaction_date" with the day first: 5
        // March 2026 at 10:00 becomes "05/03/2026" and the hour is not sent. Both must be set
        // before the submit button is clicked.
        shown->transaction()->UUIDString = token;
        shown->transaction()->transactionDate = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    }
    QJsonObject lastSave(const char* method) const
    {
        // The search runs from the newest request back, because reads can follow a save and
        // earlier saves stay in the log. The index is signed: with an empty log it starts at -1,
        // the loop does not run and an empty object is returned, which then fails the caller's
        // comparison.
        for (qsizetype i = sandbox.requests().size() - 1; i >= 0; --i) {
            const QJsonObject request = sandbox.requests().at(i).toObject();
            if (request["method"].toString() == method && request["path"].toString().contains("bank_deposits"))
                return request;
        }
        return {};
    }
};

TEST_F(BankDepositFormE2E, ADepositFromTheCreateMenuIsSentWholeAndItsDetailOpensOverTheSection)
{
    auto* section = show(new CashBankController);
    // The menu's items are waited for because at(1) on an empty list is out of range. The deposit
    // is picked by its place in the menu, so a change in the menu's order has to be followed here.
    ASSERT_TRUE(settle([&] { return !section->btnAction()->items().isEmpty(); }));
    section->btnAction()->items().at(1)->tap();
    ASSERT_TRUE(settle([&] { return form() != nullptr; }));
    QPointer<CreateBankDepositViewController> shown = form();
    // The form fills in its deposit-to account by itself some time after it opens. A save before
    // that would go out without the account that the body below expects as "deposit_to_id": 1.
    ASSERT_TRUE(settle([&] { return shown->transaction()->depositToAccount != nullptr; }));
    EXPECT_EQ(shown->transaction()->depositToAccount->ID, 1) << "the first account the service lists";
    pin(shown, "9D1E2C1B-0000-4000-8000-000000000001");

    post(form(), kNotificationSubmitCTContactDetail, NotificationKey::kContact, QVariant::fromValue(testsupport::contact(201)));
    // Each item answer adds a line, and the body must list the lines in the order they were
    // posted: account 7 first, then account 6. The second one has a fraction, no description and
    // no tax, so it covers 25000.5, an empty string and a null in the body.
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 150000, "Jasa pasang", 1)));
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(6, "Pendapatan Penjualan", 25000.5, QString())));
    post(form(), kNotificationSubmitCTMemo, NotificationKey::kMemo, QString("Setoran minggu pertama"));
    post(form(), kNotificationSubmitCTTag, NotificationKey::kTags,
         QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{testsupport::tag(2)}));
    shown->submitButton()->click();
    // The form leaves the stack only after its save has been answered, so past this wait the
    // request is in the log and the detail can be looked for.
    ASSERT_TRUE(settle([&] { return !formOnStack(shown); }));

    const QJsonObject request = lastSave("POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/bank_deposits"));
    // QJsonObject keeps its keys sorted, so the order of keys in the literal does not matter,
    // while the order inside the arrays does. Nothing may be added or missing: the number nobody
    // entered must be sent as null, and the attachment list must be [-1] although no file was
    // attached.
    EXPECT_EQ(indented(request["json"].toObject()), indented(bodyOf(R"({
        "deposit_to_id": 1,
        "included_attachment_ids": [-1],
        "memo": "Setoran minggu pertama",
        "person_id": 201,
        "source": "iOS",
        "tag_ids": [2],
        "token": "9D1E2C1B-0000-4000-8000-000000000001",
        "transaction_account_lines_attributes": [
            {"account_id": 7, "credit": 150000, "description": "Jasa pasang", "line_tax_id": 1},
            {"account_id": 6, "credit": 25000.5, "description": "", "line_tax_id": null}
        ],
        "transaction_date": "05/03/2026",
        "transaction_no": null
    })")));
    auto* detail = qobject_cast<TransactionDetailViewController*>(navigation()->topViewController());
    ASSERT_NE(detail, nullptr) << "the new deposit's detail is on top";
    const auto stack = navigation()->viewControllers();
    // The last index is size minus 1, so size minus 2 is the screen directly below the detail.
    // Finding the section there shows that the form was taken out from between the two.
    EXPECT_EQ(stack.at(stack.size() - 2), section) << "with the section below it";
}

TEST_F(BankDepositFormE2E, AStoredDepositIsEditedAndItsKeptLinesCarryTheirIdentifiers)
{
    // A deposit stored first through the form itself; the service layer hands the stored document
    // round in its change notification.
    std::shared_ptr<TransInvoice> stored;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNotificationTransactionDetailChanged, [&](const platform::Notification& note) {
            // Each change replaces the document held here, so a notification for the edit further
            // down would replace it too. The later checks use its identifier and number, which the
            // edit is expected to leave as they were.
            stored = note.userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>();
        });
    show(new platform::ui::ViewController);
    Router::gotoCreateBankDeposit(navigation()->topViewController(), std::make_shared<TRXDeposit>());
    ASSERT_TRUE(settle([&] { return form() && form()->transaction()->depositToAccount; }));
    QPointer<CreateBankDepositViewController> shown = form();
    pin(shown, "9D1E2C1B-0000-4000-8000-000000000002");
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 100000, "Jasa")));
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(6, "Pendapatan Penjualan", 40000, "Barang")));
    shown->submitButton()->click();
    // The form's removal and the change notification are separate events, so both are waited for.
    // The lines below read the stored document and would dereference null without the second
    // condition.
    ASSERT_TRUE(settle([&] { return !formOnStack(shown) && stored; }));
    ASSERT_EQ(stored->type, TransactionTypeBankDeposit);

    // Its edit: the number kept, the second line removed, a new one added, a memo.
    Router::gotoCreateBankDeposit(navigation()->topViewController(), TransactionUtil::depositFromTransaction(stored));
    ASSERT_TRUE(settle([&] { return form() != nullptr; }));
    // The pointer still refers to the form of the first save, which has left the stack, so it has
    // to be set again to the edit form before anything is read through it.
    shown = form();
    ASSERT_TRUE(shown->isEdit());
    ASSERT_EQ(shown->transaction()->items.size(), 2);
    // The service chooses the line's identifier, so it is read at run time and put into the
    // expected body later. It has to be above 0 to show that the stored line kept its identity on
    // the way into the edit.
    const qint64 keptLineID = shown->transaction()->items.first()->ID;
    ASSERT_GT(keptLineID, 0);
    // The index counts from 0, so this removes the line of 40000. With the one posted next the
    // draft holds 100000 and 5000, and the body is expected to list just those two, with no entry
    // for the removed line and no "id" on the new one.
    shown->createDepositDidDeleteItemAtIndex(1);
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(10, "Biaya Listrik", 5000, "Koreksi")));
    post(form(), kNotificationSubmitCTMemo, NotificationKey::kMemo, QString("Dikoreksi"));
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return !formOnStack(shown); }));

    const QJsonObject request = lastSave("PATCH");
    EXPECT_EQ(request["path"].toString(), signedInPath(QString("v1/bank_deposits/%1").arg(stored->ID)));
    // "KEPT" and "NUMBER" hold the places of two values known only at run time, and both are
    // overwritten below before the comparison.
    QJsonObject expected = bodyOf(R"({
        "deposit_to_id": 1,
        "included_attachment_ids": [-1],
        "memo": "Dikoreksi",
        "person_id": null,
        "source": "iOS",
        "tag_ids": [],
        "token": "9D1E2C1B-0000-4000-8000-000000000002",
        "transaction_account_lines_attributes": [
            {"account_id": 7, "credit": 100000, "description": "Jasa", "id": "KEPT", "line_tax_id": null},
            {"account_id": 10, "credit": 5000, "description": "Koreksi", "line_tax_id": null}
        ],
        "transaction_date": "05/03/2026",
        "transaction_no": "NUMBER"
    })");
    // Reading an object or array out of a QJsonObject gives a copy, so a change deep inside has to
    // be put back level by level: line into lines, lines into deposit, deposit into the body.
    // Leaving out one of these steps would lose the change.
    QJsonObject deposit = expected["bank_deposit"].toObject();
    QJsonArray lines = deposit["transaction_account_lines_attributes"].toArray();
    QJsonObject kept = lines.at(0).toObject();
    kept["id"] = keptLineID;
    lines[0] = kept;
    deposit["transaction_account_lines_attributes"] = lines;
    deposit["transaction_no"] = stored->transactionNo;
    expected["bank_deposit"] = deposit;
    EXPECT_EQ(indented(request["json"].toObject()), indented(expected));
    EXPECT_EQ(qobject_cast<CreateBankDepositViewController*>(navigation()->topViewController()), nullptr)
        << "the updated form went back";
}

TEST_F(BankDepositFormE2E, ADepositWithoutLinesOrAccountIsRefusedWithTheServicesMessage)
{
    // Each case leaves out one thing and supplies the other, so the message can be traced to what
    // is missing. Only the missing lines are expected to set the form's item error.
    const struct {
        const char* name;
        bool withLine;
        bool withAccount;
        const char* message;
        bool itemError;
    } cases[] = {
        {"no lines", false, true, "Transaction account lines can't be blank", true},
        {"no deposit-to account", true, false, "Deposit to can't be blank", false},
    };
    for (const auto& c : cases) {
        show(new platform::ui::ViewController);
        Router::gotoCreateBankDeposit(navigation()->topViewController(), std::make_shared<TRXDeposit>());
        ASSERT_TRUE(settle([&] { return form() && form()->transaction()->depositToAccount; })) << c.name;
        QPointer<CreateBankDepositViewController> shown = form();
        if (c.withLine)
            post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
                 QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 1000, QString())));
        // The empty answer removes the account the form chose by itself. It is posted after the
        // wait for that account, because an account arriving later could fill the field again.
        if (!c.withAccount)
            post(form(), kNotificationSubmitCTDeposit, NotificationKey::kDepositTo, QVariant());
        shown->submitButton()->click();
        ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; })) << c.name;
        EXPECT_EQ(shownAlert()->message(), c.message) << c.name;
        EXPECT_EQ(shown->isItemError(), c.itemError) << c.name;
        EXPECT_TRUE(formOnStack(shown)) << c.name << ": the form stays with what was entered";
        EXPECT_EQ(shown->transaction()->items.size(), c.withLine ? 1 : 0) << c.name;
    }
}

// A refusal whose message holds controls that turn the direction of the text after them is shown
// in its own order, without them.
TEST_F(BankDepositFormE2E, ARefusalShowsWithoutTheDirectionControlsOfItsMessage)
{
    show(new platform::ui::ViewController);
    Router::gotoCreateBankDeposit(navigation()->topViewController(), std::make_shared<TRXDeposit>());
    ASSERT_TRUE(settle([&] { return form() && form()->transaction()->depositToAccount; }));
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 1000, QString())));
    // The body is a UTF-16 literal, so the escapes become real characters in the JSON: U+202E and
    // its end U+202C, U+2066 and its end U+2069. The expected text lacks these four and keeps the
    // spaces around them, so the words stay apart.
    sandbox.fault(QJsonObject{
        {"status", 422},
        {"body", QString::fromUtf16(u"{\"errors\": \"Saldo \u202Etidak cukup\u202C untuk \u2066setoran\u2069 ini\"}")}});
    form()->submitButton()->click();
    ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->message(), "Saldo tidak cukup untuk setoran ini");
}

// A save answered without a stored deposit it can read (an empty object, a deposit without an
// identifier above 0 or with one that is no number), for a create and for an edit, is a failure:
// the form stays on top with everything entered and says so; no detail opens and no change goes
// out to the lists.
TEST_F(BankDepositFormE2E, ASaveAnsweredWithoutTheDepositKeepsTheFormWithWhatWasEntered)
{
    // The count is not reset between rounds: every round expects it to be 0 still, so one stray
    // notification also fails the rounds after it.
    int changes = 0;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNotificationTransactionDetailChanged, [&](const platform::Notification&) { ++changes; });
    // All four come with status 200, so the failure has to come from reading the body: no deposit
    // at all, a deposit without an identifier, an identifier of 0 and one that is text. With
    // create and edit that makes 8 rounds.
    const char* answers[] = {"{}", R"({"bank_deposit": {}})", R"({"bank_deposit": {"id": 0}})",
                             R"({"bank_deposit": {"id": "x", "transaction_no": 5}})"};
    for (const char* body : answers)
    for (const bool edit : {false, true}) {
        const std::string name = std::string(body) + (edit ? " edit" : " create");
        show(new platform::ui::ViewController);
        auto draft = std::make_shared<TRXDeposit>();
        // An identifier in the draft makes this an edit. The draft has no lines of its own, so the
        // one posted below gives a count of 1 for a create and an edit alike.
        if (edit) {
            draft->ID = 3701;
            draft->transactionNo = "BD/00001";
            draft->depositToAccount = Account::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Kas"}});
        }
        Router::gotoCreateBankDeposit(navigation()->topViewController(), draft);
        ASSERT_TRUE(settle([&] { return form() && form()->transaction()->depositToAccount; }));
        QPointer<CreateBankDepositViewController> shown = form();
        post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
             QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 1500000, "Jasa pasang")));
        post(form(), kNotificationSubmitCTMemo, NotificationKey::kMemo, QString("Setoran tunai"));

        // The fault is set just before the click, after the form has loaded its account, so that
        // the save meets it and not one of the form's own reads.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        shown->submitButton()->click();
        ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; })) << name;
        EXPECT_EQ(shownAlert()->message(), "Invalid Response Format") << name;
        EXPECT_TRUE(formOnStack(shown)) << name << ": the form stays";
        ASSERT_EQ(shown->transaction()->items.size(), 1) << name;
        EXPECT_EQ(shown->transaction()->items.first()->amount, 1500000) << name;
        EXPECT_EQ(shown->transaction()->memo, "Setoran tunai") << name;
        EXPECT_EQ(qobject_cast<TransactionDetailViewController*>(navigation()->topViewController()), nullptr) << name;
        EXPECT_EQ(changes, 0) << name;
    }
}

// The first answer is lost to a time-out after the service may have stored the deposit (here it
// is stored by a second sender with the same draft); the alert's Retry sends the same token again
// and gets the deposit stored first, not a second one.
TEST_F(BankDepositFormE2E, ARetryAfterATimedOutSaveGetsTheDepositStoredFirst)
{
    // Changes from both senders are collected here in order: index 0 is the deposit stored by the
    // second sender, index 1 the one the retry got back.
    QList<std::shared_ptr<TransInvoice>> saved;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kNotificationTransactionDetailChanged, [&](const platform::Notification& note) {
            saved << note.userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>();
        });
    show(new platform::ui::ViewController);
    Router::gotoCreateBankDeposit(navigation()->topViewController(), std::make_shared<TRXDeposit>());
    ASSERT_TRUE(settle([&] { return form() && form()->transaction()->depositToAccount; }));
    QPointer<CreateBankDepositViewController> shown = form();
    pin(shown, "9D1E2C1B-0000-4000-8000-000000000003");
    post(form(), kNotificationSubmitCTItemDetail, NotificationKey::kItem,
         QVariant::fromValue(incomeLine(7, "Pendapatan Jasa", 12500, "Jasa")));

    // The time-outs are shortened only now, so that the form's loading ran with the usual ones.
    // They have to stay well below the delay of the answer, or the save would succeed and no alert
    // with Retry would appear.
    NetworkService::resetSessionManagers(300);
    BaseWebService::setTimeoutOverride(300);
    sandbox.fault(QJsonObject{{"delay_ms", 3000}});
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return shownAlert() && shownAlert()->buttonWithTitle(platform::localized("Common-Retry")); }));

    // The second sender passes on the form's own draft and with it the pinned token, which is what
    // lets the service see both saves as one deposit. The flag stays false when no document comes
    // back, so a failed save ends in the wait below.
    CreateFormViewModel other;
    bool storedFirst = false;
    other.createTransaction(shown->transaction(),
                            [&](const std::shared_ptr<TransInvoice>& document, const CreateFormViewModel::Error&) {
                                storedFirst = document != nullptr;
                            });
    ASSERT_TRUE(settle([&] { return storedFirst; }));
    // Exactly one change so far means that the timed-out save announced none. Otherwise the
    // positions compared below would belong to other saves.
    ASSERT_EQ(saved.size(), 1);

    tap(platform::localized("Common-Retry"));
    ASSERT_TRUE(settle([&] { return !formOnStack(shown); }));
    ASSERT_EQ(saved.size(), 2);
    ASSERT_TRUE(saved.at(0) && saved.at(1));
    EXPECT_EQ(saved.at(1)->ID, saved.at(0)->ID) << "the retry made no second deposit";
    // The newest POST is the retry's, so this checks that the retry sent the pinned token again
    // and did not make a new one.
    EXPECT_EQ(lastSave("POST")["json"].toObject()["bank_deposit"].toObject()["token"].toString(),
              "9D1E2C1B-0000-4000-8000-000000000003");
}

}  // namespace
