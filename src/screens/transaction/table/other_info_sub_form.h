#pragma once

#include "models/title_content_object.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/input_table_view_cells.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/table/base_create_sale_controller.h"
#include "screens/transaction/table/header_expand_view.h"

#include <QList>
#include <QString>

#include <memory>

class LKLabel;
class OtherInfoTableView;
class QPushButton;

// What the two other-info sub-forms of the table forms share: a full-screen sheet with its own
// top bar (close, title, Save) over one table of expandable sections, one row each, whose rows
// are chosen by the section's name; the tag picker; attachments through the sales base (upload
// under the draft's token, deletion asked first). Edits go into the sub-form's own record or
// copy; Save hands it to the opener after the sheet has gone, Close drops it.
//
// Files uploaded to or deleted at the service while the sheet is open are there whatever the
// user does next: Close hands the opener its record as it came with the attachment list as it
// now stands at the service, so the document names neither a deleted file nor loses a new one.
class OtherInfoSubForm : public BaseCreateSaleController,
                         public BaseCreateControllerProtocol,
                         public platform::ui::TableViewDataSource,
                         public platform::ui::TableViewDelegate,
                         public HeaderExpandViewDelegate,
                         public InputTableViewCellDelegate,
                         public TagsTableViewCellDelegate,
                         public PhotoListTableViewCellDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 56;
    static constexpr int kKeyboardDistance = 40;
    // The keys of the sections both sub-forms have; their rows are made here.
    static constexpr const char* kTagsSection = "TransactionDetail-Tags";
    static constexpr const char* kAttachmentSection = "Attachment";
    using Tags = QList<std::shared_ptr<TransactionTag>>;
    using Attachments = QList<std::shared_ptr<TransAttachment>>;

    explicit OtherInfoSubForm(QWidget* parent = nullptr);
    ~OtherInfoSubForm() override;

    LKLabel* titleLabel() const { return titleLabel_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* saveButton() const { return saveButton_; }
    OtherInfoTableView* tableview() const { return tableview_; }
    const QList<std::shared_ptr<HeaderObject>>& keyHeaderArray() const { return keyHeaderArray_; }

    void saveAction();
    void closeAction();
    // Re-measures the rows in place (a text row that grew keeps its focus).
    void reloadTags() override;
    void reloadAttachments() override;
    // Reloads the whole table on the next turn of the main queue.
    void reloadTableView();
    void openSelectTagsVC(const Tags& tags);
    void didSaveTags(const Tags& tags);

    // Table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;

    // Rows and headers
    void expandWithSection(const std::shared_ptr<HeaderObject>& header, qint64 section) override;
    void changedTextTitleHeightOfText(const QString& text, const QString& title, double height) override;
    void addNewTag(const Tags& tags) override;
    void didRemoveTag(const std::shared_ptr<TransactionTag>& tag, qsizetype index) override;
    void addNewAttachment() override;
    void deletePhoto(const std::shared_ptr<TransAttachment>& attachment) override;

    // The sub-form's part of the base's protocol: no title of its own in the bar (it has its own
    // top bar) and the attachment results.
    QString titleOfCreatePage() override { return QString(); }
    void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccessfullyDeletedAttachment(qint64 attachmentID) override;

protected:
    void viewDidLoad() override;
    // While the sheet is on screen the keyboard manager keeps the focused field in sight, 40
    // points above the keyboard and without the input toolbar; it is switched off as it goes.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Makes what the sub-form edits (its record or copy), once, as it loads.
    virtual void initEditedData() {}
    // The sections, in order, each expanded.
    virtual QList<std::shared_ptr<HeaderObject>> makeSections() = 0;
    // Registers the cells of the sections other than tags and attachments.
    virtual void registerCells(platform::ui::TableView* tableView) = 0;
    // The row of the section named `name` (other than tags and attachments); null for a name no
    // row answers to.
    virtual platform::ui::TableViewCell* cellForSectionNamed(platform::ui::TableView* tableView,
                                                             const platform::ui::IndexPath& indexPath,
                                                             const QString& name) = 0;
    // Stores a text row's value by the row's title; other titles change nothing.
    virtual void updateData(const QString& text, const QString& title) = 0;
    virtual Tags& editedTags() = 0;
    virtual const Attachments& editedAttachments() const = 0;
    virtual void addAttachment(const std::shared_ptr<TransAttachment>& attachment) = 0;
    virtual void removeAttachment(qint64 attachmentID) = 0;
    // Save, once the sheet has gone: hands the edits to the opener.
    virtual void handBackEdits() = 0;
    // Close after files changed at the service, once the sheet has gone: hands the opener what
    // it gave, with `attachments` in place of its attachment list.
    virtual void handBackAttachments(const Attachments& attachments) = 0;
    // Right before Save hands back (the edits may still be changed).
    virtual void willSave() {}
    // After the sheet has gone, by Save or Close.
    virtual void didLeave() {}

    // The localised name of a section key, optionally with only its first letter in upper case.
    static QString sectionName(const char* key, bool capitalized = false);
    static std::shared_ptr<HeaderObject> section(const QString& name);
    void endEditing();

private:
    void build();
    void leave(bool save);

    LKLabel* titleLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    OtherInfoTableView* tableview_ = nullptr;
    QList<std::shared_ptr<HeaderObject>> keyHeaderArray_;
    // The attachments as the opener gave them, and what changed at the service since.
    Attachments openedAttachments_;
    Attachments uploaded_;
    QList<qint64> deletedAtService_;
    bool leaving_ = false;
};
