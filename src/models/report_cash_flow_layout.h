#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// A layout (template) of the cash-flow report that the user can choose.
class ReportCashFlowLayout {
public:
    QString ID;  // a text as sent, a number as its decimal text; null when absent or of another kind
    QString templateName;
    qint64 type = 0;
    bool isSelected = false;  // "selected": the layout the service has active
    bool isDefault = false;

    static std::shared_ptr<ReportCashFlowLayout> initWithDictionary(const QJsonObject& dictionary);
    // One layout per object of the list, in order; other elements and non-lists give none.
    static QList<std::shared_ptr<ReportCashFlowLayout>> initWithArray(const QJsonValue& array);

    std::shared_ptr<ReportCashFlowLayout> copy() const;

    // The layout the service has active in `layouts`, else the first one, else a new blank one.
    static std::shared_ptr<ReportCashFlowLayout> activeIn(const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts);
};
