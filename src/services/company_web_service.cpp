#include "services/company_web_service.h"

#include "session/company.h"
#include "utils/nsdictionary_ext.h"

void CompanyWebService::getCompanyDetailWithId(qint64 companyID, CompanyBlock onSuccess,
                                               FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, QStringLiteral("v1/companies/") + QString::number(companyID), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject company =
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("company")).toObject();
                const std::shared_ptr<Company> stored = Company::initWithDictionary(company);
                if (onSuccess)
                    onSuccess(stored);
            },
            std::move(onFailure));
}
