#pragma once

#include "platform/error.h"

#include <QJsonValue>

#include <functional>
#include <memory>
#include <optional>

class Dashboard;
class DashboardBase;
struct DashboardFilter;

// The dashboard's client of the dashboard requests (DashboardService through
// NetworkService::shared()). Each request calls its completion once with either a record or
// an error; a 403 answer calls nothing (the session ends). Its operations are virtual so that a
// test can hand the screen a fake.
class DashboardViewModel {
public:
    using DashboardCompletion =
        std::function<void(const std::shared_ptr<Dashboard>& dashboard, const std::optional<platform::Error>& error)>;
    using CardCompletion =
        std::function<void(const std::shared_ptr<DashboardBase>& card, const std::optional<platform::Error>& error)>;

    DashboardViewModel() = default;
    virtual ~DashboardViewModel() = default;

    // GET "v1/dashboard": the Dashboard of "dashboard". An answer without a "dashboard" object,
    // or whose object gives none of the four cards, is "Invalid Response Format" with code 200.
    // While a request sent ahead is open (see Ahead), the first call takes that request's answer
    // instead of sending another.
    virtual void getDashboard(DashboardCompletion completion) const;

    // The dashboard's request sent before the screen that asks for it is made, so that the
    // request is out while its widgets are built: the first getDashboard while the object lives
    // takes its answer (once). When nobody took it, its answer is left unread once it is gone.
    class Ahead {
    public:
        Ahead();
        ~Ahead();
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;
    };
    // GET "v1/dashboard/" + filter.getType() with filter.getParam(): the card record of the
    // filter's type (profit and loss for 3 and any other) read from "content"; its base fields
    // stay unset. An answer that is not an object, or whose "content" gives no card, is
    // "Invalid Response Format" with code 200.
    virtual void getEachItemDashboard(const DashboardFilter& filter, CardCompletion completion) const;

    // The reading steps of the two answers (what the requests' success blocks receive), free of
    // the network; `type` is the filter's type (profit and loss when it has none).
    static void readDashboardAnswer(const QJsonValue& answer, const DashboardCompletion& completion);
    static void readCardAnswer(qint64 type, const QJsonValue& answer, const CardCompletion& completion);
};
