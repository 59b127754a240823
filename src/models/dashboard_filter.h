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

    // The first and last day of a named period (day, week, month, quarter, year) around `now`;
    // nothing for custom and other codes. Shared with the older layer's card query.
    static std::optional<std::pair<QDateTime, QDateTime>> namedPeriod(qint64 compareType, const QDateTime& now);
    // {"compare_type": its text, "start_date", "end_date"}, each date only when valid.
    static QJsonObject query(qint64 compareType, const QDateTime& start, const QDateTime& end);
};
