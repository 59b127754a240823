#pragma once

#include "services/base_web_service.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class Account;
class Contact;
class PaymentMethod;
class Term;
class TransInvoice;
class TransactionTag;
class TransTax;
class Unit;
class Warehouse;

// One page of a picker's list for the older screens: signed-in GETs whose parameters travel in
// the query. onSuccess gets the records and the answer's "total_pages" as sent (undefined when
// the member is missing); the keyword-returning variants also get the keyword the request was
// sent with, so that a search screen can drop an answer to an older keyword. A missing list
// member gives an empty list. The keyword is required: "" asks for no filtering.
//
// Failures follow the call shape of BaseWebService; a 2xx answer that is not a JSON object is
// reported through onFailure with the invalid-format error and 200, so that every request ends
// in exactly one block (403 excepted).
class SelectResourcesService : public BaseWebService, public SharedInstance<SelectResourcesService> {
public:
    template <class T>
    using ListBlock = std::function<void(const QList<std::shared_ptr<T>>& list, const QJsonValue& totalPages)>;
    template <class T>
    using KeywordListBlock = std::function<void(const QList<std::shared_ptr<T>>& list, const QJsonValue& totalPages,
                                                const QString& keyword)>;

    // The starting parameters of the account look-up of a picker kind: "type" and "priority" of
    // the kinds 0 to 7 ("" for any other kind) and "category" = "". No request.
    static QJsonObject getAccountResourceParameterWithAccountType(qint64 selectType);
    // Writes "page", "q" and "size" = 10 into `parameters` (the caller keeps them from page to
    // page) and sends them to the account look-up; "data" read as Account.
    void getAccountResourceWithParameter(QJsonObject& parameters, qint64 page, const QString& keyword,
                                         ListBlock<Account> onSuccess, FailureBlock onFailure) const;
    void getAccountResourceWithParameterKey(QJsonObject& parameters, qint64 page, const QString& keyword,
                                            KeywordListBlock<Account> onSuccess, FailureBlock onFailure) const;

    // "type" = "unit", "page", "q"; "data" read as Unit.
    void getUnitResourceOnPage(qint64 page, const QString& keyword, ListBlock<Unit> onSuccess,
                               FailureBlock onFailure) const;
    // "type" = "tax", "page", "q"; "data" read as TransTax.
    void getTaxResourceOnPage(qint64 page, const QString& keyword, ListBlock<TransTax> onSuccess,
                              FailureBlock onFailure) const;
    // The full tax list, 10 rows per page.
    void getFullTaxDetailResourceOnPage(qint64 page, const QString& keyword, ListBlock<TransTax> onSuccess,
                                        FailureBlock onFailure) const;
    // "v1/taxes/select2_index": "page", "key" = keyword, "type" = "tax", "size", "exclude" = "";
    // "company_taxes" read as TransTax.
    void getFullTaxDetailResourceOnPage(qint64 page, const QString& keyword, qint64 itemPerPage,
                                        ListBlock<TransTax> onSuccess, FailureBlock onFailure) const;
    // "type" = "product_categories" / "tag", "page", "q", "size" = 10, "exclude" = "";
    // "data" read as TransactionTag.
    void getCategoryResourceOnPage(qint64 page, const QString& keyword, ListBlock<TransactionTag> onSuccess,
                                   FailureBlock onFailure) const;
    void getTaggingResourceOnPage(qint64 page, const QString& keyword, ListBlock<TransactionTag> onSuccess,
                                  FailureBlock onFailure) const;
    void getSearchTagsResourceOnPage(qint64 page, const QString& keyword, KeywordListBlock<TransactionTag> onSuccess,
                                     FailureBlock onFailure) const;
    // Exactly "type" = "term", "page", "q"; "data" read as unsaved terms (nothing is stored).
    void getTermResourceOnPage(qint64 page, const QString& keyword, ListBlock<Term> onSuccess,
                               FailureBlock onFailure) const;
    // "type" = the contact type's text (0 all, 1 customer, 2 vendor), "page", "q"; "data" read
    // as Contact of that type.
    void getContactResourceForType(qint64 contactType, qint64 page, const QString& keyword,
                                   ListBlock<Contact> onSuccess, FailureBlock onFailure) const;
    void getSearchContactResourceForType(qint64 contactType, qint64 page, const QString& keyword,
                                         KeywordListBlock<Contact> onSuccess, FailureBlock onFailure) const;
    // "v1/warehouses/minified_data": "page", "page_size" = 10, "key" = keyword,
    // "sort_order" = "ASC", "sort_key" = "name"; "warehouses" read as Warehouse.
    void getWarehouseResourceOnPage(qint64 page, const QString& keyword, ListBlock<Warehouse> onSuccess,
                                    FailureBlock onFailure) const;
    // "v1/payment_methods" with "key" = keyword only (the page is not sent);
    // "payment_methods" read as PaymentMethod.
    void getPaymentMethodResourceOnPage(qint64 page, const QString& keyword, ListBlock<PaymentMethod> onSuccess,
                                        FailureBlock onFailure) const;

    // "internal/select2_resources/get_unpaid_expense": "page", "q", and "person_id" and
    // "expense_id" when above 0; "data" read as TransInvoice, leaving out the documents whose
    // identifier is in `excludedIDs` (the others keep their order; the page count is the
    // answer's, so a page can hold fewer documents than the service sent).
    void getUnpaidExpenseListForPersonID(qint64 personID, qint64 relatedExpenseID, qint64 page, const QString& keyword,
                                         const QList<qint64>& excludedIDs, ListBlock<TransInvoice> onSuccess,
                                         FailureBlock onFailure) const;

private:
    friend class SharedInstance<SelectResourcesService>;
    SelectResourcesService() = default;

    // A look-up whose answer lists its rows under `key` (requestList).
    void lookUpList(const QString& path, const QJsonObject& parameters, const QString& key, RowsBlock onRows,
                    FailureBlock onFailure) const;
};
