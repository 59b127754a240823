/*
 * Reads the report layouts from JSON and picks the one to work with. initWithArray builds the list
 * through initWithDictionary, and activeIn then chooses from such a list by the selected flag.
 */
#include "models/report_cash_flow_layout.h"

#include "models/record_reading.h"

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowLayout::initWithDictionary(const QJsonObject& dictionary)
{
    auto layout = std::make_shared<ReportCashFlowLayout>();
    const QJsonValue id = NSDictionaryExt::valueForKey(dictionary, QStringLiteral("id"));
    // Without this check, an ID that is absent or of another kind would go through textReading as
    // well; here it stays a null string.
    if (id.isString() || id.isDouble())
        layout->ID = NSDictionaryExt::textReading(id);
    layout->templateName = RecordReading::textForKey(dictionary, QStringLiteral("template_name"));
    layout->type = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("type"));
    layout->isSelected = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("selected"));
    layout->isDefault = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("is_default"));
    return layout;
}

QList<std::shared_ptr<ReportCashFlowLayout>> ReportCashFlowLayout::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ReportCashFlowLayout>> layouts;
    for (const QJsonValue& element : array.toArray()) {
        // toObject() turns a non-object into an empty object, so without the check a stray 5 in
        // the list would add a blank layout.
        if (element.isObject())
            layouts.append(initWithDictionary(element.toObject()));
    }
    return layouts;
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowLayout::copy() const
{
    return std::make_shared<ReportCashFlowLayout>(*this);
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowLayout::activeIn(
    const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)
{
    // The first selected layout wins if several are marked, and null entries are passed over. The
    // returned pointer is the list's own record, so changes made through it also show in the list.
    for (const auto& layout : layouts) {
        if (layout && layout->isSelected)
            return layout;
    }
    if (layouts.isEmpty() || !layouts.first())
        return std::make_shared<ReportCashFlowLayout>();
    return layouts.first();
}
