#pragma once

#include <QString>

// Texts that the service and the client agree on: section titles (which also name the
// service's menu entries), role keys and report names. Matching is exact and case-sensitive.
// A global constant and the namespace member of the same name are one and the same object.

// Section titles.
inline const QString kMenuTitleDashboard = QStringLiteral("Dashboard");
inline const QString kMenuTitleReports = QStringLiteral("Reports");
inline const QString kMenuTitleSales = QStringLiteral("Sales");
inline const QString kMenuTitlePurchases = QStringLiteral("Purchases");
inline const QString kMenuTitleExpenses = QStringLiteral("Expenses");
inline const QString kMenuTitleCashAndBank = QStringLiteral("Cash & Bank");
inline const QString kMenuTitleContacts = QStringLiteral("Contacts");
inline const QString kMenuTitleProducts = QStringLiteral("Products");
inline const QString kMenuTitleSettings = QStringLiteral("Settings");

namespace Constants::Menu {
using ::kMenuTitleCashAndBank;
using ::kMenuTitleContacts;
using ::kMenuTitleDashboard;
using ::kMenuTitleExpenses;
using ::kMenuTitleProducts;
using ::kMenuTitlePurchases;
using ::kMenuTitleReports;
using ::kMenuTitleSales;
using ::kMenuTitleSettings;
inline const QString kMenuTitleLogOut = QStringLiteral("Log Out");
inline const QString kMenuTitleFeedback = QStringLiteral("Give us Feedback");
}  // namespace Constants::Menu

// Role keys of the signed-in user's access rights.
inline const QString kUserRoleOwner = QStringLiteral("owner");
inline const QString kUserRoleReportReader = QStringLiteral("report_reader");
inline const QString kUserRoleUltimate = QStringLiteral("ultimate");
inline const QString kUserRoleAdministrator = QStringLiteral("administrator");
inline const QString kUserRoleBanker = QStringLiteral("banker");
inline const QString kUserRoleSales = QStringLiteral("sales");
inline const QString kUserRolePurchasing = QStringLiteral("purchasing");
inline const QString kUserRoleExpenses = QStringLiteral("expenses");
inline const QString kUserRoleStockist = QStringLiteral("stockist");
inline const QString kUserRoleAccountant = QStringLiteral("accountant");
inline const QString kUserRoleListManager = QStringLiteral("list_manager");
inline const QString kUserRoleSalesOrderQuote = QStringLiteral("sales_order_quote");
inline const QString kUserRoleSalesPayment = QStringLiteral("sales_payment");
inline const QString kUserRolePurchaseOrderQuote = QStringLiteral("purchase_order_quote");
inline const QString kUserRolePurchasePayment = QStringLiteral("purchase_payment");
// The right to approve sales documents.
inline const QString kUserRoleApproval = QStringLiteral("require_sales_approval");

namespace Constants::Role {
using ::kUserRoleAccountant;
using ::kUserRoleAdministrator;
using ::kUserRoleApproval;
using ::kUserRoleBanker;
using ::kUserRoleExpenses;
using ::kUserRoleListManager;
using ::kUserRoleOwner;
using ::kUserRolePurchaseOrderQuote;
using ::kUserRolePurchasePayment;
using ::kUserRolePurchasing;
using ::kUserRoleSales;
using ::kUserRoleSalesOrderQuote;
using ::kUserRoleSalesPayment;
using ::kUserRoleStockist;
using ::kUserRoleUltimate;
}  // namespace Constants::Role

// English report names (they give the report type).
inline const QString kReportBalanceSheet = QStringLiteral("Balance Sheet");
inline const QString kReportProfitLoss = QStringLiteral("Profit & Loss");
inline const QString kReportCashFlow = QStringLiteral("Cash Flow");
inline const QString kReportSalesCustomer = QStringLiteral("Sales By Customer");

// The user-info key under which a report filter screen hands its filter to the report screens.
inline const QString kKeyReportFilter = QStringLiteral("ReportFilter");

namespace Constants::Report {
using ::kKeyReportFilter;
using ::kReportBalanceSheet;
using ::kReportCashFlow;
using ::kReportProfitLoss;
using ::kReportSalesCustomer;
}  // namespace Constants::Report
