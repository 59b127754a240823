#pragma once

#include "services/base_web_service.h"

#include <QJsonArray>

#include <memory>

class Company;
class User;

// The company service of the older layer (signed-in requests).
class CompanyWebService : public BaseWebService, public SharedInstance<CompanyWebService> {
public:
    using CompanyBlock = std::function<void(const std::shared_ptr<Company>& company)>;
    using UserBlock = std::function<void(const std::shared_ptr<User>& user)>;
    // The term objects of the answer as sent.
    using TermDataBlock = std::function<void(const QJsonArray& terms)>;

    // POST "v1/users/switch_company?company_id=<id>" (staging appends "&migration_qzvr=true").
    // A JSON object with a "user" object replaces the stored user with it, then reads and stores
    // the detail of its selected company; onSuccess gets the stored user once that detail has
    // arrived. When the detail request fails, onFailure gets a message error (702) holding the
    // detail error's full description and the detail request's code; the new user stays stored.
    // Any other answer (not an object, or without a "user" object holding a non-empty text
    // "token") is the invalid-format error with 200 and leaves the stored user untouched.
    void switchCompanyWithID(qint64 companyID, UserBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/companies/<id>"; the answer's "company" is imported (and stored) as a Company. An
    // answer whose company cannot be imported is the invalid-format error with 200.
    void getCompanyDetailWithId(qint64 companyID, CompanyBlock onSuccess, FailureBlock onFailure) const;
    // PATCH "v1/companies/<company ID>" with Company::getRequestDictionaryOfCompanyDetailWithCompany
    // (41 members); the answer's "company" is imported as for the detail.
    void updateCompanyDetailWithCompany(const Company& company, CompanyBlock onSuccess, FailureBlock onFailure) const;
    // GET "internal/select2_resources/get_term" with "page", "q" and "type" = "term". onSuccess
    // gets the answer's "data" list unchanged (empty when missing or not a list); nothing is
    // stored and the page count is not passed on.
    void getCompanyTermListOnPage(qint64 page, const QString& keyword, TermDataBlock onSuccess,
                                  FailureBlock onFailure) const;
    // Labels later crash reports with the signed-in user and company
    // (AnalyticsHelper::updateUserAnalyticsInfor); nothing while nobody is signed in. A switch
    // does it once the new company's detail has arrived.
    void logUserInfo() const;

private:
    friend class SharedInstance<CompanyWebService>;
    CompanyWebService() = default;
};
