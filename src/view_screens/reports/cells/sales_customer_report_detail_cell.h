#pragma once

#include "screens/reports/sales_customer/cells/sales_customer_report_detail_table_view_cell.h"

// One transaction of a customer with up to three of its product lines ("See details" beyond).
// The view-based and the older customer detail share the one row.
using SalesCustomerReportDetailCell = SalesCustomerReportDetailTableViewCell;
