/*
 * Answers the attachment row from a form's draft and passes the user's actions back to that form.
 * The draft is fetched through a function on each call instead of being kept, so a form that
 * replaces its draft needs no new strip. Lookups by index go through attachmentAt(), whose null
 * result becomes an empty text, an empty address, false or no action.
 */
#include "screens/transaction/form/draft_attachment_strip.h"

#include "models/trans_attachment.h"
#include "models/transaction.h"
#include "screens/transaction/form/base_create_controller.h"

// The form is held by plain pointer and not owned, so it must outlive the strip's use.
DraftAttachmentStrip::DraftAttachmentStrip(BaseCreateController* form,
                                           std::function<std::shared_ptr<Transaction>()> draft)
    : form_(form), draft_(std::move(draft))
{
}

std::shared_ptr<TransAttachment> DraftAttachmentStrip::attachmentAt(int index) const
{
    const std::shared_ptr<Transaction> draft = draft_ ? draft_() : nullptr;
    // value() gives a null pointer for an index outside the list: with two attachments, index 2
    // yields null.
    return draft ? draft->attachments.value(index) : nullptr;
}

int DraftAttachmentStrip::numberOfAttachments()
{
    const std::shared_ptr<Transaction> draft = draft_ ? draft_() : nullptr;
    return draft ? int(draft->attachments.size()) : 0;
}

QString DraftAttachmentStrip::titleOfAttachmentAtIndex(int index)
{
    const std::shared_ptr<TransAttachment> attachment = attachmentAt(index);
    return attachment ? attachment->name : QString();
}

QUrl DraftAttachmentStrip::imageURLOfAttachmentAtIndex(int index)
{
    const std::shared_ptr<TransAttachment> attachment = attachmentAt(index);
    return attachment ? attachment->linkURL() : QUrl();
}

bool DraftAttachmentStrip::isAttachmentTypeImageAtIndex(int index)
{
    const std::shared_ptr<TransAttachment> attachment = attachmentAt(index);
    // Type 0 marks an image; a missing attachment counts as none.
    return attachment && attachment->type == 0;
}

QString DraftAttachmentStrip::extensionOfAttachmentAtIndex(int index)
{
    const std::shared_ptr<TransAttachment> attachment = attachmentAt(index);
    return attachment ? attachment->extension : QString();
}

void DraftAttachmentStrip::attachmentDidClickAdd()
{
    if (form_)
        form_->showAttachmentPickerOption();
}

void DraftAttachmentStrip::attachmentDidSelectAtIndex(int index)
{
    // The form receives the attachment itself, so it does not depend on the index staying valid.
    if (const std::shared_ptr<TransAttachment> attachment = attachmentAt(index); attachment && form_)
        form_->shouldSelectAttachment(attachment);
}

void DraftAttachmentStrip::attachmentDidClickDeleteAtIndex(int index)
{
    if (const std::shared_ptr<TransAttachment> attachment = attachmentAt(index); attachment && form_)
        form_->shouldDeleteAttachment(attachment);
}
