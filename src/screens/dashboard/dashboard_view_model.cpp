#include "screens/dashboard/dashboard_view_model.h"

#include "models/dashboard.h"
#include "models/dashboard_base.h"
#include "models/dashboard_filter.h"
#include "models/enum_util.h"
#include "platform/main_queue.h"
#include "services/answer_reading.h"
#include "services/dashboard_service.h"
#include "services/network_service.h"
#include "utils/nsdictionary_ext.h"

#include <utility>

void DashboardViewModel::readDashboardAnswer(const QJsonValue& answer, const DashboardCompletion& completion)
{
    if (!completion)
        return;
    const QJsonValue summary = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("dashboard"));
    const std::shared_ptr<Dashboard> dashboard =
        summary.isObject() ? Dashboard::initWithDictionary(summary.toObject()) : nullptr;
    // A summary without a single card would leave the screen blank: it is malformed.
    if (!dashboard || (!dashboard->sales && !dashboard->purchase && !dashboard->expense && !dashboard->profitLoss)) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(dashboard, std::nullopt);
}

void DashboardViewModel::readCardAnswer(qint64 type, const QJsonValue& answer, const CardCompletion& completion)
{
    if (!completion)
        return;
    const QJsonObject content = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("content")).toObject();
    // Any type other than sales, purchases and expenses is the profit-and-loss card.
    const bool namedCard = type == DashboardTypeSales || type == DashboardTypePurchases || type == DashboardTypeExpenses;
    const std::shared_ptr<DashboardBase> card =
        Dashboard::cardWithType(namedCard ? type : qint64(DashboardTypeProfitLoss), content);
    // Either a card or an error: an answer without a card is malformed for the screen.
    if (!answer.isObject() || !card) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(card, std::nullopt);
}

namespace {

void sendDashboardRequest(const DashboardViewModel::DashboardCompletion& completion)
{
    NetworkService::shared().get(
        DashboardService::getDashboard(QStringLiteral("")),
        [completion](const QJsonValue& answer) { DashboardViewModel::readDashboardAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

// A request sent ahead: its outcome once it has come, and who took it.
struct AheadRequest {
    std::optional<std::pair<std::shared_ptr<Dashboard>, std::optional<platform::Error>>> outcome;
    DashboardViewModel::DashboardCompletion taker;
};

// The request sent ahead that the next getDashboard may still take.
std::shared_ptr<AheadRequest>& openAhead()
{
    static std::shared_ptr<AheadRequest> open;
    return open;
}

}  // namespace

DashboardViewModel::Ahead::Ahead()
{
    auto request = std::make_shared<AheadRequest>();
    openAhead() = request;
    sendDashboardRequest([request](const std::shared_ptr<Dashboard>& dashboard, const std::optional<platform::Error>& error) {
        if (request->taker)
            request->taker(dashboard, error);
        else
            request->outcome.emplace(dashboard, error);
    });
}

DashboardViewModel::Ahead::~Ahead()
{
    openAhead().reset();
}

void DashboardViewModel::getDashboard(DashboardCompletion completion) const
{
    const std::shared_ptr<AheadRequest> ahead = std::exchange(openAhead(), nullptr);
    if (!ahead) {
        sendDashboardRequest(completion);
        return;
    }
    if (!ahead->outcome) {
        ahead->taker = std::move(completion);
        return;
    }
    // Answered already: handed over at the next turn, as an answer from the network is.
    platform::MainQueue::after(0, [ahead, completion] {
        if (completion)
            completion(ahead->outcome->first, ahead->outcome->second);
    });
}

void DashboardViewModel::getEachItemDashboard(const DashboardFilter& filter, CardCompletion completion) const
{
    const qint64 type = filter.type.value_or(DashboardTypeProfitLoss);
    NetworkService::shared().get(
        DashboardService::getEachItemDashboard(filter),
        [type, completion](const QJsonValue& answer) { readCardAnswer(type, answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}
