#pragma once

#include "components/lk_bottom_sheet.h"
#include "components/new_expandable_header.h"
#include "components/text_binding.h"
#include "components/text_field_new_table_cell.h"
#include "screens/contact/contact_form_table.h"
#include "screens/contact/contact_view_model.h"
#include "screens/forms/entry_form_controller.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <memory>

class CompanyViewModel;
class Contact;
class TableSelectViewController;
class Term;
struct PickerItem;

// Told by the contact form of the contact the service saved: the record the service answered.
// Nothing is told when the user leaves without saving.
class CreateContactControllerDelegate {
public:
    virtual ~CreateContactControllerDelegate() = default;
    virtual void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) = 0;
    virtual void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) = 0;
};
Q_DECLARE_INTERFACE(CreateContactControllerDelegate, "CreateContactControllerDelegate")

// The form on which the user creates a customer or a vendor, or edits one: the general data
// (name, e-mail, mobile and phone number), the account mapping (receivable and payable account,
// default term) and the addresses (billing and, for customers, shipping); the last two sections
// fold. The company's default accounts and the kind's default term fill what is still unset.
// Save checks the data in a fixed order (the first failure shows as a banner and nothing is
// sent), then creates (the opener is told, the form leaves the stack) or updates (the opener is
// told, the form pops). Back asks before it throws changes away.
//
// An edit works on a copy of the opener's record: what the user types reaches that record only
// once the service has taken the update, so a discarded or refused edit leaves it as it was.
class CreateContactController : public EntryFormController,
                                public ContactFormTable,
                                public TextFieldNewTableCellDelegate,
                                public TextViewNewTableCellDelegate,
                                public NewExpandableHeaderDelegate,
                                public LKBottomSheetDataSource,
                                public LKBottomSheetDelegate {
    Q_OBJECT
public:
    // The term list of the term sheet: one page of terms, their total pages, or the error.
    using TermsCompletion = std::function<void(const std::optional<QList<std::shared_ptr<Term>>>& terms,
                                               qint64 totalPages, const ContactViewModel::Error& error)>;
    using TermLookup = std::function<void(qint64 page, const QString& keyword, TermsCompletion completion)>;

    explicit CreateContactController(QWidget* parent = nullptr);
    ~CreateContactController() override;

    // Inputs, set before the screen loads.
    // A new contact of `type` (ContactType 1 customer, 2 vendor).
    void setupWithType(qint64 type);
    // An edit of the opener's record (edit mode follows).
    void setupWithContact(const std::shared_ptr<Contact>& contact);
    // The new contact's name, typed by the opener's user elsewhere (not counted as an edit).
    void setupWithName(const QString& name);
    void setEditMode(bool isEditMode) { isEditMode_ = isEditMode; }
    // Presented in a stack of its own rather than pushed.
    void setFromPopupVC(bool fromPopupVC) { fromPopupVC_ = fromPopupVC; }
    // The opener when it adopts CreateContactControllerDelegate; held weakly.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // Tests hand in fakes before the screen loads.
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setTermLookup(TermLookup lookup);

    // The record on the form (in edit mode the copy being edited).
    const std::shared_ptr<Contact>& contact() const { return contact_; }
    CreateContactControllerDelegate* delegate() const;
    bool isEditMode() const { return isEditMode_; }
    bool isFromPopupVC() const { return fromPopupVC_; }
    bool isValueChanged() const { return isValueChanged_; }
    bool isExpandAccountSection() const { return isExpandAccountSection_; }
    bool isExpandAddressSection() const { return isExpandAddressSection_; }
    const QList<std::shared_ptr<Term>>& termList() const { return termList_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    LKBottomSheet* bottomSheet() const { return bottomSheet_; }
    QAbstractButton* saveButton() const { return saveButton_; }

    // The kind's word ("Contact-Customer" or "Contact-Vendor"; "" for neither).
    QString contactTypeWord() const;
    // The text a row shows for its value.
    QString valueOfRow(int tag) const;

    // --- Actions ---
    void backButtonDidTap() override;
    void shouldValidateAllRequiredData();
    void getTermList();
    void getDefaultContactData();
    void setDefaultFailedData();
    void tableSelectViewControllerDidSelectResource(TableSelectViewController* picker, const PickerItem& resource);

    // ContactFormTable: the counts, the cells and where a picker row's tap goes.
    int numberOfFormSections() override;
    int numberOfFormAtSection(int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void shouldOpenAccountSelectWithCellTag(int tag) override;
    void shouldOpenTermSheet() override;
    // TextFieldNewTableCellDelegate, TextViewNewTableCellDelegate
    void textFieldCell(TextFieldNewTableCell* cell, const QString& text) override;
    void textViewCell(TextViewNewTableCell* textViewCell, const QString& text) override;
    // NewExpandableHeaderDelegate
    void expandableHeaderDidTap(NewExpandableHeader* newExpandableHeader) override;
    // LKBottomSheetDataSource, LKBottomSheetDelegate: the term sheet.
    qint64 numberOfItemsInBottomSheet(LKBottomSheet* sheet) override;
    QString bottomSheetNameOfItemAtRow(LKBottomSheet* sheet, qint64 row) override;
    void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row) override;

protected:
    void viewDidLoad() override;
    QString formTitle() const override;
    QWidget* foldHeaderForSection(int section) override;
    void willOpenPicker() override;

private:
    void setBarButton();
    void configTableView();
    void setupUI();
    void configureEditData();
    void reloadData();
    void markChanged() { isValueChanged_ = true; }
    void bindTextRows();
    // A text row's edit goes to the binding of the row's tag.
    void editTextRow(const QObject* cell, const QString& text);
    // The first failed check's message; "" when the contact may be saved.
    QString validationMessage() const;
    void shouldCreateContact();
    void shouldUpdateContact();
    void saved(bool isCreate, const std::shared_ptr<Contact>& saved, const ContactViewModel::Error& error);
    void leave();
    void sendKPICustomEventWithEventNameForCreate(bool isCreate);

    // The text rows by their tag: the field both ways, the hint (of an address, its caption), and
    // whether the row takes digits only or is an address's multi-line row.
    struct TextRow {
        TextBinding binding;
        std::function<QString()> hint;
        bool numbersOnly = false;
        bool isAddress = false;
    };
    QHash<int, TextRow> textRows_;
    std::unique_ptr<ContactViewModel> contactVM_;
    TermLookup termLookup_;
    QList<std::shared_ptr<Term>> termList_;
    QPointer<QObject> delegate_;
    std::shared_ptr<Contact> contact_;
    // In edit mode: the opener's record, which takes the edit once the service has taken it.
    std::shared_ptr<Contact> sharedContact_;
    bool isValueChanged_ = false;
    bool isExpandAccountSection_ = true;
    bool isExpandAddressSection_ = true;
    bool isEditMode_ = false;
    bool fromPopupVC_ = false;
    bool isSaving_ = false;

    platform::ui::TableView* tableView_ = nullptr;
    QPointer<LKBottomSheet> bottomSheet_;
    QAbstractButton* saveButton_ = nullptr;
};
