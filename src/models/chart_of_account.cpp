/*
 * Builds an account group from either of two JSON shapes, a bare list of accounts or an object
 * that nests them beside a total.
 */
#include "models/chart_of_account.h"

#include "models/account.h"
#include "models/account_total.h"
#include "models/record_reading.h"

std::shared_ptr<ChartOfAccount> ChartOfAccount::initWithDictionary(const QJsonValue& value)
{
    auto group = std::make_shared<ChartOfAccount>();
    if (value.isArray()) {
        group->accountList = Account::initWithArray(value);
        return group;
    }
    const QJsonObject dictionary = value.toObject();
    const QJsonObject accounts = NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("accounts")).toObject();
    group->accountList = Account::initWithArray(NSDictionaryExt::arrayValueForKey(accounts, QStringLiteral("array")));
    // When "total" has no first element, toObject() hands over an empty object, so a group sent as
    // an object still gets a total, with its fields absent. Only the list shape leaves the pointer
    // null.
    group->total = AccountTotal::initWithDictionary(
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("total"))).toObject());
    return group;
}
