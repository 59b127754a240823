#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Company;
class PaymentMethod;
class Term;
class User;

// The company requests of the newer layer (CompanyService through NetworkService::shared()):
// a company's detail, its update, the switch to another company and the term and payment-method
// lists. Each completion runs once; a 403
// answer calls nothing (the session ends).
class CompanyViewModel {
public:
    using CompanyCompletion =
        std::function<void(const std::shared_ptr<Company>& company, const std::optional<platform::Error>& error)>;
    using UserCompletion =
        std::function<void(const std::shared_ptr<User>& user, const std::optional<platform::Error>& error)>;
    // A page of a list: the records and the total number of pages; on failure no list, 0 and the
    // error.
    template <class T>
    using ListCompletion = std::function<void(const std::optional<QList<std::shared_ptr<T>>>& list, qint64 totalPages,
                                              const std::optional<platform::Error>& error)>;

    CompanyViewModel() = default;
    virtual ~CompanyViewModel() = default;

    // GET "v1/companies/<id>": stores the answer's "company" object as the Company and hands it
    // on. An answer that is not an object, or whose company cannot be read, is "Invalid Response
    // Format" with code 200.
    virtual void getDetail(qint64 companyID, CompanyCompletion completion) const;
    // POST the switch to `companyID`: the answer's "user" replaces the stored user; the detail of
    // its selected company is then asked and, when that ends either way, the crash-report keys
    // are updated and the stored user is handed on. An answer without a readable user is
    // "Invalid Response Format" with code 200 and leaves the stored user as it was.
    virtual void switchCompany(qint64 companyID, UserCompletion completion) const;

    // --- The lists of the document defaults and pickers ---
    // GET "internal/select2_resources/get_term": the answer's "data" as unsaved terms and its
    // "total_pages" (0 when missing or not a whole number). A missing or null "data" is an empty
    // list, as is an empty one; an answer that is not an object, or whose "data" is of another
    // kind, is "Invalid Response Format" with code 200.
    virtual void getTerm(qint64 page, const QString& keyword, ListCompletion<Term> completion) const;
    // GET "v1/payment_methods" with "key" only: the answer's "payment_methods", read the same way.
    virtual void getPaymentMethod(qint64 page, const QString& keyword, ListCompletion<PaymentMethod> completion) const;

    // The reading step of the switch answer: the stored user, or nothing (an answer whose "user"
    // has no token signs nobody in, and the stored user stays as it was).
    static std::shared_ptr<User> storeSwitchedUser(const QJsonValue& answer);

    // ---- Saving the company ----
    // PATCH "v1/companies/<company ID>" with the whole company (CompanyService::updateBody, 40
    // members): the answer's company is stored before the completion runs, so that the caller
    // reads the saved values from the store; its shape is checked as for `getDetail`.
    virtual void update(const Company& company, CompanyCompletion completion) const;
};
