#include "services/contact_web_service.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/record_reading.h"
#include "models/term.h"
#include "services/contact_service.h"
#include "services/error_util.h"
#include "utils/nsdictionary_ext.h"

namespace {

// The list's key ("customers", "vendors") and the detail's flag of a customer or a vendor; ""
// for any other type.
QString pluralKey(qint64 type)
{
    const QString key = ContactService::contactKey(type);
    return key.isEmpty() ? key : key + QLatin1Char('s');
}

QString showTransactionsKey(qint64 type)
{
    const QString key = ContactService::contactKey(type);
    return key.isEmpty() ? key : QStringLiteral("show_%1_transactions").arg(key);
}

std::shared_ptr<Contact> orNewContact(const std::shared_ptr<Contact>& contact)
{
    return contact ? contact : std::make_shared<Contact>();
}

}  // namespace

void ContactWebService::getContactsWithType(qint64 contactType, const QString& keyword, qint64 page,
                                            ContactsBlock onSuccess, FailureBlock onFailure) const
{
    const ContactService endpoint = ContactService::getContactWithType(contactType, keyword, page);
    const QString key = pluralKey(contactType);
    const auto answered = [contactType, onSuccess = std::move(onSuccess)](const QJsonArray& rows,
                                                                          const QJsonObject& answer) {
        if (onSuccess)
            onSuccess(Contact::initWithArray(rows, contactType),
                      NSDictionaryExt::boolValueForKey(answer, QStringLiteral("show_total")));
    };
    // A kind without a list word reads no rows.
    if (key.isEmpty()) {
        request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
                [answered](const QJsonObject& answer) { answered(QJsonArray(), answer); }, std::move(onFailure));
        return;
    }
    requestList(jwtManager(), Method::Get, endpoint.path(), endpoint.body(), key, answered, std::move(onFailure));
}

void ContactWebService::getContactDetailWithCustomer(const std::shared_ptr<Contact>& given,
                                                     ContactDetailBlock onSuccess, FailureBlock onFailure) const
{
    const std::shared_ptr<Contact> contact = orNewContact(given);
    const qint64 type = contact->type;
    const ContactService endpoint = ContactService::getContactDetailWithCustomer(type, contact->ID);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [contact, type, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QString key = ContactService::contactKey(type);
                const QJsonObject detail = key.isEmpty() ? QJsonObject() : RecordReading::objectForKey(answer, key);
                const bool show = !key.isEmpty() && NSDictionaryExt::boolValueForKey(answer, showTransactionsKey(type));
                contact->setDetailWithDictionary(detail);
                if (onSuccess)
                    onSuccess(contact, show);
            },
            std::move(onFailure));
}

void ContactWebService::deleteContactWithCustomer(const std::shared_ptr<Contact>& given, ContactBlock onSuccess,
                                                  FailureBlock onFailure) const
{
    const std::shared_ptr<Contact> contact = orNewContact(given);
    const ContactService endpoint = ContactService::deleteContactWithCustomer(contact->type, contact->ID);
    requestAnswer(jwtManager(), Method::Delete, endpoint.path(), endpoint.body(),
                  [contact, onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (onSuccess)
                          onSuccess(contact);
                  },
                  std::move(onFailure));
}

void ContactWebService::getContactTransactionWithContact(const std::shared_ptr<Contact>& given,
                                                         ContactBlock onSuccess, FailureBlock onFailure) const
{
    const std::shared_ptr<Contact> contact = orNewContact(given);
    const qint64 type = contact->type;
    const ContactService endpoint = ContactService::getContactTransactionWithContact(type, contact->ID);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [contact, type, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QString key = ContactService::contactKey(type);
                const QJsonObject owner = key.isEmpty() ? QJsonObject() : RecordReading::objectForKey(answer, key);
                contact->setTransactionWithArray(owner.value(QStringLiteral("transactions")));
                if (onSuccess)
                    onSuccess(contact);
            },
            std::move(onFailure));
}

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
