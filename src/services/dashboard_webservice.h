#pragma once

#include "services/base_web_service.h"

#include <QDateTime>

#include <memory>

class Dashboard;
class DashboardBase;

// The dashboard requests of the older layer: GET through jwtManager with the shared call shape
// of BaseWebService. The card request builds its own query from separate arguments.
class DashboardWebservice : public BaseWebService, public SharedInstance<DashboardWebservice> {
public:
    using DashboardBlock = std::function<void(const std::shared_ptr<Dashboard>& dashboard)>;
    // The card record (DashboardSales, DashboardPurchase, DashboardExpense or
    // DashboardProfitLoss by type); none for a type outside 0 to 3 or an answer without card.
    using CardBlock = std::function<void(const std::shared_ptr<DashboardBase>& card)>;

    // "v1/dashboard": the Dashboard of the answer's "dashboard" object.
    void getAllDashboardOnSuccess(DashboardBlock onSuccess, FailureBlock onFailure) const;
    // "v1/dashboard/" + the card's path word ("" for a type outside 0 to 3) with cardQuery; the
    // card reads the answer's "content" object and the answer's own period, currency format
    // and dates.
    void getDashboardSalesWithDashboardType(qint64 dashboardType, qint64 compareType, const QDateTime& startDate,
                                            const QDateTime& endDate, CardBlock onSuccess,
                                            FailureBlock onFailure) const;

    // The card query of this layer: "compare_type" (its text) and "start_date" / "end_date"
    // ("dd/MM/yyyy"): day, week, month, quarter and year from `now`; custom and any other code
    // the given dates. Each date only when present.
    static QJsonObject cardQuery(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate,
                                 const QDateTime& now);
    // 0 "sales", 1 "purchases", 2 "expenses", 3 "profit_loss", "" for any other type.
    static QString cardPathWord(qint64 dashboardType);

private:
    friend class SharedInstance<DashboardWebservice>;
    DashboardWebservice() = default;
};
