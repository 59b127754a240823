#pragma once

#include "services/company_web_service.h"

class Company;

// The company requests of the view-based company screens, through the older web-service layer.
// The screens hold one and a test hands them a fake.
class CompanyWebRequests {
public:
    virtual ~CompanyWebRequests() = default;

    // PATCH "v1/companies/<ID>" with the company's whole settings body; the answered company is
    // stored before onSuccess runs.
    virtual void updateCompanyDetailWithCompany(const Company& company, CompanyWebService::CompanyBlock onSuccess,
                                                BaseWebService::FailureBlock onFailure) const
    {
        CompanyWebService::sharedInstance().updateCompanyDetailWithCompany(company, std::move(onSuccess),
                                                                           std::move(onFailure));
    }
    // The first page of the company's terms, as the service lists them.
    virtual void getCompanyTermListOnPage(qint64 page, const QString& keyword,
                                          CompanyWebService::TermDataBlock onSuccess,
                                          BaseWebService::FailureBlock onFailure) const
    {
        CompanyWebService::sharedInstance().getCompanyTermListOnPage(page, keyword, std::move(onSuccess),
                                                                     std::move(onFailure));
    }
};
