#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/contact/contact_create_view.h"
#include "screens/forms/entry_form_controller.h"

#include <QList>

#include <memory>

class Contact;
class ContactFormRequests;
class QToolButton;
class Term;

// The opener of the view-based contact form, told of the contact the service stored.
class ContactCreateViewControllerDelegate {
public:
    virtual ~ContactCreateViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) { Q_UNUSED(contact); }
    virtual void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) { Q_UNUSED(contact); }
};
Q_DECLARE_INTERFACE(ContactCreateViewControllerDelegate, "ContactCreateViewControllerDelegate")

// The view-based form that creates a customer or a vendor, or edits one (`isEditMode`), on a
// contact of its own. It loads the payment terms and the defaults (the company's receivable and
// payable accounts, the contact type's default term), which fill only what is still unset; a
// failed default leaves select prompts (identifier -1) in the unset rows. Accounts come from the
// resource picker, the term from the view's sheet (its first row, "none", is sent as -1). Save
// checks, in order: a name, well-formed e-mail addresses, a phone and a mobile number of 6 to 13
// characters when given, a receivable and a payable account that differ; then it creates or
// updates and tells its delegate. Pushed, it tells the delegate and leaves the stack; presented in
// a stack of its own (`fromPopupVC`), it dismisses that stack first and then tells. Leaving a
// changed form asks first.
class ContactCreateViewController : public EntryFormController,
                                    public ContactCreateViewDataSource,
                                    public ContactCreateViewDelegate {
    Q_OBJECT
public:
    explicit ContactCreateViewController(QWidget* parent = nullptr);
    ~ContactCreateViewController() override;

    // Set-up by the opener, before the screen loads.
    void initWithContactType(qint64 contactType);
    // An edit on a copy of `contact`: the opener's record changes only through its delegate.
    void initWithContact(const std::shared_ptr<Contact>& contact);
    // The name the form starts with; the form does not count it as a change.
    void setContactWithName(const QString& name);
    void updateContact(const std::shared_ptr<Contact>& contact);
    void setIsEditMode(bool isEditMode) { isEditMode_ = isEditMode; }
    void setFromPopupVC(bool fromPopupVC) { fromPopupVC_ = fromPopupVC; }
    ContactCreateViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ContactCreateViewControllerDelegate* delegate) { delegate_ = delegate; }
    // The requests (a test hands in its own before the screen loads).
    void setRequests(std::unique_ptr<ContactFormRequests> requests);

    bool isEditMode() const { return isEditMode_; }
    bool isFromPopupVC() const { return fromPopupVC_; }
    bool isValueChanged() const { return isValueChanged_; }
    std::shared_ptr<Contact> contact() const { return contact_; }
    const QList<std::shared_ptr<Term>>& termArray() const { return termArray_; }
    ContactCreateView* mView() const { return mView_; }
    QToolButton* btnSave() const { return btnSave_; }

    // The save button and the way back.
    void shouldValidateAllRequiredData();
    void backButtonDidTap() override;

    // ContactCreateViewDataSource
    int numberOfFormSections() override;
    int numberOfFormAtSection(int section) override;
    QString nameOfPerson() override;
    QString emailOfPerson() override;
    QString dodiveNumberOfPerson() override;
    QString phoneNumberOfPerson() override;
    QString fullNameOfAccountReceivable() override;
    QString fullNameOfAccountPayable() override;
    QString fullNameOfDefaultTerm() override;
    QString titleOfAccountSection() override;
    QString titleOfAddressSection() override;
    QString fullAddressOfBilling() override;
    QString fullAddressOfShipping() override;
    QString placeholderOfName() override;
    bool shouldExpandAccountSection() override;
    bool shouldExpandAddressSection() override;
    int numberOfTerms() override;
    QString nameOfTermAtRow(int row) override;

    // ContactCreateViewDelegate
    void shouldUpdateContactWithName(const QString& text) override;
    void shouldUpdateContactWithEmail(const QString& text) override;
    void shouldUpdateContactWithDodiveNumber(const QString& text) override;
    void shouldUpdateContactWithPhoneNumber(const QString& text) override;
    void shouldUpdateContactWithBillingAddress(const QString& text) override;
    void shouldUpdateContactWithShippingAddress(const QString& text) override;
    void shouldOpenAccountSelectWithCellTag(ContactCreateCellTag tag) override;
    void shouldSelectTermAtRow(int row) override;
    void shouldUpdateExpandStateOfAccountSection() override;
    void shouldUpdateExpandStateOfAddressSection() override;

protected:
    void viewDidLoad() override;
    QString formTitle() const override;

private:
    void setBarButton();
    void getTermList();
    void getDefaultContactData();
    void setDefaultFailedData();
    void configureEditData();
    void shouldCreateContact();
    void shouldUpdateContact();
    void saved(const std::shared_ptr<Contact>& stored, bool isUpdate);
    void reportFailure(const platform::Error& error, int code, std::function<void()> retry);
    void sendKPICustomEventWithEventNameForCreate(bool isCreate);
    void leave();
    void markChanged() { isValueChanged_ = true; }
    QString contactTypeName() const;
    QString selectPrompt(const char* key) const;

    bool isEditMode_ = false;
    bool fromPopupVC_ = false;
    bool isValueChanged_ = false;
    bool isExpandAccountSection_ = true;
    bool isExpandAddressSection_ = true;
    // A create or update is out: another save sends nothing until it is answered.
    bool isSaving_ = false;
    platform::ui::WeakDelegate<ContactCreateViewControllerDelegate> delegate_;
    ContactCreateView* mView_ = nullptr;
    std::shared_ptr<Contact> contact_;
    QList<std::shared_ptr<Term>> termArray_;
    std::unique_ptr<ContactFormRequests> requests_;
    QToolButton* btnSave_ = nullptr;
};
