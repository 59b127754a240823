#include "services/select_resources_service.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "services/error_util.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

namespace {

// As sent; undefined when the member is missing.
QJsonValue totalPagesOf(const QJsonObject& answer)
{
    return NSDictionaryExt::valueForKey(answer, QStringLiteral("total_pages"));
}

QString contactTypeText(qint64 contactType)
{
    // Only 0 to 2 have a text; another value asks with the empty text.
    return NSStringExt::nullToEmptyWithString(EnumUtil::stringForContactType(contactType));
}

}  // namespace

void SelectResourcesService::lookUpList(const QString& path, const QJsonObject& parameters, const QString& key,
                                        RowsBlock onRows, FailureBlock onFailure) const
{
    requestList(jwtManager(), Method::Get, path, parameters, key, std::move(onRows), std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Accounts

QJsonObject SelectResourcesService::getAccountResourceParameterWithAccountType(qint64 selectType)
{
    const auto subset = LookupResource::accountSubsetForSelectType(selectType);
    return QJsonObject{
        {QStringLiteral("type"), subset ? subset->first : QStringLiteral("")},
        {QStringLiteral("priority"), subset ? subset->second : QStringLiteral("")},
        {QStringLiteral("category"), QStringLiteral("")},
    };
}

void SelectResourcesService::getAccountResourceWithParameter(QJsonObject& parameters, qint64 page,
                                                             const QString& keyword, ListBlock<Account> onSuccess,
                                                             FailureBlock onFailure) const
{
    getAccountResourceWithParameterKey(
        parameters, page, keyword,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<Account>>& list, const QJsonValue& totalPages,
                                           const QString&) {
            if (onSuccess)
                onSuccess(list, totalPages);
        },
        std::move(onFailure));
}

void SelectResourcesService::getAccountResourceWithParameterKey(QJsonObject& parameters, qint64 page,
                                                                const QString& keyword,
                                                                KeywordListBlock<Account> onSuccess,
                                                                FailureBlock onFailure) const
{
    parameters.insert(QStringLiteral("page"), page);
    parameters.insert(QStringLiteral("q"), NSStringExt::nullToEmptyWithString(keyword));
    parameters.insert(QStringLiteral("size"), kItemPerPage);
    lookUpList(LookupResource::accountPath(), parameters, QStringLiteral("data"),
               [keyword, onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(Account::initWithArray(rows), totalPagesOf(answer), keyword);
               },
               std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Units and taxes

void SelectResourcesService::getUnitResourceOnPage(qint64 page, const QString& keyword, ListBlock<Unit> onSuccess,
                                                   FailureBlock onFailure) const
{
    lookUpList(LookupResource::otherPath(), LookupResource::pagedQuery(QStringLiteral("unit"), page, keyword), QStringLiteral("data"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(Unit::initWithArray(rows), totalPagesOf(answer));
               },
               std::move(onFailure));
}

void SelectResourcesService::getTaxResourceOnPage(qint64 page, const QString& keyword, ListBlock<TransTax> onSuccess,
                                                  FailureBlock onFailure) const
{
    lookUpList(LookupResource::taxPath(), LookupResource::pagedQuery(QStringLiteral("tax"), page, keyword), QStringLiteral("data"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(TransTax::initWithArray(rows), totalPagesOf(answer));
               },
               std::move(onFailure));
}

void SelectResourcesService::getFullTaxDetailResourceOnPage(qint64 page, const QString& keyword,
                                                            ListBlock<TransTax> onSuccess,
                                                            FailureBlock onFailure) const
{
    getFullTaxDetailResourceOnPage(page, keyword, kItemPerPage, std::move(onSuccess), std::move(onFailure));
}

void SelectResourcesService::getFullTaxDetailResourceOnPage(qint64 page, const QString& keyword, qint64 itemPerPage,
                                                            ListBlock<TransTax> onSuccess,
                                                            FailureBlock onFailure) const
{
    const QJsonObject query{
        {QStringLiteral("page"), page},
        {QStringLiteral("key"), NSStringExt::nullToEmptyWithString(keyword)},
        {QStringLiteral("type"), QStringLiteral("tax")},
        {QStringLiteral("size"), itemPerPage},
        {QStringLiteral("exclude"), QStringLiteral("")},
    };
    lookUpList(LookupResource::fullTaxPath(), query, QStringLiteral("company_taxes"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(TransTax::initWithArray(rows),
                                 totalPagesOf(answer));
               },
               std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Product categories and tags

void SelectResourcesService::getCategoryResourceOnPage(qint64 page, const QString& keyword,
                                                       ListBlock<TransactionTag> onSuccess,
                                                       FailureBlock onFailure) const
{
    lookUpList(LookupResource::taggingsPath(), LookupResource::pickerQuery(QStringLiteral("product_categories"), page, keyword, kItemPerPage),
               QStringLiteral("data"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(TransactionTag::initWithArray(rows), totalPagesOf(answer));
               },
               std::move(onFailure));
}

void SelectResourcesService::getTaggingResourceOnPage(qint64 page, const QString& keyword,
                                                      ListBlock<TransactionTag> onSuccess,
                                                      FailureBlock onFailure) const
{
    getSearchTagsResourceOnPage(
        page, keyword,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<TransactionTag>>& list,
                                           const QJsonValue& totalPages, const QString&) {
            if (onSuccess)
                onSuccess(list, totalPages);
        },
        std::move(onFailure));
}

void SelectResourcesService::getSearchTagsResourceOnPage(qint64 page, const QString& keyword,
                                                         KeywordListBlock<TransactionTag> onSuccess,
                                                         FailureBlock onFailure) const
{
    lookUpList(LookupResource::taggingsPath(), LookupResource::pickerQuery(QStringLiteral("tag"), page, keyword, kItemPerPage),
               QStringLiteral("data"),
               [keyword, onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(TransactionTag::initWithArray(rows), totalPagesOf(answer),
                                 keyword);
               },
               std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Terms, contacts, warehouses and payment methods

void SelectResourcesService::getTermResourceOnPage(qint64 page, const QString& keyword, ListBlock<Term> onSuccess,
                                                   FailureBlock onFailure) const
{
    lookUpList(LookupResource::termPath(), LookupResource::termQuery(page, keyword), QStringLiteral("data"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(Term::initUnsaveWithArray(rows),
                                 totalPagesOf(answer));
               },
               std::move(onFailure));
}

void SelectResourcesService::getContactResourceForType(qint64 contactType, qint64 page, const QString& keyword,
                                                       ListBlock<Contact> onSuccess, FailureBlock onFailure) const
{
    getSearchContactResourceForType(
        contactType, page, keyword,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<Contact>>& list, const QJsonValue& totalPages,
                                           const QString&) {
            if (onSuccess)
                onSuccess(list, totalPages);
        },
        std::move(onFailure));
}

void SelectResourcesService::getSearchContactResourceForType(qint64 contactType, qint64 page, const QString& keyword,
                                                             KeywordListBlock<Contact> onSuccess,
                                                             FailureBlock onFailure) const
{
    lookUpList(LookupResource::personPath(), LookupResource::pagedQuery(contactTypeText(contactType), page, keyword),
               QStringLiteral("data"),
               [contactType, keyword, onSuccess = std::move(onSuccess), onFailure](const QJsonArray& rows,
                                                                                   const QJsonObject& answer) {
                   const auto contacts = Contact::initReadableWithArray(rows, contactType);
                   if (!contacts) {
                       if (onFailure)
                           onFailure(ErrorUtil::invalidFormatError(), 200);
                       return;
                   }
                   if (onSuccess)
                       onSuccess(*contacts, totalPagesOf(answer), keyword);
               },
               onFailure);
}

void SelectResourcesService::getWarehouseResourceOnPage(qint64 page, const QString& keyword,
                                                        ListBlock<Warehouse> onSuccess, FailureBlock onFailure) const
{
    QJsonObject query = LookupResource::listPageQuery(page, kItemPerPage, keyword, QStringLiteral("ASC"));
    query.insert(QStringLiteral("sort_key"), QStringLiteral("name"));
    lookUpList(LookupResource::warehousePath(), query, QStringLiteral("warehouses"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(Warehouse::initWithArray(rows), totalPagesOf(answer));
               },
               std::move(onFailure));
}

void SelectResourcesService::getPaymentMethodResourceOnPage(qint64, const QString& keyword,
                                                            ListBlock<PaymentMethod> onSuccess,
                                                            FailureBlock onFailure) const
{
    lookUpList(LookupResource::paymentMethodPath(),
               QJsonObject{{QStringLiteral("key"), NSStringExt::nullToEmptyWithString(keyword)}},
               QStringLiteral("payment_methods"),
               [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   if (onSuccess)
                       onSuccess(PaymentMethod::initWithArray(rows),
                                 totalPagesOf(answer));
               },
               std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Unpaid expenses

void SelectResourcesService::getUnpaidExpenseListForPersonID(qint64 personID, qint64 relatedExpenseID, qint64 page,
                                                             const QString& keyword, const QList<qint64>& excludedIDs,
                                                             ListBlock<TransInvoice> onSuccess,
                                                             FailureBlock onFailure) const
{
    QJsonObject query{{QStringLiteral("page"), page},
                      {QStringLiteral("q"), NSStringExt::nullToEmptyWithString(keyword)}};
    if (personID > 0)
        query.insert(QStringLiteral("person_id"), personID);
    if (relatedExpenseID > 0)
        query.insert(QStringLiteral("expense_id"), relatedExpenseID);
    lookUpList(LookupResource::unpaidExpensePath(), query, QStringLiteral("data"),
               [excludedIDs, onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                   QList<std::shared_ptr<TransInvoice>> expenses =
                       TransInvoice::initWithArray(rows);
                   if (!excludedIDs.isEmpty()) {
                       expenses.removeIf([&excludedIDs](const std::shared_ptr<TransInvoice>& expense) {
                           return expense && excludedIDs.contains(expense->ID);
                       });
                   }
                   if (onSuccess)
                       onSuccess(expenses, totalPagesOf(answer));
               },
               std::move(onFailure));
}
