#include "screens/pickers/picker_view_model.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "services/resource_web_service.h"
#include "services/select_resources_service.h"
#include "services/tag_web_service.h"

namespace {

// The first character of the upper-cased text; none for an empty text.
QString letterOf(const QString& text)
{
    return text.toUpper().left(1);
}

void setIdentifier(PickerItem& item, const QJsonValue& id)
{
    item.hasID = id.isDouble() || id.isString();
    item.ID = id.isString() ? id.toString().toLongLong() : id.toInteger();
}

PickerItem make(qint64 kind, PickerItem::Record record)
{
    PickerItem item;
    item.kind = kind;
    item.record = std::move(record);
    return item;
}

}  // namespace

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Account>& r)
{
    if (!r)
        return std::nullopt;
    PickerItem item = make(kind, r);
    item.ID = r->ID;
    item.name = r->name;
    item.subtitle = r->number;
    item.longName = r->longName();
    item.sectionTitle = r->category ? r->category->name : QString();
    return item;
}

namespace {

// The item of a record with a plain `ID` and `name`, sectioned by the name's first letter or not.
template <class T>
std::optional<PickerItem> named(qint64 kind, const std::shared_ptr<T>& r, bool lettered)
{
    if (!r)
        return std::nullopt;
    PickerItem item = make(kind, r);
    item.ID = r->ID;
    item.name = r->name;
    if (lettered)
        item.sectionTitle = letterOf(r->name);
    return item;
}

}  // namespace

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Unit>& r)
{
    return named(kind, r, true);
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<TransTax>& r)
{
    auto item = named(kind, r, true);
    if (item)
        item->subtitle = QStringLiteral("%1 %").arg(r->rateStr);
    return item;
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Term>& r)
{
    return named(kind, r, false);
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<PaymentMethod>& r)
{
    return named(kind, r, false);
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<TransactionTag>& r)
{
    if (!r)
        return std::nullopt;
    PickerItem item = make(kind, r);
    setIdentifier(item, r->ID);
    item.name = r->name;
    item.sectionTitle = letterOf(r->name);
    return item;
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Contact>& r)
{
    if (!r)
        return std::nullopt;
    PickerItem item = make(kind, r);
    item.ID = r->ID;
    item.name = r->displayName;
    item.subtitle = r->email;
    item.sectionTitle = letterOf(r->displayName);
    return item;
}

template <>
std::optional<PickerItem> PickerItem::of(qint64 kind, const std::shared_ptr<Warehouse>& r)
{
    if (!r)
        return std::nullopt;
    PickerItem item = make(kind, r);
    setIdentifier(item, r->ID);
    item.name = r->name;
    item.subtitle = r->address;
    item.sectionTitle = letterOf(r->name);
    return item;
}

namespace {

// The success block of a look-up of `kind`: its records as items, with the page count.
template <class T>
std::function<void(const QList<std::shared_ptr<T>>&, const QJsonValue&)> pageBlock(
    qint64 kind, PickerViewModel::PageCompletion onSuccess)
{
    return [kind, onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<T>>& list, const QJsonValue& total) {
        QList<PickerItem> items;
        items.reserve(list.size());
        for (const auto& record : list) {
            if (auto item = PickerItem::of(kind, record))
                items.append(*item);
        }
        if (onSuccess)
            onSuccess(items, total.isDouble() ? total.toInteger() : 0);
    };
}

}  // namespace

void PickerViewModel::getResources(qint64 kind, qint64 page, const QString& keyword, PageCompletion onSuccess,
                                   FailureCompletion onFailure)
{
    const auto& service = SelectResourcesService::sharedInstance();
    auto failure = [onFailure = std::move(onFailure)](const platform::Error& error, int code) {
        if (onFailure)
            onFailure(error, code);
    };
    switch (kind) {
    case SelectTypeAccountAll:
    case SelectTypeAccountCashBank:
    case SelectTypeAccountReceivable:
    case SelectTypeAccountPayable:
    case SelectTypeAccountExpense:
    case SelectTypeAccountInventory:
    case SelectTypeAccountCostOfGoods:
    case SelectTypeAccountSales: {
        QJsonObject params = SelectResourcesService::getAccountResourceParameterWithAccountType(kind);
        service.getAccountResourceWithParameter(params, page, keyword, pageBlock<Account>(kind, std::move(onSuccess)),
                                                failure);
        break;
    }
    case SelectTypeUnit:
        service.getUnitResourceOnPage(page, keyword, pageBlock<Unit>(kind, std::move(onSuccess)), failure);
        break;
    case SelectTypeTax:
        service.getTaxResourceOnPage(page, keyword, pageBlock<TransTax>(kind, std::move(onSuccess)), failure);
        break;
    case SelectTypeTaxDetail:
        service.getFullTaxDetailResourceOnPage(page, keyword, pageBlock<TransTax>(kind, std::move(onSuccess)),
                                               failure);
        break;
    case SelectTypeTerm:
        service.getTermResourceOnPage(page, keyword, pageBlock<Term>(kind, std::move(onSuccess)), failure);
        break;
    case SelectTypePaymentMethod:
        service.getPaymentMethodResourceOnPage(page, keyword, pageBlock<PaymentMethod>(kind, std::move(onSuccess)),
                                               failure);
        break;
    case SelectTypeCategory:
        service.getCategoryResourceOnPage(page, keyword, pageBlock<TransactionTag>(kind, std::move(onSuccess)),
                                          failure);
        break;
    case SelectTypeTag:
        service.getTaggingResourceOnPage(page, keyword, pageBlock<TransactionTag>(kind, std::move(onSuccess)),
                                         failure);
        break;
    case SelectTypeCustomerVendor:
    case SelectTypeCustomer:
    case SelectTypeVendor:
        service.getContactResourceForType(EnumUtil::contactTypeForSelectType(kind), page, keyword,
                                          pageBlock<Contact>(kind, std::move(onSuccess)), failure);
        break;
    case SelectTypeWarehouse:
        service.getWarehouseResourceOnPage(page, keyword, pageBlock<Warehouse>(kind, std::move(onSuccess)), failure);
        break;
    case SelectTypeDepositTo:
        // The cash and bank accounts, through the older look-up (30 a page).
        ResourceWebService::sharedInstance().getSearchAccountWithType(
            AccountTypeCash, AccountPriorityCashBank, page, keyword,
            [block = pageBlock<Account>(kind, std::move(onSuccess))](const QList<std::shared_ptr<Account>>& accounts,
                                                                     const QJsonValue& totalPages, const QString&) {
                block(accounts, totalPages);
            },
            failure);
        break;
    default:
        break;
    }
}

void PickerViewModel::createTag(const QString& name, qint64 kind, TagCompletion onSuccess,
                                FailureCompletion onFailure)
{
    const auto tag = TransactionTag::initWithDictionary(QJsonObject{{QStringLiteral("name"), name}});
    TagWebService::sharedInstance().createTagWithTag(
        *tag, kind,
        [onSuccess = std::move(onSuccess)](const std::shared_ptr<TransactionTag>& created) {
            if (onSuccess)
                onSuccess(created);
        },
        [onFailure = std::move(onFailure)](const platform::Error& error, int code) {
            if (onFailure)
                onFailure(error, code);
        });
}
