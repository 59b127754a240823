/*
 * Runs a sheet whose sections are found again by their localised names, and keeps two accounts of
 * the attachments: the edited list, which goes out with Save, and the changes made at the service,
 * from which Close rebuilds a list. Loading builds the widgets, has the subclass make its data and
 * then its sections, and only then connects the table. Row and picker events change the subclass's
 * data through its virtual methods. Save and Close both end in leave(), which dismisses the sheet
 * before the opener hears anything.
 */
#include "screens/transaction/table/other_info_sub_form.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

OtherInfoSubForm::OtherInfoSubForm(QWidget* parent) : BaseCreateSaleController(parent) {}

OtherInfoSubForm::~OtherInfoSubForm() = default;

// The result is both the header's text and the key by which rows and edits find their section. Two
// sections of one sheet must therefore not translate to the same text, and a lookup has to pass
// the same `capitalized` value as was used when the section was made.
QString OtherInfoSubForm::sectionName(const char* key, bool capitalized)
{
    const QString name = platform::localized(QString::fromLatin1(key), QStringLiteral("Transaction"));
    return capitalized ? NSStringExt::capitalizedFirstLetterString(name) : name;
}

std::shared_ptr<HeaderObject> OtherInfoSubForm::section(const QString& name)
{
    return HeaderObject::initWith(name, QString(), true);
}

void OtherInfoSubForm::viewDidLoad()
{
    BaseCreateSaleController::viewDidLoad();
    // Has to come before the lines below, which use the label, the button and the table made here.
    build();
    titleLabel_->setText(sectionName("other_info"));
    saveButton_->setText(platform::localized(QStringLiteral("Common-Save"), QStringLiteral("Common")));
    // After the base's set-up: the bar of the base stays without a title; the sheet has its own.
    setProtocol(this);
    // The order matters: the subclasses' makeSections() reads the data made here, and
    // editedAttachments() returns a reference into it.
    initEditedData();
    keyHeaderArray_ = makeSections();
    // This copies the list, so later additions and removals in the edited list leave it as it was;
    // the attachment objects themselves are shared.
    openedAttachments_ = editedAttachments();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    registerCells(tableview_);
    tableview_->setEstimatedRowHeight(platform::ui::TableView::kDefaultEstimatedRowHeight);
    tableview_->setAllowsSelection(false);
    // Set after the sections and the cell registrations, so that the table finds both ready when
    // it starts asking for rows.
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void OtherInfoSubForm::viewWillAppear(bool animated)
{
    BaseCreateSaleController::viewWillAppear(animated);
    platform::ui::KeyboardManager::shared().enableWithoutToolbar(kKeyboardDistance, false);
}

void OtherInfoSubForm::viewWillDisappear(bool animated)
{
    BaseCreateSaleController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void OtherInfoSubForm::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, int(Helpers::getBottomPadding()));
    column->setSpacing(0);

    // The sheet's own top bar: close, title, Save; 44 points under the top inset.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("topBar"));
    platform::ui::setBackgroundColor(bar, UIColorExt::navyBlueColor());
    // With a top inset of 47 the bar is 91 high, and the row's equal top margin leaves 44 for the
    // buttons, the height of the close button.
    bar->setFixedHeight(int(Helpers::getTopPadding()) + 44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kPaddingSmall, int(Helpers::getTopPadding()), kPaddingSmall, 0);
    closeButton_ = new QPushButton(bar);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-close-white")));
    closeButton_->setIconSize(QSize(20, 20));
    closeButton_->setFixedSize(44, 44);
    KitStyles::iconButton(closeButton_);
    titleLabel_ = new LKLabel(bar, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    saveButton_ = new QPushButton(bar);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setMinimumSize(60, 44);
    saveButton_->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(saveButton_, {.titleColor = Qt::white, .extra = QStringLiteral("font-weight: 600;")});
    saveButton_->setFont(titleLabel_->font());
    row->addWidget(closeButton_);
    row->addWidget(titleLabel_, 1);
    row->addWidget(saveButton_);
    column->addWidget(bar);

    tableview_ = new OtherInfoTableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    column->addWidget(tableview_, 1);

    connect(closeButton_, &QPushButton::clicked, this, [this] { closeAction(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveAction(); });
}

void OtherInfoSubForm::endEditing()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// --- Leaving ---

void OtherInfoSubForm::saveAction()
{
    leave(true);
}

void OtherInfoSubForm::closeAction()
{
    leave(false);
}

void OtherInfoSubForm::leave(bool save)
{
    if (leaving_)
        return;  // the sheet answers its opener once
    leaving_ = true;
    // Focus is dropped first, so that anything a field hands over on losing it is in the data
    // before willSave() and the hand-back.
    endEditing();
    if (save)
        willSave();
    // What Close hands back: the list as it stands at the service.
    Attachments atService;
    const bool filesChanged = !uploaded_.isEmpty() || !deletedAtService_.isEmpty();
    if (!save && filesChanged) {
        // Opened with IDs 1, 2 and 3, then 2 deleted and 9 uploaded, the result is 1, 3, 9: the
        // survivors keep their order and the new files follow.
        for (const auto& attachment : std::as_const(openedAttachments_)) {
            if (attachment && !deletedAtService_.contains(attachment->ID))
                atService.append(attachment);
        }
        atService.append(uploaded_);
    }
    // The dismissal waits for the next turn of the main queue, so the click handler that led here
    // has returned by then. The list is captured by value, so Close hands back what was worked out
    // above.
    platform::MainQueue::after(0, this, [this, save, filesChanged, atService] {
        dismissViewController(true, platform::ui::guarded(this, [this, save, filesChanged, atService] {
            // Save hands back the edits whether or not files changed; Close without file changes
            // tells the opener nothing.
            if (save)
                handBackEdits();
            else if (filesChanged)
                handBackAttachments(atService);
            // Comes after the opener has been answered, so a subclass can release here what the
            // hand-back still needed.
            didLeave();
        }));
    });
}

// --- Table ---

int OtherInfoSubForm::numberOfSections(platform::ui::TableView*)
{
    return int(keyHeaderArray_.size());
}

int OtherInfoSubForm::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    // An index out of range counts as an empty section. A collapsed section keeps its header and
    // merely loses its one row.
    if (section < 0 || section >= keyHeaderArray_.size())
        return 0;
    return keyHeaderArray_[section]->isExpand ? 1 : 0;
}

platform::ui::TableViewCell* OtherInfoSubForm::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                     const platform::ui::IndexPath& indexPath)
{
    if (indexPath.section < 0 || indexPath.section >= keyHeaderArray_.size())
        return nullptr;
    const QString name = keyHeaderArray_[indexPath.section]->name;
    // Tags and attachments are matched before the subclass is asked, so cellForSectionNamed() is
    // not called for these two names.
    if (name == sectionName(kTagsSection)) {
        auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
        cell->isShowAddTags = true;
        cell->setDelegate(this);
        cell->loadData(editedTags());
        return cell;
    }
    if (name == sectionName(kAttachmentSection)) {
        auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
        cell->isShowAddAttachment = true;
        cell->isShowDeleteAttachment = true;
        cell->setDelegate(this);
        cell->loadData(editedAttachments());
        return cell;
    }
    return cellForSectionNamed(tableView, indexPath, name);
}

QWidget* OtherInfoSubForm::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    if (section < 0 || section >= keyHeaderArray_.size())
        return nullptr;
    auto* header = new HeaderExpandView;
    // The header carries its position, but expandWithSection() ignores the index it is handed and
    // searches by name.
    header->section = section;
    header->loadData(keyHeaderArray_[section]);
    header->setDelegate(this);
    return header;
}

int OtherInfoSubForm::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return kHeaderHeight;
}

int OtherInfoSubForm::heightForFooterInSection(platform::ui::TableView*, int)
{
    return 0;
}

void OtherInfoSubForm::expandWithSection(const std::shared_ptr<HeaderObject>& header, qint64)
{
    endEditing();
    if (!header)
        return;
    for (int i = 0; i < keyHeaderArray_.size(); ++i) {
        if (keyHeaderArray_[i]->name != header->name)
            continue;
        // Stores the opposite of the state the tapped header reports: true becomes false, and the
        // reload then gets 0 rows from numberOfRowsInSection().
        keyHeaderArray_[i]->isExpand = !header->isExpand;
        tableview_->reloadSection(i);
        return;
    }
}

void OtherInfoSubForm::reloadTags()
{
    // Despite the method's name no tags are read again: the rows are only measured, so changed
    // data that a row does not show yet needs reloadTableView().
    tableview_->remeasureRows();
}

void OtherInfoSubForm::reloadAttachments()
{
    reloadTags();
}

void OtherInfoSubForm::reloadTableView()
{
    // Deferred, so that rows are not replaced while the callback of a cell or picker is still
    // running; data changed before that turn comes is shown as well.
    platform::MainQueue::after(0, this, [this] { tableview_->reloadData(); });
}

// --- Text rows ---

void OtherInfoSubForm::changedTextTitleHeightOfText(const QString& text, const QString& title, double)
{
    // Text whose title matches no current section is dropped before updateData() is called. The
    // rows are measured again instead of using the height passed in.
    for (const auto& header : std::as_const(keyHeaderArray_)) {
        if (header->name == title) {
            updateData(text, title);
            reloadTags();
            return;
        }
    }
}

// --- Tags ---

void OtherInfoSubForm::addNewTag(const Tags& tags)
{
    endEditing();
    openSelectTagsVC(tags);
}

void OtherInfoSubForm::openSelectTagsVC(const Tags& tags)
{
    platform::MainQueue::after(0, this, [this, tags] {
        // With no picker installed in the hooks, asking for tags does nothing.
        if (const auto& picker = OtherInfoHooks::shared().tagPicker)
            picker(this, tags, platform::ui::guarded(this, [this](const Tags& chosen) { didSaveTags(chosen); }));
    });
}

void OtherInfoSubForm::didSaveTags(const Tags& tags)
{
    // The reference leads into the subclass's data, so the list is refilled in place. The argument
    // must be a different list object, because clear() runs before it is read. Null entries are
    // left out, and an empty choice removes all tags.
    Tags& edited = editedTags();
    edited.clear();
    for (const auto& tag : tags) {
        if (tag)
            edited.append(tag);
    }
    reloadTableView();
}

void OtherInfoSubForm::didRemoveTag(const std::shared_ptr<TransactionTag>& tag, qsizetype index)
{
    // The row drops the chip from what it shows; the edits drop the same tag, so that what is
    // saved is what the row showed.
    if (!tag)
        return;
    Tags& edited = editedTags();
    // Both ID and name must agree, so tags that share an ID but differ in name count as different.
    const auto same = [&tag](const std::shared_ptr<TransactionTag>& other) {
        return other && other->ID == tag->ID && other->name == tag->name;
    };
    // The row's index is tried first so that among equal tags the tapped one goes: for A, B, A and
    // index 2 the last A is removed, where the search below would take the first. If the index no
    // longer fits, the search decides; without a match nothing changes.
    if (index >= 0 && index < edited.size() && same(edited[index])) {
        edited.removeAt(index);
        return;
    }
    for (qsizetype i = 0; i < edited.size(); ++i) {
        if (same(edited[i])) {
            edited.removeAt(i);
            return;
        }
    }
}

// --- Attachments ---

void OtherInfoSubForm::addNewAttachment()
{
    endEditing();
    showAttachmentPickerOption();
}

void OtherInfoSubForm::deletePhoto(const std::shared_ptr<TransAttachment>& attachment)
{
    endEditing();
    // Nothing leaves the edited list yet; that happens in onSuccessfullyDeletedAttachment(), once
    // the deletion has succeeded.
    shouldDeleteAttachment(attachment);
}

void OtherInfoSubForm::onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    if (!attachment)
        return;
    // The file is recorded twice: uploaded_ serves Close, while the subclass's list serves Save
    // and the attachment row.
    uploaded_.append(attachment);
    addAttachment(attachment);
    reloadTableView();
}

void OtherInfoSubForm::onSuccessfullyDeletedAttachment(qint64 attachmentID)
{
    // A stored document's file goes only when its update leaves it out; a new document's is gone.
    if (!isEdit())
        deletedAtService_.append(attachmentID);
    // A file both uploaded and deleted in this sheet has to leave uploaded_, because leave()
    // appends that list without checking it against deletedAtService_.
    uploaded_.removeIf([attachmentID](const std::shared_ptr<TransAttachment>& a) { return a && a->ID == attachmentID; });
    removeAttachment(attachmentID);
    reloadTableView();
}
