#pragma once

#include "services/contact_web_service.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Contact;
class Term;

// The requests of the view-based contact form, sent through the older request layer
// (ContactWebService, SelectResourcesService) with its call shape: exactly one block per request,
// on the main thread; a failure gives an error and a code (the HTTP status, -1001, -1009 or
// -1005 in its place, 0 without an answer; an answer that is no JSON object: the invalid-format
// error and 200). A test hands the form a subclass that answers when it is told.
class ContactFormRequests {
public:
    using FailureBlock = BaseWebService::FailureBlock;
    using TermsBlock = std::function<void(const QList<std::shared_ptr<Term>>& terms)>;

    virtual ~ContactFormRequests() = default;

    // One page of "internal/select2_resources/get_term" ("type" = "term", "page", "q").
    virtual void getTermResourceOnPage(qint64 page, const QString& keyword, TermsBlock onSuccess,
                                       FailureBlock onFailure);
    // The company's default receivable and payable accounts ("v1/companies/active").
    virtual void getDefaultContactForActiveCompany(ContactWebService::DefaultAccountsBlock onSuccess,
                                                   FailureBlock onFailure);
    // The defaults of a new contact of `contactType` ("v1/customers/new", "v1/vendors/new").
    virtual void getDefaultContactDataWithContactType(qint64 contactType,
                                                      ContactWebService::DefaultContactBlock onSuccess,
                                                      FailureBlock onFailure);
    // POST of the contact's create body; the stored contact.
    virtual void createContactWithContact(const std::shared_ptr<Contact>& contact,
                                          ContactWebService::ContactBlock onSuccess, FailureBlock onFailure);
    // PATCH of the contact's edit body; the stored contact.
    virtual void updateContactWithContact(const std::shared_ptr<Contact>& contact,
                                          ContactWebService::ContactBlock onSuccess, FailureBlock onFailure);
};
