// The bank deposit form on a fake of its requests: the default deposit-to account, the answers of
// its sub-editors (the line editor's answer included, also for a line no longer in the list), the
// rows it shows from the draft, the refused save and its error mark, the create and the update.
#include "support/screen_test.h"

#include "bank_form_test.h"

#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/trx_deposit.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "utils/amount_format.h"
#include "models/enum_util.h"
#include "support/oversized_document.h"
#include "utils/notification_names.h"

#include <QTest>
#include <QToolButton>

using cashbanktest::FakeRequests;
using platform::ui::AlertController;
using platform::ui::IndexPath;
using Form = CreateBankDepositViewController;
using View = CreateBankDepositView;

namespace {

// Expected wording is looked up in the section's own table, so the tests hold whatever the current
// language says.
QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

// The section's side of a created deposit.
class Opener : public QObject, public CreateBankDepositViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankDepositViewControllerDelegate)
public:
    // Keeps each deposit it is told of, in order, so a test can check both which one came and that
    // it came once.
    QList<std::shared_ptr<TransInvoice>> created;
    void onSuccessfullyCreatedBankDeposit(const std::shared_ptr<TransInvoice>& deposit) override { created << deposit; }
};

std::shared_ptr<Account> cashAccount(qint64 id, const QString& name, const QString& number)
{
    return Account::initWithDictionary(QJsonObject{{"id", id}, {"name", name}, {"number", number}});
}

// The account number is derived from the ID, so account 41 gets "4-41". Without a tax the line
// carries none.
std::shared_ptr<TransItem> line(qint64 accountID, const QString& name, double amount,
                                const std::shared_ptr<TransTax>& tax = nullptr)
{
    auto item = testsupport::accountLine(amount, tax);
    item->itemID = accountID;
    item->itemName = name;
    item->accountNumber = QString("4-%1").arg(accountID);
    return item;
}

// An answer sent to `form`, as its sub-editors send theirs.
void post(QObject* form, const QString& name, const QString& key, const QVariant& value)
{
    // The form is passed as the notification's object, which ties the answer to this one form; the
    // value travels as the single entry of the user info.
    platform::NotificationCenter::defaultCenter().post(name, form, {{key, value}});
}

// The tests play both sides of the form: they answer its requests through `fake` and stand in for
// its sub-editors through post(). An answer changes the draft at once, but the rows are read again
// only when the form reappears, so a test opens an editor, posts, and calls closeEditor() before
// it checks the rows.
class CreateBankDepositTest : public cashbanktest::BankFormTest<CreateBankDepositViewController> {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // The default argument is evaluated anew on each call, so every open() without a draft starts
    // from its own empty deposit.
    Form* open(std::shared_ptr<TRXDeposit> draft = std::make_shared<TRXDeposit>())
    {
        return pushForm(draft, &opener);
    }

    // Lives as long as the test, so forms opened one after another in a loop report to the same
    // opener.
    Opener opener;
};

// The default account is asked for on opening and filled in when the answer comes. Since the user
// did not choose it, the form must still count as unchanged.
TEST_F(CreateBankDepositTest, ANewFormTakesTheFirstCashAndBankAccountWithoutCountingItAsAChange)
{
    open();
    ASSERT_EQ(fake->accounts.size(), 1);
    const auto& ask = fake->accounts.first();
    EXPECT_EQ(QList<qint64>({ask.type, ask.priority, ask.page}), (QList<qint64>{1, 2, 1}));
    EXPECT_EQ(ask.keyword, "");
    EXPECT_EQ(form->title(), text("TransactionType-BankDeposit"));
    EXPECT_EQ(form->submitButton()->text(), text("Common-Create"));
    EXPECT_EQ(detail(form->mView()->cellDepositTo()), "");

    const auto kas = cashAccount(11, "Kas", "1-10001");
    // Two accounts are answered so that taking the first one, ID 11, is a real choice.
    ask.completion({kas, cashAccount(12, "Bank BCA", "1-10002")}, std::nullopt);
    processEvents();
    ASSERT_TRUE(draft()->depositToAccount);
    EXPECT_EQ(draft()->depositToAccount->ID, 11);
    EXPECT_NE(draft()->depositToAccount, kas) << "the form keeps a copy of the listed account";
    EXPECT_EQ(detail(form->mView()->cellDepositTo()), kas->longName());
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_EQ(detail(form->mView()->cellPayerName()), "");
    EXPECT_EQ(detail(form->mView()->cellTransactionDate()), draft()->formattedTransactionDate());
    EXPECT_EQ(detail(form->mView()->cellTotal()), draft()->formattedTotal());
    // Without taxed lines the tax row is closed to height 0, not removed, so the row numbers after
    // it stay as they are.
    EXPECT_EQ(rowHeight(View::kSectionAmount, View::kRowTax), 0);
    screenshot("cashbank/create_bank_deposit-empty");
}

// Both ways of getting no account, an empty list and an error, end alike: the row stays blank and
// no alert is shown, since the user can still pick an account by hand.
TEST_F(CreateBankDepositTest, AnEmptyOrFailedDefaultAnswerLeavesTheAccountUnset)
{
    for (const bool failed : {false, true}) {
        open();
        platform::Error error;
        error.code = -1009;
        fake->accounts.first().completion({}, failed ? CreateFormViewModel::Error(error) : std::nullopt);
        processEvents();
        EXPECT_FALSE(draft()->depositToAccount) << failed;
        EXPECT_EQ(detail(form->mView()->cellDepositTo()), "") << failed;
        EXPECT_FALSE(shownAlert()) << failed;
        close();
    }
}

TEST_F(CreateBankDepositTest, SubEditorAnswersChangeTheDraftAndShowWhenTheFormAppearsAgain)
{
    open();
    // Any editor will do to cover the form. The answers below are posted by hand and need not come
    // from the editor that is open.
    form->createDepositDidSelectMemo();
    ASSERT_EQ(topName(), "CTMemoViewController");
    const auto payer = testsupport::contact(201, "Budi Santoso");
    const auto bca = cashAccount(12, "Bank BCA", "1-10002");
    post(form, kNotificationSubmitCTContactDetail, NotificationKey::kContact, QVariant::fromValue(payer));
    post(form, kNotificationSubmitCTDeposit, NotificationKey::kDepositTo, QVariant::fromValue(bca));
    post(form, kNotificationSubmitCTMemo, NotificationKey::kMemo, QString("Setoran tunai"));
    post(form, kNotificationSubmitCTTag, NotificationKey::kTags,
         QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{testsupport::tag(1), testsupport::tag(2),
                                                                    testsupport::tag(3)}));
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(draft()->person, payer);
    EXPECT_EQ(draft()->depositToAccount, bca);
    EXPECT_EQ(draft()->memo, "Setoran tunai");
    EXPECT_EQ(detail(form->mView()->cellPayerName()), "") << "the rows wait until the editor has closed";

    closeEditor();
    EXPECT_EQ(detail(form->mView()->cellPayerName()), "Budi Santoso");
    EXPECT_EQ(detail(form->mView()->cellDepositTo()), bca->longName());
    EXPECT_EQ(form->mView()->cellMemo()->lblSubtitle()->text(), "Setoran tunai");
    EXPECT_EQ(detail(form->mView()->cellTag()), "3 Tags");
    EXPECT_GT(rowHeight(View::kSectionAdditional, View::kRowMemo), 0);

    // Answers of the wrong type are no answers: the draft keeps what it has.
    form->createDepositDidSelectMemo();
    post(form, kNotificationSubmitCTContactDetail, NotificationKey::kContact, QString("Budi"));
    post(form, kNotificationSubmitCTDeposit, NotificationKey::kDepositTo, 12);
    // A contact where a line is expected must not add a line, even though it is a valid pointer in
    // itself.
    post(form, kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(payer));
    post(form, kNotificationSubmitCTTag, NotificationKey::kTags, QString("1,2"));
    closeEditor();
    EXPECT_EQ(draft()->person, payer);
    EXPECT_EQ(draft()->depositToAccount, bca);
    EXPECT_TRUE(draft()->items.isEmpty());
    EXPECT_EQ(draft()->tags.size(), 3);

    // The contact editor shows the payer; its Remove row clears it.
    form->createDepositDidSelectPayer();
    auto* editor = qobject_cast<CTContactDetailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblName()->text(), "Budi Santoso");
    // Remove closes the editor by itself, so only the transition has to be run out here, without
    // closeEditor().
    editor->btnRemoveDidClick();
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), form);
    EXPECT_FALSE(draft()->person);
    EXPECT_EQ(detail(form->mView()->cellPayerName()), "");
}

// Each case: the lines before, the line opened in the editor (none: the account list's new line),
// the editor's answer, and the lines after by amount.
TEST_F(CreateBankDepositTest, TheLineEditorsAnswerAddsReplacesOrRemovesTheOpenLineAndNothingElse)
{
    const struct {
        const char* name;
        int lines;
        qint64 opened;  // Form::kNoLine for a new line
        double answer;  // 0: the Remove row (null)
        QList<double> after;
        bool removeFirstMeanwhile;
    } cases[] = {
        {"new line, Done", 1, Form::kNoLine, 75, {100, 75}, false},
        {"new line, Remove", 1, Form::kNoLine, 0, {100}, false},
        {"open line, Done", 2, 1, 80, {100, 80}, false},
        {"open line, Remove", 2, 0, 0, {200}, false},
        // The open line went while its editor was open: its index names no line any more, or
        // another line (the one that moved up into its place).
        {"gone line, Done", 2, 1, 80, {200}, true},
        {"moved line, Done", 2, 0, 80, {200}, true},
        {"moved line, Remove", 2, 0, 0, {200}, true},
    };
    for (const auto& c : cases) {
        auto start = std::make_shared<TRXDeposit>();
        // Amounts are 100 for the first line and 200 for the second, so the amount alone tells
        // which line is left.
        for (int i = 0; i < c.lines; ++i)
            start->addTransactionItem(line(40 + i, "Pendapatan", 100.0 * (i + 1)));
        open(start);
        if (c.opened == Form::kNoLine) {
            // The account list's pick opens the line editor on a new line.
            navigationController()->pushViewController(
                platform::ui::ScreenFactory::shared().instantiate("CTDetail", "CTAccountDetailViewController"), false);
        } else {
            form->createDepositDidSelectItemAtIndex(c.opened);
            // The form has to remember which line is open, because the editor's answer carries the
            // line but not its index.
            ASSERT_EQ(form->selectedItemIndex(), c.opened) << c.name;
        }
        // Deleted after the editor was opened and before it answers. From {100, 200} only 200 is
        // left, now at index 0. An answer for index 1 then points past the end, and one for index
        // 0 would hit the 200 line, which was never opened; both must change nothing.
        if (c.removeFirstMeanwhile)
            form->createDepositDidDeleteItemAtIndex(0);
        // An empty QVariant is the Remove answer, which is different from a value of the wrong
        // type: on an open line it takes the line out, on a new line it does nothing.
        post(form, kNotificationSubmitCTItemDetail, NotificationKey::kItem,
             c.answer > 0 ? QVariant::fromValue(line(49, "Pendapatan Lain", c.answer)) : QVariant());
        closeEditor();
        QList<double> amounts;
        for (const auto& item : draft()->items)
            amounts << item->amount;
        EXPECT_EQ(amounts, c.after) << c.name;
        // The index is cleared after each answer, also a dropped one. If it stayed, the next new
        // line would be taken for a replacement.
        EXPECT_EQ(form->selectedItemIndex(), Form::kNoLine) << c.name;
        // The extra row is the one for adding an account, which follows the lines.
        EXPECT_EQ(form->mView()->tableView()->numberOfRowsInSection(View::kSectionItems), c.after.size() + 1) << c.name;
        close();
    }
}

// The tax row lists one entry for each tax, summed over the lines, and a group is listed by its
// parts and not under its own name.
TEST_F(CreateBankDepositTest, LinesShowTheirTaxBreakdownAndTotals)
{
    const auto ppn = testsupport::tax(1, "PPN", 10);
    // The group's own rate is 0 and its parts do the work. PB1 is compound, so it is taken on the
    // amount with PPN added: for a line of 100, PPN is 10, PB1 is 5% of 110, which is 5.5, and the
    // total is 115.5.
    const auto group = testsupport::tax(5, "PPN+PB1", 0, false,
                                        {testsupport::tax(2, "PPN", 10), testsupport::tax(3, "PB1", 5, true)});
    const struct {
        const char* name;
        QList<std::shared_ptr<TransItem>> lines;
        QStringList taxNames;
        QList<double> taxAmounts;
        double total;
        const char* picture;
    } cases[] = {
        {"one tax on two lines", {line(41, "Jasa", 100, ppn), line(42, "Lain", 50, ppn)}, {"PPN"}, {15}, 165, "filled"},
        {"a group with a compound part", {line(41, "Jasa", 100, group)}, {"PPN", "PB1"}, {10, 5.5}, 115.5, "tax-group"},
    };
    // In the first case PPN gives 10 on the line of 100 and 5 on the line of 50. They share one
    // entry of 15, and the total is 150 + 15 = 165.
    for (const auto& c : cases) {
        auto start = std::make_shared<TRXDeposit>();
        for (const auto& item : c.lines)
            start->addTransactionItem(item);
        open(start);
        const auto rows = form->mView()->cellTax()->detailRows();
        QStringList names, amounts, expected;
        for (const auto& row : rows) {
            names << row.first->text();
            amounts << row.second->text();
        }
        // The expected text goes through the formatter and is not spelled out, so this test is
        // about the amounts and not about how currency is written.
        for (double amount : c.taxAmounts)
            expected << NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount);
        EXPECT_EQ(names, c.taxNames) << c.name;
        EXPECT_EQ(amounts, expected) << c.name;
        // Both totals can be held exactly as doubles, so they are compared without a tolerance.
        EXPECT_EQ(draft()->total(), c.total) << c.name;
        EXPECT_EQ(detail(form->mView()->cellTotal()), draft()->formattedTotal()) << c.name;
        EXPECT_GT(rowHeight(View::kSectionAmount, View::kRowTax), 0) << c.name;
        screenshot(QString("cashbank/create_bank_deposit-%1").arg(c.picture));
        close();
    }
}

// The check for missing lines is left to the server. Its refusal is shown in its own words and
// also sets the item error, which puts a mark on the add row until a line is there.
TEST_F(CreateBankDepositTest, ARefusedSaveWithoutLinesMarksTheAddAccountRowUntilALineIsAdded)
{
    open();
    save();
    ASSERT_EQ(fake->saves.size(), 1) << "nothing is checked on the device";
    EXPECT_FALSE(fake->saves.first().edit);
    platform::Error refused;
    refused.code = 422;
    refused.message = "Transaction account lines can't be blank";
    // A refusal completes with no document and an error; a success, as in the tests below, with a
    // document and no error.
    fake->saves.first().completion(nullptr, refused);
    advance(1000);  // the loading veil fades, the alert comes in
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), refused.message);
    EXPECT_TRUE(form->isItemError());
    EXPECT_NE(form->mView()->errorMarkAddItem(), nullptr);
    screenshot("cashbank/create_bank_deposit-refused");
    // The alert has to be gone, its transition included, before an editor is pushed over the form.
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-OK")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);

    navigationController()->pushViewController(
        platform::ui::ScreenFactory::shared().instantiate("CTDetail", "CTAccountDetailViewController"), false);
    post(form, kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(line(41, "Jasa", 100)));
    closeEditor();
    // The error flag and the mark go together: the flag is state of the form, the mark a view in
    // the row, and one left behind would contradict the other.
    EXPECT_FALSE(form->isItemError());
    EXPECT_EQ(form->mView()->errorMarkAddItem(), nullptr);
}

TEST_F(CreateBankDepositTest, ACreatedDepositTellsTheOpenerAndTheFormLeavesTheStack)
{
    open();
    // No line is open, so this answer is added as a new one even though no editor was shown.
    post(form, kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(line(41, "Jasa", 100)));
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    const auto stored = testsupport::document(TransactionTypeBankDeposit, 77, "BD/00077");
    fake->saves.first().completion(stored, std::nullopt);
    processEvents();
    // Shared pointers compare by address: the opener gets the very document the save completed
    // with, and gets it once.
    EXPECT_EQ(opener.created, QList<std::shared_ptr<TransInvoice>>{stored});
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
}

// This deposit has no deposit-to account either, and still none is asked for: being a stored one
// is enough to keep the default away, so opening it cannot put in an account the user never chose.
TEST_F(CreateBankDepositTest, AStoredDepositIsEditedAndUpdatedWithoutADefaultAccount)
{
    auto stored = std::make_shared<TRXDeposit>();
    stored->ID = 77;
    stored->transactionNo = "BD/00077";
    stored->addTransactionItem(line(41, "Jasa", 100));
    open(stored);
    EXPECT_TRUE(fake->accounts.isEmpty());
    EXPECT_EQ(form->submitButton()->text(), text("Common-UpdateEdit"));
    EXPECT_EQ(form->mView()->cellTransactionNumber()->txtField()->text(), "BD/00077");
    // Typed as real key presses, which reach the draft while the field is being edited. There is
    // no separate step to commit the number before saving.
    QTest::keyClicks(form->mView()->cellTransactionNumber()->txtField(), "A");
    EXPECT_EQ(draft()->transactionNo, "BD/00077A");
    EXPECT_TRUE(form->isValueChanged());
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    // The flag tells an update from a create, and the draft used by the refused save above, which
    // was never stored, gave false here.
    EXPECT_TRUE(fake->saves.first().edit);
    fake->saves.first().completion(testsupport::document(TransactionTypeBankDeposit, 77, "BD/00077A"), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
    // The opener's callback is for created deposits alone; an update closes the form without it.
    EXPECT_TRUE(opener.created.isEmpty());
}

TEST_F(CreateBankDepositTest, SwipingALineAwayAndTheAddInfoEntriesOpenWhatTheyName)
{
    auto start = std::make_shared<TRXDeposit>();
    start->addTransactionItem(line(41, "Jasa", 100));
    start->addTransactionItem(line(42, "Lain", 50));
    open(start);
    // Row 0 is the line of 100, so the one of 50 must be left, and with the add row the section
    // then has two rows.
    form->mView()->commitDeleteRowAtIndexPath(IndexPath::forRow(0, View::kSectionItems));
    ASSERT_EQ(draft()->items.size(), 1);
    EXPECT_EQ(draft()->items.first()->amount, 50);
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(form->mView()->tableView()->numberOfRowsInSection(View::kSectionItems), 2);

    // The order matters because an entry is chosen by its position in this list: 0 is the memo, 1
    // the tags and 2 the attachment.
    EXPECT_EQ(form->additionalInfoList(), (QStringList{text("TransactionDetail-Memo"), text("TransactionDetail-Tags"),
                                                       text("Attachment")}));
    form->createDepositDidSelectAdditionalInfoAtIndex(1);
    EXPECT_EQ(topName(), "CTTagListViewController");
    closeEditor();
    form->createDepositDidSelectAdditionalInfoAtIndex(0);
    EXPECT_EQ(topName(), "CTMemoViewController");
    closeEditor();
    // An index beyond the three entries opens nothing and leaves the form on top.
    form->createDepositDidSelectAdditionalInfoAtIndex(7);
    EXPECT_EQ(navigationController()->topViewController(), form.data());
}

TEST_F(CreateBankDepositTest, UploadedAttachmentsShowInTheStripAndLeaveItWhenDeleted)
{
    open();
    // Each attachment is reported to the form separately and given its own ID, since that ID is
    // all a later deletion names.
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
    // The additional rows come last, so the strip is scrolled into view before the picture is
    // taken.
    form->mView()->tableView()->scrollToRow(IndexPath::forRow(View::kRowAttachment, View::kSectionAdditional));
    processEvents();
    screenshot("cashbank/create_bank_deposit-attachments");
    form->onSuccessfullyDeletedAttachment(31);
    form->onSuccessfullyDeletedAttachment(32);
    processEvents();
    // The row closes once the last attachment has left, just as it opened with the first.
    EXPECT_EQ(rowHeight(View::kSectionAdditional, View::kRowAttachment), 0);
}

TEST_F(CreateBankDepositTest, ADocumentOverTheLimitIsRefusedBeforeItIsRead)
{
    open();
    // The helper gives back the text the user is told. It comes from the "Transaction" table, not
    // from the section's own table that text() reads.
    EXPECT_EQ(testsupport::pickOversizedDocument(form), platform::localized("File size is too big", "Transaction"));
}

}  // namespace

#include "create_bank_deposit_view_controller_test.moc"

// The form's numbers as it lies on the phone: the 44-point number row, 60-point line rows, the
// memo row its two labels and 24 points, an empty tag row closed, the values in the 17-point face,
// and the add row's error mark 20 by 20 in the middle of its height.
TEST_F(CreateBankDepositTest, NumbersOnTheLaidOutForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        auto start = std::make_shared<TRXDeposit>();
        start->addTransactionItem(line(41, "Jasa", 100));
        start->addTransactionItem(line(42, "Lain", 50));
        // Long enough to need more than one line, which is checked at the end of the round. A memo
        // on one line would not show whether the row grows with its text.
        start->memo = QStringLiteral("Setoran tunai dari kasir untuk penjualan hari Sabtu dan Minggu di toko cabang utara");
        open(start);
        VerticalSubtitleCell* memo = form->mView()->cellMemo();
        // Called for its effect, and the result is dropped. The expected memo height below is
        // worked out as the list is built and depends on the label's width, so the row must have
        // been laid out by then.
        laidOutRowHeight(View::kSectionAdditional, View::kRowMemo);
        // The memo's lines as its label lays them out at the width it takes in the row.
        const auto memoLines = [&] { return memo->lblSubtitle()->heightForWidth(memo->lblSubtitle()->width()); };
        // The memo row is expected to be its title, the wrapped text and 24 points together. The
        // empty tag row is clamped at 0, so a closed row that measures below zero counts as closed
        // too.
        testsupport::expectLaidOut({
            {"number row", 44, [&] { return laidOutRowHeight(View::kSectionNumber, 0); }},
            {"first line row", 60, [&] { return laidOutRowHeight(View::kSectionItems, 0); }},
            {"second line row", 60, [&] { return laidOutRowHeight(View::kSectionItems, 1); }},
            {"memo row", memo->lblTitle()->sizeHint().height() + memoLines() + 24,
             [&] { return laidOutRowHeight(View::kSectionAdditional, View::kRowMemo); }},
            {"empty tag row", 0, [&] { return std::max(0, laidOutRowHeight(View::kSectionAdditional, View::kRowTag)); }},
            {"value face", 17, [&] { return testsupport::fontSizeOf(form->mView()->cellPayerName()->detailTextLabel()); }},
        });
        EXPECT_GT(memoLines(), memo->lblTitle()->sizeHint().height()) << "the long memo wraps";
        close();
    }
    // A new form without lines, on the last phone size of the loop: the mark appears only after a
    // refused save.
    open();
    save();
    platform::Error refused;
    refused.code = 422;
    fake->saves.first().completion(nullptr, refused);
    advance(1000);
    tapOnTopAlert(text("Common-OK"));
    platform::ui::ImageView* mark = form->mView()->errorMarkAddItem();
    ASSERT_TRUE(mark);
    // With no lines in the draft, row 0 of the section is the add row itself.
    QWidget* addRow = form->mView()->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, View::kSectionItems));
    ASSERT_TRUE(addRow);
    // The expected top is an integer division, so a row of odd height is half a point off: for a
    // height of 45 it gives 12 where the exact middle is 12.5. The tolerance of 0.5 covers that.
    testsupport::expectLaidOut({
        {"error mark width", 20, [&] { return mark->width(); }},
        {"error mark height", 20, [&] { return mark->height(); }},
        {"error mark in the middle of the row", (addRow->height() - 20) / 2, [&] { return testsupport::frameIn(mark, addRow).top(); }},
    }, 0.5);
}
