/*
 * Turns the signed-in session into an answer record and posts it through the shared
 * UserWebService. Both posts pass their callback through handlers(), which folds the service's
 * success and failure blocks into a single flag. The record and the wire value come from static
 * methods that need no instance.
 */
#include "screens/csat/csat_view_model.h"

#include "services/user_web_service.h"
#include "session/company.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"

#include <memory>
#include <utility>

namespace {

// The post's answer, heard once whichever handler the service calls.
std::pair<UserWebService::FlagBlock, UserWebService::FailureBlock> handlers(CSATViewModel::Posted posted)
{
    // Both blocks share this one holder. The first to run swaps the callback out before calling
    // it, so a later call from either block finds an empty function and does nothing; an empty
    // `posted` is harmless for the same reason.
    auto once = std::make_shared<CSATViewModel::Posted>(std::move(posted));
    auto answer = [once](bool accepted) {
        if (auto done = std::exchange(*once, {}))
            done(accepted);
    };
    // The error and its number are dropped: the caller learns only that the answer was not taken.
    return {answer, [answer](const platform::Error&, int) { answer(false); }};
}

}  // namespace

void CSATViewModel::postFeature(const UserFeedback& feedback, Posted posted)
{
    auto [success, failure] = handlers(std::move(posted));
    UserWebService::sharedInstance().postUserFeedbackFeature(feedback, std::move(success), std::move(failure));
}

void CSATViewModel::postGeneral(const UserFeedback& feedback, Posted posted)
{
    auto [success, failure] = handlers(std::move(posted));
    UserWebService::sharedInstance().postUserFeedback(feedback, std::move(success), std::move(failure));
}

UserFeedback CSATViewModel::answerFromUser(bool withIndustry)
{
    UserFeedback feedback;
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return feedback;
    // With no company selected the company fields keep their defaults, and the employee fields are
    // still filled.
    if (const std::shared_ptr<Company>& company = user->selectedCompany) {
        feedback.company_id = company->ID;
        feedback.company_name = company->name;
        if (withIndustry)
            feedback.company_industry = company->industry;
    }
    feedback.employee_email = user->email;
    feedback.employee_id = user->ID;
    feedback.employee_name = user->name;
    // Roles are stored with '#' between them: "A#B" becomes "A, B". replace() edits in place, so
    // it works on a copy and the session's user keeps its own text.
    feedback.lekora_role = user->roles.isNull() ? QString() : QString(user->roles).replace(QLatin1Char('#'), QStringLiteral(", "));
    return feedback;
}

QString CSATViewModel::csatTypeValue(qint64 type)
{
    switch (type) {
    case CSATTypeSalesQuote:
        return kAnalyticsCSATSalesQuote;
    case CSATTypeSalesApproval:
        return kAnalyticsCSATSalesApproval;
    case CSATTypeCustomerReport:
        return kAnalyticsCSATCustmerReport;
    case CSATTypeExpenses:
        return kAnalyticsCSATExpenses;
    default:
        return QString();
    }
}
