#pragma once

#include "screens/transaction/form/cells/ct_attachment_table_cell.h"

#include <functional>
#include <memory>

class BaseCreateController;
class TransAttachment;
class Transaction;

// The attachment strip of a view-based entry form, answered from the form's draft: the strip
// shows the draft's attachments, and its add tile, taps and delete badges go to the form's base
// (the source choice, opening, and the confirmed deletion). A form keeps one and hands it to its
// view's attachment row as data source and delegate.
class DraftAttachmentStrip : public CTAttachmentTableCellDataSource, public CTAttachmentTableCellDelegate {
public:
    DraftAttachmentStrip(BaseCreateController* form, std::function<std::shared_ptr<Transaction>()> draft);

    int numberOfAttachments() override;
    QString titleOfAttachmentAtIndex(int index) override;
    QUrl imageURLOfAttachmentAtIndex(int index) override;
    bool isAttachmentTypeImageAtIndex(int index) override;
    QString extensionOfAttachmentAtIndex(int index) override;

    void attachmentDidClickAdd() override;
    void attachmentDidSelectAtIndex(int index) override;
    void attachmentDidClickDeleteAtIndex(int index) override;

private:
    std::shared_ptr<TransAttachment> attachmentAt(int index) const;

    BaseCreateController* form_;
    std::function<std::shared_ptr<Transaction>()> draft_;
};
