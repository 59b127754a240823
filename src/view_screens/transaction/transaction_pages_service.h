#pragma once

#include "services/account_web_service.h"
#include "services/transaction_web_service.h"

// The requests of the view-based lists, overviews and sections, through the older web-service
// layer. The screens hold one and a test hands them a fake.
class TransactionPagesService {
public:
    virtual ~TransactionPagesService() = default;

    // GET "v1/<list path>/" with "page", "page_size" 10 and "key".
    virtual void getTransactionWithType(qint64 type, qint64 page, const QString& keyword,
                                        TransactionWebService::DocumentsBlock onSuccess,
                                        BaseWebService::FailureBlock onFailure) const
    {
        TransactionWebService::sharedInstance().getTransactionWithType(type, page, keyword, std::move(onSuccess),
                                                                       std::move(onFailure));
    }
    // GET "v1/<list path>/list" with "page", "per_page", the keyword and "transaction_status"
    // ("open", "closed"); the documents and the service's total of that status matching the keyword.
    virtual void getTransactionWithStatus(qint64 type, const QString& status, qint64 page, qint64 pageSize,
                                          const QString& keyword, TransactionWebService::CountedDocumentsBlock onSuccess,
                                          BaseWebService::FailureBlock onFailure) const
    {
        TransactionWebService::sharedInstance().getTransactionWithType(type, status, page, pageSize, keyword,
                                                                       std::move(onSuccess), std::move(onFailure));
    }
    // GET of the overview of a TransactionOverviewType.
    virtual void getOverViewWithType(qint64 overviewType, TransactionWebService::OverviewBlock onSuccess,
                                     BaseWebService::FailureBlock onFailure) const
    {
        TransactionWebService::sharedInstance().getOverViewWithType(overviewType, std::move(onSuccess),
                                                                    std::move(onFailure));
    }
    // GET "v1/overview/expenses": whether the expenses overview is offered.
    virtual void getExpensesOverview(AccountWebService::FlagBlock onSuccess,
                                     BaseWebService::FailureBlock onFailure) const
    {
        AccountWebService::sharedInstance().getExpensesOverview(std::move(onSuccess), std::move(onFailure));
    }
};
