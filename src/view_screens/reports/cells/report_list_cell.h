#pragma once

#include "screens/reports/sales_customer/cells/report_list_table_cell.h"

// The customer row of the sales-by-customer reports: the name, the number of transactions
// ("1 Transaction", "n Transactions", or the count and the capitalised word in Indonesian) and
// the subtotal as the service sent it. The view-based and the older report share the one row.
using ReportListCell = ReportListTableCell;
