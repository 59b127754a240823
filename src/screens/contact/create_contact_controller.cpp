/*
 * Runs the form that creates a contact or edits an existing one. Setup calls choose the mode and
 * prepare the contact held in contact_; loading the view then builds the table and asks for terms
 * and defaults, so setup has to come first. Rows are drawn from contact_, and edits and picks are
 * written back to it by way of the cell's or picker's tag. Saving checks the contact, prepares it,
 * sends it, and on success updates the opener's record in edit mode and tells the delegate. The
 * form works on its own contact throughout, so an abandoned edit leaves the opener's record as it
 * was.
 */
#include "screens/contact/create_contact_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_view_model.h"
#include "screens/contact/contact_form_rules.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "services/helper.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const QString kContactTable = QStringLiteral("Contact");
const QString kCommonTable = QStringLiteral("Common");
const char* const kTagProperty = "tag";

QString contactText(const char* key)
{
    return platform::localized(QLatin1String(key), kContactTable);
}

QString commonText(const char* key)
{
    return platform::localized(QLatin1String(key), kCommonTable);
}

}  // namespace

CreateContactController::CreateContactController(QWidget* parent)
    : EntryFormController(parent), contactVM_(std::make_unique<ContactViewModel>()), contact_(std::make_shared<Contact>())
{
    setStoryboardIdentifier(QStringLiteral("CreateContactController"));
    // The view model is a temporary that ends with this statement, while the completion may run
    // later, so the completion has to be moved in rather than referenced. A replacement set
    // through setTermLookup must be in place before viewDidLoad, which makes the first call.
    termLookup_ = [](qint64 page, const QString& keyword, TermsCompletion completion) {
        CompanyViewModel().getTerm(page, keyword, std::move(completion));
    };
    // The bindings read contact_ through this at the time of each call, so they may be made here
    // although setupWithContact can still put another contact in its place.
    bindTextRows();
}

// Each text row is declared once: its field of the contact on the form (whichever contact it holds
// by then) both ways, each edit a change, and its hint (of an address, its caption).
void CreateContactController::bindTextRows()
{
    const auto bind = [this](int tag, QString Contact::*field, std::function<QString()> hint, bool numbersOnly,
                             bool isAddress) {
        // The setter marks the form changed before it writes, so any text handed to a row counts
        // as an edit, even one equal to the old value.
        textRows_.insert(tag, {{[this, field] { return (*contact_).*field; },
                                [this, field](const QString& text) {
                                    markChanged();
                                    (*contact_).*field = text;
                                }},
                               std::move(hint), numbersOnly, isAddress});
    };
    // The text is looked up when a cell is drawn, not now. The lambda keeps just the pointer to
    // the key, so the key must be a string literal or something else that lives as long as the
    // form.
    const auto hint = [](const char* key) { return [key] { return contactText(key); }; };
    // The name hint depends on the contact's type, which is not yet set when the constructor binds
    // the rows, so it is put together on each draw. English puts the type word before "Name";
    // otherwise it follows "Nama".
    bind(ContactCreateCellName, &Contact::displayName, [this] {
        return Helper::isEnglishLanguage() ? contactTypeWord() + QStringLiteral(" Name")
                                           : QStringLiteral("Nama ") + contactTypeWord();
    }, false, false);
    bind(ContactCreateCellEmail, &Contact::email, hint("ContactCreate-EmailAddress"), false, false);
    // Mobile and phone take digits and "," only.
    bind(ContactCreateCellDodive, &Contact::dodive, hint("ContactCreate-DodiveNumber"), true, false);
    bind(ContactCreateCellPhone, &Contact::phone, hint("ContactCreate-PhoneNumber"), true, false);
    bind(ContactCreateCellBillingAddress, &Contact::billingAddress, hint("ContactDetail-BillingAddress"), false, true);
    bind(ContactCreateCellShippingAddress, &Contact::shippingAddress, hint("ContactDetail-ShippingAddress"), false,
         true);
}

CreateContactController::~CreateContactController() = default;

// Writes to the contact held at this moment. A later setupWithContact replaces that contact, and a
// type or name set before it is lost.
void CreateContactController::setupWithType(qint64 type)
{
    contact_->type = type;
}

// Switches the form to edit mode. The form edits a copy, and keeps the opener's own object aside
// so that saved() can write the accepted values into it. A null contact changes nothing, and the
// form stays in create mode.
void CreateContactController::setupWithContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    sharedContact_ = contact;
    contact_ = contact->copy();
    isEditMode_ = true;
}

void CreateContactController::setupWithName(const QString& name)
{
    contact_->displayName = name;
}

// Null is ignored, so contactVM_ keeps the model made in the constructor and the requests can use
// it without a check.
void CreateContactController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    if (viewModel)
        contactVM_ = std::move(viewModel);
}

// An empty function is ignored, because calling one in getTermList would throw.
void CreateContactController::setTermLookup(TermLookup lookup)
{
    if (lookup)
        termLookup_ = std::move(lookup);
}

// Null when the delegate has gone or does not implement the interface, so callers have to check
// the result.
CreateContactControllerDelegate* CreateContactController::delegate() const
{
    return qobject_cast<CreateContactControllerDelegate*>(delegate_.data());
}

// The localized word for the contact's type, used in the title, the name hint, the blank-name
// message and the event name. A type without a key gives an empty word instead of a look-up with
// an empty key.
QString CreateContactController::contactTypeWord() const
{
    const QString key = EnumUtil::localizedKeyForContactType(contact_->type);
    return key.isEmpty() ? QString() : platform::localized(key, kContactTable);
}

// --- Life of the screen ------------------------------------------------------------------------

void CreateContactController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(tableView_);
    // Picks the "Update" or "Create" caption from isEditMode_ once, so the mode must be settled
    // before the view loads.
    setBarButton();
    getTermList();
    // Has to run before the defaults are requested. It gives an edited contact without a term the
    // "None" term, so the default term that arrives later finds the field set and does not replace
    // it.
    if (isEditMode_)
        configureEditData();
    getDefaultContactData();
    configTableView();
    setupUI();
}

QString CreateContactController::formTitle() const
{
    return contactTypeWord();
}

void CreateContactController::setBarButton()
{
    installBackArrow();
    auto* save = KitStyles::barTextButton(QStringLiteral("btnSave"), contactText(isEditMode_ ? "Update" : "Create"));
    connect(save, &QToolButton::clicked, this, [this] { shouldValidateAllRequiredData(); });
    saveButton_ = save;
    setRightBarWidget(save);
}

void CreateContactController::configTableView()
{
    platform::ui::setBackgroundColor(tableView_, UIColorExt::solitudeBlueColor());
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    // cellForRowAtIndexPath dequeues these three cell types. A further type used there has to be
    // registered here as well.
    tableView_->registerCell<TextViewNewTableCell>();
    tableView_->registerCell<TextFieldNewTableCell>();
    tableView_->registerCell<VerticalSubtitleNewTableCell>();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void CreateContactController::setupUI()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    bottomSheet_ = LKBottomSheet::initWithTitle(commonText("Select-Term"), this);
    bottomSheet_->setDataSource(this);
    bottomSheet_->setDelegate(this);
    // A hidden overlay over the form and its bar until the term row shows it.
    bottomSheet_->setVisible(false);
    bottomSheet_->pinOverNavigationBar(this);
    // The term request was started before the sheet existed, so this reload shows any terms that
    // have already arrived. Terms that come later reload the sheet from getTermList.
    bottomSheet_->reloadData();
}

void CreateContactController::reloadData()
{
    if (tableView_)
        tableView_->reloadData();
}

// --- Term list and defaults --------------------------------------------------------------------

void CreateContactController::getTermList()
{
    // The service's first page only; later pages are never asked for.
    termLookup_(0, QStringLiteral(""), platform::ui::guarded(this, [this](const auto& terms, qint64,
                                                                          const ContactViewModel::Error& error) {
                    // A missing list counts as a failure even without an error, and a default
                    // error is shown for it. The action passed along asks for the list again;
                    // until one succeeds, termList_ stays as it was.
                    if (error || !terms) {
                        showErrorMessage(error.value_or(platform::Error()),
                                         platform::ui::guarded(this, [this] { getTermList(); }));
                        return;
                    }
                    // Clearing first keeps a repeated request from listing the terms twice. "None"
                    // takes row 0, so the sheet's rows match the indexes of termList_: three terms
                    // from the service make four rows, with the service's first term at row 1.
                    termList_.clear();
                    termList_.append(Term::initSimpleTermWithTermName(commonText("Common-None")));
                    termList_.append(*terms);
                    if (bottomSheet_)
                        bottomSheet_->reloadData();
                }));
}

void CreateContactController::configureEditData()
{
    // A term with an ID of 0 or less is treated like no term at all and becomes the "None" entry.
    if (!contact_->defaultTerm || contact_->defaultTerm->ID <= 0)
        contact_->defaultTerm = Term::initSimpleTermWithTermName(commonText("Common-None"));
}

// Both requests at once; each answer fills only what is still unset, in whatever order they come.
void CreateContactController::getDefaultContactData()
{
    // Shared by both requests and captured by value in their completions, since this local is gone
    // by the time they run. Its follow-up action first fills the rows still empty and then sends
    // both requests again, whichever of them failed.
    const auto failed = [this](const platform::Error& error) {
        showErrorMessage(error, platform::ui::guarded(this, [this] {
                             setDefaultFailedData();
                             getDefaultContactData();
                         }));
    };
    contactVM_->getDefaultContactForActiveCompany(platform::ui::guarded(
        this, [this, failed](const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable,
                             const ContactViewModel::Error& error) {
            if (error) {
                failed(*error);
                return;
            }
            ContactFormRules::applyDefaultAccounts(*contact_, receivable, payable);
            reloadData();
        }));
    // Just the term is taken from this answer; its two accounts are left unnamed and unused,
    // because the accounts come from the active company's defaults above.
    contactVM_->getDefaultContactDataWithContactType(
        contact_->type, platform::ui::guarded(this, [this, failed](const std::shared_ptr<Account>&,
                                                                   const std::shared_ptr<Account>&,
                                                                   const std::shared_ptr<Term>& term,
                                                                   const ContactViewModel::Error& error) {
            if (error) {
                failed(*error);
                return;
            }
            // A term already set wins over the default, be it the edited contact's own, "None", or
            // one the user picked while the request ran.
            if (!contact_->defaultTerm && term) {
                contact_->defaultTerm = term;
                reloadData();
            }
        }));
}

// Gives the rows that are still null something to show, so they no longer count as waiting. An
// account row gets the "Select" text followed by its caption. Accounts and terms already present
// are kept.
void CreateContactController::setDefaultFailedData()
{
    const QString select = commonText("Common-Select") + QLatin1Char(' ');
    if (!contact_->accountReceivable)
        contact_->accountReceivable =
            Account::initSimpleAccountWithAccountName(select + contactText("ContactDetail-AccountReceivable"));
    if (!contact_->accountPayable)
        contact_->accountPayable =
            Account::initSimpleAccountWithAccountName(select + contactText("ContactDetail-AccountPayable"));
    if (!contact_->defaultTerm)
        contact_->defaultTerm = Term::initSimpleTermWithTermName(commonText("Common-None"));
    reloadData();
}

// --- Table ---------------------------------------------------------------------------------------

int CreateContactController::numberOfFormSections()
{
    return kSectionCount;
}

// The count depends on the contact's type and on which sections are unfolded, so a change to
// either needs a reload.
int CreateContactController::numberOfFormAtSection(int section)
{
    return rowsInSection(section, contact_->type, isExpandAccountSection_, isExpandAddressSection_);
}

// The text a row shows. For the account and term rows an empty result has a meaning:
// cellForRowAtIndexPath takes it as a value that has not arrived yet.
QString CreateContactController::valueOfRow(int tag) const
{
    const auto text = textRows_.constFind(tag);
    if (text != textRows_.cend())
        return text->binding.value();
    const Contact& c = *contact_;
    switch (tag) {
    case ContactCreateCellAccountReceivable:
        return c.accountReceivable ? c.accountReceivable->longName() : QString();
    case ContactCreateCellAccountPayable:
        return c.accountPayable ? c.accountPayable->longName() : QString();
    case ContactCreateCellDefaultTerm:
        // No term yet and the choice of no term are kept apart. A null term gives an empty text
        // and so the waiting look; a term with ID 0 reads "None"; a term with ID 5 shows its own
        // name.
        if (!c.defaultTerm)
            return QString();
        return c.defaultTerm->ID < 1 ? commonText("Common-None") : c.defaultTerm->name;
    default:
        return QString();
    }
}

TableViewCell* CreateContactController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const int tag = tagAt(indexPath);
    const auto text = textRows_.constFind(tag);
    if (text != textRows_.cend()) {
        if (text->isAddress) {
            auto* cell = tableView->dequeueCell<TextViewNewTableCell>(indexPath);
            // The tag is the link back from a cell to its row: editTextRow reads this property to
            // find which field an edit belongs to. It is set on each draw, as a dequeued cell may
            // have served another row.
            cell->setProperty(kTagProperty, tag);
            cell->setPlaceholder(text->hint());
            text->binding.showIn(cell);
            cell->setDelegate(this);
            return cell;
        }
        auto* cell = tableView->dequeueCell<TextFieldNewTableCell>(indexPath);
        cell->setProperty(kTagProperty, tag);
        cell->setPlaceholder(text->hint());
        text->binding.showIn(cell);
        // Set for the rows that take any text too, so that a reused cell does not keep the
        // digits-only limit of a mobile or phone row.
        cell->setNumberOnly(text->numbersOnly, false);
        cell->setDelegate(this);
        return cell;
    }
    switch (tag) {
    case ContactCreateCellAccountReceivable:
    case ContactCreateCellAccountPayable:
    case ContactCreateCellDefaultTerm: {
        auto* cell = tableView->dequeueCell<VerticalSubtitleNewTableCell>(indexPath);
        cell->setProperty(kTagProperty, tag);
        const char* title = tag == ContactCreateCellAccountReceivable ? "ContactDetail-AccountReceivable"
                            : tag == ContactCreateCellAccountPayable  ? "ContactDetail-AccountPayable"
                                                                      : "ContactDetail-DefaultTerm";
        const QString value = valueOfRow(tag);
        // A row still waiting for its value turns its spinner.
        if (value.isEmpty())
            cell->configurePlaceholder(contactText(title), value);
        else
            cell->configure(contactText(title), value);
        return cell;
    }
    default:
        return nullptr;
    }
}

QWidget* CreateContactController::foldHeaderForSection(int section)
{
    // Made anew on each call and without a parent, so the caller has to take it over. The tag
    // carries the section, by which expandableHeaderDidTap knows what to fold.
    auto* header = new NewExpandableHeader;
    header->setObjectName(section == ContactCreateSectionAccount ? QStringLiteral("headerAccount")
                                                                 : QStringLiteral("headerAddress"));
    header->setTag(section);
    header->setDelegate(this);
    if (section == ContactCreateSectionAccount)
        header->configure(contactText("ContactDetail-AccountMapping"), isExpandAccountSection_);
    else
        header->configure(contactText("Address"), isExpandAddressSection_);
    return header;
}

void CreateContactController::willOpenPicker()
{
    setFocus();  // the keyboard goes
}

void CreateContactController::shouldOpenTermSheet()
{
    if (bottomSheet_)
        bottomSheet_->show();
}

// --- Editing -------------------------------------------------------------------------------------

void CreateContactController::textFieldCell(TextFieldNewTableCell* cell, const QString& text)
{
    editTextRow(cell, text);
}

void CreateContactController::textViewCell(TextViewNewTableCell* textViewCell, const QString& text)
{
    editTextRow(textViewCell, text);
}

void CreateContactController::editTextRow(const QObject* cell, const QString& text)
{
    // The tag leads to the row's binding, which marks the change and writes the field of contact_.
    // A cell without the property would count as tag 0. No reload is asked for here, as the cell
    // already shows the typed text.
    if (cell)
        textRows_.value(cell->property(kTagProperty).toInt()).binding.take(text);
}

void CreateContactController::expandableHeaderDidTap(NewExpandableHeader* newExpandableHeader)
{
    if (!newExpandableHeader)
        return;
    if (newExpandableHeader->tag() == ContactCreateSectionAccount)
        isExpandAccountSection_ = !isExpandAccountSection_;
    else if (newExpandableHeader->tag() == ContactCreateSectionAddress)
        isExpandAddressSection_ = !isExpandAddressSection_;
    // Row counts and headers both follow the fold flags, so the table has to be read again for the
    // tap to show.
    reloadData();
}

// The tag does two jobs: it selects which kind of accounts the picker lists, and it travels with
// the picker so that the answer can be put into the right account field.
void CreateContactController::shouldOpenAccountSelectWithCellTag(int tag)
{
    EntryFormFlow::openResourcePicker(this, ContactFormRules::accountSelectType(tag), tag, false,
                                      [this](TableSelectViewController* picker, const PickerItem& resource) {
                                          tableSelectViewControllerDidSelectResource(picker, resource);
                                      });
}

void CreateContactController::tableSelectViewControllerDidSelectResource(TableSelectViewController* picker,
                                                                         const PickerItem& resource)
{
    markChanged();
    // The picker's tag, not the picked account, decides between receivable and payable. Without a
    // picker the tag passed is -1.
    ContactFormRules::pickAccount(*contact_, picker ? picker->tag : -1, resource.as<Account>());
    reloadData();
}

qint64 CreateContactController::numberOfItemsInBottomSheet(LKBottomSheet*)
{
    return termList_.size();
}

QString CreateContactController::bottomSheetNameOfItemAtRow(LKBottomSheet*, qint64 row)
{
    // value() gives a null pointer for a row outside the list, which then reads as an empty name.
    const auto term = termList_.value(row);
    return term ? term->name : QString();
}

void CreateContactController::bottomSheetDidSelectAtRow(LKBottomSheet*, qint64 row)
{
    // The row is checked because at() requires a valid index. A row outside the list leaves the
    // term alone and does not mark the form changed.
    if (row < 0 || row >= termList_.size())
        return;
    markChanged();
    contact_->defaultTerm = termList_.at(row);
    reloadData();
}

// --- Saving and leaving --------------------------------------------------------------------------

namespace {

// This form takes a comma list of addresses, each by the whole-address rule, so that a contact
// stored with several addresses can be saved again.
const ContactEmail::FieldRule kEmailRule{StringExt::isValidEmail, true};

}  // namespace

// Returns the text of the first thing to report, or an empty text when the problem has no message
// key. It changes nothing in the contact.
QString CreateContactController::validationMessage() const
{
    const ContactSaveProblem problem = ContactFormRules::saveProblem(*contact_, kEmailRule);
    // This form words a blank name itself, in the user's language.
    if (problem == ContactSaveProblem::BlankName) {
        return Helper::isEnglishLanguage()
                   ? contactTypeWord() + QStringLiteral(" Name can't be blank")
                   : QStringLiteral("Nama ") + contactTypeWord() + QStringLiteral(" tidak boleh kosong");
    }
    const char* key = ContactFormRules::messageKey(problem);
    return key ? contactText(key) : QString();
}

void CreateContactController::shouldValidateAllRequiredData()
{
    // The field being edited hands in its last text first, and the keyboard goes.
    setFocus();
    if (!EntryFormFlow::passesCheck(this, validationMessage()))
        return;
    // Works on contact_ itself, and only after the check has passed, so a refused form keeps the
    // user's input untouched. It uses the same email rule as the check, so both read a list of
    // addresses in the same way.
    ContactFormRules::prepareForSending(*contact_, kEmailRule);
    if (isEditMode_)
        shouldUpdateContact();
    else
        shouldCreateContact();
}

void CreateContactController::shouldCreateContact()
{
    // A second tap while a request runs is dropped here; without this the service could be asked
    // to create the contact twice.
    if (isSaving_)
        return;
    isSaving_ = true;
    setLoadingVisible(true);
    contactVM_->createContactWithContact(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& saved,
                                                     const ContactViewModel::Error& error) {
            // The flag must be cleared before saved() runs, because the retry offered there calls
            // this method again and would otherwise return at once.
            isSaving_ = false;
            setLoadingVisible(false);
            // The lambda's parameter has the same name as the method and hides it, hence the
            // explicit this.
            this->saved(true, saved, error);
        }));
}

void CreateContactController::shouldUpdateContact()
{
    // Shares its flag with the create request, so the form has at most one save under way.
    if (isSaving_)
        return;
    isSaving_ = true;
    setLoadingVisible(true);
    contactVM_->updateContactWithContact(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& saved,
                                                     const ContactViewModel::Error& error) {
            isSaving_ = false;
            setLoadingVisible(false);
            this->saved(false, saved, error);
        }));
}

void CreateContactController::saved(bool isCreate, const std::shared_ptr<Contact>& saved,
                                    const ContactViewModel::Error& error)
{
    // An answer without a contact is a failure too, even with no error. isCreate leads the retry
    // back to the same request, and the opener's record is not touched on this path.
    if (error || !saved) {
        showErrorMessage(error.value_or(platform::Error()), platform::ui::guarded(this, [this, isCreate] {
                             if (isCreate)
                                 shouldCreateContact();
                             else
                                 shouldUpdateContact();
                         }));
        return;
    }
    // The service took the edit: now the opener's record takes it too.
    if (!isCreate && sharedContact_) {
        // Written field by field into the existing object, so whoever holds it sees the new
        // values. They come from the form's contact, not from the answer. The accounts and the
        // term are shared pointers, so both contacts then refer to the same objects. A new
        // editable field has to be added here, or the opener keeps showing its old value.
        Contact& shared = *sharedContact_;
        shared.displayName = contact_->displayName;
        shared.email = contact_->email;
        shared.dodive = contact_->dodive;
        shared.phone = contact_->phone;
        shared.billingAddress = contact_->billingAddress;
        shared.shippingAddress = contact_->shippingAddress;
        shared.accountReceivable = contact_->accountReceivable;
        shared.accountPayable = contact_->accountPayable;
        shared.defaultTerm = contact_->defaultTerm;
    }
    sendKPICustomEventWithEventNameForCreate(isCreate);
    // The closure may run once this screen is gone, so it captures the opener and the saved
    // contact but not this. The QPointer turns null if the opener is destroyed meanwhile; the cast
    // then gives null and nobody is told.
    QPointer<QObject> opener = delegate_;
    EntryFormFlow::leaveAfterSave(this, fromPopupVC_, !isCreate, [opener, isCreate, saved] {
        auto* answer = qobject_cast<CreateContactControllerDelegate*>(opener.data());
        if (!answer)
            return;
        if (isCreate)
            answer->onSuccessfullyCreatedContact(saved);
        else
            answer->onSuccessfullyUpdatedContact(saved);
    });
}

void CreateContactController::sendKPICustomEventWithEventNameForCreate(bool isCreate)
{
    setCustomEventWithName((isCreate ? QStringLiteral("Create ") : QStringLiteral("Edit ")) + contactTypeWord());
}

void CreateContactController::backButtonDidTap()
{
    // Text edits, account picks and term picks set the changed mark in this code. Defaults filled
    // in from the service do not, so their arrival alone does not count as the user's change.
    EntryFormFlow::confirmLeaving(this, isValueChanged_, [this] { leave(); });
}

void CreateContactController::leave()
{
    EntryFormFlow::leave(this, fromPopupVC_);
}
