#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The values that the four dashboard cards share: the period and the currency format.
class DashboardBase {
public:
    virtual ~DashboardBase() = default;

    QDateTime startDate;     // `startDateStr` read as "dd/MM/yyyy"; invalid when absent or unreadable
    QString startDateStr;    // as sent; null until a set-up
    QDateTime endDate;
    QString endDateStr;
    QString currencyFormat;  // null until a set-up
    qint64 compareType = 0;  // DashboardCompareType, EnumUtil::kNotFound for a period text not known

    // Reads "period", "currency_format", "start_date" and "end_date" of a dashboard answer.
    void setupBaseWithDictionary(const QJsonObject& dictionary);

    // A "dd/MM/yyyy" text as a date; invalid for "" and for a text that does not read.
    static QDateTime dateOfText(const QString& text);
};
