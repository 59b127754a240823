#pragma once

#include "services/endpoint.h"

#include <QString>

class Company;

// The company requests of the newer layer, all signed in (signed-in base core and headers).
//
// | case             | verb  | path                                                             | parameters |
// | switchCompany    | POST  | "v1/users/switch_company?company_id=<id>"; staging puts "migration_qzvr=true&" before "company_id" | none |
// | getDetail        | GET   | "v1/companies/<id>"                                              | none |
// | update           | PATCH | "v1/companies/<company ID>"                                      | {"company": {40 members}} |
// | getTerm          | GET   | "internal/select2_resources/get_term"                            | "page", "q", "type" = "term" |
// | getPaymentMethod | GET   | "v1/payment_methods"                                             | "key" only (the page is not sent) |
class CompanyService : public Endpoint {
public:
    enum class Case { switchCompany, getDetail, update, getTerm, getPaymentMethod };

    static CompanyService switchCompany(qint64 companyID);
    static CompanyService getDetail(qint64 companyID);
    // The body is read from `company` here.
    static CompanyService update(const Company& company);
    static CompanyService getTerm(qint64 page, const QString& keyword);
    static CompanyService getPaymentMethod(qint64 page, const QString& keyword);

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // The company update body of this layer: the older layer's body without "use_tax_inclusive".
    static QJsonObject updateBody(const Company& company);

private:
    explicit CompanyService(Case kind) : case_(kind) {}

    Case case_;
    qint64 companyID_ = 0;
    qint64 page_ = 0;
    QString keyword_;
    QJsonObject body_;  // update
};
