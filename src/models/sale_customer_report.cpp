#include "models/sale_customer_report.h"

#include "models/record_reading.h"
#include "models/report_customer_data.h"

#include <QJsonArray>

void SaleCustomerReport::setupReportWithDictionary(const QJsonObject& dictionary)
{
    const QJsonObject header = NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("header")).toObject();
    currencyString = RecordReading::textForKey(header, QStringLiteral("currency"));
    reportDate = RecordReading::textForKey(header, QStringLiteral("report_date"));
    grandTotalString = RecordReading::textForKey(dictionary, QStringLiteral("grand_total"));
    customers = {};
    for (const QJsonValue& element : NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("report")).toArray()) {
        const QJsonObject customer =
            NSDictionaryExt::dictionaryValueForKey(element.toObject(), QStringLiteral("customer")).toObject();
        customers.append(ReportCustomerData::setupReportWithDictionary(customer));
    }
}
