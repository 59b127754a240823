#pragma once

#include "services/base_web_service.h"

#include <memory>

class Company;

// The company service of the older layer (signed-in requests).
class CompanyWebService : public BaseWebService, public SharedInstance<CompanyWebService> {
public:
    using CompanyBlock = std::function<void(const std::shared_ptr<Company>& company)>;

    // GET "v1/companies/<id>"; the answer's "company" is imported (and stored) as a Company.
    void getCompanyDetailWithId(qint64 companyID, CompanyBlock onSuccess, FailureBlock onFailure) const;

private:
    friend class SharedInstance<CompanyWebService>;
    CompanyWebService() = default;
};
