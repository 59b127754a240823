/*
 * Reads an account's category from JSON, giving an object even when both keys are missing, and
 * copies it so that changes to one do not reach the other.
 */
#include "models/account_category.h"

#include "models/record_reading.h"

std::shared_ptr<AccountCategory> AccountCategory::initWithDictionary(const QJsonObject& dictionary)
{
    auto category = std::make_shared<AccountCategory>();
    category->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    category->name = RecordReading::textAsSent(dictionary, QStringLiteral("name"));
    return category;
}

std::shared_ptr<AccountCategory> AccountCategory::copy() const
{
    return std::make_shared<AccountCategory>(*this);
}
