#include "screens/company/company_view_model.h"

#include "models/term.h"
#include "screens/contact/contact_view_model.h"
#include "services/company_service.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "session/company.h"
#include "session/analytics_helper.h"
#include "session/user.h"

void CompanyViewModel::getDetail(qint64 companyID, CompanyCompletion completion) const
{
    NetworkService::shared().get(
        CompanyService::getDetail(companyID),
        [completion](const QJsonValue& answer) {
            if (!answer.isObject()) {
                completion(nullptr, AnswerReading::invalidResponseFormat());
                return;
            }
            const QJsonValue company = answer.toObject().value(QStringLiteral("company"));
            const auto stored = company.isObject() ? Company::initWithDictionary(company.toObject()) : nullptr;
            if (!stored) {
                completion(nullptr, AnswerReading::invalidResponseFormat());
                return;
            }
            completion(stored, std::nullopt);
        },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

std::shared_ptr<User> CompanyViewModel::storeSwitchedUser(const QJsonValue& answer)
{
    return AnswerReading::replaceSignedInUser(answer.toObject());
}

void CompanyViewModel::switchCompany(qint64 companyID, UserCompletion completion) const
{
    NetworkService::shared().post(
        CompanyService::switchCompany(companyID),
        [completion](const QJsonValue& answer) {
            const auto user = storeSwitchedUser(answer);
            if (!user) {
                completion(nullptr, AnswerReading::invalidResponseFormat());
                return;
            }
            const auto finish = [completion](const std::shared_ptr<Company>&, const std::optional<platform::Error>&) {
                const auto signedIn = User::defaultUser();
                AnalyticsHelper::updateUserAnalyticsInfo(signedIn);
                completion(signedIn, std::nullopt);
            };
            if (!user->selectedCompany) {
                finish(nullptr, std::nullopt);
                return;
            }
            CompanyViewModel().getDetail(user->selectedCompany->ID, finish);
        },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// --- The payment-term list ---

void CompanyViewModel::readTerms(const QJsonValue& answer, const TermsCompletion& completion)
{
    const std::optional<QJsonArray> rows = AnswerReading::listRows(answer, QStringLiteral("data"));
    if (!rows) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(Term::initUnsaveWithArray(*rows), ContactViewModel::totalPagesOf(answer), std::nullopt);
}

void CompanyViewModel::getTerm(qint64 page, const QString& keyword, TermsCompletion completion) const
{
    NetworkService::shared().get(
        CompanyService::getTerm(page, keyword), [completion](const QJsonValue& answer) { readTerms(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, 0, error); });
}
