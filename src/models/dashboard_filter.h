#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One dashboard card request: which card, which period and, for a custom period, which dates.
// A value: copied on assignment.
struct DashboardFilter {
    std::optional<qint64> type;         // DashboardType
    std::optional<qint64> compareType;  // DashboardCompareType
    QDateTime startDate;                // invalid = absent
    QDateTime endDate;                  // invalid = absent

    DashboardFilter() = default;
    DashboardFilter(qint64 type, qint64 compareType, QDateTime startDate, QDateTime endDate);

    // The card's path word: 0 "sales", 1 "purchases", 2 "expenses", any other "profit_loss".
    QString getType() const;
    // The card query: "compare_type" (its text; "" for a code not known) and "start_date" /
    // "end_date" ("dd/MM/yyyy"), each only when the period gives it: day, week, month, quarter
    // and year from `now` (the current moment by default), custom from the filter's dates.
    QJsonObject getParam() const;
    QJsonObject getParam(const QDateTime& now) const;
};
