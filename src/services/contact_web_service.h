#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class Account;
class Contact;
class Term;

// The customer and vendor requests of the older layer (signed-in requests through jwtManager)
// that the view-based contact form sends: the defaults and the saves. The lists, the detail, the
// documents and the delete go through ContactViewModel. It sends the requests of
// ContactService; every method follows the base class's call shape unless noted. A contact type other than customer (1) and vendor (2) reads its answer under
// the empty key, which finds nothing.
class ContactWebService : public BaseWebService, public SharedInstance<ContactWebService> {
public:
    using ContactBlock = std::function<void(const std::shared_ptr<Contact>& contact)>;
    using DefaultAccountsBlock =
        std::function<void(const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable)>;
    using DefaultContactBlock = std::function<void(const std::shared_ptr<Account>& receivable,
                                                   const std::shared_ptr<Account>& payable,
                                                   const std::shared_ptr<Term>& term)>;

    // GET "v1/companies/active"; the two accounts inside "default_accounts" (either spelling of
    // the receivable key is read).
    void getDefaultContactForActiveCompanyOnSuccess(DefaultAccountsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/customers/new" or "v1/vendors/new"; inside "customer" or "vendor": the receivable
    // account (either spelling of its key), the payable account and "default_payment_term",
    // which is stored as a Term.
    void getDefaultContactDataWithContactType(qint64 contactType, DefaultContactBlock onSuccess,
                                              FailureBlock onFailure) const;
    // POST "v1/customers" or "v1/vendors" with toDictionaryForEdit(false); the answer's
    // "customer" or "vendor" as a new contact of the sent contact's type.
    void createContactWithContact(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                  FailureBlock onFailure) const;
    // PATCH "v1/customers/<id>" or "v1/vendors/<id>" with toDictionaryForEdit(true); read as the create.
    void updateContactWithContact(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                  FailureBlock onFailure) const;

private:
    friend class SharedInstance<ContactWebService>;
    ContactWebService() = default;

    void saveContact(bool isUpdate, const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                     FailureBlock onFailure) const;
};
