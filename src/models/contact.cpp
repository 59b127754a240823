/*
 * Turns customer and vendor JSON into contacts and turns a contact back into a request body. The
 * list reader and the detail reader both go through readSharedFields, then each stores
 * "balance_currency_format" in a field of its own and has NullCleaner tidy the texts. The row
 * readers put a readability test in front of the list reader. toDictionaryForEdit takes the
 * identifiers of the nested term and accounts, so those objects must be kept up to date for a
 * request to carry the right ones.
 */
#include "models/contact.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/null_cleaner.h"
#include "models/record_reading.h"
#include "models/term.h"
#include "platform/localization.h"
#include "utils/json_body.h"

#include <QJsonArray>

namespace {

// The term of a contact object: "default_term" when it holds an object, else "term"; the term
// made from nothing (ID 0, no name) when neither does. A term whose other values cannot be
// read keeps its identifier.
std::shared_ptr<Term> termOf(const QJsonObject& dictionary)
{
    QJsonObject object;
    for (const QString& key : {QStringLiteral("default_term"), QStringLiteral("term")}) {
        const QJsonValue value = dictionary.value(key);
        if (value.isObject()) {
            object = value.toObject();
            break;
        }
    }
    // The first attempt can give no term for an object that was sent. Reading again with nothing
    // but the identifier keeps, for example, id 7, so a later edit request sends "term_id" 7 and
    // not 0.
    if (auto term = Term::initUnsaveWithDictionary(object))
        return term;
    return Term::initUnsaveWithDictionary(QJsonObject{{QStringLiteral("id"), NSDictionaryExt::valueForKey(object, QStringLiteral("id"))}});
}

std::shared_ptr<Account> accountOf(const QJsonObject& dictionary, const QString& key)
{
    return Account::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(dictionary, key).toObject());
}

// Inserting an undefined value into a QJsonObject removes the key. Changing it to null keeps the
// key in the body, with an explicit empty value.
QJsonValue valueOrNull(const QJsonValue& value)
{
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

}  // namespace

// Every field here is overwritten, also when its key is missing, so a detail answer replaces what
// the list answer gave. The exception is the type. "balance_currency_format" is left to the
// callers because its meaning differs between the two answers.
void Contact::readSharedFields(const QJsonObject& dictionary)
{
    ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    displayName = RecordReading::textForKey(dictionary, QStringLiteral("display_name"));
    email = RecordReading::textForKey(dictionary, QStringLiteral("email"));
    associateCompany = RecordReading::textForKey(dictionary, QStringLiteral("associate_company"));
    shippingAddress = RecordReading::textForKey(dictionary, QStringLiteral("address"));
    billingAddress = RecordReading::textForKey(dictionary, QStringLiteral("billing_address"));
    taxNumber = RecordReading::textForKey(dictionary, QStringLiteral("tax_no"));
    phone = RecordReading::textForKey(dictionary, QStringLiteral("phone"));
    dodive = RecordReading::textForKey(dictionary, QStringLiteral("dodive"));
    fax = RecordReading::textForKey(dictionary, QStringLiteral("fax"));
    defaultTerm = termOf(dictionary);
    accountReceivable = accountOf(dictionary, QStringLiteral("default_ar_account"));
    accountPayable = accountOf(dictionary, QStringLiteral("default_ap_account"));
    isDisableMaxCreditLimit = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("disable_max_credit_limit"));
    maxCreditLimit = RecordReading::valueAsSent(dictionary, QStringLiteral("max_credit_limit"));
    openingBalance = RecordReading::valueAsSent(dictionary, QStringLiteral("opening_balance"));
    // Without this key the type set earlier stays: the caller's argument for a new contact, the
    // present value for a detail refill.
    if (NSDictionaryExt::hasKey(dictionary, QStringLiteral("people_type"))) {
        type = EnumUtil::contactTypeWithString(
            NSDictionaryExt::textReading(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("people_type"))));
    }
}

std::shared_ptr<Contact> Contact::initWithDictionary(const QJsonObject& dictionary, qint64 type)
{
    auto contact = std::make_shared<Contact>();
    // Set before the shared fields are read, so that a "people_type" in the object can still
    // replace it.
    contact->type = type;
    contact->readSharedFields(dictionary);
    contact->balanceCurrencyFormatStr = RecordReading::textForKey(dictionary, QStringLiteral("balance_currency_format"));
    contact->isDeletable = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("deletable"));
    contact->isArchivable = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("archive"));
    contact->isEditable = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("editable"));
    // Runs last because it can only clean texts that have already been read.
    NullCleaner::cleanClass(*contact);
    return contact;
}

QList<std::shared_ptr<Contact>> Contact::initWithArray(const QJsonValue& array, qint64 type)
{
    QList<std::shared_ptr<Contact>> contacts;
    const QJsonArray elements = array.toArray();
    contacts.reserve(elements.size());
    // An element that is not an object is read as an empty one, so the result has as many contacts
    // as the array has elements and indexes match.
    for (const QJsonValue& element : elements)
        contacts.append(initWithDictionary(element.toObject(), type));
    return contacts;
}

// The test comes before the reading, so a rejected row costs no contact. Callers must expect a
// null pointer, which initWithDictionary never gives.
std::shared_ptr<Contact> Contact::initReadableWithDictionary(const QJsonObject& dictionary, qint64 type)
{
    return RecordReading::isReadableRow(dictionary, {"display_name"}) ? initWithDictionary(dictionary, type) : nullptr;
}

std::optional<QList<std::shared_ptr<Contact>>> Contact::initReadableWithArray(const QJsonValue& array, qint64 type)
{
    // The lambda passes the one type on to each row, and its null result marks a row that could
    // not be read.
    return RecordReading::readableRows(
        array, [type](const QJsonObject& row) { return initReadableWithDictionary(row, type); });
}

// Works on the existing object, so whoever already holds this contact sees the new values. The
// balance text goes to openingBalanceFormatStr, which leaves the one shown in lists untouched.
void Contact::setDetailWithDictionary(const QJsonObject& dictionary)
{
    readSharedFields(dictionary);
    openingBalanceFormatStr = RecordReading::textForKey(dictionary, QStringLiteral("balance_currency_format"));
    NullCleaner::cleanClass(*this);
}

std::optional<QJsonObject> Contact::toDictionaryForEdit(bool isEdit) const
{
    // The wrapper key is settled first, so a contact of any other type returns before a body is
    // built.
    QString wrapper;
    if (type == ContactTypeCustomer)
        wrapper = QStringLiteral("customer");
    else if (type == ContactTypeVendor)
        wrapper = QStringLiteral("vendor");
    else
        return std::nullopt;

    // A term or account that is not set is sent as identifier 0, which also avoids reading through
    // a null pointer.
    QJsonObject body{
        {QStringLiteral("display_name"), JsonBody::textOrNull(displayName)},
        {QStringLiteral("billing_address"), JsonBody::textOrNull(billingAddress)},
        {QStringLiteral("address"), JsonBody::textOrNull(shippingAddress)},
        {QStringLiteral("email"), JsonBody::textOrNull(email)},
        {QStringLiteral("phone"), JsonBody::textOrNull(phone)},
        {QStringLiteral("dodive"), JsonBody::textOrNull(dodive)},
        {QStringLiteral("default_ar_account_id"), accountReceivable ? accountReceivable->ID : qint64(0)},
        {QStringLiteral("default_ap_account_id"), accountPayable ? accountPayable->ID : qint64(0)},
        {QStringLiteral("term_id"), defaultTerm ? defaultTerm->ID : qint64(0)},
        {QStringLiteral("source"), QStringLiteral("ios")},
    };
    // The credit limit and opening balance go out only with an edit. They are sent back in the
    // JSON kind they arrived in, and as null when nothing was received.
    if (isEdit) {
        body.insert(QStringLiteral("disable_max_credit_limit"), isDisableMaxCreditLimit);
        body.insert(QStringLiteral("max_credit_limit"), valueOrNull(maxCreditLimit));
        body.insert(QStringLiteral("opening_balance"), valueOrNull(openingBalance));
    }
    return QJsonObject{{wrapper, body}};
}

// A type without a localisation key gives "" directly, without a lookup. A null display name also
// becomes "", so both attributes hold a text.
QVariantMap Contact::toCustomEventDictionary() const
{
    const QString typeKey = EnumUtil::localizedKeyForContactType(type);
    return QVariantMap{
        {QStringLiteral("ID"), ID},
        {QStringLiteral("Type"),
         typeKey.isEmpty() ? QStringLiteral("") : platform::Localization::shared().localized(typeKey)},
        {QStringLiteral("DisplayName"), displayName.isEmpty() ? QStringLiteral("") : displayName},
    };
}

std::shared_ptr<Contact> Contact::copy() const
{
    // The copy constructor duplicates only the pointers. Without the three lines below, editing
    // the term or an account of the copy would change the original too. The records in the
    // register lists stay shared.
    auto contact = std::make_shared<Contact>(*this);
    contact->defaultTerm = defaultTerm ? defaultTerm->copy() : nullptr;
    contact->accountReceivable = accountReceivable ? accountReceivable->copy() : nullptr;
    contact->accountPayable = accountPayable ? accountPayable->copy() : nullptr;
    return contact;
}

// The pointers lead into this contact and are valid only while it lives. A new text field must be
// added here, or cleanClass will not reach it.
QList<QString*> Contact::declaredTextFields()
{
    return {&displayName, &associateCompany, &shippingAddress, &billingAddress, &taxNumber, &email,
            &phone,       &dodive,           &fax,             &balanceCurrencyFormatStr, &openingBalanceFormatStr};
}
