#include "models/report_transaction_sales_data.h"

std::shared_ptr<ReportTransactionSalesData> ReportTransactionSalesData::copy() const
{
    return std::make_shared<ReportTransactionSalesData>(*this);
}
