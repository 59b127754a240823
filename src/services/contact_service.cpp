#include "services/contact_service.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "services/helper.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsstring_ext.h"

#include <utility>

namespace {

constexpr qint64 kCustomer = ContactTypeCustomer;
constexpr qint64 kVendor = ContactTypeVendor;

// "customers" for a customer, "vendors" for any other type (transactions, delete, detail).
QString customerOrVendorWord(qint64 type)
{
    return type == kCustomer ? QStringLiteral("customers") : QStringLiteral("vendors");
}

// "v1/customers" or "v1/vendors" for the two known types; "" for any other (list, defaults,
// create, edit).
QString knownTypePath(qint64 type)
{
    if (type == kCustomer)
        return QStringLiteral("v1/customers");
    if (type == kVendor)
        return QStringLiteral("v1/vendors");
    return QStringLiteral("");
}

// The "type" and "priority" of the account look-up for a picker kind; all accounts outside 0..7.
std::pair<QString, QString> accountSubsetOfSelectType(qint64 selectType)
{
    return LookupResource::accountSubsetForSelectType(selectType)
        .value_or(std::pair{QStringLiteral("account"), QStringLiteral("all")});
}

QJsonObject objectUnder(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isObject() ? value.toObject() : QJsonObject();
}

}  // namespace

ContactService ContactService::getSearchContact(qint64 contactType, const QString& keyword, qint64 page)
{
    ContactService service(Case::getSearchContact);
    service.contactType_ = contactType;
    service.page_ = page;
    service.keyword_ = keyword;
    return service;
}

ContactService ContactService::getAccount(qint64 type, qint64 priority, qint64 page, const QString& keyword,
                                          qint64 size)
{
    ContactService service(Case::getAccount);
    service.accountType_ = type;
    service.priority_ = priority;
    service.page_ = page;
    service.keyword_ = keyword;
    service.size_ = size;
    return service;
}

ContactService ContactService::getContactWithType(qint64 contactType, const QString& keyword, qint64 page)
{
    ContactService service(Case::getContactWithType);
    service.contactType_ = contactType;
    service.page_ = page;
    service.keyword_ = keyword;
    return service;
}

ContactService ContactService::getContactTransactionWithContact(qint64 contactType, qint64 contactID)
{
    ContactService service(Case::getContactTransactionWithContact);
    service.contactType_ = contactType;
    service.contactID_ = contactID;
    return service;
}

ContactService ContactService::deleteContactWithCustomer(qint64 contactType, qint64 contactID)
{
    ContactService service(Case::deleteContactWithCustomer);
    service.contactType_ = contactType;
    service.contactID_ = contactID;
    return service;
}

ContactService ContactService::getContactDetailWithCustomer(qint64 contactType, qint64 contactID)
{
    ContactService service(Case::getContactDetailWithCustomer);
    service.contactType_ = contactType;
    service.contactID_ = contactID;
    return service;
}

ContactService ContactService::getDefaultContactDataWithContactType(qint64 contactType)
{
    ContactService service(Case::getDefaultContactDataWithContactType);
    service.contactType_ = contactType;
    return service;
}

ContactService ContactService::updateContactWithContact(std::shared_ptr<const Contact> contact)
{
    ContactService service(Case::updateContactWithContact);
    service.contact_ = std::move(contact);
    return service;
}

ContactService ContactService::createContactWithContact(std::shared_ptr<const Contact> contact)
{
    ContactService service(Case::createContactWithContact);
    service.contact_ = std::move(contact);
    return service;
}

ContactService ContactService::getAccountWithSelectType(qint64 selectType, qint64 page, const QString& keyword,
                                                        qint64 size)
{
    ContactService service(Case::getAccountWithSelectType);
    service.selectType_ = selectType;
    service.page_ = page;
    service.keyword_ = keyword;
    service.size_ = size;
    return service;
}

ContactService ContactService::getDefaultContactForActiveCompany()
{
    return ContactService(Case::getDefaultContactForActiveCompany);
}

qint64 ContactService::contactType() const
{
    switch (case_) {
    case Case::updateContactWithContact:
    case Case::createContactWithContact:
        return contact_ ? contact_->type : 0;
    default:
        return contactType_;
    }
}

qint64 ContactService::contactID() const
{
    switch (case_) {
    case Case::updateContactWithContact:
    case Case::createContactWithContact:
        return contact_ ? contact_->ID : 0;
    default:
        return contactID_;
    }
}

QJsonObject ContactService::defaultAccountReceivable(const QJsonObject& defaults)
{
    for (const QString& key : {QStringLiteral("default_account_receiveable"), QStringLiteral("default_account_receivable")}) {
        const QJsonValue value = defaults.value(key);
        if (value.isObject())
            return value.toObject();
    }
    return QJsonObject();
}

QJsonObject ContactService::defaultAccountPayable(const QJsonObject& defaults)
{
    return objectUnder(defaults, QStringLiteral("default_account_payable"));
}

QString ContactService::contactKey(qint64 contactType)
{
    if (contactType == kCustomer)
        return QStringLiteral("customer");
    if (contactType == kVendor)
        return QStringLiteral("vendor");
    return QStringLiteral("");
}

QString ContactService::baseCore() const
{
    return Helper::getSignedInBaseCore();
}

QString ContactService::path() const
{
    const QString id = QString::number(contactID());
    switch (case_) {
    case Case::getSearchContact:
        return QStringLiteral("internal/select2_resources/get_person");
    case Case::getAccount:
    case Case::getAccountWithSelectType:
        return QStringLiteral("internal/select2_resources/get_account");
    case Case::getContactWithType:
    case Case::createContactWithContact:
        return knownTypePath(contactType());
    case Case::getContactTransactionWithContact:
        return QStringLiteral("internal/persons/") + id + QLatin1Char('/') +
               (contactType() == kCustomer ? QStringLiteral("customer_transactions")
                                           : QStringLiteral("vendor_transactions"));
    case Case::deleteContactWithCustomer:
    case Case::getContactDetailWithCustomer:
        return QStringLiteral("v1/") + customerOrVendorWord(contactType()) + QLatin1Char('/') + id;
    case Case::getDefaultContactDataWithContactType: {
        const QString base = knownTypePath(contactType());
        return base.isEmpty() ? base : base + QStringLiteral("/new");
    }
    case Case::updateContactWithContact: {
        const QString base = knownTypePath(contactType());
        return base.isEmpty() ? base : base + QLatin1Char('/') + id;
    }
    case Case::getDefaultContactForActiveCompany:
        return QStringLiteral("v1/companies/active");
    }
    return QString();
}

std::optional<QJsonObject> ContactService::body() const
{
    switch (case_) {
    case Case::getSearchContact:
        return LookupResource::pagedQuery(
            NSStringExt::nullToEmptyWithString(EnumUtil::stringForContactType(contactType_)), page_, keyword_);
    case Case::getAccount:
        return LookupResource::accountQueryOfKinds(accountType_, priority_, page_, keyword_, size_);
    case Case::getContactWithType:
        return LookupResource::listPageQuery(page_, Constants::PageSize::kItem10, keyword_, QStringLiteral("asc"));
    case Case::updateContactWithContact:
        return contact_ ? contact_->toDictionaryForEdit(true) : std::nullopt;
    case Case::createContactWithContact:
        return contact_ ? contact_->toDictionaryForEdit(false) : std::nullopt;
    case Case::getAccountWithSelectType: {
        const auto [type, priority] = accountSubsetOfSelectType(selectType_);
        return LookupResource::accountQuery(type, priority, page_, keyword_, size_);
    }
    case Case::getContactTransactionWithContact:
    case Case::deleteContactWithCustomer:
    case Case::getContactDetailWithCustomer:
    case Case::getDefaultContactDataWithContactType:
    case Case::getDefaultContactForActiveCompany:
        break;
    }
    return std::nullopt;
}

std::optional<EndpointHeaders> ContactService::headers() const
{
    return Helper::getHeaderEnpoint(true);
}
