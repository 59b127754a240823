#pragma once

// What the view-based company screens' tests share: a fake of their requests that keeps every
// call for the test to answer, and the signed-in user's companies.
#include "screens/company/company_web_requests.h"
#include "session/company.h"
#include "support/records.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

#include <memory>

namespace companytwins {

struct UpdateCall {
    Company company;  // the copy as it was sent
    CompanyWebService::CompanyBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

struct TermCall {
    qint64 page = 0;
    QString keyword;
    CompanyWebService::TermDataBlock onSuccess;
    BaseWebService::FailureBlock onFailure;
};

struct Calls {
    QList<UpdateCall> updates;
    QList<TermCall> terms;
};

class FakeCompanyRequests : public CompanyWebRequests {
public:
    explicit FakeCompanyRequests(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void updateCompanyDetailWithCompany(const Company& company, CompanyWebService::CompanyBlock onSuccess,
                                        BaseWebService::FailureBlock onFailure) const override
    {
        calls_->updates.append({company, std::move(onSuccess), std::move(onFailure)});
    }
    void getCompanyTermListOnPage(qint64 page, const QString& keyword, CompanyWebService::TermDataBlock onSuccess,
                                  BaseWebService::FailureBlock onFailure) const override
    {
        calls_->terms.append({page, keyword, std::move(onSuccess), std::move(onFailure)});
    }

private:
    std::shared_ptr<Calls> calls_;
};

// The stored company of the session fixture with `more` laid over it; its "roles" become the
// signed-in user's.
inline QJsonObject company(const QJsonObject& more = {}, const QStringList& roles = {"owner"})
{
    return testsupport::with(testsupport::fixtureObject("session/company.json"),
                             testsupport::with(more, QJsonObject{{"roles", QJsonArray::fromStringList(roles)}}));
}

// Signs in with `selected` as the company the user works in and `others` besides it, in that
// order in the user's list.
inline void signInWith(const QJsonObject& selected, const QJsonArray& list = {})
{
    const QStringList roles = selected.value("roles").toVariant().toStringList();
    testsupport::signInAs(roles, selected, QJsonObject{{"company_lists", list}});
}

}  // namespace companytwins
