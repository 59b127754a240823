#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class TransTax;

// The company's taxes in the older layer (signed-in requests through jwtManager).
class TaxWebService : public BaseWebService, public SharedInstance<TaxWebService> {
public:
    using TaxesBlock = std::function<void(const QList<std::shared_ptr<TransTax>>& taxes)>;
    using TaxBlock = std::function<void(const std::shared_ptr<TransTax>& tax)>;

    // GET "v1/taxes" with "page", "q", "type" "tax", "size" 10 and "exclude" ""; the answer's
    // "data", or "company_taxes" when there is no "data".
    void getTaxOnPage(qint64 page, const QString& keyword, TaxesBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/taxes/<id>"; the answer's "company_tax".
    void getTaxDetailForID(qint64 taxID, TaxBlock onSuccess, FailureBlock onFailure) const;
    // Every tax of the company in one list: the select-resources service's full tax list, page 0,
    // no keyword, 100 x kItemPerPage rows. Its failures are handed on unchanged.
    void getFullTaxDetailOnSuccess(TaxesBlock onSuccess, FailureBlock onFailure) const;

private:
    friend class SharedInstance<TaxWebService>;
    TaxWebService() = default;
};
