#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class Account;
class Contact;
class Term;

// The customer and vendor requests of the older layer (signed-in requests through jwtManager):
// the lists, a contact's detail and documents, the delete, the defaults and the saves. It sends
// the requests of ContactService; every method follows the base class's call shape unless
// noted. A contact type other than customer (1) and vendor (2) reads its answer under the empty
// key, which finds nothing.
class ContactWebService : public BaseWebService, public SharedInstance<ContactWebService> {
public:
    using ContactsBlock = std::function<void(const QList<std::shared_ptr<Contact>>& contacts, bool showTotal)>;
    using ContactDetailBlock = std::function<void(const std::shared_ptr<Contact>& contact, bool showTransactions)>;
    using ContactBlock = std::function<void(const std::shared_ptr<Contact>& contact)>;
    using DefaultAccountsBlock =
        std::function<void(const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable)>;
    using DefaultContactBlock = std::function<void(const std::shared_ptr<Account>& receivable,
                                                   const std::shared_ptr<Account>& payable,
                                                   const std::shared_ptr<Term>& term)>;

    // GET "v1/customers" or "v1/vendors" (page, page_size 10, key, sort_order "asc"), the empty
    // path for any other type; the answer's "customers" or "vendors" as contacts of the type (none
    // for any other type), and "show_total".
    void getContactsWithType(qint64 contactType, const QString& keyword, qint64 page, ContactsBlock onSuccess,
                             FailureBlock onFailure) const;
    // GET "v1/customers/<id>" for a customer, "v1/vendors/<id>" otherwise; the answer's
    // "customer" or "vendor" refills the given contact; "show_customer_transactions" or
    // "show_vendor_transactions" is the flag (false for any other type).
    void getContactDetailWithCustomer(const std::shared_ptr<Contact>& contact, ContactDetailBlock onSuccess,
                                      FailureBlock onFailure) const;
    // DELETE on the detail's path; any 2xx answer gives onSuccess with the given contact.
    void deleteContactWithCustomer(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                   FailureBlock onFailure) const;
    // GET "internal/persons/<id>/customer_transactions" for a customer, ".../vendor_transactions"
    // otherwise; "transactions" inside "customer" or "vendor" becomes the given contact's
    // register (an empty one for any other type), and onSuccess gets that contact.
    void getContactTransactionWithContact(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                          FailureBlock onFailure) const;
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
