/*
 * Holds the event names handed to the analytics service, and the survey's feature codes, as shared
 * QString constants. They are inline variables, so source files that include this header use the
 * same objects and no separate definition is needed. The globals come first, grouped by area of
 * the app, because the using-declarations in Constants::Analytics can only name what is already
 * declared. Renaming a constant is a matter for the code alone, whereas changing its text sends a
 * different event name.
 */
#pragma once

#include <QString>

// Analytics event names, handed to the analytics service exactly as written, and the feature
// codes of the satisfaction survey. A global constant and the Constants::Analytics member of the
// same name are one and the same object; three names exist only in Constants::Analytics.

// Side menu and dashboard.
inline const QString kAnalyticsDashboardSideMenu = QStringLiteral("DASHBOARD_SIDE_MENU");
// The constant says Report and the text REPORTS. A text cannot be derived from its constant's
// name, so look an event up by the text itself.
inline const QString kAnalyticsReportSideMenu = QStringLiteral("REPORTS_SIDE_MENU");
inline const QString kAnalyticsCashBankSideMenu = QStringLiteral("CASH_BANK_SIDE_MENU");
inline const QString kAnalyticsSalesSideMenu = QStringLiteral("SALES_SIDE_MENU");
// The same holds here: the text has the plural PURCHASES, while later purchase events end in the
// singular PURCHASE.
inline const QString kAnalyticsPurchaseSideMenu = QStringLiteral("PURCHASES_SIDE_MENU");
inline const QString kAnalyticsExpensesSideMenu = QStringLiteral("EXPENSES_SIDE_MENU");
inline const QString kAnalyticsContactsSideMenu = QStringLiteral("CONTACTS_SIDE_MENU");
inline const QString kAnalyticsProductsSideMenu = QStringLiteral("PRODUCTS_SIDE_MENU");
inline const QString kAnalyticsFeedbackSideMenu = QStringLiteral("FEEDBACK_SIDE_MENU");
inline const QString kAnalyticsLogoutSideMenu = QStringLiteral("LOGOUT_SIDE_MENU");
// Belongs to the dashboard rather than the side menu, as its ending shows. The profit and loss
// report has its own event, PROFIT_LOSS_REPORT.
inline const QString kAnalyticsProfitLossPeriodDashboard = QStringLiteral("PROFIT_LOSS_PERIOD_DASHBOARD");

// Reports.
inline const QString kAnalyticsBalanceSheetReport = QStringLiteral("BALANCE_SHEET_REPORT");
inline const QString kAnalyticsProfitLossReport = QStringLiteral("PROFIT_LOSS_REPORT");
inline const QString kAnalyticsCashFlowReport = QStringLiteral("CASH_FLOW_REPORT");
// The survey code "SALES_BY_CUSTOMER_REPORT" is contained in this text, so a search for the code
// finds this event as well.
inline const QString kAnalyticsOpenSalesByCustomerReport = QStringLiteral("OPEN_SALES_BY_CUSTOMER_REPORT");
// The file format is part of the event name, so another format needs another constant. PDF exports
// also have separate names for cash and bank, sales, purchases and expenses; CSV and Excel appear
// here for reports only.
inline const QString kAnalyticsExportPDFReport = QStringLiteral("EXPORT_PDF_REPORT");
inline const QString kAnalyticsExportCSVReport = QStringLiteral("EXPORT_CSV_REPORT");
inline const QString kAnalyticsExportExcelReport = QStringLiteral("EXPORT_EXCEL_REPORT");

// Cash and bank.
inline const QString kAnalyticsReceiveMoneyCashBank = QStringLiteral("RECEIVE_MONEY_CASH_BANK");
inline const QString kAnalyticsPayMoneyCashBank = QStringLiteral("PAY_MONEY_CASH_BANK");
inline const QString kAnalyticsTransferFundsCashBank = QStringLiteral("TRANSFER_FUNDS_CASH_BANK");
inline const QString kAnalyticsExportPDFCashBank = QStringLiteral("EXPORT_PDF_CASH_BANK");
// The ending tells the areas apart: the sales group has the same action as EDIT_TRANSACTION_SALES.
inline const QString kAnalyticsEditTransactionCashBank = QStringLiteral("EDIT_TRANSACTION_CASH_BANK");
inline const QString kAnalyticsDeleteTransactionCashBank = QStringLiteral("DELETE_TRANSACTION_CASH_BANK");

// Sales.
inline const QString kAnalyticsCreateSalesQuote = QStringLiteral("CREATE_SALES_QUOTE");
inline const QString kAnalyticsCreateSalesInvoice = QStringLiteral("CREATE_SALES_INVOICE");
inline const QString kAnalyticsCreateSalesOrder = QStringLiteral("CREATE_SALES_ORDER");
// CREATE_ and CREATED_ are separate events for quotes, invoices and orders. The constants differ
// by a single letter and have the same type, so the compiler does not notice when one is used for
// the other.
inline const QString kAnalyticsCreatedSalesQuote = QStringLiteral("CREATED_SALES_QUOTE");
inline const QString kAnalyticsCreatedSalesInvoice = QStringLiteral("CREATED_SALES_INVOICE");
inline const QString kAnalyticsCreatedSalesOrder = QStringLiteral("CREATED_SALES_ORDER");
// Has no CREATE_ counterpart in this group; the nearest name is RECEIVE_PAYMENT_SALES, which is an
// event of its own.
inline const QString kAnalyticsCreatedReceivePayment = QStringLiteral("CREATED_RECEIVE_PAYMENT");
inline const QString kAnalyticsTransactionDetailSales = QStringLiteral("TRANSACTION_DETAIL_SALES");
inline const QString kAnalyticsShareInvoiceLinkSales = QStringLiteral("SHARE_INVOICE_LINK_SALES");
// Invoices and quotes have global share constants. The matching one for orders,
// kAnalyticsShareOrderLinkSales, is declared only inside Constants::Analytics.
inline const QString kAnalyticsShareQuoteLinkSales = QStringLiteral("SHARE_QUOTE_LINK_SALES");
inline const QString kAnalyticsSendEmailSales = QStringLiteral("SEND_EMAIL_SALES");
inline const QString kAnalyticsReceivePaymentSales = QStringLiteral("RECEIVE_PAYMENT_SALES");
inline const QString kAnalyticsExportPDFSales = QStringLiteral("EXPORT_PDF_SALES");
inline const QString kAnalyticsEditTransactionSales = QStringLiteral("EDIT_TRANSACTION_SALES");
inline const QString kAnalyticsDeleteTransactionSales = QStringLiteral("DELETE_TRANSACTION_SALES");
// Here the area comes first and the subject last, the reverse of the action names above such as
// SEND_EMAIL_SALES.
inline const QString kAnalyticsSalesHistory = QStringLiteral("SALES_HISTORY");
inline const QString kAnalyticsSalesReturnTab = QStringLiteral("SALES_RETURN_TAB");

// Purchases.
inline const QString kAnalyticsCreatePurchaseInvoice = QStringLiteral("CREATE_PURCHASE_INVOICE");
// Purchases have CREATE_ events for invoices and orders, but no CREATED_ events like those of
// sales.
inline const QString kAnalyticsCreatePurchaseOrder = QStringLiteral("CREATE_PURCHASE_ORDER");
inline const QString kAnalyticsPurchaseInvoiceTab = QStringLiteral("PURCHASE_INVOICE_TAB");
inline const QString kAnalyticsPurchaseOrderTab = QStringLiteral("PURCHASE_ORDER_TAB");
inline const QString kAnalyticsTransactionDetailPurchase = QStringLiteral("TRANSACTION_DETAIL_PURCHASE");
// The purchase side of RECEIVE_PAYMENT_SALES: money is sent here and received there.
inline const QString kAnalyticsSendPaymentPurchase = QStringLiteral("SEND_PAYMENT_PURCHASE");
inline const QString kAnalyticsSendEmailPurchase = QStringLiteral("SEND_EMAIL_PURCHASE");
inline const QString kAnalyticsExportPDFPurchase = QStringLiteral("EXPORT_PDF_PURCHASE");
// Purchases, like expenses, contacts and products, use the short pattern EDIT_ and DELETE_ plus
// the area, while sales and cash and bank put TRANSACTION in between.
inline const QString kAnalyticsEditPurchase = QStringLiteral("EDIT_PURCHASE");
inline const QString kAnalyticsDeletePurchase = QStringLiteral("DELETE_PURCHASE");
// Constants::Analytics::kAnalyticsExpensesHistory carries this same text, so the service cannot
// tell the two histories apart by name. A change to this text has to take that constant into
// account.
inline const QString kAnalyticsPurchaseHistory = QStringLiteral("PURCHASE_HISTORY");
inline const QString kAnalyticsPurchaseReturnTab = QStringLiteral("PURCHASE_RETURN_TAB");

// Expenses.
inline const QString kAnalyticsExpensesTab = QStringLiteral("EXPENSES_TAB");
// The text has the singular EXPENSE, unlike the other events of this group.
inline const QString kAnalyticsCreateExpenses = QStringLiteral("CREATE_EXPENSE");
inline const QString kAnalyticsTransactionDetailExpenses = QStringLiteral("TRANSACTION_DETAIL_EXPENSES");
inline const QString kAnalyticsExportPDFExpenses = QStringLiteral("EXPORT_PDF_EXPENSES");
inline const QString kAnalyticsEditExpenses = QStringLiteral("EDIT_EXPENSES");
inline const QString kAnalyticsDeleteExpenses = QStringLiteral("DELETE_EXPENSES");

// Contacts.
inline const QString kAnalyticsCreateCustomerContact = QStringLiteral("CREATE_CUSTOMER_CONTACT");
inline const QString kAnalyticsCreateVendorContact = QStringLiteral("CREATE_VENDOR_CONTACT");
inline const QString kAnalyticsDetailContact = QStringLiteral("DETAIL_CONTACT");
inline const QString kAnalyticsVendorsTabContact = QStringLiteral("VENDORS_TAB_CONTACT");
// The transaction tab exists for contacts and for products; only the ending separates the two
// events.
inline const QString kAnalyticsTransactionTabContact = QStringLiteral("TRANSACTION_TAB_CONTACT");
inline const QString kAnalyticsEditContact = QStringLiteral("EDIT_CONTACT");
inline const QString kAnalyticsDeleteContact = QStringLiteral("DELETE_CONTACT");

// Products and warehouses.
inline const QString kAnalyticsCreateProduct = QStringLiteral("CREATE_PRODUCT");
// Code refers to the constant exactly as spelled here, while the service receives DETAIL_PRODUCT.
inline const QString kAnalyticsDetailbProduct = QStringLiteral("DETAIL_PRODUCT");
inline const QString kAnalyticsEditProduct = QStringLiteral("EDIT_PRODUCT");
inline const QString kAnalyticsDeleteProduct = QStringLiteral("DELETE_PRODUCT");
// The area comes first in this name, and no PRODUCT is attached; the tab event below does carry
// it.
inline const QString kAnalyticsWarehouseDetail = QStringLiteral("WAREHOUSE_DETAIL");
inline const QString kAnalyticsWarehouseTabProduct = QStringLiteral("WAREHOUSE_TAB_PRODUCT");
inline const QString kAnalyticsTransactionTabProduct = QStringLiteral("TRANSACTION_TAB_PRODUCT");

// Approvals.
inline const QString kAnalyticsApprovalSalesQuote = QStringLiteral("APPROVED_SALES_QUOTE");
inline const QString kAnalyticsApprovalSalesInvoice = QStringLiteral("APPROVED_SALES_INVOICE");
inline const QString kAnalyticsApprovalSalesOrder = QStringLiteral("APPROVED_SALES_ORDER");
// The text has RECEIVED, whereas the creation event is CREATED_RECEIVE_PAYMENT. Building one from
// the other by swapping the first word would give a name that is not declared here.
inline const QString kAnalyticsApprovalReceivePayment = QStringLiteral("APPROVED_RECEIVED_PAYMENT");

// Satisfaction-survey feature codes (not events: the code of the rated feature).
inline const QString kAnalyticsCSATSalesQuote = QStringLiteral("SALES_QUOTE");
// One code covers sales approvals as a whole, while the approval events above are split by kind of
// document.
inline const QString kAnalyticsCSATSalesApproval = QStringLiteral("SALES_APPROVAL");
inline const QString kAnalyticsCSATCustmerReport = QStringLiteral("SALES_BY_CUSTOMER_REPORT");
// These codes also occur inside event names, as EXPENSES does in EXPENSES_TAB and SALES_QUOTE in
// CREATE_SALES_QUOTE, so compare whole texts and not parts.
inline const QString kAnalyticsCSATExpenses = QStringLiteral("EXPENSES");

namespace Constants::Analytics {
using ::kAnalyticsApprovalReceivePayment;
using ::kAnalyticsApprovalSalesInvoice;
using ::kAnalyticsApprovalSalesOrder;
using ::kAnalyticsApprovalSalesQuote;
using ::kAnalyticsBalanceSheetReport;
using ::kAnalyticsCSATCustmerReport;
using ::kAnalyticsCSATExpenses;
using ::kAnalyticsCSATSalesApproval;
using ::kAnalyticsCSATSalesQuote;
using ::kAnalyticsCashBankSideMenu;
using ::kAnalyticsCashFlowReport;
using ::kAnalyticsContactsSideMenu;
using ::kAnalyticsCreateCustomerContact;
using ::kAnalyticsCreateExpenses;
using ::kAnalyticsCreateProduct;
using ::kAnalyticsCreatePurchaseInvoice;
using ::kAnalyticsCreatePurchaseOrder;
using ::kAnalyticsCreateSalesInvoice;
using ::kAnalyticsCreateSalesOrder;
using ::kAnalyticsCreateSalesQuote;
using ::kAnalyticsCreateVendorContact;
using ::kAnalyticsCreatedReceivePayment;
using ::kAnalyticsCreatedSalesInvoice;
using ::kAnalyticsCreatedSalesOrder;
using ::kAnalyticsCreatedSalesQuote;
using ::kAnalyticsDashboardSideMenu;
using ::kAnalyticsDeleteContact;
using ::kAnalyticsDeleteExpenses;
using ::kAnalyticsDeleteProduct;
using ::kAnalyticsDeletePurchase;
using ::kAnalyticsDeleteTransactionCashBank;
using ::kAnalyticsDeleteTransactionSales;
using ::kAnalyticsDetailContact;
using ::kAnalyticsDetailbProduct;
using ::kAnalyticsEditContact;
using ::kAnalyticsEditExpenses;
using ::kAnalyticsEditProduct;
using ::kAnalyticsEditPurchase;
using ::kAnalyticsEditTransactionCashBank;
using ::kAnalyticsEditTransactionSales;
using ::kAnalyticsExpensesSideMenu;
using ::kAnalyticsExpensesTab;
using ::kAnalyticsExportCSVReport;
using ::kAnalyticsExportExcelReport;
using ::kAnalyticsExportPDFCashBank;
using ::kAnalyticsExportPDFExpenses;
using ::kAnalyticsExportPDFPurchase;
using ::kAnalyticsExportPDFReport;
using ::kAnalyticsExportPDFSales;
using ::kAnalyticsFeedbackSideMenu;
using ::kAnalyticsLogoutSideMenu;
using ::kAnalyticsOpenSalesByCustomerReport;
using ::kAnalyticsPayMoneyCashBank;
using ::kAnalyticsProductsSideMenu;
using ::kAnalyticsProfitLossPeriodDashboard;
using ::kAnalyticsProfitLossReport;
using ::kAnalyticsPurchaseHistory;
using ::kAnalyticsPurchaseInvoiceTab;
using ::kAnalyticsPurchaseOrderTab;
using ::kAnalyticsPurchaseReturnTab;
using ::kAnalyticsPurchaseSideMenu;
using ::kAnalyticsReceiveMoneyCashBank;
using ::kAnalyticsReceivePaymentSales;
using ::kAnalyticsReportSideMenu;
using ::kAnalyticsSalesHistory;
using ::kAnalyticsSalesReturnTab;
using ::kAnalyticsSalesSideMenu;
using ::kAnalyticsSendEmailPurchase;
using ::kAnalyticsSendEmailSales;
using ::kAnalyticsSendPaymentPurchase;
using ::kAnalyticsShareInvoiceLinkSales;
using ::kAnalyticsShareQuoteLinkSales;
using ::kAnalyticsTransactionDetailExpenses;
using ::kAnalyticsTransactionDetailPurchase;
using ::kAnalyticsTransactionDetailSales;
using ::kAnalyticsTransactionTabContact;
using ::kAnalyticsTransactionTabProduct;
using ::kAnalyticsTransferFundsCashBank;
using ::kAnalyticsVendorsTabContact;
using ::kAnalyticsWarehouseDetail;
using ::kAnalyticsWarehouseTabProduct;
// Defined in the namespace itself, so ::kAnalyticsShareOrderLinkSales does not exist and users
// need Constants::Analytics. The names above are using-declarations of the globals; defining them
// here a second time would create separate objects and make an unqualified use ambiguous after a
// using-directive.
inline const QString kAnalyticsShareOrderLinkSales = QStringLiteral("SHARE_ORDER_LINK_SALES");
// The history of an expense is logged under the purchase name.
inline const QString kAnalyticsExpensesHistory = QStringLiteral("PURCHASE_HISTORY");
// Names no kind of document, unlike the APPROVED_ events, so the event alone does not show what
// the log belongs to.
inline const QString kAnalyticsApprovalLog = QStringLiteral("APPROVAL_LOG");
}  // namespace Constants::Analytics
