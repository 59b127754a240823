#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

// The setting block of a cash-flow answer: the report's name and the layout it was made with.
class ReportSetting {
public:
    QString reportName;  // "report_name"
    QString layoutName;  // "layout_name"
    qint64 type = 0;     // "report_type"
    qint64 templateID = 0;  // "template_id"

    static std::shared_ptr<ReportSetting> initWithDictionary(const QJsonObject& dictionary);

    std::shared_ptr<ReportSetting> copy() const;
};
