// The expense line editor over the bank withdrawal form that opened it: what it shows, the amount
// to pay held to the balance due, Done and Remove answering that form alone and returning to it
// past the picker, Back answering nothing, and Change taking another expense.
#include "../cashbank/bank_form_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_withdrawal.h"
#include "platform/notification_center.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/notification_names.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using Editor = CTExpenseDetailViewController;
using EditorView = CTExpenseDetailView;

namespace {

// The fixture's unpaid expense `id` (701: total 1.000.000, balance due 400.000, CV Sumber Kopi).
std::shared_ptr<TransInvoice> expense(qint64 id)
{
    // A linear search by identifier that returns the first match.
    for (const auto& e : TransInvoice::initWithArray(testsupport::fixtureArray(QStringLiteral("models/unpaid_expenses.json")))) {
        if (e->ID == id)
            return e;
    }
    // Null stands for an identifier the fixture lacks. The tests write *expense(id) and
    // dereference the result directly, so a new test has to name an expense the fixture holds.
    return nullptr;
}

// Writes down the answers posted with `sender`.
struct AnswerLog {
    // Filled in step with infos: entry i of both lists comes from the same notification, and the
    // order is the order of arrival.
    QStringList names;
    QList<QVariantMap> infos;
    // Registered with the center as the observer, since the log itself is no QObject.
    QObject owner;
    // The callback captures this, so the log has to stay alive and in place for as long as an
    // answer may still arrive.
    void listen(QObject* sender)
    {
        // Both answer names are watched, because Done posts the vendor and then the line, while
        // Remove posts the line alone.
        for (const QString& name : {kNotificationSubmitCTContactDetail, kNotificationSubmitCTItemDetail}) {
            platform::NotificationCenter::defaultCenter().addObserver(
                &owner, name,
                [this](const platform::Notification& n) {
                    names << n.name;
                    infos << n.userInfo;
                },
                sender);
        }
    }
};

// Tests start with one line (703) in the form's draft, so a line added by Done is item 1 and a
// removal leaves the list empty.
class CTExpenseDetailViewControllerTest
    : public cashbanktest::BankFormTest<CreateBankWithdrawalViewController> {
protected:
    // The draft is complete before pushForm hands it over, so the form opens with its vendor and
    // line already there.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // A withdrawal paying CV Sumber Kopi's bills, with a line paying 100.000 of expense 703.
        auto start = std::make_shared<TRXWithdrawal>();
        start->payForType = BankWithdrawalPaymentForTypeExpense;
        start->person = testsupport::contact(205, QStringLiteral("CV Sumber Kopi"));
        start->person->type = 2;
        auto paid = TransactionUtil::transactionItemWithExpense(*expense(703));
        // Replaces the amount on the line made from the expense, so that an existing line opens
        // with Rp.  100.000,00 where a new one opens with Rp.  0,00.
        paid->amount = 100000;
        start->addTransactionItem(paid);
        // A bare nullptr has no delegate type. The cast says which delegate is left out.
        pushForm(start, static_cast<CreateBankWithdrawalViewControllerDelegate*>(nullptr));
    }

    // The editor opened by the form on `line` (a new line when it is not the form's), answering it.
    Editor* openEditor(const std::shared_ptr<TransItem>& line, const QList<qint64>& excluded = {703, 701})
    {
        editor = new Editor;
        editor->setAnswerTarget(form);
        // The vendor and the related expense repeat what the draft holds (contact 205, a line on
        // 703), as the form would hand them over.
        editor->setPersonID(205);
        editor->setRelatedExpenseID(703);
        // The exclusions name expenses the form's lines use. Opened with {703, 701} on a line for
        // 703, the editor ends up holding {701}.
        editor->setExcludedExpenseList(excluded);
        editor->setExpenseDetailWithItem(line);
        navigationController()->pushViewController(editor, false);
        // Moves the test clock on by one transition, so the stack has settled before a test reads
        // the top screen.
        advance(platform::ui::Window::kTransitionMs);
        return editor;
    }
    // The editor the form's route opens on its line `index`.
    Editor* openLine(int index)
    {
        // Takes the form's own route, so the answer target and the vendor are those the form sets
        // and can themselves be checked.
        form->createWithdrawalDidSelectItemAtIndex(index);
        advance(platform::ui::Window::kTransitionMs);
        // The cast gives null when another screen is on top, which is why the callers assert the
        // result before they use the editor.
        editor = qobject_cast<Editor*>(navigationController()->topViewController());
        return editor;
    }
    EditorView* view() const { return editor->mView(); }
    platform::ui::TextField* amountField() const { return view()->cellAmountToPay()->txtSubtitle(); }
    void tapRow(int section, int row)
    {
        // Calls the table's handler directly, so the row needs no place in sight to be tapped.
        view()->didSelectRowAtIndexPath(view()->tableView(), IndexPath::forRow(row, section));
        processEvents();
    }
    void typeAmount(const QString& digits)
    {
        // The tap on the row starts the edit. Selecting the old text and pressing Backspace
        // empties the field, so the digits replace the amount instead of joining it, and they
        // arrive key by key through the field's typing rules.
        tapRow(EditorView::kSectionDetail, EditorView::kRowAmountToPay);
        amountField()->selectAll();
        QTest::keyClick(amountField(), Qt::Key_Backspace);
        QTest::keyClicks(amountField(), digits);
    }

    // Turns null by itself when the editor is destroyed after leaving the stack, so a later test
    // step can't reach a dead screen through it.
    QPointer<Editor> editor;
};

TEST_F(CTExpenseDetailViewControllerTest, ANewLineShowsTheExpenseAndRefusesDoneWithoutAnAmount)
{
    // The amount of a line made from an expense starts at 0, not at the 400.000 still due, so Done
    // has something to refuse.
    openEditor(TransactionUtil::transactionItemWithExpense(*expense(701)));
    EXPECT_EQ(editor->title(), QStringLiteral("Expense Detail"));
    EXPECT_EQ(view()->lblExpenseNumber()->text(), QStringLiteral("Expense #EXP/10701"));
    EXPECT_EQ(view()->cellTotal()->detailTextLabel()->text(), QStringLiteral("Rp.  1.000.000,00"));
    EXPECT_EQ(view()->cellBalanceDue()->detailTextLabel()->text(), QStringLiteral("Rp.  400.000,00"));
    EXPECT_EQ(amountField()->text(), QStringLiteral("Rp.  0,00"));
    EXPECT_EQ(view()->btnChange()->text(), QStringLiteral("Change"));
    screenshot(QStringLiteral("ctdetail/ct_expense_detail-new_line"));

    AnswerLog log;
    log.listen(nullptr);
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    // Queued work has to run first, or an empty log would prove nothing.
    processEvents();
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_EQ(testsupport::lastBannerText(editor->arrNotification()), QStringLiteral("The amount must be more than 0"));
    // A refused Done leaves the editor open for a correction.
    EXPECT_EQ(navigationController()->topViewController(), editor.data());
    advance(400);  // the banner has slid in
    screenshot(QStringLiteral("ctdetail/ct_expense_detail-zero_amount"));
}

// The amount to pay never goes above what is left to pay, also when it stays within the total.
TEST_F(CTExpenseDetailViewControllerTest, TheAmountToPayIsHeldToTheBalanceDue)
{
    // 1500000 exceeds the total of 1.000.000. 700000 lies within the total but above the 400.000
    // due, which tells a limit on the balance from one on the total. 250000 passes unchanged, and
    // 399999,5 keeps its fraction just below the limit.
    const struct {
        const char* typed;
        const char* shown;
        double amount;
    } cases[] = {{"1500000", "400.000", 400000}, {"700000", "400.000", 400000}, {"250000", "250.000", 250000},
                 {"399999,5", "399.999,5", 399999.5}};
    openEditor(TransactionUtil::transactionItemWithExpense(*expense(701)));
    for (const auto& c : cases) {
        // The cases share one editor, so 250000 typed after a held 400.000 also shows that the
        // limit leaves nothing behind.
        typeAmount(QString::fromLatin1(c.typed));
        EXPECT_EQ(amountField()->text(), QString::fromLatin1(c.shown)) << c.typed;
        // The line follows the typing: its amount is right before Return ends the edit.
        EXPECT_DOUBLE_EQ(editor->item()->amount, c.amount) << c.typed;
    }
    screenshot(QStringLiteral("ctdetail/ct_expense_detail-editing"));
    QTest::keyClick(amountField(), Qt::Key_Return);
    processEvents();
    // Ending the edit brings back the currency and two decimals: 399.999,5 becomes Rp.
    // 399.999,50.
    EXPECT_EQ(amountField()->text(), QStringLiteral("Rp.  399.999,50"));
    // A second edit starts from the amount without the currency.
    tapRow(EditorView::kSectionDetail, EditorView::kRowAmountToPay);
    EXPECT_EQ(amountField()->text(), QStringLiteral("399.999,5"));
}

TEST_F(CTExpenseDetailViewControllerTest, DoneAnswersTheOpeningFormAloneVendorFirstAndReturnsToIt)
{
    // A picker lies between the form and the editor, as after a pick of a new expense.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    openEditor(TransactionUtil::transactionItemWithExpense(*expense(701)));
    QTest::keyClicks(view()->cellDescription()->textView(), QStringLiteral("Pelunasan"));
    typeAmount(QStringLiteral("300000"));

    // Two logs with different senders tell an answer addressed to the form from one that any
    // listener would hear.
    AnswerLog toForm, toOthers;
    toForm.listen(form);
    QObject other;
    // This object stands for another form. An answer sent in the form's name must not reach it.
    toOthers.listen(&other);
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    processEvents();

    // The comparison covers the order too: the vendor's answer has to come before the line's.
    EXPECT_EQ(toForm.names, (QStringList{kNotificationSubmitCTContactDetail, kNotificationSubmitCTItemDetail}));
    EXPECT_TRUE(toOthers.names.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), form.data()) << "back to the form past the picker";
    // Asserted rather than expected, since at(1) on a shorter list would abort the whole run.
    ASSERT_EQ(draft()->items.size(), 2);
    const auto added = draft()->items.at(1);
    EXPECT_EQ(added->itemID, 701);
    EXPECT_EQ(added->desc, QStringLiteral("Pelunasan"));
    EXPECT_DOUBLE_EQ(added->amount, 300000);
    EXPECT_EQ(draft()->person->ID, 205) << "the same vendor keeps the other line";
}

TEST_F(CTExpenseDetailViewControllerTest, RemoveDropsTheOpenLineAndBackAnswersNothing)
{
    AnswerLog log;
    log.listen(form);
    // Opened and left once before the removal, so the log shows that neither the opening nor Back
    // posts an answer.
    ASSERT_NE(openLine(0), nullptr);
    EXPECT_EQ(editor->answerTarget(), form.data());
    EXPECT_EQ(editor->personID(), 205);
    EXPECT_EQ(amountField()->text(), QStringLiteral("Rp.  100.000,00"));
    navigationController()->popViewController(false);  // Back
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_EQ(draft()->items.size(), 1);

    ASSERT_NE(openLine(0), nullptr);
    screenshot(QStringLiteral("ctdetail/ct_expense_detail-existing_line"));
    tapRow(EditorView::kSectionRemove, 0);
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    // One answer and no vendor's answer before it, unlike Done.
    EXPECT_EQ(log.names, QStringList{kNotificationSubmitCTItemDetail});
    // value() falls back to a default on a missing entry, so an empty log fails the line above
    // without crashing here.
    EXPECT_FALSE(log.infos.value(0).value(NotificationKey::kItem).isValid()) << "null: removed";
    EXPECT_TRUE(draft()->items.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), form.data());
}

TEST_F(CTExpenseDetailViewControllerTest, ChangeOffersTheLinesOwnExpenseAndTakesAnotherWhole)
{
    // Works on a copy, so the description typed for the test stays off the draft's own line.
    auto line = draft()->items.at(0)->copy();
    line->desc = QStringLiteral("Cicilan");
    openEditor(line, {703, 701});
    EXPECT_EQ(editor->excludedExpenseList(), QList<qint64>{701}) << "the line's own expense is offered again";

    // Change pushes the picker on the editor's vendor and lists; its pick comes back to the editor,
    // which closes the picker.
    QTest::mouseClick(view()->btnChange(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* picker = qobject_cast<CTExpenseListViewController*>(navigationController()->topViewController());
    ASSERT_NE(picker, nullptr);
    // The picker inherits the vendor, the line's present expense and the shortened exclusions, so
    // 703 can be picked again while 701 can't.
    EXPECT_EQ(picker->personID(), 205);
    EXPECT_EQ(picker->expenseID(), 703);
    EXPECT_EQ(picker->excludedExpenseList(), QList<qint64>{701});
    EXPECT_EQ(picker->delegate(), static_cast<CTExpenseListViewControllerDelegate*>(editor.data()));
    // The pick is made through the delegate, without waiting for the picker's own request to be
    // answered.
    picker->delegate()->expenseDidSelect(expense(702));
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), editor.data());
    EXPECT_EQ(view()->lblExpenseNumber()->text(), QStringLiteral("Expense #EXP/10702"));
    EXPECT_EQ(view()->cellTotal()->detailTextLabel()->text(), QStringLiteral("Rp.  750.000,00"));
    EXPECT_EQ(view()->cellBalanceDue()->detailTextLabel()->text(), QStringLiteral("Rp.  750.000,00"));
    EXPECT_EQ(amountField()->text(), QStringLiteral("Rp.  0,00")) << "the typed amount goes with the former expense";
    // The description "Cicilan" is dropped with the amount: both belonged to the payment of the
    // former expense.
    EXPECT_TRUE(editor->item()->desc.isEmpty());
    EXPECT_EQ(editor->item()->person->displayName, QStringLiteral("CV Sumber Kopi"));
}

}  // namespace
