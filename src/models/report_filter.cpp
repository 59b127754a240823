/*
 * Holds the general report filter's defaults, its checks against them and the conversion of the
 * chosen tags and customers to ID lists. The defaults in resetFilter and the values tested by the
 * two default checks belong together and must be changed together.
 */
#include "models/report_filter.h"

#include "models/contact.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QStringList>

ReportFilter::ReportFilter()
{
    // Inside a constructor the virtual call reaches this class's version, even when a subclass is
    // being built.
    resetFilter();
}

void ReportFilter::resetFilter()
{
    compareType = 0;
    endDate = QDateTime();
    startDate = QDateTime();
    accountDepth = 0;
    method = 0;
    tags = {};
    transactionType = 1;
    customers = {};
}

bool ReportFilter::isDefaultFilter() const
{
    // Goes through the virtual overload, so a subclass's own check is the one that runs.
    return isDefaultFilter(platform::Clock::now());
}

bool ReportFilter::isDefaultFilter(const QDateTime&) const
{
    return compareType == 0 && accountDepth.value_or(0) == 0 && method == 0 && tags.isEmpty();
}

bool ReportFilter::isDefaultSalseCustomerFilter() const
{
    return compareType == 0 && transactionType == 1 && customers.isEmpty();
}

void ReportFilter::removeTag(const QJsonValue& tagID)
{
    for (qsizetype i = 0; i < tags.size(); ++i) {
        // Compares JSON values, so the number 5 does not match the text "5". Null entries are
        // passed over.
        if (tags.at(i) && tags.at(i)->ID == tagID) {
            tags.removeAt(i);
            return;
        }
    }
}

QString ReportFilter::tagIDs() const
{
    QStringList ids;
    ids.reserve(tags.size());
    for (const auto& tag : tags) {
        // A null tag keeps its place as an empty entry: 4, null, 9 gives "4,,9".
        ids.append(NSStringExt::nullToEmptyWithString(tag ? NSDictionaryExt::textReading(tag->ID) : QString()));
    }
    return ids.join(QLatin1Char(','));
}

QString ReportFilter::customerIDs() const
{
    QStringList ids;
    ids.reserve(customers.size());
    // A null customer is written as 0: 12, null, 7 gives "12,0,7".
    for (const auto& customer : customers)
        ids.append(QString::number(customer ? customer->ID : 0));
    return ids.join(QLatin1Char(','));
}

std::shared_ptr<ReportFilter> ReportFilter::copy() const
{
    auto filter = std::make_shared<ReportFilter>();
    filter->compareType = compareType;
    filter->startDate = startDate;
    filter->endDate = endDate;
    filter->accountDepth = accountDepth;
    filter->method = method;
    filter->tags = tags;
    filter->transactionType = transactionType;
    filter->customers = customers;
    return filter;
}
