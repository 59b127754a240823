// The bank transfer form against the sandbox's demo company over loopback: opened from the cash
// and bank section's create menu, its default accounts, the create and the update as the service
// receives them (bodies compared whole), a refused save, a time-out retried into one transfer,
// and an attachment named with quotes and a line break.
#include "form_e2e_fixture.h"

#include "components/lk_loading_view.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_notification_view.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_util.h"
#include "models/trx_transfer.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "services/transaction_web_service.h"
#include "support/screen_test.h"
#include "utils/notification_names.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Text that does not parse yields an empty object, not an error, so a typo in an expected body
// shows up as a failed comparison against {}.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// A test starts with openFromSection() for a new transfer or openEdit() for a given draft. Both
// set `window` and `form`, which typeAmount(), save() and loading() then work on.
class BankTransferFormE2E : public FormE2E {
protected:
    void TearDown() override
    {
        // The override is static and would outlive the test. Clearing it here also covers a test
        // that leaves on a failed ASSERT before its own reset.
        BaseWebService::setTimeoutOverride(std::nullopt);
        FormE2E::TearDown();
    }

    // The cash and bank section in a window, its create menu open on the transfer item, the form
    // it pushed once its default accounts have come in.
    void openFromSection()
    {
        // The section is the root of the navigation controller, so the form is pushed above it and
        // the tests can reach whatever is on top through section->navigationController().
        window = new platform::ui::Window;
        section = new CashBankController;
        window->setRootViewController(new LKNavigationViewController(section));
        window->show();
        // The create menu is touched only once the section has its page view controller.
        ASSERT_TRUE(settle([this] { return section->pageViewController() != nullptr; }));
        section->btnAction()->open();
        platform::ui::FloatingActionButtonItem* item = nullptr;
        // Matching on the object name keeps the lookup independent of the item's title and of its
        // place in the menu.
        for (auto* candidate : section->btnAction()->items()) {
            if (candidate->objectName() == QStringLiteral("itemBankTransfer"))
                item = candidate;
        }
        ASSERT_TRUE(item);
        item->tap();
        // The top controller is read again on every check, and the cast gives null while another
        // screen is on top. Waiting for depositToAccount as well matters because the tests read
        // the IDs of the default accounts straight after this call.
        ASSERT_TRUE(settle([this] {
            form = qobject_cast<CreateBankTransferViewController*>(section->navigationController()->topViewController());
            return form && form->transaction()->depositToAccount;
        }));
    }

    // The form on a stored transfer, pushed over a plain screen as the detail screen does.
    void openEdit(const std::shared_ptr<TRXTransfer>& draft)
    {
        // The draft is set before the push, so the form has it when it appears. Only one pass of
        // the event loop follows: a test whose draft makes the form ask for default accounts has
        // to wait for them itself. The tests also keep their own pointer to the draft and change
        // it behind the form.
        window = new platform::ui::Window;
        auto* root = new platform::ui::ViewController;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
        form = new CreateBankTransferViewController;
        form->setTransaction(draft);
        root->navigationController()->pushViewController(form, false);
        QCoreApplication::processEvents();
    }

    // Answers false when the form is gone or has no loading view, so `!loading()` alone does not
    // prove that the form is still there.
    bool loading() const { return form && form->loadingView() && form->loadingView()->isPresented(); }

    void typeAmount(const QString& typed)
    {
        // Selecting the old text first makes the typed digits replace it: 300000 typed over 250000
        // gives 300000, not the two run together. The edit is begun and ended through the cell's
        // own methods, around real key events.
        TextFieldSubtitleCell* cell = form->mView()->cellTransferAmount();
        cell->shouldEditTextField();
        cell->txtSubtitle()->selectAll();
        QTest::keyClicks(cell->txtSubtitle(), typed);
        cell->shouldDoneKeyboard();
    }

    void save() { QTest::mouseClick(form->submitButton(), Qt::LeftButton); }

    // The count comes from the service, so comparing it before and after a save shows what was
    // stored, whatever the form displays.
    qint64 transferCount() const { return fetch(QStringLiteral("v1/bank_transfers"))["total_data"].toInteger(); }

    QPointer<CashBankController> section;
    // Turns null by itself when the form is deleted. The tests use `!form` as the sign that a save
    // went through and closed it.
    QPointer<CreateBankTransferViewController> form;
};

TEST_F(BankTransferFormE2E, ANewTransferFromTheCreateMenuIsPostedWholeAndOpensItsDetail)
{
    openFromSection();
    const QList<QJsonObject> defaults = requestsTo("GET", "internal/select2_resources/get_account");
    // One request serves both sides of the transfer: its answer supplies the source and the
    // deposit-to account, which must differ.
    ASSERT_EQ(defaults.size(), 1);
    // Query values are logged as text, so the page is "1" and not 1. Parameters without a value
    // are still sent, as empty text.
    EXPECT_EQ(defaults[0]["query"].toObject(),
              json(R"({"page": "1", "q": "", "type": "account", "priority": "all", "category": "", "exclude": "", "size": "30"})"));
    // Both IDs are copied now because the form, and the transaction reached through it, are gone
    // once the save succeeds.
    const qint64 fromID = form->transaction()->transferFromAccount->ID;
    const qint64 toID = form->transaction()->depositToAccount->ID;
    EXPECT_NE(fromID, toID);

    // The comma is the decimal separator of the typed text: 1500000,5 has to reach the service as
    // the number 1500000.5.
    typeAmount(QStringLiteral("1500000,5"));
    // The memo arrives as a notification with the form as its object, so no memo editor has to be
    // opened.
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTMemo, form,
                                                       {{NotificationKey::kMemo, QStringLiteral("Setor kas ke bank")}});
    // Drops the requests made while the form opened, leaving the log to the save and what follows
    // it.
    sandbox.clearRequests();
    // The draft's UUIDString is what the body carries as "token". It differs from run to run, so
    // it is read here and put into the expected body below.
    const QString token = form->transaction()->UUIDString;
    const qint64 before = transferCount();
    save();
    // The detail screen on top means that the create was answered and the form replaced. Checking
    // `section` first guards the dereference.
    ASSERT_TRUE(settle([this] {
        return section && qobject_cast<TransactionDetailViewController*>(section->navigationController()->topViewController());
    }));

    const QList<QJsonObject> creates = requestsTo("POST", "v1/bank_transfers");
    ASSERT_EQ(creates.size(), 1);
    // The zero IDs and the empty token are filled in below with this run's values. A transfer
    // without a number sends null for it, and one without attachments still sends a list, holding
    // just -1.
    QJsonObject expected = json(R"({"bank_transfer": {
        "refund_from_id": 0, "deposit_to_id": 0, "transaction_date": "02/03/2026", "transaction_no": null,
        "memo": "Setor kas ke bank", "token": "", "transfer_amount": 1500000.5,
        "included_attachment_ids": [-1], "tag_ids": [], "source": "iOS"}})");
    QJsonObject body = expected["bank_transfer"].toObject();
    body["refund_from_id"] = fromID;
    body["deposit_to_id"] = toID;
    body["token"] = token;
    expected["bank_transfer"] = body;
    // The whole object is compared, so an extra field fails as surely as a missing one.
    // QJsonObject keeps its keys sorted, which makes the order of writing irrelevant.
    EXPECT_EQ(indented(creates[0]["json"]), indented(expected));
    EXPECT_EQ(transferCount(), before + 1);
    // The form is off the stack: back from the detail is the section.
    const auto stack = section->navigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack[0], section.data());
    // Leaving the stack is not enough: the form must also have been deleted, which is what makes
    // the QPointer null.
    EXPECT_FALSE(form);
}

TEST_F(BankTransferFormE2E, TheTransferFromPickerListsCashAndBankAccountsAndItsPickComesBack)
{
    openFromSection();
    const qint64 depositTo = form->transaction()->depositToAccount->ID;
    sandbox.clearRequests();
    QTest::mouseClick(form->mView()->cellTransferFrom(), Qt::LeftButton);
    TableSelectViewController* picker = nullptr;
    // Waits for rows and not just for the picker, which can be on top before its list has been
    // answered.
    ASSERT_TRUE(settle([&] {
        picker = qobject_cast<TableSelectViewController*>(section->navigationController()->topViewController());
        return picker && !picker->valueArray().isEmpty();
    }));
    // The source side lists with type "cash" and priority "cash-bank", unlike the request for the
    // default accounts, which used "account" and "all".
    EXPECT_EQ(picker->type(), 1);
    const QList<QJsonObject> lists = requestsTo("GET", "internal/select2_resources/get_account");
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(lists[0]["query"]["type"].toString(), "cash");
    EXPECT_EQ(lists[0]["query"]["priority"].toString(), "cash-bank");
    // The deposit-to account picked as the source too: the form says so at once and marks it.
    platform::ui::IndexPath same;
    // The picker's values are sections of rows, so both indexes are needed to name the account.
    // Rows count from 0, and the assertion after the loop uses that to tell a match from none.
    const auto sections = picker->valueArray();
    for (int s = 0; s < sections.size(); ++s) {
        for (int r = 0; r < sections[s].size(); ++r) {
            if (sections[s][r].ID == depositTo)
                same = platform::ui::IndexPath{s, r};
        }
    }
    ASSERT_GE(same.row, 0) << "the deposit-to account is a cash and bank account";
    // The selection is handed to the picker's own method with the section and row found above, so
    // the row need not be scrolled into view and clicked.
    picker->tableSelectViewDidSelectRowAtIndexPath(picker->mView(), same);
    ASSERT_TRUE(settle([this] { return section->navigationController()->topViewController() == form.data(); }));
    // The clashing pick is kept, not undone: source and deposit-to are now the same account, and
    // the error is shown on the deposit-to side.
    EXPECT_EQ(form->transaction()->transferFromAccount->ID, depositTo);
    EXPECT_TRUE(form->shouldShowErrorDepositTo());
    EXPECT_NE(form->mView()->depositToErrorMark(), nullptr);
    EXPECT_EQ(testsupport::lastBannerText(form->arrNotification()), "Transfer from and deposit to cannot be the same account");
}

TEST_F(BankTransferFormE2E, AStoredTransferIsPatchedWholeWithoutTheAttachmentDeletedOnIt)
{
    // A transfer stored through the form first, with two attachments.
    openFromSection();
    // Keeps the attachments alive after the first form is deleted, since their IDs are needed for
    // the deletion and for the expected update.
    QList<std::shared_ptr<TransAttachment>> uploaded;
    for (const char* name : {"nota.pdf", "kontrak.pdf"}) {
        form->uploadAttachmentWithData("%PDF-1.4", QString::fromLatin1(name), "application/pdf");
        // Uploads run one at a time: the first round waits for one attachment, the second for two.
        // That makes last() the attachment just uploaded.
        ASSERT_TRUE(settle([&] { return form->transaction()->attachments.size() == uploaded.size() + 1 && !loading(); }));
        uploaded.append(form->transaction()->attachments.last());
    }
    typeAmount(QStringLiteral("250000"));
    const QString token = form->transaction()->UUIDString;
    std::shared_ptr<TransInvoice> stored;
    QObject watcher;
    // The stored document is taken from this notification because the form that made it is closed
    // by the save. The handler writes into `stored`, which the wait below watches.
    platform::NotificationCenter::defaultCenter().addObserver(
        &watcher, kNotificationTransactionDetailChanged, [&](const platform::Notification& notification) {
            stored = notification.userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>();
        });
    save();
    ASSERT_TRUE(settle([&] { return stored != nullptr && !form; }));
    // The ID becomes part of the update's path, so it has to be a real one before the test goes
    // on.
    ASSERT_GT(stored->ID, 0);
    // The first window goes before openEdit() puts a new one in its place.
    delete window.data();

    // The detail screen's edit: the stored transfer as a draft.
    std::shared_ptr<TransInvoice> detail;
    // The draft is built from the full detail as the service answers it. If none comes, `detail`
    // stays null and the wait fails the test.
    TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
        stored, [&](const std::shared_ptr<TransInvoice>& d) { detail = d; }, {});
    ASSERT_TRUE(settle([&] { return detail != nullptr; }));
    const auto edit = TransactionUtil::transferFromTransaction(detail);
    // The update is only worth comparing if the draft came back complete: with its number, both
    // attachments and both accounts.
    ASSERT_FALSE(edit->transactionNo.isEmpty());
    ASSERT_EQ(edit->attachments.size(), 2);
    ASSERT_TRUE(edit->transferFromAccount && edit->depositToAccount);
    openEdit(edit);
    EXPECT_EQ(form->submitButton()->text(), "Update");
    // Deleting on a stored transfer only takes the attachment off the draft. The service learns of
    // it from the list in the update, so no DELETE request may go out.
    form->deleteAttachmentWithID(uploaded[0]->ID);
    typeAmount(QStringLiteral("300000"));
    sandbox.clearRequests();
    save();
    ASSERT_TRUE(settle([this] { return !form; }));

    EXPECT_TRUE(requestsTo("DELETE", QStringLiteral("internal/transaction_attachments/%1").arg(uploaded[0]->ID)).isEmpty());
    const QList<QJsonObject> edits = requestsTo("PATCH", QStringLiteral("v1/bank_transfers/%1").arg(stored->ID));
    ASSERT_EQ(edits.size(), 1);
    // The memo was never filled in, so it goes out as empty text. The fields that depend on the
    // stored transfer are set below.
    QJsonObject expected = json(R"({"bank_transfer": {
        "refund_from_id": 0, "deposit_to_id": 0, "transaction_date": "02/03/2026", "transaction_no": "",
        "memo": "", "token": "", "transfer_amount": 300000,
        "included_attachment_ids": [], "tag_ids": [], "source": "iOS"}})");
    QJsonObject body = expected["bank_transfer"].toObject();
    body["refund_from_id"] = edit->transferFromAccount->ID;
    body["deposit_to_id"] = edit->depositToAccount->ID;
    body["transaction_no"] = detail->transactionNo;
    // This is the token of the first form's draft: it has to survive storing, fetching and
    // conversion back into a draft.
    body["token"] = token;
    // The remaining attachment follows the leading -1, and the ID of the deleted one must be
    // absent.
    body["included_attachment_ids"] = QJsonArray{-1, uploaded[1]->ID};
    expected["bank_transfer"] = body;
    EXPECT_EQ(indented(edits[0]["json"]), indented(expected));
}

// A stored transfer is one by its identifier: without a number it is still patched in place,
// never posted again as a second transfer.
TEST_F(BankTransferFormE2E, AStoredTransferWithoutANumberIsPatchedAndNotPostedAgain)
{
    // The type and the ID are all that is set here; the rest comes from the service. The sandbox
    // must hold a transfer 3702 with both accounts.
    auto handed = std::make_shared<TransInvoice>();
    handed->type = TransactionTypeBankTransfer;
    handed->ID = 3702;
    std::shared_ptr<TransInvoice> detail;
    TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
        handed, [&](const std::shared_ptr<TransInvoice>& d) { detail = d; }, {});
    ASSERT_TRUE(settle([&] { return detail != nullptr; }));
    const auto edit = TransactionUtil::transferFromTransaction(detail);
    ASSERT_EQ(edit->ID, 3702);
    ASSERT_TRUE(edit->transferFromAccount && edit->depositToAccount);
    // QString() is a null string, and the expected body accordingly has null for the number, not
    // "".
    edit->transactionNo = QString();
    const qint64 before = transferCount();
    openEdit(edit);
    EXPECT_EQ(form->submitButton()->text(), "Update");
    typeAmount(QStringLiteral("300000"));
    sandbox.clearRequests();
    save();
    ASSERT_TRUE(settle([this] { return !form; }));

    EXPECT_TRUE(requestsTo("POST", "v1/bank_transfers").isEmpty());
    const QList<QJsonObject> edits = requestsTo("PATCH", "v1/bank_transfers/3702");
    ASSERT_EQ(edits.size(), 1);
    // The memo and the accounts are those of the stored transfer; the amount is the only value
    // typed in the form.
    QJsonObject expected = json(R"({"bank_transfer": {
        "refund_from_id": 0, "deposit_to_id": 0, "transaction_date": "", "transaction_no": null,
        "memo": "Pindah kas ke bank", "token": "", "transfer_amount": 300000,
        "included_attachment_ids": [-1], "tag_ids": [], "source": "iOS"}})");
    QJsonObject body = expected["bank_transfer"].toObject();
    body["refund_from_id"] = edit->transferFromAccount->ID;
    body["deposit_to_id"] = edit->depositToAccount->ID;
    // The date goes back in the same text the service gave it in.
    body["transaction_date"] = detail->transactionDateStr;
    body["token"] = detail->token;
    expected["bank_transfer"] = body;
    EXPECT_EQ(indented(edits[0]["json"]), indented(expected));
    // An unchanged count confirms on the service's side that the save made no second transfer.
    EXPECT_EQ(transferCount(), before);
}

TEST_F(BankTransferFormE2E, ATransferWithoutItsAccountsIsRefusedAndTheFormKeepsIt)
{
    auto draft = std::make_shared<TRXTransfer>();
    openEdit(draft);  // a new draft: the form asks for its defaults
    // The defaults have to be in before the accounts are cleared; an answer arriving later would
    // fill them again and the save would not be refused.
    ASSERT_TRUE(settle([this] { return !requestsTo("GET", "internal/select2_resources/get_account").isEmpty() && !loading(); }));
    QCoreApplication::processEvents();
    // Clears the accounts on the draft itself, which the form is still working on.
    draft->transferFromAccount.reset();
    draft->depositToAccount.reset();
    typeAmount(QStringLiteral("5000"));
    sandbox.clearRequests();
    save();
    ASSERT_TRUE(settle([this] { return shownAlert() != nullptr && !loading(); }));
    const QList<QJsonObject> creates = requestsTo("POST", "v1/bank_transfers");
    // The form sends the save even without accounts, and the refusal comes from the service. Each
    // missing account goes out as 0; a field left out would not equal QJsonValue(0) either.
    ASSERT_EQ(creates.size(), 1);
    EXPECT_EQ(creates[0]["json"]["bank_transfer"]["refund_from_id"], QJsonValue(0));
    EXPECT_EQ(creates[0]["json"]["bank_transfer"]["deposit_to_id"], QJsonValue(0));
    EXPECT_TRUE(shownAlert()->message().contains("can't be blank")) << shownAlert()->message().toStdString();
    // After a refusal the form stays open with the typed amount, ready to be corrected.
    ASSERT_TRUE(form);
    EXPECT_DOUBLE_EQ(form->transaction()->transferAmount, 5000);
}

TEST_F(BankTransferFormE2E, ACreateTimedOutAfterTheServiceStoredItIsRetriedIntoTheSameTransfer)
{
    openFromSection();
    typeAmount(QStringLiteral("125000"));
    const qint64 before = transferCount();
    sandbox.clearRequests();
    // Set only once the form is open, so loading its default accounts keeps the normal limit. It
    // has to stay below the 1200 ms delay, or the create would be answered in time.
    BaseWebService::setTimeoutOverride(300);
    // The service stores the transfer, but only after the form has stopped waiting.
    sandbox.fault(QJsonObject{{"delay_ms", 1200}});
    save();
    ASSERT_TRUE(settle([this] { return shownAlert() && shownAlert()->buttonWithTitle("Retry"); }, 5000));
    // The retry and the count requests must run with the normal limit again.
    BaseWebService::setTimeoutOverride(std::nullopt);
    // Let the delayed request land in the store first. The service logs a request once it has
    // answered it, which may come after the stored transfer is seen.
    ASSERT_TRUE(settle(
        [&] { return transferCount() == before + 1 && requestsTo("POST", "v1/bank_transfers").size() == 1; }, 5000));
    tap(QStringLiteral("Retry"));
    // The second POST has to close the form like a first success, although the transfer was
    // already stored.
    ASSERT_TRUE(settle([this] { return requestsTo("POST", "v1/bank_transfers").size() == 2 && !form; }, 8000));
    const QList<QJsonObject> creates = requestsTo("POST", "v1/bank_transfers");
    EXPECT_EQ(creates[1]["json"], creates[0]["json"]);  // the same draft, with its token
    // Two requests, one transfer: the count went from `before` to before + 1 with the first and
    // stays there after the second.
    EXPECT_EQ(transferCount(), before + 1);
}

TEST_F(BankTransferFormE2E, AnAttachmentNamedWithQuotesAndALineBreakKeepsThemOutOfTheHeader)
{
    auto draft = std::make_shared<TRXTransfer>();
    draft->ID = 99999;  // a stored transfer: no default accounts asked
    draft->transactionNo = QStringLiteral("BT/99999");
    openEdit(draft);
    sandbox.clearRequests();
    // The name holds what would end a quoted header value early: double quotes, and a line break
    // followed by text shaped like a header.
    form->uploadAttachmentWithData("%PDF-1.4", QStringLiteral("nota \"lunas\"\r\nX-Injected: 1.pdf"), "application/pdf");
    ASSERT_TRUE(settle([this] { return form->transaction()->attachments.size() == 1 && !loading(); }));
    const QList<QJsonObject> uploads = requestsTo("POST", "internal/transaction_attachments");
    ASSERT_EQ(uploads.size(), 1);
    // The service parsed three parts: the file's header kept its name inside the quotes, so
    // nothing of the name became a header of its own.
    const QJsonArray parts = uploads[0]["parts"].toArray();
    QMap<QString, QJsonObject> byName;
    for (const QJsonValue& part : parts)
        byName.insert(part["name"].toString(), part.toObject());
    // QMap returns its keys sorted, so the expected names are in alphabetical order whatever order
    // the parts were sent in.
    EXPECT_EQ(byName.keys(), (QStringList{"file", "source", "transaction_token"}));
    // Each double quote becomes %22, the carriage return %0D and the line feed %0A; the colon and
    // the spaces stay as they are.
    EXPECT_EQ(byName["file"]["filename"].toString(), "nota %22lunas%22%0D%0AX-Injected: 1.pdf");
    EXPECT_EQ(byName["file"]["content_type"].toString(), "application/pdf");
    // The uploaded content "%PDF-1.4" is 8 bytes long.
    EXPECT_EQ(byName["file"]["size"].toInteger(), 8);
    // The name itself travels as the "source" field's value.
    EXPECT_EQ(byName["source"]["content"].toString(), "nota \"lunas\"\r\nX-Injected: 1.pdf");
    const QJsonObject token = byName["transaction_token"];
    // The upload is tied to its transfer by the draft's UUIDString, the same value a save sends as
    // the token.
    EXPECT_EQ(token["content"].toString(), draft->UUIDString);
    // An upload alone counts as a change to the form, with no field edited.
    EXPECT_TRUE(form->isValueChanged());
}

}  // namespace
