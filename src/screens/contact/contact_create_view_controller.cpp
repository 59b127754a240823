/*
 * Runs the form that creates or edits a contact. It holds the contact being filled in, answers the
 * view's questions from it and writes the view's edits back to it. Loading asks for the terms and
 * the default accounts and term, and each answer reloads the part of the view that shows it.
 * Saving runs from the check through preparation to the create or update request, then saved()
 * leaves the form and tells the opener. The contact, its type and the edit mode have to be set
 * before the view loads, because the button's text and the requests for defaults read them then.
 */
#include "screens/contact/contact_create_view_controller.h"

#include "components/form_bar_buttons.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/contact/contact_form_rules.h"
#include "screens/contact/contact_form_requests.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/pickers/table_select_view_controller.h"
#include "utils/localized_text.h"
#include "utils/nsstring_ext.h"

#include <QToolButton>
#include <QVBoxLayout>

// Starts with a blank contact and a default set of requests, so the code below can use both
// pointers without a check. The setters keep this up by replacing or ignoring null. The view
// exists from here on, but it is laid out in viewDidLoad().
ContactCreateViewController::ContactCreateViewController(QWidget* parent)
    : EntryFormController(parent)
    , contact_(std::make_shared<Contact>())
    , requests_(std::make_unique<ContactFormRequests>())
{
    mView_ = BaseView::create<ContactCreateView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
}

ContactCreateViewController::~ContactCreateViewController() = default;

// Changes the type on the current contact; a later initWithContact() replaces the contact and the
// type with it.
void ContactCreateViewController::initWithContactType(qint64 contactType)
{
    contact_->type = contactType;
}

// Works on a copy, so what is typed here doesn't show up in the caller's contact if the form is
// left unsaved. Null starts a blank contact.
void ContactCreateViewController::initWithContact(const std::shared_ptr<Contact>& contact)
{
    contact_ = contact ? contact->copy() : std::make_shared<Contact>();
}

void ContactCreateViewController::setContactWithName(const QString& name)
{
    contact_->displayName = name;
}

// Unlike initWithContact() this shares the given object, so later edits write into it. Null keeps
// the current contact, and the view isn't reloaded here.
void ContactCreateViewController::updateContact(const std::shared_ptr<Contact>& contact)
{
    if (contact)
        contact_ = contact;
}

// Takes ownership and drops the previous requests. To serve the first loads it has to be called
// before viewDidLoad(), which sends them.
void ContactCreateViewController::setRequests(std::unique_ptr<ContactFormRequests> requests)
{
    if (requests)
        requests_ = std::move(requests);
}

// --- Life of the screen ---

void ContactCreateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    setBarButton();
    getTermList();
    // Comes before the defaults are asked for: the prompt it puts in place of a missing term keeps
    // the answer from filling in the default one.
    if (isEditMode_)
        configureEditData();
    getDefaultContactData();
}

QString ContactCreateViewController::formTitle() const
{
    return contactTypeName();
}

// The save button's caption is chosen once, here, from the edit mode; the tap leads to the check
// and not straight to a request.
void ContactCreateViewController::setBarButton()
{
    installBackArrow();
    btnSave_ = FormBarButtons::install(this, text(isEditMode_ ? "Common-UpdateEdit" : "Common-Create"),
                                       [this] { shouldValidateAllRequiredData(); });
}

// Empty when the type has no key, so no lookup is made with an empty one.
QString ContactCreateViewController::contactTypeName() const
{
    const QString key = EnumUtil::localizedKeyForContactType(contact_->type);
    return key.isEmpty() ? QString() : platform::localized(key);
}

// The two-argument arg() fills both places in one pass, so a percent sign in the first text can't
// be mistaken for a place marker.
QString ContactCreateViewController::selectPrompt(const char* key) const
{
    return QStringLiteral("%1 %2").arg(text("Common-Select"), text(key));
}

// --- Terms and defaults ---

void ContactCreateViewController::getTermList()
{
    // The first page only; the none row comes first.
    requests_->getTermResourceOnPage(
        0, QStringLiteral(""),
        platform::ui::guarded(this,
                              [this](const QList<std::shared_ptr<Term>>& terms) {
                                  // Emptied first, so a retry doesn't list the terms twice. With
                                  // the none row in front, the service's term i stands at row i +
                                  // 1: three terms give four rows.
                                  termArray_.clear();
                                  termArray_.append(Term::initSimpleTermWithTermName(text("Common-None")));
                                  termArray_.append(terms);
                                  // The sheet alone is reloaded, because the form's term row shows
                                  // the contact's own term and not this list.
                                  mView_->reloadBottomSheetData();
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            showErrorMessage(error.withCode(code), [this] { getTermList(); });
        }));
}

// Sends two independent requests, whose answers may come in either order: one supplies the
// accounts, the other the term. They share one failure handler, and its retry sends both again.
void ContactCreateViewController::getDefaultContactData()
{
    auto failed = platform::ui::guarded(this, [this](const platform::Error& error, int code) {
        // Fills the gaps before the error is shown: a row with an empty text turns its spinner,
        // and the prompt ends that.
        setDefaultFailedData();
        reportFailure(error, code, [this] { getDefaultContactData(); });
    });
    requests_->getDefaultContactForActiveCompany(
        platform::ui::guarded(this,
                              [this](const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable) {
                                  ContactFormRules::applyDefaultAccounts(*contact_, receivable, payable);
                                  mView_->reloadData();
                              }),
        failed);
    requests_->getDefaultContactDataWithContactType(
        contact_->type,
        platform::ui::guarded(this,
                              [this](const std::shared_ptr<Account>&, const std::shared_ptr<Account>&,
                                     const std::shared_ptr<Term>& term) {
                                  // Only the term: the accounts come from the company's defaults.
                                  if (!contact_->defaultTerm)
                                      contact_->defaultTerm = term;
                                  // The first reload may have come before the term was known, so
                                  // this one is needed to replace the term row's spinner.
                                  mView_->reloadData();
                              }),
        failed);
}

// Puts a "select" prompt where a value is still missing. Accounts or a term that are already set,
// by an earlier answer or by the user, stay as they are.
void ContactCreateViewController::setDefaultFailedData()
{
    if (!contact_->accountReceivable)
        contact_->accountReceivable = Account::initSimpleAccountWithAccountName(selectPrompt("ContactDetail-AccountReceivable"));
    if (!contact_->accountPayable)
        contact_->accountPayable = Account::initSimpleAccountWithAccountName(selectPrompt("ContactDetail-AccountPayable"));
    if (!contact_->defaultTerm)
        contact_->defaultTerm = Term::initSimpleTermWithTermName(selectPrompt("ContactDetail-DefaultTerm"));
    mView_->reloadData();
}

// An existing contact without a term shows the prompt, so the user sees that none is set and the
// default isn't slipped into a contact that never had it.
void ContactCreateViewController::configureEditData()
{
    if (!contact_->defaultTerm)
        contact_->defaultTerm = Term::initSimpleTermWithTermName(selectPrompt("ContactDetail-DefaultTerm"));
}

// --- Saving ---

void ContactCreateViewController::shouldValidateAllRequiredData()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();  // the keyboard closes
    // This form takes one address by its own looser rule, checked and sent as typed.
    const ContactEmail::FieldRule emailRule{NSStringExt::isValidEmail, false};
    // The same emailRule goes to this check and to prepareForSending(), so the address is judged
    // and sent by one rule.
    const ContactSaveProblem problem = ContactFormRules::saveProblem(*contact_, emailRule);
    // This form words a blank name by its own key, with the contact's kind.
    const char* key = ContactFormRules::messageKey(problem);
    // Stays empty if there is no key for the result, which is how a contact without a problem
    // reaches passesCheck(). A false answer from it ends the save before the contact is changed or
    // sent.
    QString message;
    if (problem == ContactSaveProblem::BlankName)
        message = text("ContactCreate-BlankName").arg(contactTypeName());
    else if (key)
        message = text(key);
    if (!EntryFormFlow::passesCheck(this, message))
        return;
    // Changes contact_ itself, the object the request sends, so it has to come before either call
    // below.
    ContactFormRules::prepareForSending(*contact_, emailRule);
    if (isEditMode_)
        shouldUpdateContact();
    else
        shouldCreateContact();
}

void ContactCreateViewController::shouldCreateContact()
{
    // One flag covers both kinds of save: a second tap while a request is out returns here, so two
    // quick taps send one request. The flag is cleared in saved() or in the failure handler.
    if (isSaving_)
        return;
    isSaving_ = true;
    setLoadingVisible(true);
    requests_->createContactWithContact(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& stored) { saved(stored, false); }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            // Cleared before the error is reported, because the retry calls this method again and
            // would return at once while the flag is set.
            isSaving_ = false;
            setLoadingVisible(false);
            reportFailure(error, code, [this] { shouldCreateContact(); });
        }));
}

// Follows the same steps as shouldCreateContact(), with its own request, and passes true to
// saved() so the opener hears of an update.
void ContactCreateViewController::shouldUpdateContact()
{
    if (isSaving_)
        return;
    isSaving_ = true;
    setLoadingVisible(true);
    requests_->updateContactWithContact(
        contact_, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& stored) { saved(stored, true); }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            isSaving_ = false;
            setLoadingVisible(false);
            reportFailure(error, code, [this] { shouldUpdateContact(); });
        }));
}

// The common end of both saves. The contact the opener receives is the one the service returned,
// not the one edited here.
void ContactCreateViewController::saved(const std::shared_ptr<Contact>& stored, bool isUpdate)
{
    isSaving_ = false;
    sendKPICustomEventWithEventNameForCreate(!isUpdate);
    setLoadingVisible(false);
    // Copied out of the controller because the callback belongs to the leaving of the form, when
    // the controller may be gone; for the same reason the lambda doesn't capture this. The opener
    // is looked up again when it runs and, if it no longer exists, the message is dropped.
    const auto opener = delegate_;
    EntryFormFlow::leaveAfterSave(this, fromPopupVC_, isUpdate, [opener, stored, isUpdate] {
        ContactCreateViewControllerDelegate* heard = opener.get();
        if (!heard)
            return;
        if (isUpdate)
            heard->onSuccessfullyUpdatedContact(stored);
        else
            heard->onSuccessfullyCreatedContact(stored);
    });
}

// Shows the failures of the defaults and of both saves as a toast and passes on the caller's
// retry. The term list reports its own failure with the default presentation instead.
void ContactCreateViewController::reportFailure(const platform::Error& error, int code, std::function<void()> retry)
{
    // A failure without an answer reads as no connection.
    ErrorPresentation presentation = ErrorPresentation::toast();
    presentation.noAnswerIsNoConnection = true;
    showErrorMessage(error.withCode(code), std::move(retry), presentation);
}

// Joins "Create" or "Edit" with the string for the contact's type. The two words are fixed, unlike
// the form's texts, which are looked up by key.
void ContactCreateViewController::sendKPICustomEventWithEventNameForCreate(bool isCreate)
{
    setCustomEventWithName(QStringLiteral("%1 %2").arg(isCreate ? QStringLiteral("Create") : QStringLiteral("Edit"),
                                                       EnumUtil::stringForContactType(contact_->type)));
}

// --- Leaving ---

void ContactCreateViewController::backButtonDidTap()
{
    // The flow receives the changed state and leave() as the step to run, so whether and when the
    // form closes is decided there.
    EntryFormFlow::confirmLeaving(this, isValueChanged_, [this] { leave(); });
}

// Uses the same fromPopupVC_ as the way out after a save, so both know how the form was opened.
void ContactCreateViewController::leave()
{
    EntryFormFlow::leave(this, fromPopupVC_);
}

// --- The view's questions ---

int ContactCreateViewController::numberOfFormSections()
{
    return ContactFormTable::kSectionCount;
}

// The count depends on the contact's type and the two fold flags, so a change to one of these
// shows after the next reload of the table.
int ContactCreateViewController::numberOfFormAtSection(int section)
{
    return ContactFormTable::rowsInSection(section, contact_->type, isExpandAccountSection_, isExpandAddressSection_);
}

QString ContactCreateViewController::nameOfPerson()
{
    return contact_->displayName;
}

QString ContactCreateViewController::emailOfPerson()
{
    return contact_->email;
}

QString ContactCreateViewController::dodiveNumberOfPerson()
{
    return contact_->dodive;
}

QString ContactCreateViewController::phoneNumberOfPerson()
{
    return contact_->phone;
}

// An empty text means that no account is known yet, and the view answers it with a spinner. The
// payable account works the same way.
QString ContactCreateViewController::fullNameOfAccountReceivable()
{
    return contact_->accountReceivable ? contact_->accountReceivable->longName() : QString();
}

QString ContactCreateViewController::fullNameOfAccountPayable()
{
    return contact_->accountPayable ? contact_->accountPayable->longName() : QString();
}

// Three cases: no term gives an empty text and so the spinner, a term with ID -1 gives the prompt
// whatever its name, and another term gives its name.
QString ContactCreateViewController::fullNameOfDefaultTerm()
{
    const std::shared_ptr<Term>& term = contact_->defaultTerm;
    if (term && term->ID == -1)
        return selectPrompt("ContactDetail-DefaultTerm");
    return term ? term->name : QString();
}

QString ContactCreateViewController::titleOfAccountSection()
{
    return text("ContactDetail-AccountMapping");
}

QString ContactCreateViewController::titleOfAddressSection()
{
    return text("WarehouseDetail-Address");
}

QString ContactCreateViewController::fullAddressOfBilling()
{
    return contact_->billingAddress;
}

QString ContactCreateViewController::fullAddressOfShipping()
{
    return contact_->shippingAddress;
}

QString ContactCreateViewController::placeholderOfName()
{
    return text("ContactCreate-Name").arg(contactTypeName());
}

bool ContactCreateViewController::shouldExpandAccountSection()
{
    return isExpandAccountSection_;
}

bool ContactCreateViewController::shouldExpandAddressSection()
{
    return isExpandAddressSection_;
}

int ContactCreateViewController::numberOfTerms()
{
    return int(termArray_.size());
}

// A row outside the list or an entry that is null gives an empty name instead of a crash.
QString ContactCreateViewController::nameOfTermAtRow(int row)
{
    return row >= 0 && row < termArray_.size() && termArray_.at(row) ? termArray_.at(row)->name : QString();
}

// --- The view's edits ---

void ContactCreateViewController::shouldUpdateContactWithName(const QString& value)
{
    // This and the other five text edits mark the form as changed and store the text, but don't
    // reload the table: the row already shows what was typed. The pickers further down do reload,
    // as their rows take the new value from the contact.
    markChanged();
    contact_->displayName = value;
}

void ContactCreateViewController::shouldUpdateContactWithEmail(const QString& value)
{
    markChanged();
    contact_->email = value;
}

void ContactCreateViewController::shouldUpdateContactWithDodiveNumber(const QString& value)
{
    markChanged();
    contact_->dodive = value;
}

void ContactCreateViewController::shouldUpdateContactWithPhoneNumber(const QString& value)
{
    markChanged();
    contact_->phone = value;
}

void ContactCreateViewController::shouldUpdateContactWithBillingAddress(const QString& value)
{
    markChanged();
    contact_->billingAddress = value;
}

void ContactCreateViewController::shouldUpdateContactWithShippingAddress(const QString& value)
{
    markChanged();
    contact_->shippingAddress = value;
}

// The row's tag chooses the kind of account to list and travels with the picker, so the answer can
// be put on the right side: a tap on the payable row sends 5, the receivable row 4.
void ContactCreateViewController::shouldOpenAccountSelectWithCellTag(ContactCreateCellTag tag)
{
    EntryFormFlow::openResourcePicker(this, ContactFormRules::accountSelectType(tag), tag, false,
                                      [this](TableSelectViewController* picker, const PickerItem& resource) {
                                          markChanged();
                                          // Without a picker the tag is -1, which belongs to no
                                          // row of the form.
                                          ContactFormRules::pickAccount(*contact_, picker ? picker->tag : -1,
                                                                        resource.as<Account>());
                                          mView_->reloadData();
                                      });
}

void ContactCreateViewController::shouldSelectTermAtRow(int row)
{
    // Checked before markChanged(), so a row outside the list neither changes the term nor marks
    // the form. With four entries, rows 0 to 3 pass.
    if (row < 0 || row >= termArray_.size())
        return;
    markChanged();
    // The contact shares the list's term object; row 0 stores the none term, not null.
    contact_->defaultTerm = termArray_.at(row);
    mView_->reloadData();
}

void ContactCreateViewController::shouldUpdateExpandStateOfAccountSection()
{
    // Flipped before the reload, which reads the flag for both the row count and the header's
    // arrow. Folding isn't marked as a change, since it leaves the contact as it was. The address
    // section does the same with its own flag.
    isExpandAccountSection_ = !isExpandAccountSection_;
    mView_->reloadData();
}

void ContactCreateViewController::shouldUpdateExpandStateOfAddressSection()
{
    isExpandAddressSection_ = !isExpandAddressSection_;
    mView_->reloadData();
}
