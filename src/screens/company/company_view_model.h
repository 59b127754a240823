#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Company;
class Term;
class User;

// The company requests of the newer layer (CompanyService through NetworkService::shared()):
// a company's detail and the switch to another company. Each completion runs once; a 403
// answer calls nothing (the session ends).
class CompanyViewModel {
public:
    using CompanyCompletion =
        std::function<void(const std::shared_ptr<Company>& company, const std::optional<platform::Error>& error)>;
    using UserCompletion =
        std::function<void(const std::shared_ptr<User>& user, const std::optional<platform::Error>& error)>;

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

    // The reading step of the switch answer: the stored user, or nothing (an answer whose "user"
    // has no token signs nobody in, and the stored user stays as it was).
    static std::shared_ptr<User> storeSwitchedUser(const QJsonValue& answer);

    // --- The payment-term list (the contact form's term sheet) ---
    using TermsCompletion = std::function<void(const std::optional<QList<std::shared_ptr<Term>>>& terms,
                                               qint64 totalPages, const std::optional<platform::Error>& error)>;
    // GET "internal/select2_resources/get_term" with the page and the keyword: the unsaved terms of
    // the answer's "data" (possibly none) and its "total_pages" (0 when it is no whole number); an
    // answer without that list is "Invalid Response Format" with code 200.
    virtual void getTerm(qint64 page, const QString& keyword, TermsCompletion completion) const;
    static void readTerms(const QJsonValue& answer, const TermsCompletion& completion);
};
