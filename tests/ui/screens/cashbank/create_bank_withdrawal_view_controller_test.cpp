// The bank withdrawal form on a fake of its requests: the default pay-from account, the pay-for
// switch and what it keeps, bill payments held to one vendor, the line editor's answer (also for
// a line no longer in the list), withholding and balance due, the refused save and its error mark,
// the create, the update, paying one expense, and the pay-from sheet's answer.
#include "support/screen_test.h"

#include "bank_form_test.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/select_type.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "components/lk_label.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/amount_format.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QTest>
#include <QToolButton>

using cashbanktest::FakeRequests;
using platform::ui::AlertController;
using platform::ui::IndexPath;
using Form = CreateBankWithdrawalViewController;
using View = CreateBankWithdrawalView;

namespace {

QString text(const char* key)
{
    return platform::localized(key);
}

// The section's side of a created withdrawal.
class Opener : public QObject, public CreateBankWithdrawalViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankWithdrawalViewControllerDelegate)
public:
    // Null documents are appended too, so the size is the number of calls.
    QList<std::shared_ptr<TransInvoice>> created;
    void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal) override
    {
        created << withdrawal;
    }
};

// Goes through the dictionary initializer. Each call makes a new object, so two accounts with the
// same ID match in content but not as pointers.
std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& number)
{
    return Account::initWithDictionary(QJsonObject{{"id", id}, {"name", name}, {"number", number}});
}

// The type is set here because it decides whether a payee survives the switch to expenses.
std::shared_ptr<Contact> contact(qint64 id, const QString& name, qint64 type)
{
    auto person = testsupport::contact(id, name);
    person->type = type;
    return person;
}

std::shared_ptr<TransItem> line(qint64 itemID, double amount, const std::shared_ptr<TransTax>& tax = nullptr)
{
    auto item = testsupport::accountLine(amount, tax);
    item->itemID = itemID;
    item->itemName = QString("Line %1").arg(itemID);
    item->accountNumber = QString("6-%1").arg(itemID);
    return item;
}

// An answer sent to `form`, as its sub-editors send theirs.
void post(QObject* form, const QString& name, const QVariantMap& userInfo)
{
    platform::NotificationCenter::defaultCenter().post(name, form, userInfo);
}

// The lines by amount, in the draft's order. The lines within a test have different amounts, so
// the list shows which of them are left and where.
QList<double> amounts(const TRXWithdrawal& draft)
{
    QList<double> list;
    for (const auto& item : draft.items)
        list << item->amount;
    return list;
}

class CreateBankWithdrawalTest : public cashbanktest::BankFormTest<CreateBankWithdrawalViewController> {
protected:
    // The base set-up runs first and the sign-in after it, so the owner role is in place before a
    // test opens its form.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // With `withOpener` false the form gets a null delegate, for the case where nobody listens for
    // the created document.
    Form* open(std::shared_ptr<TRXWithdrawal> draft = std::make_shared<TRXWithdrawal>(), bool withOpener = true)
    {
        return pushForm(draft, withOpener ? &opener : nullptr);
    }

    // A sub-editor opens over the form, answers, and closes: the form appears again.
    void throughEditor(const QString& name, const QVariantMap& userInfo)
    {
        navigationController()->pushViewController(new platform::ui::ViewController, false);
        // Posted while the other screen is on top, so the form takes the answer while covered and
        // shows it when it reappears. Checks that read rows afterwards depend on this order.
        post(form, name, userInfo);
        closeEditor();
    }
    // Finds the row by its title in the form's own list, so tests name a type and do not depend on
    // the order of the choices. The type must be in that list, or `indexOf` gives -1.
    void choosePayFor(qint64 type)
    {
        form->createWithdrawalDidSelectPaymentForAtIndex(
            form->paymentForList().indexOf(EnumUtil::stringForBankWithdrawalPaymentForType(type)));
    }

    Opener opener;
};

// The first listed account becomes pay-from: of Kas (11) and Bank BCA (12) the form takes Kas.
// Everything else must show its starting value.
TEST_F(CreateBankWithdrawalTest, ANewFormTakesTheFirstAccountAsPayFromAndStartsOnAccountLines)
{
    open();
    ASSERT_EQ(fake->accounts.size(), 1);
    const auto& ask = fake->accounts.first();
    // Compared as one list, so a failure prints type, priority and page side by side.
    EXPECT_EQ(QList<qint64>({ask.type, ask.priority, ask.page}), (QList<qint64>{1, 2, 1}));
    EXPECT_EQ(ask.keyword, "");
    EXPECT_EQ(form->title(), text("TransactionType-BankWithdrawal"));
    EXPECT_EQ(form->submitButton()->text(), text("Common-Create"));

    const auto kas = account(11, "Kas", "1-10001");
    ask.completion({kas, account(12, "Bank BCA", "1-10002")}, std::nullopt);
    processEvents();
    ASSERT_TRUE(draft()->payFromAccount);
    EXPECT_EQ(draft()->payFromAccount->ID, 11);
    EXPECT_NE(draft()->payFromAccount, kas) << "the form keeps a copy of the listed account";
    View* view = form->mView();
    EXPECT_EQ(detail(view->cellPayFrom()), kas->longName());
    // Taking the default does not count as a change, otherwise a form nobody has touched would
    // look edited.
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_EQ(detail(view->cellPayeeName()), "");
    EXPECT_EQ(detail(view->cellTransactionDate()), draft()->formattedTransactionDate());
    EXPECT_EQ(detail(view->cellPaymentFor()), text("EmptyTitle-Account"));
    EXPECT_EQ(view->cellAddItem()->textLabel()->text(), text("BankWithdrawalCreate-AddAccount"));
    // Without lines these four rows show a formatted zero and are not left blank. The tax row is
    // folded to height 0 instead.
    const QString zero = NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(0);
    for (auto* cell : {view->cellSubtotal(), view->cellTotal(), view->cellWithholding(), view->cellBalanceDue()})
        EXPECT_EQ(detail(cell), zero) << cell->objectName().toStdString();
    EXPECT_EQ(rowHeight(View::kSectionAmount, View::kRowTax), 0);
    EXPECT_EQ(form->paymentForList(), (QStringList{text("EmptyTitle-Account"), text("Common-Expense")}));
    // The indexes follow `paymentForList()`, so 0 is the account choice, the one a new form starts
    // on.
    EXPECT_TRUE(form->shouldSelectPaymentForAtIndex(0));
    EXPECT_FALSE(form->shouldSelectPaymentForAtIndex(1));
    screenshot("cashbank/create_bank_withdrawal_form-empty");
    close();

    // An answer without accounts, or a failure, leaves the row empty and says nothing.
    for (const bool failed : {false, true}) {
        open();
        // The error is built in both rounds but passed in the second alone. The first gets an
        // empty list and no error, so both ways of having no account are covered.
        platform::Error error;
        error.code = -1009;
        fake->accounts.first().completion({}, failed ? CreateFormViewModel::Error(error) : std::nullopt);
        processEvents();
        EXPECT_FALSE(draft()->payFromAccount) << failed;
        EXPECT_EQ(detail(form->mView()->cellPayFrom()), "") << failed;
        EXPECT_FALSE(shownAlert()) << failed;
        close();
    }
}

// A switch of pay-for empties the lines in both directions. The payee is sorted out on the way to
// expenses: type 2 stays, types 1 and 0 are dropped. Switching back leaves a kept vendor in place.
TEST_F(CreateBankWithdrawalTest, SwitchingPayForEmptiesTheLinesAndKeepsOnlyAVendorAsPayee)
{
    const struct {
        const char* name;
        qint64 payeeType;  // 0 none given, 1 customer, 2 vendor
        bool payeeKept;
    } cases[] = {{"customer", 1, false}, {"of no type", 0, false}, {"vendor", 2, true}};
    for (const auto& c : cases) {
        auto start = std::make_shared<TRXWithdrawal>();
        start->person = contact(201, "Budi", c.payeeType);
        start->addTransactionItem(line(61, 100));
        open(start);
        // The current choice again keeps the lines.
        choosePayFor(BankWithdrawalPaymentForTypeAccount);
        EXPECT_EQ(draft()->items.size(), 1) << c.name;

        choosePayFor(BankWithdrawalPaymentForTypeExpense);
        EXPECT_EQ(draft()->payForType, BankWithdrawalPaymentForTypeExpense) << c.name;
        EXPECT_TRUE(draft()->items.isEmpty()) << c.name;
        // A shared_ptr converts to bool explicitly, so the cast is needed to compare it with the
        // expected flag.
        EXPECT_EQ(bool(draft()->person), c.payeeKept) << c.name;
        EXPECT_EQ(form->mView()->cellAddItem()->textLabel()->text(), text("ExpenseCreate-AddExpenses")) << c.name;
        EXPECT_TRUE(form->shouldSelectPaymentForAtIndex(1)) << c.name;

        // The switch above left no lines. One is added straight to the draft, or the check after
        // switching back would pass without proving anything.
        draft()->addTransactionItem(line(71, 50));
        choosePayFor(BankWithdrawalPaymentForTypeAccount);
        EXPECT_TRUE(draft()->items.isEmpty()) << c.name;
        EXPECT_EQ(bool(draft()->person), c.payeeKept) << c.name;
        close();
    }
}

// An expense form holds the lines of one vendor. Another vendor empties them, the same vendor
// keeps them, and removing the payee empties them again.
TEST_F(CreateBankWithdrawalTest, BillsArePaidToOneVendorAtATime)
{
    auto start = std::make_shared<TRXWithdrawal>();
    start->payForType = BankWithdrawalPaymentForTypeExpense;
    start->person = contact(301, "PT Sumber", 2);
    start->addTransactionItem(line(81, 100));
    start->addTransactionItem(line(82, 200));
    open(start);

    // An expense of another vendor: its editor sends that vendor, then the line.
    const auto other = contact(302, "CV Makmur", 2);
    form->createWithdrawalDidSelectAddItem();
    EXPECT_EQ(topName(), "CTExpenseListViewController");
    // Covers the form with one more screen over the expense list, so both answers arrive before
    // the form reappears.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    post(form, kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(other)}});
    post(form, kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(91, 300))}});
    // Two screens lie over the form, the expense list and the plain one, so both are popped in one
    // go.
    navigationController()->popToViewController(form, false);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(amounts(*draft()), QList<double>{300});
    // Pointer equality: the draft holds the posted contact itself, unlike the default pay-from
    // account, which is a copy.
    EXPECT_EQ(draft()->person, other);
    EXPECT_EQ(detail(form->mView()->cellPayeeName()), "CV Makmur");
    EXPECT_EQ(form->detailOfItemAtIndex(0), "") << "bill lines show no account number";

    // The same vendor again keeps the lines; removing the payee in the contact editor empties them.
    throughEditor(kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(contact(302, "CV Makmur", 2))}});
    // The contact posted again is a new object with the same ID 302, so a comparison of pointers
    // would have emptied the lines here.
    EXPECT_EQ(draft()->items.size(), 1);
    form->createWithdrawalDidSelectPayee();
    auto* editor = qobject_cast<CTContactDetailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblName()->text(), "CV Makmur");
    // The editor sends its answer and closes by itself, so nothing here pops it; the check of the
    // top screen below confirms that.
    editor->btnRemoveDidClick();
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), form);
    EXPECT_FALSE(draft()->person);
    EXPECT_TRUE(draft()->items.isEmpty());
    EXPECT_TRUE(form->isValueChanged());
}

// Each case: the lines before, the line opened in the editor (none: a new line), what happens
// while the editor is open, the editor's answer, and the lines after by amount.
TEST_F(CreateBankWithdrawalTest, TheLineEditorsAnswerChangesTheOpenLineOnlyWhileItIsThere)
{
    // "open line, Done" starts with 100 and 200, opens index 1 and answers 80, giving {100, 80}.
    // "open line, Remove" opens index 0, so 100 goes and {200} stays. With no line opened, Done
    // appends and Remove changes nothing.
    const struct {
        const char* name;
        int lines;
        qint64 opened;
        double answer;  // 0: the Remove row (null)
        QList<double> after;
        bool otherVendorMeanwhile;
        bool firstLineDeletedMeanwhile = false;
    } cases[] = {
        {"new line, Done", 1, Form::kNoSelectedItem, 75, {100, 75}, false},
        {"new line, Remove", 1, Form::kNoSelectedItem, 0, {100}, false},
        {"open line, Done", 2, 1, 80, {100, 80}, false},
        {"open line, Remove", 2, 0, 0, {200}, false},
        // The expense line editor's change button took an expense of another vendor: the vendor
        // comes first and empties the lines, so the opened line is gone when the line arrives.
        {"gone line, Done", 2, 1, 80, {}, true},
        {"gone line, Remove", 2, 0, 0, {}, true},
        // The first line went while the editor was open: the opened index now names another line.
        {"moved line, Done", 2, 0, 80, {200}, false, true},
        {"moved line, Remove", 2, 0, 0, {200}, false, true},
    };
    for (const auto& c : cases) {
        auto start = std::make_shared<TRXWithdrawal>();
        start->payForType = BankWithdrawalPaymentForTypeExpense;
        start->person = contact(301, "PT Sumber", 2);
        // Line i gets the ID 81 + i and the amount 100 * (i + 1), so two lines are 81 with 100 and
        // 82 with 200.
        for (int i = 0; i < c.lines; ++i)
            start->addTransactionItem(line(81 + i, 100.0 * (i + 1)));
        open(start);
        // A new line has no index to open, so a plain screen covers the form and the selected
        // index stays unset. `closeEditor()` then has a screen to close in every case.
        if (c.opened == Form::kNoSelectedItem) {
            navigationController()->pushViewController(new platform::ui::ViewController, false);
        } else {
            form->createWithdrawalDidSelectItemAtIndex(c.opened);
            ASSERT_EQ(topName(), "CTExpenseDetailViewController") << c.name;
            ASSERT_EQ(form->selectedItemIndex(), c.opened) << c.name;
        }
        if (c.firstLineDeletedMeanwhile)
            form->createWithdrawalDidDeleteItemAtIndex(0);
        // Vendor 302 replaces 301 and empties the lines, so the opened index names nothing. A Done
        // answer is not taken for a new line then: the result is {} and not {80}.
        if (c.otherVendorMeanwhile)
            post(form, kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(contact(302, "CV Makmur", 2))}});
        // The answering line has the ID 91, which matches neither 81 nor 82, so the line to
        // replace cannot be found by its item ID.
        post(form, kNotificationSubmitCTItemDetail,
             {{NotificationKey::kItem, c.answer > 0 ? QVariant::fromValue(line(91, c.answer)) : QVariant()}});
        closeEditor();
        EXPECT_EQ(amounts(*draft()), c.after) << c.name;
        // The opened index is forgotten after dropped answers too. If it were kept, the next new
        // line could overwrite an existing one.
        EXPECT_EQ(form->selectedItemIndex(), Form::kNoSelectedItem) << c.name;
        // One more row than there are lines: the add row, which comes after them.
        EXPECT_EQ(form->mView()->tableView()->numberOfRowsInSection(View::kSectionItems), c.after.size() + 1) << c.name;
        close();
    }
}

// One line of 1000 with 10 percent tax makes a total of 1100. Type 1 reads "10" as a percent of
// the subtotal: 100 withheld, 1000 due (of the total it would be 110). Type 0 reads "1.500" as the
// value 1500, the dot grouping thousands, so 1100 - 1500 leaves -400 due.
TEST_F(CreateBankWithdrawalTest, WithholdingComesOffTheTotalAsAValueOrAPercentOfTheSubtotal)
{
    auto start = std::make_shared<TRXWithdrawal>();
    start->addTransactionItem(line(61, 1000, testsupport::tax(1, "PPN", 10)));
    open(start);
    const auto taxAccount = account(21, "Hutang PPh 23", "2-20500");
    const struct {
        qint64 type;
        const char* amount;
        double withholding;
        double balanceDue;
    } cases[] = {{1, "10", 100, 1000}, {0, "1.500", 1500, -400}};
    // Both cases run on one form, so the second answer has to replace the first. If the two added
    // up, the balance would be -500 and not -400.
    for (const auto& c : cases) {
        throughEditor(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, c.type},
                                                         {NotificationKey::kWithholdingAmount, QString(c.amount)},
                                                         {NotificationKey::kWithholdingAccount, QVariant::fromValue(taxAccount)}});
        // Withholding lowers the balance due and leaves the total as it is.
        EXPECT_EQ(draft()->total(), 1100) << c.amount;
        EXPECT_EQ(draft()->withholding(), c.withholding) << c.amount;
        EXPECT_EQ(draft()->balanceDue(), c.balanceDue) << c.amount;
        EXPECT_EQ(detail(form->mView()->cellBalanceDue()),
                  NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(c.balanceDue))
            << c.amount;
    }
    EXPECT_TRUE(detail(form->mView()->cellBalanceDue()).startsWith("(")) << "a negative balance shows in parentheses";
    // The amount is also kept as it was typed, beside the number 1500.
    EXPECT_EQ(draft()->withholdingAmountStr, "1.500");
    // The dictionary carries the type as a word and the account ID as a string, not as the numbers
    // the draft holds.
    const QJsonObject kept = draft()->toDictionary();
    EXPECT_EQ(kept["witholding_account_id"], QJsonValue("21"));
    EXPECT_EQ(kept["witholding_type"], QJsonValue("value"));
    screenshot("cashbank/create_bank_withdrawal_form-filled");

    // The editor's remove row: type 0, amount "0" and no account.
    throughEditor(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 0},
                                                     {NotificationKey::kWithholdingAmount, QString("0")},
                                                     {NotificationKey::kWithholdingAccount, QVariant()}});
    // Type 0 is also what a withholding by value uses, so the type alone does not say that there
    // is none. The amounts and the account have to be cleared as well, and the posted "0" ends as
    // an empty text.
    EXPECT_EQ(draft()->withholdingType, 0);
    EXPECT_EQ(draft()->withholdingAmount, 0);
    EXPECT_EQ(draft()->withholdingAmountStr, "");
    EXPECT_FALSE(draft()->withholdingAccount);
    // The three keys must be present with a null value: for a key that is absent QJsonObject gives
    // an undefined value, and `isNull()` is false for that.
    const QJsonObject body = draft()->toDictionary();
    for (const char* key : {"witholding_account_id", "witholding_type", "witholding_value"})
        EXPECT_TRUE(body[key].isNull()) << key;
    // With nothing withheld the balance is the full total again.
    EXPECT_EQ(draft()->balanceDue(), 1100);
}

// An empty form is still sent, and the refusal comes with the answer. An answer about missing
// account lines shows its message and marks the add row, and the mark stays until a line arrives.
TEST_F(CreateBankWithdrawalTest, ARefusedSaveWithoutLinesMarksTheAddRowUntilALineIsAdded)
{
    open();
    save();
    ASSERT_EQ(fake->saves.size(), 1) << "nothing is checked on the device";
    EXPECT_FALSE(fake->saves.first().edit);
    platform::Error refused;
    refused.code = 422;
    refused.message = "Transaction account lines can't be blank";
    fake->saves.first().completion(nullptr, refused);
    advance(1000);  // the loading veil fades, the alert comes in
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), refused.message);
    EXPECT_TRUE(form->isItemError());
    // Checked on its own first, because the comparison below would also hold if both sides were
    // null.
    EXPECT_NE(form->mView()->errorMarker(), nullptr);
    EXPECT_EQ(form->mView()->errorMarker(), FieldErrorMark::markOf(form->mView()->cellAddItem(), 999));  // its view tag
    screenshot("cashbank/create_bank_withdrawal_form-refused");
    // The alert is dismissed first, so the editor that follows opens over the form and not with an
    // alert in the way.
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-OK")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);

    throughEditor(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(61, 100))}});
    EXPECT_FALSE(form->isItemError());
    EXPECT_EQ(form->mView()->errorMarker(), nullptr);
}

// Runs once with a delegate and once with a null one. The form has to leave the stack both times,
// and the number of documents the opener was told of is the one difference.
TEST_F(CreateBankWithdrawalTest, ACreatedWithdrawalTellsTheOpenerIfAnyAndTheFormLeavesTheStack)
{
    for (const bool withOpener : {true, false}) {
        // The opener belongs to the fixture and outlives each form. Uncleared, its list would
        // carry the first round's document into the second, which expects none.
        opener.created.clear();
        open(std::make_shared<TRXWithdrawal>(), withOpener);
        throughEditor(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(61, 100))}});
        save();
        ASSERT_EQ(fake->saves.size(), 1);
        const auto stored = testsupport::document(TransactionTypeBankWithdrawal, 77, "BW/00077");
        fake->saves.first().completion(stored, std::nullopt);
        processEvents();
        EXPECT_EQ(opener.created.size(), withOpener ? 1 : 0);
        EXPECT_FALSE(navigationController()->viewControllers().contains(form.data())) << withOpener;
        // The screen that was under the form is on top again.
        EXPECT_EQ(topName(), "opener") << withOpener;
        close();
    }
}

// The ID makes this an edit: no default account is asked for and the button reads as an update.
// Pay-for is fixed, while the payee may still be changed.
TEST_F(CreateBankWithdrawalTest, AStoredWithdrawalIsEditedAndUpdatedWithItsPayForFixed)
{
    auto stored = std::make_shared<TRXWithdrawal>();
    stored->ID = 77;
    stored->transactionNo = "BW/00077";
    stored->payFromAccount = account(12, "Bank BCA", "1-10002");
    stored->addTransactionItem(line(61, 100));
    stored->memo = "Sewa";
    open(stored);
    EXPECT_TRUE(fake->accounts.isEmpty());
    EXPECT_EQ(form->submitButton()->text(), text("Common-UpdateEdit"));
    EXPECT_EQ(form->mView()->cellTransactionNumber()->txtField()->text(), "BW/00077");
    // The view tells each keystroke; the form takes it as the number, unrefreshed.
    ASSERT_FALSE(form->isValueChanged());
    QTest::keyClicks(form->mView()->cellTransactionNumber()->txtField(), "A");
    EXPECT_EQ(draft()->transactionNo, "BW/00077A");
    EXPECT_TRUE(form->isValueChanged());
    form->mView()->cellTransactionNumber()->txtField()->selectAll();
    QTest::keyClick(form->mView()->cellTransactionNumber()->txtField(), Qt::Key_Backspace);
    // QString's == treats a null and an empty string as equal, so the next check alone would let a
    // null number through. The emptied field must leave an empty text.
    EXPECT_FALSE(draft()->transactionNo.isNull());
    EXPECT_EQ(draft()->transactionNo, "");
    // Typed back in, so the save below carries the number the document came with.
    QTest::keyClicks(form->mView()->cellTransactionNumber()->txtField(), "BW/00077");
    EXPECT_EQ(detail(form->mView()->cellPayFrom()), stored->payFromAccount->longName());
    EXPECT_TRUE(form->shouldDisablePaymentFor());
    EXPECT_FALSE(form->shouldDisablePayee());
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves.first().edit);
    fake->saves.first().completion(testsupport::document(TransactionTypeBankWithdrawal, 77, "BW/00077"), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
    // The opener was set, so its empty list shows that an update is not reported as a creation.
    EXPECT_TRUE(opener.created.isEmpty());
}

// ID 0 leaves the draft without a payee and 301 gives it a vendor. Payee and pay-for are fixed in
// both rounds; what differs is the payee row, which is folded to height 0 when there is nobody to
// show.
TEST_F(CreateBankWithdrawalTest, PayingAnExpenseFixesPayeeAndPayForAndHidesAMissingPayee)
{
    for (const qint64 payeeID : {0, 301}) {
        auto start = std::make_shared<TRXWithdrawal>();
        start->isFromExpense = true;
        start->payForType = BankWithdrawalPaymentForTypeExpense;
        if (payeeID)
            start->person = contact(payeeID, "PT Sumber", 2);
        start->addTransactionItem(line(81, 100));
        open(start);
        // Such a draft has no ID yet, so it opens as a new document and still needs its default
        // account.
        EXPECT_EQ(fake->accounts.size(), 1) << "the default pay-from account is asked for";
        EXPECT_TRUE(form->shouldDisablePaymentFor());
        EXPECT_TRUE(form->shouldDisablePayee());
        // Two truths compared: the row has a height exactly when there is a payee.
        EXPECT_EQ(rowHeight(View::kSectionInfo, View::kRowPayee) > 0, payeeID > 0) << payeeID;
        // The handler is called directly, since a row of height 0 offers nothing to click. It must
        // do nothing for the visible row as well.
        form->mView()->didSelectRowAtIndexPath(form->mView()->tableView(), IndexPath::forRow(View::kRowPayee, View::kSectionInfo));
        EXPECT_EQ(navigationController()->topViewController(), form.data()) << "the payee row opens nothing";
        close();
    }
}

// The pay-from row slides the cash and bank account sheet up over the full screen on the
// document's account; like every bank form's sheet it answers with isPayFrom false.
TEST_F(CreateBankWithdrawalTest, ThePayFromRowOpensTheAccountSheetWhoseAnswerIsNoPayFrom)
{
    auto draft = std::make_shared<TRXWithdrawal>();
    draft->payFromAccount = account(12, "Bank BCA", "1-10002");
    open(draft);
    form->mView()->didSelectRowAtIndexPath(form->mView()->tableView(),
                                           IndexPath::forRow(View::kRowPayFrom, View::kSectionInfo));
    // Starts the presentation without moving the clock, so the sheet can be caught at its first
    // position. One transition later its y has gone from the window's height to 0.
    advance(0);
    auto* sheet = qobject_cast<SelectPaymentController*>(window()->topViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->y(), window()->height()) << "it starts below the window";
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(sheet->y(), 0);
    EXPECT_FALSE(sheet->isPayForm);
    EXPECT_EQ(sheet->type, SelectTypeAccountCashBank);
    // The sheet opens on the account the draft already has, ID 12.
    EXPECT_EQ(sheet->selectedID, 12);
    EXPECT_EQ(sheet->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    // A class with several bases can have a different address for each of them, so the form is
    // cast to the delegate type before the pointers are compared.
    EXPECT_EQ(sheet->delegate(), static_cast<SelectPaymentControllerDelegate*>(form));
}

TEST_F(CreateBankWithdrawalTest, APayFromAccountFromTheSheetShowsAtOnceAndAttachmentsShowInTheStrip)
{
    open();
    const auto bca = account(12, "Bank BCA", "1-10002");
    // No events are processed before the checks that follow: the row must show the account as soon
    // as this call returns.
    form->selectAccount(bca, 1, true);
    // The chosen account is stored as it is, while the default from the list is copied.
    EXPECT_EQ(draft()->payFromAccount, bca);
    EXPECT_EQ(detail(form->mView()->cellPayFrom()), bca->longName());
    EXPECT_TRUE(form->isValueChanged());

    // The two IDs are what the deletions below refer to; a file is removed by ID and not by its
    // place in the strip.
    for (qint64 id : {31, 32}) {
        auto attachment = std::make_shared<TransAttachment>();
        attachment->ID = id;
        attachment->name = QString("nota-%1.pdf").arg(id);
        attachment->extension = "pdf";
        attachment->type = EnumUtil::kNotFound;
        form->onSuccessfullyUploadedAttachment(attachment);
    }
    processEvents();
    EXPECT_EQ(form->numberOfAttachments(), 2);
    EXPECT_GT(rowHeight(View::kSectionAdditional, View::kRowAttachment), 0);
    form->mView()->tableView()->scrollToRow(IndexPath::forRow(View::kRowAttachment, View::kSectionAdditional));
    processEvents();
    screenshot("cashbank/create_bank_withdrawal_form-attachments");
    // The strip goes from two files to one to none, and after the second deletion its row folds
    // back to height 0.
    form->onSuccessfullyDeletedAttachment(31);
    form->onSuccessfullyDeletedAttachment(32);
    processEvents();
    EXPECT_EQ(rowHeight(View::kSectionAdditional, View::kRowAttachment), 0);
}

}  // namespace

#include "create_bank_withdrawal_view_controller_test.moc"

// The form's numbers as it lies on the phone: the 44-point number row and every line row 60
// points high whatever it holds.
TEST_F(CreateBankWithdrawalTest, NumbersOnTheLaidOutForm)
{
    // Each size is set before the form is opened, so the form is laid out for that screen from the
    // start. The trace names the phone when a check fails.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        auto start = std::make_shared<TRXWithdrawal>();
        start->addTransactionItem(line(81, 100));
        // A long amount with a fraction and a tax beside a short plain line: if the height
        // followed the content, this row would be the one to differ from 60.
        start->addTransactionItem(line(82, 123456789.5, testsupport::tax(1, "PPN", 10)));
        open(start);
        // The heights are passed as functions, so they are measured when the helper calls them and
        // not while the list is being built.
        testsupport::expectLaidOut({
            {"number row", 44, [&] { return laidOutRowHeight(View::kSectionNumber, 0); }},
            {"line row", 60, [&] { return laidOutRowHeight(View::kSectionItems, 0); }},
            {"taxed line row", 60, [&] { return laidOutRowHeight(View::kSectionItems, 1); }},
        });
        close();
    }
}
