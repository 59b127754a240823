#pragma once

// Fakes of the entry form's own requests for tests about what it shows: stock requests answer
// with no products, and the company has no terms or payment methods.
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_item.h"
#include "models/warehouse.h"
#include "screens/company/company_view_model.h"
#include "screens/transaction/form/create_transaction_view_model.h"

namespace formtest {

class QuietFormViewModel : public CreateTransactionViewModel {
public:
    void updateProductsStock(const QList<std::shared_ptr<TransItem>>&, std::shared_ptr<const Warehouse>,
                             ProductsCompletion completion) const override
    {
        completion({}, std::nullopt);
    }
};

class NoListsCompanyViewModel : public CompanyViewModel {
public:
    void getTerm(qint64, const QString&, ListCompletion<Term> completion) const override
    {
        completion(QList<std::shared_ptr<Term>>(), 0, std::nullopt);
    }
    void getPaymentMethod(qint64, const QString&, ListCompletion<PaymentMethod> completion) const override
    {
        completion(QList<std::shared_ptr<PaymentMethod>>(), 0, std::nullopt);
    }
};

}  // namespace formtest
