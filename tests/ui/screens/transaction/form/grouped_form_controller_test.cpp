// The grouped form controller on a small form of its own over a deposit draft: the attachment
// answers, the memo and tag answers, the add-information entries, and the line editing, whose
// editor always answers the form that opened it.
#include "support/screen_test.h"

#include "models/trans_attachment.h"
#include "models/trans_item.h"
#include "models/transaction_tag.h"
#include "models/trx_deposit.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/transaction/form/grouped_form_controller.h"
#include "support/records.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/notification_names.h"

namespace {

// Drives the base form controller through a minimal subclass that keeps its draft in the open and
// counts refreshes. Tests call the attachment handlers and line methods directly, or post a
// notification with the form as sender, as an editor's answer would come. The subclass passes such
// an answer to the base helpers, which write it into the draft, and the tests then read the draft.
// Line answers also depend on the selected index, which editLine sets and which is cleared when
// the form appears again.
class TestForm : public GroupedFormController {
public:
    TestForm()
    {
        additionalInfoList_ = {platform::localized("TransactionDetail-Memo"), QStringLiteral("Own entry")};
    }

    // The same object that dataOfTransaction hands to the base class, so a test sees the base's
    // changes here directly.
    std::shared_ptr<TRXDeposit> draft = std::make_shared<TRXDeposit>();
    // May already be above zero once the form is on screen, so compare it with a value read
    // beforehand.
    int refreshed = 0;

    QString titleOfCreatePage() override { return QStringLiteral("Test form"); }
    std::shared_ptr<Transaction> dataOfTransaction() override { return draft; }
    QStringList subEditorNotifications() override
    {
        return {kNotificationSubmitCTItemDetail, kNotificationSubmitCTMemo, kNotificationSubmitCTTag};
    }
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override
    {
        // The memo and tag helper goes first and returns true when it has taken the answer. What
        // it declines is tried as a line answer, and only under the item notification's name.
        if (!applyMemoOrTagAnswer(answer) && answer.name() == kNotificationSubmitCTItemDetail)
            applyLineAnswer(*draft, answer);
    }

    using GroupedFormController::deleteLine;
    using GroupedFormController::editLine;
    using GroupedFormController::openAdditionalInfoEntry;

protected:
    void refreshForm() override { ++refreshed; }
};

// Tests tell lines apart by their amount alone, so give each line in a test a different one.
std::shared_ptr<TransItem> lineOf(double amount)
{
    return testsupport::accountLine(amount, nullptr);
}

class GroupedFormControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        show(new platform::ui::ViewController, Container::Navigation);
        form = new TestForm;
        form->setViewModel(std::make_unique<formtest::FakeCreateFormViewModel>());
        navigationController()->pushViewController(form, false);
        processEvents();
    }
    // Only posts the answer and does not close an editor, so a line that is open stays open across
    // several calls.
    void answer(const QString& name, const QString& key, const QVariant& value)
    {
        platform::NotificationCenter::defaultCenter().post(name, form, {{key, value}});
    }
    QString topName() const { return navigationController()->topViewController()->metaObject()->className(); }

    QPointer<TestForm> form;
};

TEST_F(GroupedFormControllerTest, AttachmentsJoinAndLeaveTheDraftAndAnEmptyUploadAddsNothing)
{
    const int before = form->refreshed;
    // A null attachment must leave the list empty, yet it still counts as one of the refreshes
    // checked at the end.
    form->onSuccessfullyUploadedAttachment(nullptr);
    EXPECT_TRUE(form->draft->attachments.isEmpty());
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 7;
    attachment->name = QStringLiteral("struk.pdf");
    form->onSuccessfullyUploadedAttachment(attachment);
    ASSERT_EQ(form->numberOfAttachments(), 1);
    EXPECT_EQ(form->titleOfAttachmentAtIndex(0), "struk.pdf");
    // With one attachment the sole valid index is 0; an index past the end gives an empty title.
    EXPECT_EQ(form->titleOfAttachmentAtIndex(3), QString());
    // The argument is the attachment's ID, 7, and not its index, which is 0.
    form->onSuccessfullyDeletedAttachment(7);
    EXPECT_EQ(form->numberOfAttachments(), 0);
    // Three handler calls, three refreshes: the empty upload, the real upload and the deletion.
    EXPECT_EQ(form->refreshed, before + 3);
}

TEST_F(GroupedFormControllerTest, MemoAndTagAnswersGoIntoTheDraftAndTheirEntriesOpenTheirEditors)
{
    answer(kNotificationSubmitCTMemo, NotificationKey::kMemo, QStringLiteral("Setoran"));
    auto tag = std::make_shared<TransactionTag>();
    tag->name = QStringLiteral("Kas");
    // QVariant keeps the exact type it was given, so the list has to be wrapped as the very type
    // the reader asks for.
    answer(kNotificationSubmitCTTag, NotificationKey::kTags, QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{tag}));
    EXPECT_EQ(form->draft->memo, "Setoran");
    ASSERT_EQ(form->draft->tags.size(), 1);
    // An invalid value clears the memo and does not leave "Setoran" standing.
    answer(kNotificationSubmitCTMemo, NotificationKey::kMemo, QVariant());
    EXPECT_EQ(form->draft->memo, "");

    // False means that the base opened no editor: the entry is listed by this form but is not one
    // the base handles, and the empty title below is treated alike.
    EXPECT_FALSE(form->openAdditionalInfoEntry(QStringLiteral("Own entry")));
    EXPECT_FALSE(form->openAdditionalInfoEntry(QString()));
    EXPECT_TRUE(form->openAdditionalInfoEntry(platform::localized("TransactionDetail-Memo")));
    processEvents();
    EXPECT_NE(navigationController()->topViewController(), form.data());
}

// The line editor opened on a line answers the form itself, so its answer replaces that line;
// an answer once the line has moved, or with no line open, does not touch another line.
TEST_F(GroupedFormControllerTest, TheLineEditorAnswersTheFormThatOpenedItAndOnlyForItsLine)
{
    form->draft->addTransactionItem(lineOf(100));
    form->draft->addTransactionItem(lineOf(200));
    // Two lines make 0 and 1 the valid indexes, so 5 is refused.
    EXPECT_FALSE(form->editLine(form->draft->items, 5));
    ASSERT_TRUE(form->editLine(form->draft->items, 1));
    processEvents();
    auto* editor = qobject_cast<CTAccountDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->answerTarget(), form.data());
    EXPECT_EQ(form->selectedItemIndex(), 1);

    // Index 1 is open, so 250 takes the place of 200 and the line of 100 stays as it was.
    answer(kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(lineOf(250)));
    QList<double> amounts;
    for (const auto& item : form->draft->items)
        amounts << item->amount;
    EXPECT_EQ(amounts, (QList<double>{100, 250}));

    // The open line deleted meanwhile: the answer is for a line no longer there.
    ASSERT_TRUE(form->deleteLine(*form->draft, 1));
    EXPECT_TRUE(form->isValueChanged());
    // The editor is still on top, but its line has been deleted. The answer of 300 has to be
    // dropped: it may neither overwrite the line of 100 nor be added as a new one.
    answer(kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(lineOf(300)));
    ASSERT_EQ(form->draft->items.size(), 1);
    EXPECT_EQ(form->draft->items.first()->amount, 100);
    EXPECT_FALSE(form->deleteLine(*form->draft, 4));

    // Coming back forgets the open line: the next answer is a new line.
    navigationController()->popViewController(false);
    // The form has to appear again for the selection to be reset, so the transition is played out
    // before the index is read.
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(form->selectedItemIndex(), GroupedFormController::kNoSelectedItem);
    // With no line selected the answer is appended, so the 40 joins the remaining 100 and makes
    // two lines.
    answer(kNotificationSubmitCTItemDetail, NotificationKey::kItem, QVariant::fromValue(lineOf(40)));
    EXPECT_EQ(form->draft->items.size(), 2);
}

}  // namespace
