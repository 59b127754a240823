/*
 * Sends the contact and account requests and turns their JSON answers into models. A request
 * method takes its endpoint from ContactService, gives it to NetworkService and leaves a good
 * answer to the matching read function, which checks the answer's shape before it builds or fills
 * anything. Results go out through the completion: values with no error, or empty values with an
 * error, so callers should test the error first. The callbacks capture the completion and what
 * they need to read the answer, but not the view model, so it need not outlive a request.
 */
#include "screens/contact/contact_view_model.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "services/answer_reading.h"
#include "services/contact_service.h"
#include "services/network_service.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace {

// The object under `key`; none when it holds anything else (or the key is "").
std::optional<QJsonObject> objectUnder(const QJsonObject& object, const QString& key)
{
    // JSON allows a member named "", so without this test an empty key could match one.
    if (key.isEmpty())
        return std::nullopt;
    // A missing key gives an undefined value, so the one isObject() test below covers missing,
    // null and wrongly typed members alike.
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

bool boolUnder(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Strict on purpose of type: a 1 or a "true" in the answer reads as false, just as a missing
    // member does.
    return value.isBool() && value.toBool();
}

// The account of a defaults object's member; none when the member held no object.
std::shared_ptr<Account> accountOf(const QJsonObject& member)
{
    // A member that is present but holds {} also counts as no account, which spares callers an
    // Account with blank fields.
    return member.isEmpty() ? nullptr : Account::initWithDictionary(member);
}

// The contact's own type and ID, or 0 for none.
qint64 typeOf(const std::shared_ptr<const Contact>& contact)
{
    // Lets the request methods take a null contact without a crash: type and ID are then both 0
    // when the endpoint is built.
    return contact ? contact->type : 0;
}

qint64 idOf(const std::shared_ptr<const Contact>& contact)
{
    return contact ? contact->ID : 0;
}

}  // namespace

// --- Reading -------------------------------------------------------------------------------------

qint64 ContactViewModel::totalPagesOf(const QJsonValue& answer)
{
    const QJsonValue total = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("total_pages"));
    const bool whole = total.isDouble() && total.toDouble() == double(total.toInteger()) && total.toInteger() >= 0;
    return whole ? total.toInteger() : 0;
}

void ContactViewModel::readSearchContact(const QJsonValue& answer, qint64 contactType,
                                         const SearchCompletion& completion)
{
    const std::optional<QJsonArray> rows = AnswerReading::listRows(answer, QStringLiteral("data"));
    // Two things can go wrong, no list under "data" or rows that Contact can't read; both leave
    // `contacts` empty and end in the same error. The type comes from the request and is given to
    // the rows as they are read.
    const auto contacts = rows ? Contact::initReadableWithArray(*rows, contactType) : std::nullopt;
    if (!contacts) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(*contacts, totalPagesOf(answer), std::nullopt);
}

void ContactViewModel::readAccountPage(const QJsonValue& answer, const AccountPageCompletion& completion)
{
    const std::optional<QJsonArray> rows = AnswerReading::listRows(answer, QStringLiteral("data"));
    if (!rows) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    // Unlike the contact lists, a missing list is the only failure here: whatever Account makes of
    // the rows is passed on as it is.
    completion(Account::initWithArray(*rows), totalPagesOf(answer), std::nullopt);
}

void ContactViewModel::readContacts(const QJsonValue& answer, qint64 contactType, const ContactsCompletion& completion)
{
    // Any type other than customer is looked up under "vendors", so a new contact type would need
    // a case of its own here.
    const QString key = contactType == ContactTypeCustomer ? QStringLiteral("customers") : QStringLiteral("vendors");
    const std::optional<QJsonArray> rows = AnswerReading::listRows(answer, key);
    const auto contacts = rows ? Contact::initReadableWithArray(*rows, contactType) : std::nullopt;
    if (!contacts) {
        completion(std::nullopt, false, AnswerReading::invalidResponseFormat());
        return;
    }
    // A missing "show_total" means false and does not fail the list.
    completion(*contacts, boolUnder(answer.toObject(), QStringLiteral("show_total")), std::nullopt);
}

void ContactViewModel::readContactDetail(const QJsonValue& answer, const std::shared_ptr<Contact>& contact,
                                         const DetailCompletion& completion)
{
    // Without its object (missing, null or anything else) the answer holds no contact to show: it
    // is a failure, not a contact with empty fields.
    const QJsonObject object = answer.toObject();
    // The key has two uses: it finds the contact's object and it names the flag read below. With
    // the key "customer" the flag is "show_customer_transactions".
    const QString key = ContactService::contactKey(typeOf(contact));
    const auto detail = objectUnder(object, key);
    if (!answer.isObject() || !detail) {
        completion(nullptr, false, AnswerReading::invalidResponseFormat());
        return;
    }
    const bool showTransactions = boolUnder(object, QStringLiteral("show_%1_transactions").arg(key));
    // Fills the caller's own record in place, so everyone sharing it sees the new detail. This
    // happens only after the checks above, so a bad answer leaves the record as it was. With a
    // null contact the completion gets null and no error, which is why the error and not the
    // pointer tells success.
    if (contact)
        contact->setDetailWithDictionary(*detail);
    completion(contact, showTransactions, std::nullopt);
}

void ContactViewModel::readContactTransactions(const QJsonValue& answer, const std::shared_ptr<Contact>& contact,
                                               const ContactCompletion& completion)
{
    // Without the contact's object the answer says nothing of its documents: a failure, not a
    // contact without documents. An object without "transactions" keeps the documents shown.
    const auto detail = objectUnder(answer.toObject(), ContactService::contactKey(typeOf(contact)));
    if (!answer.isObject() || !detail) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    if (contact) {
        const QJsonValue transactions = detail->value(QStringLiteral("transactions"));
        // An empty array passes this test and is handed on; a missing or null member is skipped
        // and still counts as success.
        if (transactions.isArray())
            contact->setTransactionWithArray(transactions);
    }
    completion(contact, std::nullopt);
}

void ContactViewModel::readCompanyDefaults(const QJsonValue& answer, const CompanyDefaultsCompletion& completion)
{
    const auto defaults = objectUnder(answer.toObject(), QStringLiteral("default_accounts"));
    if (!answer.isObject() || !defaults) {
        completion(nullptr, nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Either account can be null on its own, and both can be, without this being a failure: the
    // company may simply have no such default.
    completion(accountOf(ContactService::defaultAccountReceivable(*defaults)),
               accountOf(ContactService::defaultAccountPayable(*defaults)), std::nullopt);
}

void ContactViewModel::readContactDefaults(const QJsonValue& answer, qint64 contactType,
                                           const ContactDefaultsCompletion& completion)
{
    const auto defaults = objectUnder(answer.toObject(), ContactService::contactKey(contactType));
    if (!answer.isObject() || !defaults) {
        completion(nullptr, nullptr, nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // The payment term is optional: without an object there the completion gets a null term beside
    // the accounts, and no error.
    const auto term = objectUnder(*defaults, QStringLiteral("default_payment_term"));
    completion(accountOf(ContactService::defaultAccountReceivable(*defaults)),
               accountOf(ContactService::defaultAccountPayable(*defaults)),
               term ? Term::initWithDictionary(*term) : nullptr, std::nullopt);
}

void ContactViewModel::readSavedContact(const QJsonValue& answer, qint64 contactType,
                                        const ContactCompletion& completion)
{
    // Without its object the answer names no stored contact: reading it would make a contact with
    // ID 0, which the screens would then open, list or edit.
    const auto saved = objectUnder(answer.toObject(), ContactService::contactKey(contactType));
    if (!answer.isObject() || !saved) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Builds a new Contact from the answer. The one that was sent is not updated, so callers have
    // to go on with the contact they receive here.
    completion(Contact::initWithDictionary(*saved, contactType), std::nullopt);
}

// --- Requests ------------------------------------------------------------------------------------

namespace {

// One page of an account look-up.
void getAccountPage(const ContactService& endpoint, ContactViewModel::AccountPageCompletion completion)
{
    // Both account look-ups end here and differ only in their endpoint. The completion is copied
    // into both callbacks, since either may be the one that runs.
    NetworkService::shared().get(
        endpoint, [completion](const QJsonValue& answer) { ContactViewModel::readAccountPage(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, 0, error); });
}

}  // namespace

void ContactViewModel::getSearchContact(qint64 contactType, const QString& keyword, qint64 page,
                                        SearchCompletion completion) const
{
    // `contactType` is captured along with the completion because the answer is read with the type
    // that was asked for.
    NetworkService::shared().get(
        ContactService::getSearchContact(contactType, keyword, page),
        [contactType, completion](const QJsonValue& answer) { readSearchContact(answer, contactType, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, 0, error); });
}

void ContactViewModel::getAccount(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                  AccountsCompletion completion) const
{
    // The same request as getAccountDeposit with the page count dropped; a caller that has to load
    // further pages by count should use that method instead.
    getAccountDeposit(accountType, priority, page, keyword,
                      [completion](const std::optional<Accounts>& accounts, qint64, const Error& error) {
                          completion(accounts, error);
                      });
}

void ContactViewModel::getContactsWithType(qint64 contactType, const QString& keyword, qint64 page,
                                           ContactsCompletion completion) const
{
    NetworkService::shared().get(
        ContactService::getContactWithType(contactType, keyword, page),
        [contactType, completion](const QJsonValue& answer) { readContacts(answer, contactType, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, false, error); });
}

void ContactViewModel::getContactDetailWithCustomer(const std::shared_ptr<Contact>& contact,
                                                    DetailCompletion completion) const
{
    // Capturing the shared pointer keeps the record alive until the answer comes. The endpoint
    // uses the type and ID of this moment, but readContactDetail takes the type again from the
    // record on arrival, so the type must not change in between, or the answer is searched under
    // another key.
    NetworkService::shared().get(
        ContactService::getContactDetailWithCustomer(typeOf(contact), idOf(contact)),
        [contact, completion](const QJsonValue& answer) { readContactDetail(answer, contact, completion); },
        [completion](const platform::Error& error) { completion(nullptr, false, error); });
}

void ContactViewModel::getContactTransactionWithContact(const std::shared_ptr<Contact>& contact,
                                                        ContactCompletion completion) const
{
    // The record is held and its type read again on arrival, as for the detail; here the answer is
    // searched for documents only, and the other fields stay untouched.
    NetworkService::shared().get(
        ContactService::getContactTransactionWithContact(typeOf(contact), idOf(contact)),
        [contact, completion](const QJsonValue& answer) { readContactTransactions(answer, contact, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void ContactViewModel::deleteContactWithCustomer(const std::shared_ptr<Contact>& contact,
                                                 ContactCompletion completion) const
{
    // The answer's content is ignored: reaching the success callback is enough, and the caller
    // gets back the contact it passed in, for instance to take it out of a list.
    NetworkService::shared().deleteResource(
        ContactService::deleteContactWithCustomer(typeOf(contact), idOf(contact)),
        [contact, completion](const QJsonValue&) { completion(contact, std::nullopt); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void ContactViewModel::getDefaultContactForActiveCompany(CompanyDefaultsCompletion completion) const
{
    NetworkService::shared().get(
        ContactService::getDefaultContactForActiveCompany(),
        [completion](const QJsonValue& answer) { readCompanyDefaults(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, nullptr, error); });
}

void ContactViewModel::getDefaultContactDataWithContactType(qint64 contactType,
                                                            ContactDefaultsCompletion completion) const
{
    // There is no contact yet to take a type from, so the requested type is captured and picks the
    // object to read.
    NetworkService::shared().get(
        ContactService::getDefaultContactDataWithContactType(contactType),
        [contactType, completion](const QJsonValue& answer) { readContactDefaults(answer, contactType, completion); },
        [completion](const platform::Error& error) { completion(nullptr, nullptr, nullptr, error); });
}

void ContactViewModel::updateContactWithContact(const std::shared_ptr<const Contact>& contact,
                                                ContactCompletion completion) const
{
    // The type is copied before sending, so the answer is read under the type that was sent even
    // if the contact changes meanwhile; the callbacks do not hold the contact.
    const qint64 type = typeOf(contact);
    NetworkService::shared().patch(
        ContactService::updateContactWithContact(contact),
        [type, completion](const QJsonValue& answer) { readSavedContact(answer, type, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void ContactViewModel::createContactWithContact(const std::shared_ptr<const Contact>& contact,
                                                ContactCompletion completion) const
{
    const qint64 type = typeOf(contact);
    // Differs from the update in verb and endpoint only; both answers go through readSavedContact,
    // so a change there affects creating and editing alike.
    NetworkService::shared().post(
        ContactService::createContactWithContact(contact),
        [type, completion](const QJsonValue& answer) { readSavedContact(answer, type, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

void ContactViewModel::getAccountDeposit(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                         AccountPageCompletion completion) const
{
    // `completion` is this method's own copy and is moved on, so it must not be used after this
    // call.
    getAccountPage(ContactService::getAccount(accountType, priority, page, keyword), std::move(completion));
}

void ContactViewModel::getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                                AccountPageCompletion completion) const
{
    getAccountPage(ContactService::getAccountWithSelectType(selectType, page, keyword), std::move(completion));
}
