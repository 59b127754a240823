#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;
class Contact;
class Term;

// The one client of the contact requests and of the account look-ups by kind and priority or by
// picker kind. It keeps no state and caches nothing: every call is one request, and its completion
// runs exactly once, on the main thread. With an error every other value is none, false or 0.
//
// Errors are the request's own (passed on unchanged) or "Invalid Response Format" with code 200
// for an answer of the wrong shape: not a JSON object, or without the list or object that the
// operation needs. The completions hold only what they were given, so a screen may go while its
// request runs (screens guard their own completions).
class ContactViewModel {
public:
    using Error = std::optional<platform::Error>;
    using Contacts = QList<std::shared_ptr<Contact>>;
    using Accounts = QList<std::shared_ptr<Account>>;

    // The contacts of one page, the total pages and the error.
    using SearchCompletion =
        std::function<void(const std::optional<Contacts>& contacts, qint64 totalPages, const Error& error)>;
    using AccountsCompletion = std::function<void(const std::optional<Accounts>& accounts, const Error& error)>;
    // The accounts of one page, the total pages (0 when the answer gives no whole number) and the error.
    using AccountPageCompletion =
        std::function<void(const std::optional<Accounts>& accounts, qint64 totalPages, const Error& error)>;
    // The contacts of one list page, whether the list shows its total, and the error.
    using ContactsCompletion =
        std::function<void(const std::optional<Contacts>& contacts, bool showTotal, const Error& error)>;
    using DetailCompletion =
        std::function<void(const std::shared_ptr<Contact>& contact, bool showTransactions, const Error& error)>;
    using ContactCompletion = std::function<void(const std::shared_ptr<Contact>& contact, const Error& error)>;
    using CompanyDefaultsCompletion = std::function<void(
        const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable, const Error& error)>;
    using ContactDefaultsCompletion =
        std::function<void(const std::shared_ptr<Account>& receivable, const std::shared_ptr<Account>& payable,
                           const std::shared_ptr<Term>& term, const Error& error)>;

    ContactViewModel() = default;
    virtual ~ContactViewModel() = default;

    // GET "internal/select2_resources/get_person" ("type" all, customer or vendor; "page"; "q"):
    // the contacts of "data" (the shape error without that list).
    virtual void getSearchContact(qint64 contactType, const QString& keyword, qint64 page,
                                  SearchCompletion completion) const;
    // GET "internal/select2_resources/get_account" with the texts of the AccountType and the
    // AccountPriority, ten a page: the accounts of "data" (the shape error without that list).
    virtual void getAccount(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                            AccountsCompletion completion) const;
    // GET "v1/customers" or "v1/vendors", ten a page in ascending order, "key" the keyword: the
    // contacts of "customers" (type 1) or "vendors" (otherwise); the shape error without that list.
    virtual void getContactsWithType(qint64 contactType, const QString& keyword, qint64 page,
                                     ContactsCompletion completion) const;
    // GET the contact's detail: "customer" or "vendor" refills the given contact in place and the
    // completion gets that same contact; the shape error when the answer holds no such object.
    virtual void getContactDetailWithCustomer(const std::shared_ptr<Contact>& contact,
                                              DetailCompletion completion) const;
    // GET the contact's documents: a "transactions" list replaces the contact's documents and their
    // grouping by date (an empty list empties them); without that list they stay as they were.
    // An answer without the contact's "customer" or "vendor" object is the shape error.
    virtual void getContactTransactionWithContact(const std::shared_ptr<Contact>& contact,
                                                  ContactCompletion completion) const;
    // DELETE the contact; any successful answer, with a body or without, hands back the contact.
    virtual void deleteContactWithCustomer(const std::shared_ptr<Contact>& contact,
                                           ContactCompletion completion) const;
    // GET "v1/companies/active": the accounts of "default_accounts" (the shape error without it).
    virtual void getDefaultContactForActiveCompany(CompanyDefaultsCompletion completion) const;
    // GET "v1/customers/new" or "v1/vendors/new": the accounts and the default payment term of the
    // "customer" or "vendor" object (the shape error without it); the term is stored.
    virtual void getDefaultContactDataWithContactType(qint64 contactType, ContactDefaultsCompletion completion) const;
    // PATCH the contact with its edit body: a new contact read from the answer's "customer" or
    // "vendor" object; the given contact is not changed. An answer without it is the shape error.
    virtual void updateContactWithContact(const std::shared_ptr<const Contact>& contact,
                                          ContactCompletion completion) const;
    // POST the new contact's body; the answer is read as for an update.
    virtual void createContactWithContact(const std::shared_ptr<const Contact>& contact,
                                          ContactCompletion completion) const;
    // As getAccount, with the total pages.
    virtual void getAccountDeposit(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                   AccountPageCompletion completion) const;
    // The accounts of a picker kind (SelectType 0 to 7; any other kind asks for all accounts), with
    // the total pages.
    virtual void getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                          AccountPageCompletion completion) const;

    // --- The reading of each answer, as the requests' completions receive it ---
    // The contact lists leave out the rows that cannot be read (Contact::initReadableWithDictionary);
    // a page whose rows none of them can be read is the shape error, as one without its list is.
    static void readSearchContact(const QJsonValue& answer, qint64 contactType, const SearchCompletion& completion);
    // One page of accounts ("data" and "total_pages"); also read by the line picker's look-ups.
    static void readAccountPage(const QJsonValue& answer, const AccountPageCompletion& completion);
    static void readContacts(const QJsonValue& answer, qint64 contactType, const ContactsCompletion& completion);
    static void readContactDetail(const QJsonValue& answer, const std::shared_ptr<Contact>& contact,
                                  const DetailCompletion& completion);
    static void readContactTransactions(const QJsonValue& answer, const std::shared_ptr<Contact>& contact,
                                        const ContactCompletion& completion);
    static void readCompanyDefaults(const QJsonValue& answer, const CompanyDefaultsCompletion& completion);
    static void readContactDefaults(const QJsonValue& answer, qint64 contactType,
                                    const ContactDefaultsCompletion& completion);
    // The create and update answers.
    static void readSavedContact(const QJsonValue& answer, qint64 contactType, const ContactCompletion& completion);

    // "total_pages" of a page answer: a whole number of at least 0, else 0.
    static qint64 totalPagesOf(const QJsonValue& answer);
};
