#pragma once

#include "screens/reports/sales_customer/cells/new_sale_customer_header_view.h"

// The grand-total header over the customers of the view-based sales-by-customer report (the
// name is spelled so). The view-based and the older report share the one header.
using SaleCutomerHeaderView = NewSaleCustomerHeaderView;
