/*
 * Fills the sales-by-customer report from an answer: the header texts first, then one
 * ReportCustomerData per entry of the "report" list. The QJsonObject overload wraps its object in
 * a node and passes no answer, so both kinds of input take the same path.
 */
#include "models/sale_customer_report.h"

#include "models/json_node.h"
#include "models/report_customer_data.h"

void SaleCustomerReport::setupReportWithDictionary(const QJsonObject& dictionary)
{
    setupReportWithDictionary(RecordReading::Node(dictionary), nullptr);
}

void SaleCustomerReport::setupReportWithDictionary(const RecordReading::Node& dictionary,
                                                   const std::shared_ptr<const RecordReading::JsonAnswer>& answer)
{
    const RecordReading::Node header = RecordReading::objectForKey(dictionary, QStringLiteral("header"));
    currencyString = RecordReading::textForKey(header, QStringLiteral("currency"));
    reportDate = RecordReading::textForKey(header, QStringLiteral("report_date"));
    grandTotalString = RecordReading::textForKey(dictionary, QStringLiteral("grand_total"));
    // Emptied first, because the loop appends and a refill would otherwise add to the earlier
    // customers.
    customers = {};
    const RecordReading::Node report = RecordReading::arrayForKey(dictionary, QStringLiteral("report"));
    customers.reserve(report.size());
    // Declared outside the loop so that a kind or date repeated across two customers is converted
    // once.
    ReportCustomerData::SaleTexts texts;
    report.forEach([&](const RecordReading::Node& element) {
        const RecordReading::Node customer = RecordReading::objectForKey(element, QStringLiteral("customer"));
        customers.append(ReportCustomerData::setupReportWithDictionary(customer, answer, texts));
    });
}
