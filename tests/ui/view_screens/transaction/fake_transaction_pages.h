/*
 * Answers nothing itself: each override appends its arguments and moved-in callbacks to the list
 * for its kind of request. The test and the fake share one Calls through a shared_ptr, so the
 * record outlives the fake and a callback can still be run after the screen is gone. Order holds
 * within a list, but nothing tells how requests of different kinds followed one another.
 */
#pragma once

// A fake of the older layer's requests of the view-based lists, overviews and sections: every
// call is recorded with its blocks, which the test answers when it wants.
#include "view_screens/transaction/transaction_pages_service.h"

#include <QList>

#include <memory>

namespace pagestest {

struct PageCall {
    qint64 type = 0;
    qint64 page = 0;
    QString keyword;
    TransactionWebService::DocumentsBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

struct StatusPageCall {
    qint64 type = 0;
    QString status;
    qint64 page = 0;
    qint64 pageSize = 0;
    QString keyword;
    TransactionWebService::CountedDocumentsBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

struct OverviewCall {
    qint64 type = 0;
    TransactionWebService::OverviewBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

struct FlagCall {
    AccountWebService::FlagBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

// Entries are never removed once answered, so a list's size counts the requests sent so far and
// last() is the newest, answered or not. Calling last() needs a check or a step before it that
// surely sent a request.
struct Calls {
    QList<PageCall> pages;
    QList<OverviewCall> overviews;
    QList<FlagCall> expensesOverviews;
    QList<StatusPageCall> statusPages;
};

class FakeTransactionPages : public TransactionPagesService {
public:
    explicit FakeTransactionPages(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void getTransactionWithType(qint64 type, qint64 page, const QString& keyword,
                                TransactionWebService::DocumentsBlock onSuccess,
                                BaseWebService::FailureBlock onFailure) const override
    {
        // The fields are filled by position, so this order must match that of PageCall's members.
        // The keyword is copied, since the reference may not outlive the call.
        calls_->pages.append({type, page, keyword, std::move(onSuccess), std::move(onFailure)});
    }
    void getTransactionWithStatus(qint64 type, const QString& status, qint64 page, qint64 pageSize,
                                  const QString& keyword, TransactionWebService::CountedDocumentsBlock onSuccess,
                                  BaseWebService::FailureBlock onFailure) const override
    {
        calls_->statusPages.append({type, status, page, pageSize, keyword, std::move(onSuccess), std::move(onFailure)});
    }
    void getOverViewWithType(qint64 overviewType, TransactionWebService::OverviewBlock onSuccess,
                             BaseWebService::FailureBlock onFailure) const override
    {
        calls_->overviews.append({overviewType, std::move(onSuccess), std::move(onFailure)});
    }
    void getExpensesOverview(AccountWebService::FlagBlock onSuccess,
                             BaseWebService::FailureBlock onFailure) const override
    {
        calls_->expensesOverviews.append({std::move(onSuccess), std::move(onFailure)});
    }

private:
    std::shared_ptr<Calls> calls_;
};

}  // namespace pagestest
