/*
 * Sends the company requests and turns each answer into records or an error for the caller's
 * completion. Detail and update share one reader, and the two lists share one template. A switch
 * chains two requests: its answer replaces the signed-in user, and then the detail of that user's
 * selected company is loaded before the caller hears. The methods keep no state in the object;
 * their handlers hold copies of what they need, so the object need not live until the answer
 * comes.
 */
#include "screens/company/company_view_model.h"

#include "models/payment_method.h"
#include "models/record_reading.h"
#include "models/term.h"
#include "services/company_service.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "session/company.h"
#include "session/analytics_helper.h"
#include "session/user.h"
#include "utils/nsdictionary_ext.h"

namespace {

// A company answer (of the detail and of the update alike): its "company" object is stored and
// handed on. An answer that is not an object, or whose company cannot be read, is "Invalid
// Response Format" with code 200.
void readCompanyAnswer(const QJsonValue& answer, const CompanyViewModel::CompanyCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue company = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("company"));
    // Company::initWithDictionary is reached only with a JSON object. An answer such as
    // {"company": 5}, or one without the key, gives null here and ends in the same error as a
    // company that cannot be read.
    const auto stored = company.isObject() ? Company::initWithDictionary(company.toObject()) : nullptr;
    if (!stored) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(stored, std::nullopt);
}

}  // namespace

void CompanyViewModel::getDetail(qint64 companyID, CompanyCompletion completion) const
{
    NetworkService::shared().get(
        CompanyService::getDetail(companyID),
        [completion](const QJsonValue& answer) { readCompanyAnswer(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

std::shared_ptr<User> CompanyViewModel::storeSwitchedUser(const QJsonValue& answer)
{
    // toObject gives an empty object for any other kind of JSON, so an answer that is a list or a
    // bare number reaches the reader as one without a "user".
    return AnswerReading::replaceSignedInUser(answer.toObject());
}

void CompanyViewModel::switchCompany(qint64 companyID, UserCompletion completion) const
{
    NetworkService::shared().post(
        CompanyService::switchCompany(companyID),
        [completion](const QJsonValue& answer) {
            // Comes before everything else because the steps below depend on the new user: its
            // selectedCompany decides whether a second request is sent, and for which ID.
            const auto user = storeSwitchedUser(answer);
            if (!user) {
                completion(nullptr, AnswerReading::invalidResponseFormat());
                return;
            }
            // Both arguments are ignored on purpose of the flow: by now the switch itself has
            // succeeded, so a failed detail request still ends with the user and no error. The
            // user is read again from the store, so the caller gets the one signed in when the
            // detail ends, not the one captured earlier. The analytics are updated before the
            // caller runs.
            const auto finish = [completion](const std::shared_ptr<Company>&, const std::optional<platform::Error>&) {
                const auto signedIn = User::defaultUser();
                AnalyticsHelper::updateUserAnalyticsInfo(signedIn);
                completion(signedIn, std::nullopt);
            };
            // Without a selected company there is no ID to ask for, so finish runs at once and the
            // completion is still called.
            if (!user->selectedCompany) {
                finish(nullptr, std::nullopt);
                return;
            }
            // The temporary may be gone before the answer arrives. That does no harm, because
            // getDetail's handlers capture the completion and not the object.
            CompanyViewModel().getDetail(user->selectedCompany->ID, finish);
        },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// ---- Saving the company ------------------------------------------------------------------

void CompanyViewModel::update(const Company& company, CompanyCompletion completion) const
{
    // The answer goes through the same reader as getDetail, so a patch the server accepted still
    // reports an error if its answer holds no readable company.
    NetworkService::shared().patch(
        CompanyService::update(company),
        [completion](const QJsonValue& answer) { readCompanyAnswer(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// --- The lists of the document defaults and pickers ---

namespace {

// Sends `endpoint` and hands on the list under `key` read by `read`, with the answer's
// "total_pages". A company without terms or payment methods answers an empty list: that is
// a page with no records, not a malformed answer.
template <class T, class Reader>
void getList(const CompanyService& endpoint, const QString& key, Reader read,
             CompanyViewModel::ListCompletion<T> completion)
{
    // The key and the reader are captured by value, since the handler may run after getList has
    // returned and its reference parameters have ended.
    NetworkService::shared().get(
        endpoint,
        [completion, key, read](const QJsonValue& answer) {
            if (!answer.isObject()) {
                completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
                return;
            }
            const QJsonObject object = answer.toObject();
            const QJsonValue list = object.value(key);
            // Only a value of another kind is refused: {"data": "none"} is an error, while
            // {"data": null} and a missing key pass. Those two then become an empty list, because
            // toArray gives an empty array for them.
            if (!list.isArray() && !list.isNull() && !list.isUndefined()) {
                completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
                return;
            }
            // An unreadable count becomes 0 and does not fail the page, so a caller can receive
            // records together with 0 total pages.
            const qint64 totalPages =
                RecordReading::wholeNumber(NSDictionaryExt::valueForKey(object, QStringLiteral("total_pages"))).value_or(0);
            completion(read(list.toArray()), totalPages, std::nullopt);
        },
        [completion](const platform::Error& error) { completion(std::nullopt, 0, error); });
}

}  // namespace

void CompanyViewModel::getTerm(qint64 page, const QString& keyword, ListCompletion<Term> completion) const
{
    // T is named explicitly because it cannot be deduced from the lambda passed as completion type
    // or reader; the key must match the one this endpoint uses, here "data" and below
    // "payment_methods".
    getList<Term>(CompanyService::getTerm(page, keyword), QStringLiteral("data"),
                  [](const QJsonArray& data) { return Term::initUnsaveWithArray(data); }, std::move(completion));
}

void CompanyViewModel::getPaymentMethod(qint64 page, const QString& keyword,
                                        ListCompletion<PaymentMethod> completion) const
{
    // Differs from getTerm only in endpoint, key and record reader; the checks on the answer's
    // shape are those of getList.
    getList<PaymentMethod>(CompanyService::getPaymentMethod(page, keyword), QStringLiteral("payment_methods"),
                           [](const QJsonArray& data) { return PaymentMethod::initWithArray(data); },
                           std::move(completion));
}
