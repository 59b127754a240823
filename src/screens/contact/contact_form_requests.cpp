/*
 * Hands each request of the form to one of two shared services and keeps no state of its own
 * between calls. The form calls through the virtual methods, so a subclass can answer in place of
 * the services.
 */
#include "screens/contact/contact_form_requests.h"

#include "models/term.h"
#include "services/select_resources_service.h"

void ContactFormRequests::getTermResourceOnPage(qint64 page, const QString& keyword, TermsBlock onSuccess,
                                                FailureBlock onFailure)
{
    // The service answers with the terms and a second JSON value; TermsBlock has no place for the
    // latter, so this wrapper drops it.
    SelectResourcesService::sharedInstance().getTermResourceOnPage(
        page, keyword,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<Term>>& terms, const QJsonValue&) {
            // Called without a test, so onSuccess must hold a function: an empty std::function
            // throws here.
            onSuccess(terms);
        },
        std::move(onFailure));
}

void ContactFormRequests::getDefaultContactForActiveCompany(ContactWebService::DefaultAccountsBlock onSuccess,
                                                            FailureBlock onFailure)
{
    // The blocks arrive by value, so moving them on saves a copy.
    ContactWebService::sharedInstance().getDefaultContactForActiveCompanyOnSuccess(std::move(onSuccess),
                                                                                  std::move(onFailure));
}

void ContactFormRequests::getDefaultContactDataWithContactType(qint64 contactType,
                                                               ContactWebService::DefaultContactBlock onSuccess,
                                                               FailureBlock onFailure)
{
    // The type is passed on unchecked, with no fallback here.
    ContactWebService::sharedInstance().getDefaultContactDataWithContactType(contactType, std::move(onSuccess),
                                                                            std::move(onFailure));
}

void ContactFormRequests::createContactWithContact(const std::shared_ptr<Contact>& contact,
                                                   ContactWebService::ContactBlock onSuccess, FailureBlock onFailure)
{
    // The caller's own contact object is shared with the service here, not copied first.
    ContactWebService::sharedInstance().createContactWithContact(contact, std::move(onSuccess), std::move(onFailure));
}

void ContactFormRequests::updateContactWithContact(const std::shared_ptr<Contact>& contact,
                                                   ContactWebService::ContactBlock onSuccess, FailureBlock onFailure)
{
    ContactWebService::sharedInstance().updateContactWithContact(contact, std::move(onSuccess), std::move(onFailure));
}
