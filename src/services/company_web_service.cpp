#include "services/company_web_service.h"

#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/lookup_resource.h"
#include "session/analytics_helper.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/helpers.h"
#include "utils/nsdictionary_ext.h"

namespace {

QString companyPath(qint64 companyID)
{
    return QStringLiteral("v1/companies/") + QString::number(companyID);
}

// Imports the answer's "company" for `onSuccess`; a company that cannot be imported is a
// malformed answer.
void importCompany(const QJsonObject& answer, const CompanyWebService::CompanyBlock& onSuccess,
                   const BaseWebService::FailureBlock& onFailure)
{
    const QJsonObject company = NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("company")).toObject();
    if (const std::shared_ptr<Company> stored = Company::initWithDictionary(company)) {
        if (onSuccess)
            onSuccess(stored);
    } else if (onFailure) {
        onFailure(ErrorUtil::invalidFormatError(), 200);
    }
}

}  // namespace

void CompanyWebService::switchCompanyWithID(qint64 companyID, UserBlock onSuccess, FailureBlock onFailure) const
{
    QString path = QStringLiteral("v1/users/switch_company?company_id=") + QString::number(companyID);
    if (!Helpers::isBuildProduction())
        path += QStringLiteral("&migration_qzvr=true");
    request(jwtManager(), Method::Post, path, std::nullopt,
            [onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                // The company's import refreshes the stored user's roles: the caller gets the user
                // as stored after it.
                AnswerReading::storeSignedInUser(
                    answer,
                    [onSuccess](const std::shared_ptr<User>&) {
                        if (onSuccess)
                            onSuccess(User::defaultUser());
                    },
                    onFailure);
            },
            onFailure);
}

void CompanyWebService::getCompanyDetailWithId(qint64 companyID, CompanyBlock onSuccess,
                                               FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, companyPath(companyID), std::nullopt,
            [onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                importCompany(answer, onSuccess, onFailure);
            },
            onFailure);
}

void CompanyWebService::updateCompanyDetailWithCompany(const Company& company, CompanyBlock onSuccess,
                                                       FailureBlock onFailure) const
{
    request(jwtManager(), Method::Patch, companyPath(company.ID),
            Company::getRequestDictionaryOfCompanyDetailWithCompany(company),
            [onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                importCompany(answer, onSuccess, onFailure);
            },
            onFailure);
}

void CompanyWebService::getCompanyTermListOnPage(qint64 page, const QString& keyword, TermDataBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, LookupResource::termPath(), LookupResource::termQuery(page, keyword),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("data")).toArray());
            },
            std::move(onFailure));
}

void CompanyWebService::logUserInfo() const
{
    AnalyticsHelper::updateUserAnalyticsInfor();
}
