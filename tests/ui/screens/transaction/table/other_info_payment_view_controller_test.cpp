/*
 * Drives the other-info sub-form of payments and expenses from opening to leaving, and checks what
 * reaches the draft of the form that opened it. A host form presents the sub-form through the
 * router and acts as its delegate; the sub-form edits a copy, and the host takes values over when
 * changed() is called. Uploads and deletions wait in the fake service until a test runs their
 * completion, so the state before and after an answer can be checked separately. A test that opens
 * twice calls close() in between.
 */
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/transaction/table/sub_form_test_support.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_expense.h"
#include "models/trx_payment.h"
#include "platform/ui/keyboard_manager.h"
#include "screens/other_info/cells/input_table_view_cells.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "utils/nsstring_ext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace subformtest;

// The payment and expense forms in miniature: they take the copy's memo, tags, attachments and
// an expense's billing address back as their forms do.
class HostForm : public platform::ui::ViewController, public OtherInfoPaymentViewControllerDelegate {
public:
    std::shared_ptr<Transaction> draft;
    // Keeps each copy handed back, so a test can tell "no answer" from "an answer with equal
    // values", which the draft alone could not show.
    QList<std::shared_ptr<Transaction>> answers;
    void changed(const std::shared_ptr<Transaction>& copy) override
    {
        answers.append(copy);
        draft->memo = copy->memo;
        draft->tags = copy->tags;
        draft->attachments = copy->attachments;
        const auto expense = std::dynamic_pointer_cast<TRXExpense>(copy);
        // Both casts must succeed: for a payment they give null and the billing address is
        // skipped, while memo, tags and attachments have already been taken over.
        if (const auto mine = std::dynamic_pointer_cast<TRXExpense>(draft); expense && mine)
            mine->billingAddress = expense->billingAddress;
    }
};

class OtherInfoPaymentViewControllerTest : public SubFormTest<OtherInfoPaymentViewController> {
protected:
    // Works for any record type with a person, a memo and attachments. The attachment IDs 11 and
    // 12 and the text "Old memo" are the starting values the later checks count from.
    template <class Draft>
    std::shared_ptr<Draft> draftOf()
    {
        auto draft = std::make_shared<Draft>();
        draft->person = testsupport::contact(7, "PT Sinar");
        draft->memo = "Old memo";
        draft->attachments = {attachmentAt(11), attachmentAt(12)};
        return draft;
    }

    void open(const std::shared_ptr<Transaction>& draft)
    {
        host = new HostForm;
        // The draft is set before the sub-form opens, because changed() writes into it without a
        // null check.
        host->draft = draft;
        show(host.data(), Container::Navigation);
        presented(Router::gotoOtherInfoPayment(host, draft, host));
    }
    // Section titles are looked up by their exact text, so the translated string gets the same
    // capital first letter that the form shows.
    QString billing() const { return NSStringExt::capitalizedFirstLetterString(text("ContactDetail-BillingAddress")); }

    QPointer<HostForm> host;
};

TEST_F(OtherInfoPaymentViewControllerTest, APaymentShowsThreeSectionsAndAnExpenseItsBillingAddressFirst)
{
    const QString memo = text("TransactionDetail-Memo");
    const QString tags = text("TransactionDetail-Tags");
    const QString attachment = text("Attachment");
    open(draftOf<TRXPayment>());
    EXPECT_EQ(sectionNames(), (QStringList{memo, tags, attachment}));
    // The runtime type of the draft decides which clone exists: a payment fills clonePayment() and
    // leaves cloneExpenses() null.
    EXPECT_TRUE(form->clonePayment());
    EXPECT_FALSE(form->cloneExpenses());
    screenshot("transaction/other_info_payment-payment");
    close();

    auto expense = draftOf<TRXExpense>();
    expense->billingAddress = "Jl. Braga 10";
    open(expense);
    EXPECT_EQ(sectionNames(), (QStringList{billing(), memo, tags, attachment}));
    EXPECT_TRUE(form->cloneExpenses());
    EXPECT_EQ(rowOf<InputMultiRowTableViewCell>(billing())->inputTextview()->toPlainText(), "Jl. Braga 10");
    screenshot("transaction/other_info_payment-expense");
}

// While the sub-form is on screen the keyboard manager keeps the focused field 40 points above the
// keyboard, without its toolbar; it is off again once the sub-form has gone.
TEST_F(OtherInfoPaymentViewControllerTest, TheKeyboardManagerIsOnOnlyWhileTheSubFormShows)
{
    auto& keyboard = platform::ui::KeyboardManager::shared();
    // The manager is shared by the whole process, so it is switched off first; otherwise a state
    // left by an earlier test could pass for the sub-form's work.
    keyboard.setEnable(false);
    open(draftOf<TRXPayment>());
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 40);
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    leave(form->saveButton());
    EXPECT_FALSE(keyboard.isEnabled());
}

TEST_F(OtherInfoPaymentViewControllerTest, EditsGoIntoTheCopyAndOnlySaveHandsThemBack)
{
    auto expense = draftOf<TRXExpense>();
    expense->billingAddress = "Jl. Braga 10";
    open(expense);
    typeAtEnd(rowOf<InputMultiRowTableViewCell>(billing())->inputTextview(), ", Bandung");
    // The typed text is in the clone at once, while the next check shows the draft still has the
    // old address.
    EXPECT_EQ(form->cloneExpenses()->billingAddress, "Jl. Braga 10, Bandung");
    EXPECT_EQ(expense->billingAddress, "Jl. Braga 10");
    leave(form->closeButton());
    EXPECT_TRUE(host->answers.isEmpty());
    EXPECT_EQ(expense->billingAddress, "Jl. Braga 10");
    close();

    // Reopened from the same draft. Had the discarded edit leaked into it, the address would end
    // in ", Bandung" twice.
    open(expense);
    typeAtEnd(rowOf<InputMultiRowTableViewCell>(billing())->inputTextview(), ", Bandung");
    typeAtEnd(rowOf<InputMultiRowTableViewCell>(text("TransactionDetail-Memo"))->inputTextview(), " 2");
    leave(form->saveButton());
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_NE(host->answers[0], expense);  // a copy, never the draft itself
    EXPECT_EQ(expense->billingAddress, "Jl. Braga 10, Bandung");
    EXPECT_EQ(expense->memo, "Old memo 2");
    // The ID list starts with -1, followed by the attachments in order, so two files give three
    // entries.
    EXPECT_EQ(expense->getAttachmentsID(), (QJsonArray{-1, 11, 12}));
}

TEST_F(OtherInfoPaymentViewControllerTest, AttachmentsChangeTheCopyAndADeletionAlwaysGoesToTheService)
{
    auto payment = draftOf<TRXPayment>();
    open(payment);
    form->uploadAttachmentWithData("x", "x.pdf", "application/pdf");
    ASSERT_EQ(fake->uploads.size(), 1);
    // The upload token is the UUID of the original payment, so the copy must carry the same UUID
    // as its source.
    EXPECT_EQ(fake->uploads[0].token, payment->UUIDString);
    // The file joins the clone through this completion, which makes three there against two in the
    // draft. Taking the request out of the queue also keeps later size checks simple.
    fake->uploads.takeFirst().completion(attachmentAt(13), std::nullopt);
    EXPECT_EQ(form->clonePayment()->attachments.size(), 3);
    EXPECT_EQ(payment->attachments.size(), 2);

    form->deletePhoto(form->clonePayment()->attachments[0]);
    // The deletion asks first, so the alert needs its transition time before a button can be
    // tapped.
    advance(platform::ui::Window::kTransitionMs);
    tapAlert(text("Common-Yes"));
    ASSERT_EQ(fake->deletes.size(), 1);
    EXPECT_EQ(fake->deletes[0].ID, 11);
    fake->deletes.takeFirst().completion(std::nullopt);
    form->onSuccessfullyDeletedAttachment(99);  // not in the copy: nothing changes
    EXPECT_EQ(form->clonePayment()->getAttachmentsID(), (QJsonArray{-1, 12, 13}));

    // Close keeps what the service now has and drops the rest.
    typeAtEnd(rowOf<InputMultiRowTableViewCell>(text("TransactionDetail-Memo"))->inputTextview(), " dropped");
    leave(form->closeButton());
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_EQ(payment->getAttachmentsID(), (QJsonArray{-1, 12, 13}));
    EXPECT_EQ(payment->memo, "Old memo");
}

TEST_F(OtherInfoPaymentViewControllerTest, SavingUntouchedHandsBackTheSameValues)
{
    auto expense = draftOf<TRXExpense>();
    expense->billingAddress = "Jl. Braga 10";
    open(expense);
    leave(form->saveButton());
    ASSERT_EQ(host->answers.size(), 1);
    // The cast also proves that the copy kept its runtime type; a plain Transaction would have
    // lost the billing address.
    const auto copy = std::dynamic_pointer_cast<TRXExpense>(host->answers[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->billingAddress, "Jl. Braga 10");
    EXPECT_EQ(copy->memo, "Old memo");
    EXPECT_EQ(copy->getAttachmentsID(), (QJsonArray{-1, 11, 12}));
    EXPECT_EQ(copy->UUIDString, expense->UUIDString);
}

}  // namespace
