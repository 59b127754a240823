#include "services/contact_web_service.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/record_reading.h"
#include "models/term.h"
#include "services/contact_service.h"
#include "services/error_util.h"

namespace {

std::shared_ptr<Contact> orNewContact(const std::shared_ptr<Contact>& contact)
{
    return contact ? contact : std::make_shared<Contact>();
}

}  // namespace

void ContactWebService::getDefaultContactForActiveCompanyOnSuccess(DefaultAccountsBlock onSuccess,
                                                                   FailureBlock onFailure) const
{
    const ContactService endpoint = ContactService::getDefaultContactForActiveCompany();
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject defaults = RecordReading::objectForKey(answer, QStringLiteral("default_accounts"));
                const auto receivable = Account::initWithDictionary(ContactService::defaultAccountReceivable(defaults));
                const auto payable = Account::initWithDictionary(ContactService::defaultAccountPayable(defaults));
                if (onSuccess)
                    onSuccess(receivable, payable);
            },
            std::move(onFailure));
}

void ContactWebService::getDefaultContactDataWithContactType(qint64 contactType, DefaultContactBlock onSuccess,
                                                             FailureBlock onFailure) const
{
    const ContactService endpoint = ContactService::getDefaultContactDataWithContactType(contactType);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [contactType, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QString key = ContactService::contactKey(contactType);
                const QJsonObject defaults = key.isEmpty() ? QJsonObject() : RecordReading::objectForKey(answer, key);
                const auto receivable = Account::initWithDictionary(ContactService::defaultAccountReceivable(defaults));
                const auto payable = Account::initWithDictionary(ContactService::defaultAccountPayable(defaults));
                const auto term = Term::initWithDictionary(RecordReading::objectForKey(defaults, QStringLiteral("default_payment_term")));
                if (onSuccess)
                    onSuccess(receivable, payable, term);
            },
            std::move(onFailure));
}

void ContactWebService::createContactWithContact(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    saveContact(false, contact, std::move(onSuccess), std::move(onFailure));
}

void ContactWebService::updateContactWithContact(const std::shared_ptr<Contact>& contact, ContactBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    saveContact(true, contact, std::move(onSuccess), std::move(onFailure));
}

void ContactWebService::saveContact(bool isUpdate, const std::shared_ptr<Contact>& given, ContactBlock onSuccess,
                                    FailureBlock onFailure) const
{
    const std::shared_ptr<Contact> contact = orNewContact(given);
    const qint64 type = contact->type;
    const ContactService endpoint = isUpdate ? ContactService::updateContactWithContact(contact)
                                             : ContactService::createContactWithContact(contact);
    request(jwtManager(), isUpdate ? Method::Patch : Method::Post, endpoint.path(), endpoint.body(),
            [type, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                // Without its object the answer names no stored contact (reading it would make
                // one with ID 0): the answer is of the wrong shape.
                const QJsonValue saved = answer.value(ContactService::contactKey(type));
                if (!saved.isObject()) {
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                if (onSuccess)
                    onSuccess(Contact::initWithDictionary(saved.toObject(), type));
            },
            onFailure);
}
