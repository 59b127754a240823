#pragma once

#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/draft_attachment_strip.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class TransItem;

// The controller part of the grouped entry forms (the bank deposit, withdrawal and transfer; the
// expense, purchase and payment field lists): the attachment strip and the attachment answers
// from the draft, the add-information entries every form has (memo, tags, attachment), the memo
// and tag answers, and the line editing: the line editor is always opened with the form itself
// as its caller, the line it was opened on is remembered, and its answer adds a new line,
// replaces the open one or removes it. A form derives from it, gives its draft through
// dataOfTransaction and writes the draft into its view in refreshForm.
class GroupedFormController : public BaseCreateController,
                              public BaseCreateControllerProtocol,
                              public CTAttachmentTableCellDataSource,
                              public CTAttachmentTableCellDelegate {
    Q_OBJECT
public:
    // `selectedItemIndex` while no line's editor is open: a line that arrives then is new.
    static constexpr qint64 kNoSelectedItem = std::numeric_limits<qint64>::max();

    explicit GroupedFormController(QWidget* parent = nullptr);
    ~GroupedFormController() override;

    qint64 selectedItemIndex() const { return selectedItemIndex_; }
    bool isItemError() const { return isItemError_; }
    const QStringList& additionalInfoList() const { return additionalInfoList_; }

    // An uploaded attachment joins the draft, a deleted one leaves it; both refresh the form.
    void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccessfullyDeletedAttachment(qint64 attachmentID) override;
    // A failed update shows as a failed create.
    void onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode) override;

    // The attachment strip, answered from the draft.
    int numberOfAttachments() override;
    QString titleOfAttachmentAtIndex(int index) override;
    QUrl imageURLOfAttachmentAtIndex(int index) override;
    bool isAttachmentTypeImageAtIndex(int index) override;
    QString extensionOfAttachmentAtIndex(int index) override;
    void attachmentDidClickAdd() override;
    void attachmentDidSelectAtIndex(int index) override;
    void attachmentDidClickDeleteAtIndex(int index) override;

protected:
    // Writes the draft into the view and reloads it.
    virtual void refreshForm() = 0;
    // Forgets the open line and refreshes the form.
    void viewWillAppear(bool animated) override;

    // A created document: the banner `message`, the opener told (`tellOpener`), and the form
    // leaves the stack, so that going back from the new document's detail returns to the opener.
    void leaveAfterCreate(const QString& message, const std::function<void()>& tellOpener);
    // An updated document: the banner `message`, and the form pops itself.
    void leaveAfterUpdate(const QString& message);

    // A text the user typed into a row of the form, for the draft's `field`: the form has
    // changed, and a cleared row is empty text, never the null of a field never set.
    void takeDraftText(QString& field, const QString& text)
    {
        setIsValueChanged(true);
        field = text.isNull() ? QStringLiteral("") : text;
    }

    // The editors of the entries every form has.
    void openMemoEditor();
    void openTagEditor();
    // The add-information entry: the memo, tags or attachment entry opens its editor; false for
    // another entry (the form's own).
    bool openAdditionalInfoEntry(const QString& entry);
    // The memo's and the tags' answers go into the draft; false for another answer.
    bool applyMemoOrTagAnswer(const SubEditorAnswer& answer);

    // The line editing. The line editor opened on `line` answers this form, whoever opened it.
    void openAccountLineEditor(const std::shared_ptr<TransItem>& line);
    // No line's editor is open: the next answer is a new line.
    void forgetOpenLine();
    // Remembers line `index` of `lines` and opens its editor (the account-line editor unless
    // `open` is given); false when there is no such line.
    bool editLine(const QList<std::shared_ptr<TransItem>>& lines, qint64 index,
                  const std::function<void(const std::shared_ptr<TransItem>&)>& open = {});
    // The line editor's answer to the draft: with no line open a line is added (and the missing
    // line error goes); for the open line, a line replaces it and none removes it. An answer for
    // a line that is no longer where it was opened changes nothing.
    template <class Draft>
    void applyLineAnswer(Draft& draft, const SubEditorAnswer& answer)
    {
        const std::optional<std::shared_ptr<TransItem>> item = lineOf(answer);
        if (!item)
            return;
        if (selectedItemIndex_ == kNoSelectedItem) {
            if (*item) {
                isItemError_ = false;
                draft.addTransactionItem(*item);
            }
            return;
        }
        if (!isOpenLineAt(draft.items))
            return;
        if (*item)
            draft.updateTransactionItem(*item, selectedItemIndex_);
        else
            draft.removeTransactionItemAtIndex(selectedItemIndex_);
    }
    // A swiped line removed from the draft (a change); false when there is no such line.
    template <class Draft>
    bool deleteLine(Draft& draft, qint64 index)
    {
        if (index < 0 || index >= draft.items.size())
            return false;
        setIsValueChanged(true);
        draft.removeTransactionItemAtIndex(index);
        return true;
    }

    // The entries of the form's add-information list, and whether the last save failed for want
    // of a line.
    QStringList additionalInfoList_;
    bool isItemError_ = false;

private:
    static std::optional<std::shared_ptr<TransItem>> lineOf(const SubEditorAnswer& answer);
    bool isOpenLineAt(const QList<std::shared_ptr<TransItem>>& lines) const;

    DraftAttachmentStrip attachmentStrip_;
    qint64 selectedItemIndex_ = kNoSelectedItem;
    // The line whose editor is open, to know it again when the answer comes.
    std::shared_ptr<TransItem> selectedItem_;
};
