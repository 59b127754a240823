/*
 * Holds what the entry forms built on it share: attachments, memo, tags, the line being edited and
 * leaving after a save. Changes go into the draft that dataOfTransaction() returns, and attachment
 * changes then redraw the form through refreshForm(). Questions and taps from the attachment row
 * pass straight to a DraftAttachmentStrip that reads the same draft. For lines, editLine()
 * remembers what was opened and isOpenLineAt() tells whether that line is still in its place when
 * an answer arrives.
 */
#include "screens/transaction/form/grouped_form_controller.h"

#include "components/view_controller_util.h"
#include "models/trans_item.h"
#include "models/transaction.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "utils/notification_names.h"

// The strip gets a function instead of the draft and its constructor only stores it, so
// dataOfTransaction() is not called before the form is fully built.
GroupedFormController::GroupedFormController(QWidget* parent)
    : BaseCreateController(parent), attachmentStrip_(this, [this] { return dataOfTransaction(); })
{
    setProtocol(this);
}

GroupedFormController::~GroupedFormController() = default;

void GroupedFormController::viewWillAppear(bool animated)
{
    BaseCreateController::viewWillAppear(animated);
    // Once the form appears again no line counts as open, so an answer that depends on
    // isOpenLineAt() has to be handled before this.
    forgetOpenLine();
    refreshForm();
}

// --- Attachments ---

void GroupedFormController::onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // An upload that answered no attachment adds nothing: the strip and the save read every entry.
    if (const std::shared_ptr<Transaction> draft = dataOfTransaction(); draft && attachment)
        draft->addTransactionAttachment(attachment);
    refreshForm();
}

void GroupedFormController::onSuccessfullyDeletedAttachment(qint64 attachmentID)
{
    // The attachment is removed by its ID, not its position, so it does not matter if the list
    // changed while the deletion was running.
    if (const std::shared_ptr<Transaction> draft = dataOfTransaction())
        draft->removeTransactionAttachmentWithID(attachmentID);
    refreshForm();
}

void GroupedFormController::onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode)
{
    // A failed update is handled exactly like a failed creation.
    onFailureCreatedTransactionWithError(error, responseCode);
}

int GroupedFormController::numberOfAttachments()
{
    return attachmentStrip_.numberOfAttachments();
}

QString GroupedFormController::titleOfAttachmentAtIndex(int index)
{
    return attachmentStrip_.titleOfAttachmentAtIndex(index);
}

QUrl GroupedFormController::imageURLOfAttachmentAtIndex(int index)
{
    return attachmentStrip_.imageURLOfAttachmentAtIndex(index);
}

bool GroupedFormController::isAttachmentTypeImageAtIndex(int index)
{
    return attachmentStrip_.isAttachmentTypeImageAtIndex(index);
}

QString GroupedFormController::extensionOfAttachmentAtIndex(int index)
{
    return attachmentStrip_.extensionOfAttachmentAtIndex(index);
}

void GroupedFormController::attachmentDidClickAdd()
{
    attachmentStrip_.attachmentDidClickAdd();
}

void GroupedFormController::attachmentDidSelectAtIndex(int index)
{
    attachmentStrip_.attachmentDidSelectAtIndex(index);
}

void GroupedFormController::attachmentDidClickDeleteAtIndex(int index)
{
    attachmentStrip_.attachmentDidClickDeleteAtIndex(index);
}

// --- Leaving after a save ---

void GroupedFormController::leaveAfterCreate(const QString& message, const std::function<void()>& tellOpener)
{
    showSuccessNotificationWithMessage(message);
    // The opener is told while this form is still in the stack; removal comes last because the
    // form may go away with it.
    if (tellOpener)
        tellOpener();
    UIViewControllerExt::removeFromViewControllerStack(this);
}

void GroupedFormController::leaveAfterUpdate(const QString& message)
{
    showSuccessNotificationWithMessage(message);
    // Without a navigation stack the message is shown and the form stays.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// --- The entries every form has ---

void GroupedFormController::openMemoEditor()
{
    if (const std::shared_ptr<Transaction> draft = dataOfTransaction())
        Router::gotoMemoEditor(this, draft->memo);
}

void GroupedFormController::openTagEditor()
{
    if (const std::shared_ptr<Transaction> draft = dataOfTransaction())
        Router::gotoTagListEditor(this, draft->tags);
}

bool GroupedFormController::openAdditionalInfoEntry(const QString& entry)
{
    // An empty entry is refused first, as it could otherwise equal a title whose translation is
    // empty.
    if (entry.isEmpty())
        return false;
    // Entries are recognised by their translated title, so callers must pass the text in the
    // current language.
    if (entry == platform::localized("TransactionDetail-Memo"))
        openMemoEditor();
    else if (entry == platform::localized("TransactionDetail-Tags"))
        openTagEditor();
    else if (entry == platform::localized("Attachment"))
        showAttachmentPickerOption();
    else
        return false;
    // True means the entry was recognised, even if there was no draft to open an editor for.
    return true;
}

// The result tells whether the answer was a memo or tag answer, not whether the draft changed, so
// a caller can try other kinds on false.
bool GroupedFormController::applyMemoOrTagAnswer(const SubEditorAnswer& answer)
{
    const std::shared_ptr<Transaction> draft = dataOfTransaction();
    if (answer.name() == kNotificationSubmitCTMemo) {
        // An answer without the field leaves the memo alone, while an empty text clears it.
        if (const std::optional<QString> memo = answer.field<QString>(NotificationKey::kMemo); memo && draft)
            draft->memo = *memo;
        return true;
    }
    if (answer.name() == kNotificationSubmitCTTag) {
        // Likewise an empty list removes all tags, and a missing one changes nothing.
        if (const auto tags = answer.field<QList<std::shared_ptr<TransactionTag>>>(NotificationKey::kTags); tags && draft)
            draft->tags = *tags;
        return true;
    }
    return false;
}

// --- Lines ---

void GroupedFormController::openAccountLineEditor(const std::shared_ptr<TransItem>& line)
{
    Router::gotoAccountDetailEditor(this, line);
}

void GroupedFormController::forgetOpenLine()
{
    selectedItemIndex_ = kNoSelectedItem;
    selectedItem_.reset();
}

bool GroupedFormController::editLine(const QList<std::shared_ptr<TransItem>>& lines, qint64 index,
                                     const std::function<void(const std::shared_ptr<TransItem>&)>& open)
{
    // With three lines, index 3 or -1 gives null, and so does an empty entry; the line remembered
    // before then stays.
    const std::shared_ptr<TransItem> line = index >= 0 && index < lines.size() ? lines.at(index) : nullptr;
    if (!line)
        return false;
    // Both are stored before the editor opens, so they are in place for any answer it gives.
    selectedItemIndex_ = index;
    selectedItem_ = line;
    if (open)
        open(line);
    else
        openAccountLineEditor(line);
    return true;
}

std::optional<std::shared_ptr<TransItem>> GroupedFormController::lineOf(const SubEditorAnswer& answer)
{
    return answer.record<TransItem>(NotificationKey::kItem);
}

bool GroupedFormController::isOpenLineAt(const QList<std::shared_ptr<TransItem>>& lines) const
{
    // Pointers are compared, not contents. If B was opened at index 1 of A, B, C and A is then
    // removed, index 1 holds C and the result is false.
    return selectedItem_ && selectedItemIndex_ >= 0 && selectedItemIndex_ < lines.size() &&
           lines.at(selectedItemIndex_) == selectedItem_;
}
