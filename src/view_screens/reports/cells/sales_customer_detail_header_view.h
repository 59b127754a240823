#pragma once

#include "screens/reports/sales_customer/cells/sales_customer_detail_header_view_new.h"

// The date header of one section of a customer's transactions. The view-based and the older
// customer detail share the one header.
using SalesCustomerDetailHeaderView = SalesCustomerDetailHeaderViewNew;
