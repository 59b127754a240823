/*
 * Builds the tabs of the report menu and leaves out those without a report. Both list readers rely
 * on initWithDictionary returning null for such a tab; one drops the nulls itself, the other hands
 * the builder to RecordReading::readableRows.
 */
#include "models/report_group.h"

#include "models/record_reading.h"
#include "models/report.h"
#include "utils/constants_language.h"
#include "utils/language_util.h"

QList<std::shared_ptr<ReportGroup>> ReportGroup::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ReportGroup>> groups;
    for (const QJsonValue& element : array.toArray()) {
        if (auto group = initWithDictionary(element.toObject()))
            groups.append(std::move(group));
    }
    return groups;
}

std::optional<QList<std::shared_ptr<ReportGroup>>> ReportGroup::initReadableWithArray(const QJsonValue& array)
{
    return RecordReading::readableRows(array, initWithDictionary);
}

std::shared_ptr<ReportGroup> ReportGroup::initWithDictionary(const QJsonObject& dictionary)
{
    auto group = std::make_shared<ReportGroup>();
    group->key = NSDictionaryExt::integerReading(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("tab_key")));
    group->nameID = RecordReading::textAsSent(dictionary, QStringLiteral("tab_name_bahasa"));
    group->nameEN = RecordReading::textAsSent(dictionary, QStringLiteral("tab_name"));
    group->reportList = Report::initWithArray(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("tab_content")));
    // Tested after the entries are read, as Report::initWithArray decides which of them count.
    // This return keeps reportList filled in each group handed out.
    if (group->reportList.isEmpty())
        return nullptr;
    return group;
}

QString ReportGroup::name() const
{
    // Looked up on each call, so a change of language shows without rebuilding the groups.
    return LanguageUtil::currentLanguage() == kLanguageID ? nameID : nameEN;
}
