// The bank transfer form: its default accounts, the same-account and amount checks, the rows of
// the additional info, the save and what follows it.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "models/trx_transfer.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using formtest::account;
using formtest::FakeCreateFormViewModel;
using platform::ui::AlertController;
using platform::ui::IndexPath;

// Expected wording is looked up by key at run time, so the tests compare against the localization
// and not against copied sentences.
QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

// The cash and bank section's side of the form: told of a created transfer.
class RecordingOpener : public QObject, public CreateBankTransferViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateBankTransferViewControllerDelegate)
public:
    // IDs in the order they were reported. A null transfer is recorded as -1, so a call without a
    // document can still be told apart from no call.
    QList<qint64> created;
    void onSuccessfullyCreatedBankTransfer(const std::shared_ptr<TransInvoice>& transfer) override
    {
        created.append(transfer ? transfer->ID : -1);
    }
};

// An empty screen at the bottom of the navigation stack. Once the form is popped it is the one
// screen left, which is why the create and update tests expect a stack of size 1.
class OpenerScreen : public platform::ui::ViewController {};

class CreateBankTransferTest : public testsupport::ScreenTest {
protected:
    // The form was given the address of `opener`, a member of this fixture, so the screens are
    // closed while that member still exists and before the base class cleans up.
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    // Puts the form over an OpenerScreen and returns it after the pending events have run. View
    // model, draft and delegate are set before the push, so they are in place when the form
    // appears. Without an argument the draft is a fresh transfer, which the form treats as a
    // create.
    CreateBankTransferViewController* open(std::shared_ptr<TRXTransfer> draft = std::make_shared<TRXTransfer>())
    {
        show(new OpenerScreen, Container::Navigation);
        form = new CreateBankTransferViewController;
        auto vm = std::make_unique<FakeCreateFormViewModel>();
        // Taken before the move, because `vm` is null afterwards.
        fake = vm.get();
        form->setViewModel(std::move(vm));
        form->setTransaction(std::move(draft));
        form->setDelegate(&opener);
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    // Answers the one pending account request with this list and no error. The request is taken
    // out of the queue, so a second call without a new request fails. The ASSERT returns from this
    // helper alone; the calling test goes on.
    void answerAccounts(const QList<std::shared_ptr<Account>>& accounts)
    {
        ASSERT_EQ(fake->accounts.size(), 1);
        fake->accounts.takeFirst().completion(accounts, std::nullopt);
        processEvents();
    }

    // Posts the answer with the form as the sender. A null side is left out of the info and not
    // sent as a null value, so `postAccounts(bca, nullptr)` says nothing about the deposit
    // account.
    void postAccounts(const std::shared_ptr<Account>& from, const std::shared_ptr<Account>& to)
    {
        QVariantMap info;
        if (from)
            info.insert(NotificationKey::kTransferFrom, QVariant::fromValue(from));
        if (to)
            info.insert(NotificationKey::kDepositTo, QVariant::fromValue(to));
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTDeposit, form, info);
    }

    // Types into the amount row as the user does: a tap unlocks it, Return ends the edit.
    void typeAmount(const QString& typed)
    {
        TextFieldSubtitleCell* cell = form->mView()->cellTransferAmount();
        cell->shouldEditTextField();
        // The field may still hold the formatted amount of an earlier edit, so it is emptied
        // before the keys go in.
        cell->txtSubtitle()->clear();
        QTest::keyClicks(cell->txtSubtitle(), typed);
        cell->shouldDoneKeyboard();
        processEvents();
    }

    // The text of the banner asked for last (over the window once the form has gone).
    QString lastBanner() const
    {
        return testsupport::lastBannerText(form ? form->arrNotification() : window()->findChildren<LKNotificationView*>());
    }

    // The rows of the additional info as shown, by name.
    QStringList additionalInfoRows() const
    {
        // Asks the view for its row count and its cells, so the names come in row order. A row
        // without content is not counted and is therefore absent from the list, not listed as
        // hidden.
        QStringList names;
        platform::ui::TableView* table = form->mView()->tableView();
        const int section = CreateBankTransferView::SectionAdditionalInfo;
        for (int row = 0; row < form->mView()->numberOfRowsInSection(table, section); ++row)
            names << form->mView()->cellForRowAtIndexPath(table, IndexPath{section, row})->objectName();
        return names;
    }

    // Clicks the submit button itself, so the form's own checks run first. A save that passes them
    // waits in `fake->saves` until the test calls its completion.
    void save()
    {
        QTest::mouseClick(find<QToolButton>("btnSubmit"), Qt::LeftButton);
        processEvents();
    }

    // Null when the top screen is not an alert, so tests assert on it before they read its text or
    // buttons. They first advance the clock by the transition time.
    AlertController* shownAlert() const { return qobject_cast<AlertController*>(window()->topViewController()); }

    // A QPointer turns null by itself when the form is deleted, which `lastBanner()` relies on
    // after a created transfer.
    QPointer<CreateBankTransferViewController> form;
    // Borrowed: the view model is handed to the form, so this pointer is good for as long as that
    // form lives. Each `open()` sets it anew.
    FakeCreateFormViewModel* fake = nullptr;
    RecordingOpener opener;
};

// Runs the form through four answers to its first account request. From Bank BCA, Kas and Giro it
// takes BCA as transfer-from and Kas as deposit-to, and Giro is left aside. A single account fills
// transfer-from alone. An empty answer or a failure leaves both rows blank.
TEST_F(CreateBankTransferTest, ANewTransferStartsFromTheFirstTwoListedAccounts)
{
    const auto bca = account(11, "Bank BCA", "1-10002");
    const auto cash = account(12, "Kas", "1-10001");
    const struct {
        const char* name;
        QList<std::shared_ptr<Account>> answer;
        bool fails;
        QString from;
        QString to;
    } cases[] = {
        {"two or more", {bca, cash, account(13, "Giro", "1-10003")}, false, bca->longName(), cash->longName()},
        {"one", {bca}, false, bca->longName(), ""},
        {"none", {}, false, "", ""},
        {"a failure", {}, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ASSERT_EQ(fake->accounts.size(), 1);
        const auto call = fake->accounts.takeFirst();
        // The order of this answer decides the defaults, so the request is pinned down too:
        // another page or a keyword would put other accounts first.
        EXPECT_EQ(call.accountType, AccountTypeAccount);
        EXPECT_EQ(call.priority, AccountPriorityAll);
        EXPECT_EQ(call.page, 1);
        EXPECT_EQ(call.keyword, "");
        if (c.fails)
            call.completion({}, formtest::failure(-1009, "Offline"));
        else
            call.completion(c.answer, std::nullopt);
        processEvents();
        EXPECT_EQ(form->mView()->cellTransferFrom()->detailTextLabel()->text(), c.from);
        EXPECT_EQ(form->mView()->cellDepositTo()->detailTextLabel()->text(), c.to);
        EXPECT_TRUE(form->arrNotification().isEmpty()) << "a failed fetch shows nothing";
        // Compares pointers, not contents: the same pointer would mean that the form shares the
        // listed account. The guard is needed because an empty answer has no element 0.
        if (!c.answer.isEmpty())
            EXPECT_NE(form->transaction()->transferFromAccount, c.answer[0]) << "the form takes a copy";
        // The layout is measured once, on the form with blank account rows. Wrapping the name in
        // QString makes this compare the text and not two addresses.
        if (QString(c.name) == "none") {
            // The number and amount rows are one text line each: 44 points.
            platform::ui::TableView* table = form->mView()->tableView();
            EXPECT_EQ(table->rectForRowAtIndexPath({CreateBankTransferView::SectionNumber, 0}).height(), 44);
            EXPECT_EQ(table->rectForRowAtIndexPath({CreateBankTransferView::SectionTransfer, 2}).height(), 44);
            const TextFieldSubtitleCell* amount = form->mView()->cellTransferAmount();
            EXPECT_EQ(amount->height(), 44);
            // A row held to 44 points could clip what is in it, so the caption and the field must
            // each get at least their size hint.
            EXPECT_GE(amount->lblTitle()->height(), amount->lblTitle()->sizeHint().height()) << "the caption fits";
            EXPECT_GE(amount->txtSubtitle()->height(), amount->txtSubtitle()->sizeHint().height()) << "the field fits";
            screenshot("cashbank/create_bank_transfer-empty");
        }
        // The defaults are asked for on opening, so each case needs a form of its own.
        close();
    }
}

// A draft with an ID opens as an edit: no account request goes out and the button reads as an
// update. Emptying the number does not turn it back into a create, nor does it block the save.
TEST_F(CreateBankTransferTest, AStoredTransferIsEditedWithoutDefaultsAndStaysAnEdit)
{
    auto draft = std::make_shared<TRXTransfer>();
    draft->ID = 3702;
    draft->transactionNo = "BT/00002";
    draft->transferAmount = 250000;
    draft->transferFromAccount = account(11, "Bank BCA", "1-10002");
    draft->depositToAccount = account(12, "Kas", "1-10001");
    open(draft);
    EXPECT_TRUE(fake->accounts.isEmpty());
    EXPECT_EQ(form->title(), text("TransactionType-BankTransfer"));
    EXPECT_EQ(find<QToolButton>("btnSubmit")->text(), text("Common-UpdateEdit"));
    QLineEdit* number = form->mView()->cellTransactionNumber()->txtField();
    EXPECT_EQ(number->text(), "BT/00002");
    // The number is emptied with a key press and not with `setText()`, because QLineEdit emits
    // `textEdited` for the user's edits alone.
    number->setFocus();
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Backspace);
    // The form edits the very object passed to `open()`, so the change can be read from the test's
    // own pointer.
    EXPECT_EQ(draft->transactionNo, "");
    EXPECT_TRUE(form->isValueChanged());
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves[0].edit);
}

// The two sides arrive by different routes, transfer-from by notification and deposit-to by the
// sheet's `selectAccount()`. The second Bank BCA is a new object with the same ID 11, so a check
// that compared pointers would miss the clash.
TEST_F(CreateBankTransferTest, TheSameAccountOnBothSidesIsMarkedAndRefused)
{
    open();
    // No defaults, so the accounts posted below are the first ones the form holds.
    answerAccounts({});
    // An amount above zero, so the zero-amount check cannot be what stops the save.
    typeAmount("100000");
    const auto bca = account(11, "Bank BCA", "1-10002");
    postAccounts(bca, nullptr);
    // One side is still blank here, and a blank side does not count as the same account.
    EXPECT_EQ(form->mView()->depositToErrorMark(), nullptr);
    // The deposit-to sheet answers the same account: the banner at once, and the mark.
    form->selectAccount(account(11, "Bank BCA", "1-10002"), SelectTypeAccountCashBank, false);
    processEvents();
    EXPECT_TRUE(form->shouldShowErrorDepositTo());
    EXPECT_EQ(lastBanner(), text("BankTransferCreate-SameAccount"));
    ASSERT_NE(form->mView()->depositToErrorMark(), nullptr);
    EXPECT_TRUE(form->mView()->depositToErrorMark()->isVisible());
    screenshot("cashbank/create_bank_transfer-same_account");
    // The save brings a banner with the same text as the one already there, so the text alone
    // would not show that a new one was raised. The count does.
    const qsizetype banners = form->arrNotification().size();
    save();
    EXPECT_TRUE(fake->saves.isEmpty());
    EXPECT_EQ(form->arrNotification().size(), banners + 1);
    EXPECT_EQ(lastBanner(), text("BankTransferCreate-SameAccount"));
    // Another account takes the mark away.
    postAccounts(nullptr, account(12, "Kas", "1-10001"));
    processEvents();
    EXPECT_FALSE(form->shouldShowErrorDepositTo());
    EXPECT_EQ(form->mView()->depositToErrorMark(), nullptr);
    // The same form now saves, so the earlier refusal left nothing locked.
    save();
    EXPECT_EQ(fake->saves.size(), 1);
}

// The comma is the decimal mark: "1500000,5" is stored as 1500000.5. "0", an empty field and
// "0,000" all come to 0, and the save is then stopped before it reaches the view model.
TEST_F(CreateBankTransferTest, TheAmountIsReadFromWhatIsTypedAndNothingAboveZeroIsRefused)
{
    open();
    answerAccounts({account(11, "Bank BCA", "1-10002"), account(12, "Kas", "1-10001")});
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"1500000,5", 1500000.5}, {"0", 0}, {"", 0}, {"0,000", 0}};
    // All cases share one form, and the valid amount goes first. The zero cases after it must
    // therefore overwrite 1500000.5; an empty field that kept the old value would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAmount(QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(form->transaction()->transferAmount, c.stored);
        save();
        if (c.stored > 0) {
            EXPECT_EQ(fake->saves.size(), 1);
            // Once the edit has ended the field shows the formatted amount and no longer the raw
            // digits.
            EXPECT_EQ(form->mView()->cellTransferAmount()->txtSubtitle()->text(), form->transaction()->formattedTransferAmount());
            EXPECT_TRUE(form->mView()->cellTransferAmount()->txtSubtitle()->text().startsWith("Rp"));
            // Dropped without an answer, so the form stays open for the next case and the later
            // checks for an empty list start from zero.
            fake->saves.clear();
            advance(platform::ui::Window::kTransitionMs);
        } else {
            EXPECT_TRUE(fake->saves.isEmpty());
            EXPECT_EQ(lastBanner(), text("BankTransferCreate-ZeroTransferAmount"));
        }
    }
}

// Content reaches the draft by two routes, memo and tag as notifications and the attachment as an
// upload callback, and the rows follow in a fixed order after the add-info row.
TEST_F(CreateBankTransferTest, AdditionalInfoRowsShowOnceTheyHaveContent)
{
    open();
    answerAccounts({account(11, "Bank BCA", "1-10002"), account(12, "Kas", "1-10001")});
    EXPECT_EQ(additionalInfoRows(), QStringList{"cellAddInfo"});
    // The add-info row: its title in dodger blue, its hint in the light grey of the palette.
    auto* addInfo = form->mView()->cellAddInfo();
    EXPECT_EQ(addInfo->detailTextLabel()->text(), text("TransactionCreate-AdditionalInfoDetail"));
    EXPECT_EQ(addInfo->detailTextLabel()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    EXPECT_EQ(addInfo->textLabel()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    // The order matters because a choice comes back as an index. Index 2 is the attachment entry
    // that TheAddInfoListOpensTheAttachmentSources picks.
    EXPECT_EQ(form->additionalInfoList(), (QStringList{text("TransactionDetail-Memo"), text("TransactionDetail-Tags"), text("Attachment")}));

    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(kNotificationSubmitCTMemo, form, {{NotificationKey::kMemo, QStringLiteral("Pindah dana operasional")}});
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = 3;
    tag->name = "Operasional";
    center.post(kNotificationSubmitCTTag, form,
                {{NotificationKey::kTags, QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{tag})}});
    form->onSuccessfullyUploadedAttachment(formtest::attachment(71, "struk.pdf", EnumUtil::kNotFound));
    typeAmount("250000");
    // These answers were posted without an editor closing over the form, so the test asks for the
    // refresh itself before it reads the rows.
    form->refreshCreateTransferTable();
    processEvents();
    EXPECT_EQ(form->transaction()->memo, "Pindah dana operasional");
    ASSERT_EQ(form->transaction()->tags.size(), 1);
    EXPECT_EQ(additionalInfoRows(), (QStringList{"cellAddInfo", "cellMemo", "cellTag", "cellAttachment"}));
    EXPECT_EQ(form->mView()->cellTag()->detailTextLabel()->text(), "1 Tag");
    {
        // The memo row is its title, its detail over the lines it needs, and 24 points.
        platform::ui::TableView* table = form->mView()->tableView();
        const LKSubtitleCell* memo = form->mView()->cellMemo();
        const QMargins margins = memo->layout()->contentsMargins();
        // The wrapped height depends on the width the text really gets: the viewport less the
        // cell's own left and right margins. Row 1 is the memo, directly after the add-info row.
        const int width = table->viewport()->width() - margins.left() - margins.right();
        EXPECT_EQ(table->rectForRowAtIndexPath({CreateBankTransferView::SectionAdditionalInfo, 1}).height(),
                  memo->titleLabel()->sizeHint().height() + memo->detailLabel()->heightForWidth(width) + 24);
    }
    // Row 3 is the attachment, the last of the four, brought into view for the screenshot.
    form->mView()->tableView()->scrollToRow({CreateBankTransferView::SectionAdditionalInfo, 3});
    processEvents();
    screenshot("cashbank/create_bank_transfer-filled");

    // A memo cleared by its editor hides its row again.
    center.post(kNotificationSubmitCTMemo, form, {{NotificationKey::kMemo, QVariant()}});
    form->refreshCreateTransferTable();
    // The posted value was an invalid QVariant. It ends as an empty memo, and the tag row moves up
    // into the freed place.
    EXPECT_EQ(form->transaction()->memo, "");
    EXPECT_EQ(additionalInfoRows(), (QStringList{"cellAddInfo", "cellTag", "cellAttachment"}));
}

// An upload whose answer held no attachment leaves the draft as it was, as on the other forms.
TEST_F(CreateBankTransferTest, AnUploadThatAnsweredNoAttachmentAddsNothing)
{
    open();
    answerAccounts({});
    // A null pointer appended to the draft would count as a file and bring up the attachment row,
    // so all three are checked below.
    form->onSuccessfullyUploadedAttachment(nullptr);
    processEvents();
    EXPECT_TRUE(form->transaction()->attachments.isEmpty());
    EXPECT_EQ(form->numberOfAttachments(), 0);
    EXPECT_EQ(additionalInfoRows(), QStringList{"cellAddInfo"});
}

TEST_F(CreateBankTransferTest, TheAddInfoListOpensTheAttachmentSources)
{
    open();
    answerAccounts({});
    QTest::mouseClick(form->mView()->cellAddInfo(), Qt::LeftButton);
    processEvents();
    LKPopoverView* popover = form->mView()->popoverAddAdditionalInfo();
    EXPECT_EQ(form->mView()->numberOfItemsAtPopOverView(popover), 3);
    // The choice is handed to the view's handler directly; index 2 is the last of the three
    // entries.
    form->mView()->popoverViewDidSelectAtIndex(popover, 2);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->objectName(), "attachmentSourceSheet");
}

// Follows a create from the default accounts to the answer. The opener is told 5101, the ID of the
// answered document; the draft itself was sent as new.
TEST_F(CreateBankTransferTest, ACreatedTransferTellsTheOpenerAndLeavesTheStack)
{
    open();
    answerAccounts({account(11, "Bank BCA", "1-10002"), account(12, "Kas", "1-10001")});
    typeAmount("750000");
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves[0].edit);
    // The fake holds the draft under a base type. The static cast has no run-time check and relies
    // on this form sending a TRXTransfer.
    const auto sent = std::static_pointer_cast<TRXTransfer>(fake->saves[0].draft);
    // In the dictionary transfer-from goes under "refund_from_id". The first listed account, 11,
    // must land there and the second, 12, under "deposit_to_id".
    EXPECT_EQ(sent->toDictionary().value("refund_from_id").toInteger(), 11);
    EXPECT_EQ(sent->toDictionary().value("deposit_to_id").toInteger(), 12);
    // The answer takes the form off the stack, so `fake` is not touched after this line.
    fake->saves.takeFirst().completion(formtest::document(5101, TransactionTypeBankTransfer), std::nullopt);
    processEvents();
    EXPECT_EQ(opener.created, QList<qint64>{5101});
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    EXPECT_EQ(lastBanner(), text("BankTransfer-Created"));
}

// Both accounts are blank and the save is still sent: the form does not check for missing
// accounts, and the refusal comes with the answer. Its message is shown word for word, the opener
// hears nothing and the typed amount stays.
TEST_F(CreateBankTransferTest, ARefusedSaveKeepsTheFormAndItsValues)
{
    open();
    answerAccounts({});
    typeAmount("750000");
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    fake->saves.takeFirst().completion(nullptr, formtest::failure(422, "Transfer from can't be blank, Deposit to can't be blank"));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Transfer from can't be blank, Deposit to can't be blank");
    screenshot("cashbank/create_bank_transfer-refused");
    EXPECT_TRUE(opener.created.isEmpty());
    EXPECT_DOUBLE_EQ(form->transaction()->transferAmount, 750000);
    EXPECT_TRUE(navigationController()->viewControllers().contains(form.data()));
}

// Takes a stored transfer with two files through opening one, deleting the other and saving. A
// finished update pops the form like a create does, but the opener is not told.
TEST_F(CreateBankTransferTest, AnUpdatedTransferPopsTheForm)
{
    auto draft = std::make_shared<TRXTransfer>();
    draft->ID = 3702;
    draft->transactionNo = "BT/00002";
    draft->transferAmount = 250000;
    draft->attachments = {formtest::attachment(81, "nota.jpg"), formtest::attachment(82, "kontrak.pdf", EnumUtil::kNotFound)};
    draft->attachments[0]->downloadURLStr = QStringLiteral("https://files.test/attachments/81/nota.jpg");
    open(draft);
    EXPECT_EQ(additionalInfoRows(), (QStringList{"cellAddInfo", "cellAttachment"}));
    screenshot("cashbank/create_bank_transfer-attachments");
    // A thumbnail opens its file in the in-app browser, without the address line.
    QList<QPair<QUrl, bool>> opened;
    BaseViewController::setWebPageOpener([&opened](platform::ui::ViewController*, const QUrl& url, bool hideAddressBar) {
        opened.append({url, hideAddressBar});
    });
    form->attachmentDidSelectAtIndex(0);
    // The hook is static and its lambda refers to the local `opened`, so it is cleared as soon as
    // it has been used and cannot outlive the list.
    BaseViewController::setWebPageOpener({});
    EXPECT_EQ(opened, (QList<QPair<QUrl, bool>>{{QUrl("https://files.test/attachments/81/nota.jpg"), true}}));
    // The strip's delete badge asks; deleting a stored transfer's file sends nothing.
    form->attachmentDidClickDeleteAtIndex(1);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(shownAlert());
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-Yes")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(fake->deletes.isEmpty());
    // File 82, at index 1, has left the draft and 81 remains after the leading -1. The change is
    // in the draft alone, as no delete request was made.
    EXPECT_EQ(draft->getAttachmentsID(), (QJsonArray{-1, 81}));
    save();
    ASSERT_EQ(fake->saves.size(), 1);
    fake->saves.takeFirst().completion(formtest::document(3702, TransactionTypeBankTransfer), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    EXPECT_TRUE(opener.created.isEmpty());
}

}  // namespace

#include "create_bank_transfer_view_controller_test.moc"
