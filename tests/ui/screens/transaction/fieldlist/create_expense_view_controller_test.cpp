// The expense form on a fake of its requests, with its real view: the defaults of a new expense
// (and none for a stored one, nor over a choice already made), the date rules of terms and due
// dates, the line editor's answers, answers sent by others, the beneficiary's removal, the locked
// rows of a part-paid expense, the pay-later switch moving the due-date row, the refused save and
// its error mark, and the create.
#include "field_list_form_test.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_expense.h"
#include "platform/ui/text_field.h"
#include "platform/localization.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/oversized_document.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

using platform::ui::DetailTableViewCell;
using Form = CreateExpenseViewController;
using View = CreateExpenseView;

namespace {

QString text(const char* key)
{
    return platform::localized(key);
}

// The time of day is fixed at 9:30, so tests compare the date part of what the form computes.
QDateTime day(int d, int m, int y = 2024)
{
    return QDateTime(QDate(y, m, d), QTime(9, 30));
}

// The ID is repeated in the name and account number, which makes a line easy to recognise:
// line(61, 250000) is "Beban 61" on account "6-61".
std::shared_ptr<TransItem> line(qint64 itemID, double amount)
{
    auto item = testsupport::accountLine(amount);
    item->itemID = itemID;
    item->itemName = QString("Beban %1").arg(itemID);
    item->accountNumber = QString("6-%1").arg(itemID);
    return item;
}

// The days are what the form adds to the document date to get the due date, so a 14-day term on 20
// March gives 3 April.
std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    auto made = std::make_shared<Term>();
    made->ID = id;
    made->name = name;
    made->longetivity = days;
    return made;
}

// Collects the expenses it is told about, so a test can check both that a creation was reported
// and that an update was not.
class Opener : public QObject, public CreateExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateExpenseViewControllerDelegate)
public:
    QList<std::shared_ptr<TransInvoice>> created;
    void onSuccessfullyCreatedExpense(const std::shared_ptr<TransInvoice>& expense) override { created << expense; }
};

class CreateExpenseFormTest : public fieldlisttest::FieldListFormTest<Form> {
protected:
    // The signed-in company has a preferred purchase term of 30 days. The default term and the due
    // dates derived from it in the tests below rest on this.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")},
                              testsupport::companyWith(false, false, {{"preferred_purchase_term",
                                                                       QJsonObject{{"id", 7}, {"name", "Net 30"}, {"longetivity", 30}}}}));
    }

    // Without a draft it opens a new expense dated 1 March 2024. The fixed date keeps the expected
    // due dates the same whatever day the tests run.
    Form* open(std::shared_ptr<TRXExpense> draft = nullptr, bool withOpener = true)
    {
        if (!draft) {
            draft = std::make_shared<TRXExpense>();
            draft->transactionDate = day(1, 3);
        }
        return pushForm(draft, withOpener ? &opener : nullptr);
    }
    // The ID makes the form treat this as an edit. The due date equals the document date, and the
    // term and payment method are left unset on purpose, so a default wrongly filled in would
    // show.
    std::shared_ptr<TRXExpense> stored()
    {
        auto draft = std::make_shared<TRXExpense>();
        draft->ID = 4101;
        draft->transactionNo = "EXP/00041";
        draft->transactionDate = day(1, 3);
        draft->dueDate = day(1, 3);
        draft->payFromAccount = formtest::account(12, "Kas Kecil", "1-10001");
        draft->items = {line(61, 250000)};
        return draft;
    }
    QString dueDateText() const { return form->mView()->cellDueDate()->detailTextLabel()->text(); }
    // Calls the form's picker answer directly, without opening the picker screen.
    void pick(qint64 selectType, const PickerItem& item) { form->tableSelectDidSelectResource(selectType, item); }

    Opener opener;
};

}  // namespace

TEST_F(CreateExpenseFormTest, ANewExpenseTakesItsDefaultsOnlyWhereTheUserHasNotChosenYet)
{
    open();
    EXPECT_FALSE(form->isEdit());
    EXPECT_EQ(form->submitButton()->text(), text("Common-Create"));
    // The company's purchase term at once, with its due date.
    ASSERT_TRUE(draft()->term);
    // The 30 days of the company's term are added to 1 March, which gives 31 March.
    EXPECT_EQ(draft()->term->ID, 7);
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 3, 31));

    // The default account and payment method are asked for once each on opening. Both answers are
    // still held, which leaves room for the user's choice to come first.
    ASSERT_EQ(fake->accounts.size(), 1);
    EXPECT_EQ(fake->accounts[0].accountType, 1);
    EXPECT_EQ(fake->accounts[0].priority, 2);
    ASSERT_EQ(fake->paymentMethods.size(), 1);

    // The user picks a pay-from account before the default arrives: the choice stays.
    pick(SelectTypeAccountAll, *PickerItem::of(SelectTypeAccountAll, formtest::account(9, "Bank BCA", "1-10003")));
    fake->accounts[0].completion({formtest::account(1, "Kas", "1-10001")}, std::nullopt);
    auto method = std::make_shared<PaymentMethod>();
    method->ID = 3;
    method->name = "Transfer Bank";
    fake->paymentMethods[0].completion({method}, std::nullopt);
    processEvents();
    // The late default, account 1, must not replace account 9. The payment method was not chosen
    // by the user, so its default is taken.
    EXPECT_EQ(draft()->payFromAccount->ID, 9);
    ASSERT_TRUE(draft()->paymentMethod);
    EXPECT_EQ(draft()->paymentMethod->ID, 3);
    EXPECT_EQ(form->mView()->cellPaymentMethod()->detailTextLabel()->text(), "Transfer Bank");
}

TEST_F(CreateExpenseFormTest, AStoredExpenseKeepsWhatItWasSavedWithAndUpdatesWithoutTheOptionSheet)
{
    open(stored());
    EXPECT_TRUE(form->isEdit());
    EXPECT_EQ(form->submitButton()->text(), text("Common-UpdateEdit"));
    EXPECT_EQ(form->mView()->cellTransactionNumber()->txtField()->text(), "EXP/00041");
    // No term and no payment method: nothing is filled in that the user did not choose.
    EXPECT_TRUE(fake->accounts.isEmpty());
    EXPECT_TRUE(fake->paymentMethods.isEmpty());
    EXPECT_FALSE(draft()->term);
    // A default term would have moved this to 31 March; the stored date stays. Opening must not
    // count as a change either, or leaving an untouched expense would ask for confirmation.
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 3, 1));
    EXPECT_FALSE(form->isValueChanged());

    save();
    // An update goes straight to the request, while a create first shows a sheet in which
    // "create_new" has to be tapped.
    EXPECT_EQ(shownAlert(), nullptr);
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves[0].edit);
    fake->saves[0].completion(testsupport::document(TransactionTypeExpense, 4101, "EXP/00041"), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(topName(), "opener");
    // The form leaves the stack after an update, but the delegate hears of created expenses only.
    EXPECT_TRUE(opener.created.isEmpty());
}

TEST_F(CreateExpenseFormTest, DatesFollowTheTermUntilADueDateOfTheUsersOwnIsChosen)
{
    open();
    form->createExpenseDidChangePayLaterState(true);
    // With a 30-day term, a later document date moves the due date with it.
    form->createExpenseDidSelectTransactionDate(day(10, 3));
    // 10 March plus 30 days is 9 April. The row's text adds the term's name in brackets.
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 4, 9));
    EXPECT_EQ(dueDateText(), "09/04/2024 (Net 30)");

    // A due date before the document date takes the document date back with it; no term.
    form->createExpenseDidSelectDueDate(day(15, 2));
    EXPECT_FALSE(draft()->term);
    // The document was dated 10 March, after the chosen 15 February, so both dates end on 15
    // February. The term is dropped because the due date no longer follows from it.
    EXPECT_EQ(draft()->transactionDate.date(), QDate(2024, 2, 15));
    EXPECT_EQ(dueDateText(), "15/02/2024 (Custom)");

    // A custom due date stays put until the document date passes it.
    form->createExpenseDidSelectDueDate(day(15, 3));
    form->createExpenseDidSelectTransactionDate(day(10, 3));
    // The document date moves from 15 February to 10 March, still before the due date of 15 March,
    // so nothing else changes. The next step, 20 March, passes it and takes the due date along.
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 3, 15));
    form->createExpenseDidSelectTransactionDate(day(20, 3));
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 3, 20));

    // A term chosen again sets the due date from the document date.
    post(kNotificationSubmitCTTerm, {{NotificationKey::kTerm, QVariant::fromValue(term(8, "Net 14", 14))}});
    // Counted from the document date of 20 March, 14 days end on 3 April. The term replaces the
    // custom due date.
    EXPECT_EQ(draft()->dueDate.date(), QDate(2024, 4, 3));
}

TEST_F(CreateExpenseFormTest, ThePayLaterSwitchOpensAndClosesTheDueDateRowWithAnimation)
{
    open();
    View* view = form->mView();
    platform::ui::TableView* table = view->tableView();
    // The pay-from row lies below the due-date row, so its top shows how far the rows underneath
    // have been pushed down. It is measured before the switch is touched.
    const int payFromTop = table->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(View::kRowPayFrom, View::kSectionInfo)).top();
    // The transaction-date row serves as the measure of a full row, which spares the test a fixed
    // pixel height.
    const int transactionDate = rowHeight(View::kSectionInfo, View::kRowTransactionDate);
    ASSERT_EQ(rowHeight(View::kSectionInfo, View::kRowDueDate), 0);
    ASSERT_GT(transactionDate, 0);
    // Reads the position again at each call, since the row moves while the animation runs.
    auto payFromTopNow = [&] {
        return table->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(View::kRowPayFrom, View::kSectionInfo)).top();
    };

    // On: the due-date row grows to a full row, the rows below moving down with it.
    QTest::mouseClick(view->cellPayLater()->switchPIN(), Qt::LeftButton);
    EXPECT_TRUE(draft()->isPayLater);
    EXPECT_TRUE(form->isValueChanged());
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    // Halfway through, the height must lie strictly between nothing and a full row; a jump to
    // either end would mean that there was no animation. The row below has to be offset by exactly
    // this height, or the rows would overlap or leave a gap.
    const int halfway = rowHeight(View::kSectionInfo, View::kRowDueDate);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, transactionDate);
    EXPECT_EQ(payFromTopNow(), payFromTop + halfway);
    EXPECT_TRUE(view->cellDueDate()->isVisible());
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    EXPECT_EQ(rowHeight(View::kSectionInfo, View::kRowDueDate), transactionDate);
    EXPECT_EQ(payFromTopNow(), payFromTop + transactionDate);
    // Paying later leaves no account to pay from yet, so the row's text turns grey while the
    // switch is on.
    EXPECT_EQ(view->cellPayFrom()->detailTextLabel()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    screenshot("transaction/create_expense_form-pay_later");

    // Off again: the row closes to nothing and hides; pay-from is open to taps again.
    QTest::mouseClick(view->cellPayLater()->switchPIN(), Qt::LeftButton);
    EXPECT_FALSE(draft()->isPayLater);
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    // Closing is checked at its midpoint as well, so a row that grows smoothly but vanishes at
    // once would fail.
    EXPECT_GT(rowHeight(View::kSectionInfo, View::kRowDueDate), 0);
    EXPECT_LT(rowHeight(View::kSectionInfo, View::kRowDueDate), transactionDate);
    advance(platform::ui::TableView::kRowAnimationMs / 2);
    EXPECT_EQ(rowHeight(View::kSectionInfo, View::kRowDueDate), 0);
    EXPECT_EQ(payFromTopNow(), payFromTop);
    EXPECT_FALSE(view->cellDueDate()->isVisible());
    EXPECT_EQ(view->cellPayFrom()->detailTextLabel()->palette().color(QPalette::WindowText),
              UIColorExt::defaultDetailTextColor());
}

TEST_F(CreateExpenseFormTest, ChangingOnlyTheDateAsksBeforeLeaving)
{
    // A stored expense opens unchanged, so the date moved from 1 to 5 March is the one edit that
    // can raise the question.
    open(stored());
    form->createExpenseDidSelectTransactionDate(day(5, 3));
    EXPECT_TRUE(form->isValueChanged());
    form->backButtonDidTap();
    processEvents();
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), text("Common-DiscardConfirmation"));
}

TEST_F(CreateExpenseFormTest, TheLineEditorsAnswerChangesTheLineItWasOpenedOnAndAPickedAccountAddsALine)
{
    auto expense = stored();
    // With three lines, changing the middle one shows that the right index is used: a mix-up with
    // the first or last line would be seen in the IDs.
    expense->items = {line(61, 100), line(62, 200), line(63, 300)};
    open(expense);

    // Line 2 (index 1) opened in its editor, then Done: it is replaced.
    form->createExpenseDidSelectItemAtIndex(1);
    EXPECT_TRUE(qobject_cast<CTAccountDetailViewController*>(navigationController()->topViewController()));
    post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(72, 250))}});
    // The answer was only posted, so the test takes the editor off the stack itself, without
    // animation, before it looks at the form.
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(draft()->items.size(), 3);
    EXPECT_EQ(draft()->items[1]->itemID, 72);
    // The selection has to be cleared once the answer is used. Otherwise the next answer, meant as
    // a new line, would replace this one.
    EXPECT_EQ(form->selectedItemIndex(), Form::kNoSelectedItem);

    // The same line opened again and removed in its editor.
    form->createExpenseDidSelectItemAtIndex(1);
    // An item key holding an invalid QVariant means that the line was removed. The lines go from
    // 61, 72, 63 to 61, 63.
    post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant()}});
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(draft()->items.size(), 2);
    EXPECT_EQ(draft()->items[1]->itemID, 63);

    // An expense account picked in the picker opens a new line, which is appended.
    pick(SelectTypeAccountExpense, *PickerItem::of(SelectTypeAccountExpense, formtest::account(64, "Beban Air", "6-64")));
    EXPECT_TRUE(qobject_cast<CTAccountDetailViewController*>(navigationController()->topViewController()));
    post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(64, 50))}});
    // No line was selected when the picker opened the editor, so the answer is added at the end
    // and the two existing lines keep their places.
    ASSERT_EQ(draft()->items.size(), 3);
    EXPECT_EQ(draft()->items[2]->itemID, 64);

    // An answer sent by anyone else (another form's editor) changes nothing here.
    QObject stranger;
    // Notifications reach every listener, so the form has to tell its own editor's answers by
    // their sender. Here the sender is an unrelated object, and neither the lines nor the memo may
    // change.
    post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(99, 1))}}, &stranger);
    post(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("bukan untuk form ini")}}, &stranger);
    EXPECT_EQ(draft()->items.size(), 3);
    EXPECT_TRUE(draft()->memo.isEmpty());
}

TEST_F(CreateExpenseFormTest, RemovingTheBeneficiaryClearsTheAddressAndOffersItAgain)
{
    open();
    auto vendor = testsupport::contact(5, "PT Sumber Rejeki");
    vendor->billingAddress = "Jl. Gatot Subroto 12, Jakarta";
    throughEditor(kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant::fromValue(vendor)}});
    EXPECT_EQ(draft()->billingAddress, vendor->billingAddress);
    // The address now comes with the beneficiary, so it is no longer offered as an extra to add
    // and its separate row has no height.
    EXPECT_FALSE(form->additionalInfoList().contains(text("ContactDetail-BillingAddress")));
    EXPECT_EQ(rowHeight(View::kSectionAdditional, View::kRowBillingAddress), 0);

    throughEditor(kNotificationSubmitCTContactDetail, {{NotificationKey::kContact, QVariant()}});
    EXPECT_FALSE(draft()->person);
    EXPECT_TRUE(draft()->billingAddress.isEmpty());
    // Once the beneficiary and the address are gone, the address is offered again, in first place.
    EXPECT_EQ(form->additionalInfoList().first(), text("ContactDetail-BillingAddress"));

    // Without a beneficiary a typed address shows in its own row.
    throughEditor(kNotificationSubmitCTBillingAddress, {{NotificationKey::kBillingAddress, QString("Jl. Merdeka 1")}});
    EXPECT_GT(rowHeight(View::kSectionAdditional, View::kRowBillingAddress), 0);
}

TEST_F(CreateExpenseFormTest, APartPaidPayLaterExpenseLocksItsPaymentRows)
{
    auto expense = stored();
    expense->isPayLater = true;
    // 100,000 of the 250,000 on the single line is already paid. That payment is what locks the
    // switch, the pay-from account and the beneficiary, since changing them would no longer fit
    // it.
    expense->amountReceive = 100000;
    expense->person = testsupport::contact(5, "PT Sumber Rejeki");
    expense->memo = "Sewa gudang bulan Maret, dibayar sebagian di muka.";
    open(expense);
    View* view = form->mView();
    EXPECT_FALSE(view->cellPayLater()->switchPIN()->isEnabled());
    EXPECT_EQ(view->cellPayFrom()->detailTextLabel()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    EXPECT_EQ(view->cellBeneficiary()->detailTextLabel()->palette().color(QPalette::WindowText),
              UIColorExt::lightGreyColor());
    EXPECT_GT(rowHeight(View::kSectionInfo, View::kRowDueDate), 0);
    EXPECT_GT(rowHeight(View::kSectionAmount, View::kRowPaymentPaid), 0);
    EXPECT_NE(view->cellPaymentPaid()->detailTextLabel()->text(), "0,00");

    // Taps on the locked rows open nothing.
    const qsizetype depth = navigationController()->viewControllers().size();
    // Calls the row selection directly, so the form's own check is tested even if the table would
    // not pass on a click to such a row.
    form->mView()->didSelectRowAtIndexPath(view->tableView(), platform::ui::IndexPath::forRow(View::kRowPayFrom, View::kSectionInfo));
    form->mView()->didSelectRowAtIndexPath(view->tableView(),
                                           platform::ui::IndexPath::forRow(View::kRowBeneficiary, View::kSectionInfo));
    processEvents();
    EXPECT_EQ(navigationController()->viewControllers().size(), depth);
    screenshot("transaction/create_expense_form-edit_part_paid");
}

TEST_F(CreateExpenseFormTest, ARefusedSaveWithoutLinesMarksTheAddRowUntilALineIsAdded)
{
    open();
    save();
    auto* sheet = shownAlert();
    ASSERT_NE(sheet, nullptr);
    // Creating asks in a sheet first; the request goes out once this choice is tapped.
    QTest::mouseClick(sheet->buttonWithTitle(text("create_new")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves[0].edit);
    // A null document with an error is a refusal. The draft has no lines, and the message about
    // them is what puts the error mark on the add row.
    fake->saves[0].completion(nullptr, formtest::failure(422, "Transaction account lines can't be blank"));
    advance(1000);
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), "Transaction account lines can't be blank");
    EXPECT_TRUE(form->isItemError());
    EXPECT_NE(FieldErrorMark::markOf(form->mView()->cellAddExpense(), FieldErrorMark::kExpenseTag), nullptr);
    screenshot("transaction/create_expense_form-refused");
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-OK")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);

    throughEditor(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(61, 100))}});
    // Adding a line clears both the form's flag and the visible mark; if one stayed behind, the
    // form and its view would disagree.
    EXPECT_FALSE(form->isItemError());
    EXPECT_EQ(FieldErrorMark::markOf(form->mView()->cellAddExpense(), FieldErrorMark::kExpenseTag), nullptr);
}

TEST_F(CreateExpenseFormTest, ACreatedExpenseTellsTheOpenerAndTheFormLeavesTheStack)
{
    open();
    throughEditor(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(line(61, 100))}});
    throughEditor(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Listrik kantor")}});
    screenshot("transaction/create_expense_form-create");
    save();
    ASSERT_NE(shownAlert(), nullptr);
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("create_new")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(fake->saves.size(), 1);
    // The service's answer carries the new ID, 4102, and it is this document that the opener
    // receives, not the draft.
    fake->saves[0].completion(testsupport::document(TransactionTypeExpense, 4102, "EXP/00042"), std::nullopt);
    processEvents();
    ASSERT_EQ(opener.created.size(), 1);
    EXPECT_EQ(opener.created[0]->ID, 4102);
    // The form removes itself from the stack after the create, so going back cannot return to an
    // expense that is already saved.
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
    EXPECT_EQ(topName(), "opener");
}

TEST_F(CreateExpenseFormTest, ADocumentOverTheLimitIsRefusedBeforeItIsRead)
{
    open();
    // The helper offers the form a document over the size limit and returns the message shown,
    // which must be the localized size error.
    EXPECT_EQ(testsupport::pickOversizedDocument(form), platform::localized("File size is too big", "Transaction"));
}

#include "create_expense_view_controller_test.moc"

