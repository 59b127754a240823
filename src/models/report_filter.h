#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Contact;
class TransactionTag;

// The user's choices for what the service computes in a report: the period, the depth of the
// account tree, the tags and how they combine, and for the sales-by-customer report the kind
// of sales document and the customers. The request builders turn it into query parameters.
class ReportFilter {
public:
    // A new filter in its default state (see resetFilter).
    ReportFilter();
    virtual ~ReportFilter() = default;

    qint64 compareType = 0;  // ReportFilterCompareType; the dates of 8 (custom) are startDate/endDate
    QDateTime startDate;     // invalid = absent
    QDateTime endDate;       // invalid = absent
    std::optional<qint64> accountDepth;  // below 1 is sent as "none"
    qint64 method = 0;                   // ReportFilterMethod: 0 include all, 1 either
    QList<std::shared_ptr<TransactionTag>> tags;  // only each tag's ID is read
    qint64 transactionType = 1;                   // sales by customer: 1 invoice, 3 order, 20 quote
    QList<std::shared_ptr<Contact>> customers;    // sales by customer: only each contact's ID is read

    // Compare type 0, no dates, depth 0, method 0, no tags, transaction type 1, no customers.
    virtual void resetFilter();
    // Compare type 0, depth 0 or absent, method 0 and no tags (dates, transaction type and
    // customers are not looked at). `now` serves the cash-flow filter's "today".
    bool isDefaultFilter() const;
    virtual bool isDefaultFilter(const QDateTime& now) const;
    // Compare type 0, transaction type 1 and no customers.
    bool isDefaultSalseCustomerFilter() const;

    // Takes out the first tag with `tagID`; none there changes nothing.
    void removeTag(const QJsonValue& tagID);
    // The tags' IDs in list order as decimal text joined by ","; "" for no tags.
    QString tagIDs() const;
    // The customers' IDs in list order, in decimal, joined by ","; "" for no customers.
    QString customerIDs() const;

    // A new filter of the same kind with the same values; the lists are new lists holding the
    // same tag and contact records.
    virtual std::shared_ptr<ReportFilter> copy() const;

protected:
    struct Unset {};
    // Fields at their initial values, no reset run (for subclasses with a reset of their own).
    explicit ReportFilter(Unset) {}
};
