#pragma once

#include "models/report_filter.h"

class ReportCashFlowLayout;

// The filter of the cash-flow report: a ReportFilter plus the chosen layout (template).
class ReportCashFlowFilter : public ReportFilter {
public:
    // Compare type 8 (custom), start and end date `now`, method 0, no tags, no account depth,
    // transaction type 0, no customers, no layout.
    ReportCashFlowFilter();
    explicit ReportCashFlowFilter(const QDateTime& now);

    std::shared_ptr<ReportCashFlowLayout> cashFlowLayout;  // absent until one is chosen

    // Compare type 8, both dates now, method 0, no tags; the depth, transaction type,
    // customers and the chosen layout stay.
    void resetFilter() override;
    void resetFilter(const QDateTime& now);
    // Compare type 8, method 0, no tags, no layout or a layout marked selected, and both dates
    // on the calendar day of `now` (an absent date is not today).
    using ReportFilter::isDefaultFilter;
    bool isDefaultFilter(const QDateTime& now) const override;

    // Compare type, dates, depth, method, a new list of the same tags and a copy of the layout;
    // transaction type and customers those of a new cash-flow filter.
    std::shared_ptr<ReportFilter> copy() const override;
    std::shared_ptr<ReportCashFlowFilter> copyCashFlowFilter() const;
};
