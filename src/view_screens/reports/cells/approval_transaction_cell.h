#pragma once

#include "screens/inbox/cells/require_approval_cell.h"

// A document row (number, contact, date, total under "Common-Total"), registered by the
// view-based sales-by-customer report under its own name. It is the approval list's row.
using ApprovalTransactionCell = RequireApprovalCell;
