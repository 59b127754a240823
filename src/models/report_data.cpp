/*
 * Turns the nested "data" lists of an answer into a tree of nodes. The two methods call each
 * other: the list reader builds a node per object, and the node reader reads its child list the
 * same way, until a node has no child objects.
 */
#include "models/report_data.h"

#include "models/account.h"
#include "models/record_reading.h"
#include "utils/nsstring_ext.h"

std::shared_ptr<ReportData> ReportData::initWithDictionary(const QJsonObject& dictionary)
{
    auto data = std::make_shared<ReportData>();
    data->type = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("type"));
    const QJsonValue balance =
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("balance")));
    // A first element that is JSON null is treated like an empty list and leaves balanceStr null,
    // so the two cannot be told apart later.
    if (!balance.isUndefined() && !balance.isNull())
        data->balanceStr = NSStringExt::nullToEmptyWithString(NSDictionaryExt::textReading(balance));
    data->dataList = initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("data")));
    data->group = RecordReading::textForKey(dictionary, QStringLiteral("group"));
    data->label = RecordReading::textForKey(dictionary, QStringLiteral("label"));
    data->accountList = Account::initWithCashFlowV2Array(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("account")));
    return data;
}

QList<std::shared_ptr<ReportData>> ReportData::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ReportData>> nodes;
    for (const QJsonValue& element : array.toArray()) {
        // Skips non-objects, which toObject() would otherwise turn into blank nodes.
        if (element.isObject())
            nodes.append(initWithDictionary(element.toObject()));
    }
    return nodes;
}
