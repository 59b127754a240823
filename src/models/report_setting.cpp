/*
 * Reads the name, layout and type of a cash-flow report from its setting block, giving a record
 * even for an empty object.
 */
#include "models/report_setting.h"

#include "models/record_reading.h"

std::shared_ptr<ReportSetting> ReportSetting::initWithDictionary(const QJsonObject& dictionary)
{
    auto setting = std::make_shared<ReportSetting>();
    setting->reportName = RecordReading::textForKey(dictionary, QStringLiteral("report_name"));
    setting->layoutName = RecordReading::textForKey(dictionary, QStringLiteral("layout_name"));
    setting->type = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("report_type"));
    setting->templateID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("template_id"));
    return setting;
}

std::shared_ptr<ReportSetting> ReportSetting::copy() const
{
    // The fields are plain values, so the copy shares nothing that a change could reach.
    return std::make_shared<ReportSetting>(*this);
}
