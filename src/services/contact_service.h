#pragma once

#include "services/endpoint.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class Contact;

// The contact requests of the newer layer (customers and vendors; the service calls both
// "persons"). Every case is signed in: "jwt/" + BASE_CORE in production, BASE_CORE in staging,
// with the signed-in headers. For a GET the body travels as the query.
//
// | case                                 | verb (NetworkService) | path                                                   | query or body |
// | getSearchContact                     | get            | internal/select2_resources/get_person                        | exactly type, page, q |
// | getAccount                           | get            | internal/select2_resources/get_account                       | type, page, q, priority, category "", size, exclude "" |
// | getContactWithType                   | get            | v1/customers (1), v1/vendors (2), "" otherwise               | page, page_size 10, key, sort_order "asc" |
// | getContactTransactionWithContact     | get            | internal/persons/<id>/customer_transactions (1), vendor_transactions otherwise | none |
// | deleteContactWithCustomer            | deleteResource | v1/customers/<id> (1), v1/vendors/<id> otherwise             | none |
// | getContactDetailWithCustomer         | get            | as the delete                                                | none |
// | getDefaultContactDataWithContactType | get            | v1/customers/new (1), v1/vendors/new (2), "" otherwise       | none |
// | updateContactWithContact             | patch          | v1/customers/<id> (1), v1/vendors/<id> (2), "" otherwise     | toDictionaryForEdit(true) |
// | createContactWithContact             | post           | v1/customers (1), v1/vendors (2), "" otherwise               | toDictionaryForEdit(false) |
// | getAccountWithSelectType             | get            | internal/select2_resources/get_account                       | type and priority of the picker kind, page, q, category "", size, exclude "" |
// | getDefaultContactForActiveCompany    | get            | v1/companies/active                                          | none |
class ContactService : public Endpoint {
public:
    enum class Case {
        getSearchContact,
        getAccount,
        getContactWithType,
        getContactTransactionWithContact,
        deleteContactWithCustomer,
        getContactDetailWithCustomer,
        getDefaultContactDataWithContactType,
        updateContactWithContact,
        createContactWithContact,
        getAccountWithSelectType,
        getDefaultContactForActiveCompany,
    };

    // `contactType` a ContactType (0 all, 1 customer, 2 vendor).
    static ContactService getSearchContact(qint64 contactType, const QString& keyword, qint64 page);
    // `type` an AccountType, `priority` an AccountPriority.
    static ContactService getAccount(qint64 type, qint64 priority, qint64 page, const QString& keyword,
                                     qint64 size = 10);
    static ContactService getContactWithType(qint64 contactType, const QString& keyword, qint64 page);
    static ContactService getContactTransactionWithContact(qint64 contactType, qint64 contactID);
    static ContactService deleteContactWithCustomer(qint64 contactType, qint64 contactID);
    static ContactService getContactDetailWithCustomer(qint64 contactType, qint64 contactID);
    static ContactService getDefaultContactDataWithContactType(qint64 contactType);
    // The body is the contact's edit dictionary, built when it is asked for.
    static ContactService updateContactWithContact(std::shared_ptr<const Contact> contact);
    static ContactService createContactWithContact(std::shared_ptr<const Contact> contact);
    // `selectType` a SelectType: 0 to 7 name the account subset; any other value asks for all accounts.
    static ContactService getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                                   qint64 size = 10);
    static ContactService getDefaultContactForActiveCompany();

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    // None for a create or edit of a contact that is neither customer nor vendor.
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // The receivable account object of a defaults object (the "default_accounts" of the active
    // company, or the "customer" / "vendor" object of a new contact's defaults). The service's
    // two spellings are both read: "default_account_receiveable" first, then
    // "default_account_receivable"; the first that holds an object wins; {} when neither does.
    static QJsonObject defaultAccountReceivable(const QJsonObject& defaults);
    // The payable account object ("default_account_payable"); {} when it holds no object.
    static QJsonObject defaultAccountPayable(const QJsonObject& defaults);
    // The key of one contact's object in an answer: "customer" (1), "vendor" (2), "" for any
    // other type.
    static QString contactKey(qint64 contactType);

private:
    explicit ContactService(Case kind) : case_(kind) {}

    qint64 contactType() const;
    qint64 contactID() const;

    Case case_;
    qint64 contactType_ = 0;  // the cases without a contact record
    qint64 contactID_ = 0;    // the cases without a contact record
    qint64 accountType_ = 0;
    qint64 priority_ = 0;
    qint64 selectType_ = 0;
    qint64 page_ = 0;
    qint64 size_ = 10;
    QString keyword_;
    std::shared_ptr<const Contact> contact_;
};
