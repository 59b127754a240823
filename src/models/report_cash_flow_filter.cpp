/*
 * Gives the cash-flow report its own defaults on top of ReportFilter: a custom period that starts
 * and ends at the current moment. The constructor and both resets end in resetFilter(now), so the
 * defaults live in one place, and isDefaultFilter(now) has to be kept in step with them.
 */
#include "models/report_cash_flow_filter.h"

#include "models/enum_util.h"
#include "models/report_cash_flow_layout.h"
#include "platform/clock.h"

ReportCashFlowFilter::ReportCashFlowFilter() : ReportCashFlowFilter(platform::Clock::now())
{
}

// The Unset base constructor skips the base reset, whose defaults differ from the ones here.
ReportCashFlowFilter::ReportCashFlowFilter(const QDateTime& now) : ReportFilter(Unset{})
{
    // Set here and not in resetFilter, because a later reset must leave these two alone.
    accountDepth = std::nullopt;
    transactionType = 0;
    resetFilter(now);
}

void ReportCashFlowFilter::resetFilter()
{
    resetFilter(platform::Clock::now());
}

void ReportCashFlowFilter::resetFilter(const QDateTime& now)
{
    compareType = ReportFilterCompareTypeCustom;
    endDate = now;
    startDate = now;
    method = 0;
    tags = {};
}

bool ReportCashFlowFilter::isDefaultFilter(const QDateTime& now) const
{
    if (compareType != ReportFilterCompareTypeCustom || method != 0 || !tags.isEmpty())
        return false;
    if (cashFlowLayout && !cashFlowLayout->isSelected)
        return false;
    // Compares calendar days in local time, not moments: dates set at 00:05 still count as today
    // at 23:50, but no longer after midnight.
    const QDate today = now.toLocalTime().date();
    const auto isToday = [&today](const QDateTime& date) {
        return date.isValid() && date.toLocalTime().date() == today;
    };
    return isToday(startDate) && isToday(endDate);
}

std::shared_ptr<ReportFilter> ReportCashFlowFilter::copy() const
{
    return copyCashFlowFilter();
}

std::shared_ptr<ReportCashFlowFilter> ReportCashFlowFilter::copyCashFlowFilter() const
{
    // The new filter starts with the current time in both dates, so the dates have to be
    // overwritten below.
    auto filter = std::make_shared<ReportCashFlowFilter>();
    filter->compareType = compareType;
    filter->startDate = startDate;
    filter->endDate = endDate;
    filter->accountDepth = accountDepth;
    filter->method = method;
    filter->tags = tags;
    filter->cashFlowLayout = cashFlowLayout ? cashFlowLayout->copy() : nullptr;
    return filter;
}
