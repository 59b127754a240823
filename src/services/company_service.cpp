#include "services/company_service.h"

#include "services/helper.h"
#include "services/lookup_resource.h"
#include "session/company.h"
#include "utils/nsstring_ext.h"

CompanyService CompanyService::switchCompany(qint64 companyID)
{
    CompanyService service(Case::switchCompany);
    service.companyID_ = companyID;
    return service;
}

CompanyService CompanyService::getDetail(qint64 companyID)
{
    CompanyService service(Case::getDetail);
    service.companyID_ = companyID;
    return service;
}

CompanyService CompanyService::update(const Company& company)
{
    CompanyService service(Case::update);
    service.companyID_ = company.ID;
    service.body_ = updateBody(company);
    return service;
}

CompanyService CompanyService::getTerm(qint64 page, const QString& keyword)
{
    CompanyService service(Case::getTerm);
    service.page_ = page;
    service.keyword_ = keyword;
    return service;
}

CompanyService CompanyService::getPaymentMethod(qint64 page, const QString& keyword)
{
    CompanyService service(Case::getPaymentMethod);
    service.page_ = page;  // carried, never sent
    service.keyword_ = keyword;
    return service;
}

QString CompanyService::baseCore() const
{
    return Helper::getSignedInBaseCore();
}

QString CompanyService::path() const
{
    switch (case_) {
    case Case::switchCompany:
        return (Helper::isBuildProduction() ? QStringLiteral("v1/users/switch_company?company_id=")
                                            : QStringLiteral("v1/users/switch_company?migration_qzvr=true&company_id=")) +
               QString::number(companyID_);
    case Case::getDetail:
    case Case::update:
        return QStringLiteral("v1/companies/") + QString::number(companyID_);
    case Case::getTerm:
        return LookupResource::termPath();
    case Case::getPaymentMethod:
        return LookupResource::paymentMethodPath();
    }
    return QString();
}

std::optional<QJsonObject> CompanyService::body() const
{
    switch (case_) {
    case Case::switchCompany:
    case Case::getDetail:
        return std::nullopt;
    case Case::update:
        return body_;
    case Case::getTerm:
        return LookupResource::termQuery(page_, keyword_);
    case Case::getPaymentMethod:
        return QJsonObject{{QStringLiteral("key"), NSStringExt::nullToEmptyWithString(keyword_)}};
    }
    return std::nullopt;
}

std::optional<EndpointHeaders> CompanyService::headers() const
{
    return Helper::getHeaderEnpoint();
}

QJsonObject CompanyService::updateBody(const Company& company)
{
    const QJsonObject full = Company::getRequestDictionaryOfCompanyDetailWithCompany(company);
    QJsonObject members = full.value(QStringLiteral("company")).toObject();
    members.remove(QStringLiteral("use_tax_inclusive"));
    return QJsonObject{{QStringLiteral("company"), members}};
}
