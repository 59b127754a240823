/*
 * Defines the texts once as global inline constants, so every source that includes the header
 * shares one object per name, then brings them into Constants::Firebase with using-declarations.
 * Because both spellings reach the same object, code may mix them, even under a using-directive,
 * without ambiguity. A new shared name therefore needs two edits: the definition in its group and
 * a using line below. The compiler checks the identifiers only; a changed text still builds but is
 * logged as a different event.
 */
#pragma once

#include <QString>

// Analytics event names, handed to the analytics service exactly as written, and the feature
// codes of the satisfaction survey. A global constant and the Constants::Firebase member of the
// same name are one and the same object; three names exist only in Constants::Firebase.

// Side menu and dashboard.
inline const QString kFirebaseDashboardSideMenu = QStringLiteral("DASHBOARD_SIDE_MENU");
// The text says REPORTS where the identifier says Report, and the purchase entry likewise sends
// PURCHASES. Copy the text from here and never derive it from the identifier.
inline const QString kFirebaseReportSideMenu = QStringLiteral("REPORTS_SIDE_MENU");
inline const QString kFirebaseCashBankSideMenu = QStringLiteral("CASH_BANK_SIDE_MENU");
inline const QString kFirebaseSalesSideMenu = QStringLiteral("SALES_SIDE_MENU");
inline const QString kFirebasePurchaseSideMenu = QStringLiteral("PURCHASES_SIDE_MENU");
inline const QString kFirebaseExpensesSideMenu = QStringLiteral("EXPENSES_SIDE_MENU");
inline const QString kFirebaseContactsSideMenu = QStringLiteral("CONTACTS_SIDE_MENU");
inline const QString kFirebaseProductsSideMenu = QStringLiteral("PRODUCTS_SIDE_MENU");
inline const QString kFirebaseFeedbackSideMenu = QStringLiteral("FEEDBACK_SIDE_MENU");
inline const QString kFirebaseLogoutSideMenu = QStringLiteral("LOGOUT_SIDE_MENU");
// The ending names the place: this event belongs to the dashboard, while PROFIT_LOSS_REPORT in the
// next group stands for the report itself.
inline const QString kFirebaseProfitLossPeriodDashboard = QStringLiteral("PROFIT_LOSS_PERIOD_DASHBOARD");

// Reports.
inline const QString kFirebaseBalanceSheetReport = QStringLiteral("BALANCE_SHEET_REPORT");
inline const QString kFirebaseProfitLossReport = QStringLiteral("PROFIT_LOSS_REPORT");
inline const QString kFirebaseCashFlowReport = QStringLiteral("CASH_FLOW_REPORT");
// Differs from the survey code SALES_BY_CUSTOMER_REPORT further down only by the OPEN_ prefix; one
// is an event, the other a feature code, so they are not interchangeable.
inline const QString kFirebaseOpenSalesByCustomerReport = QStringLiteral("OPEN_SALES_BY_CUSTOMER_REPORT");
// Reports have one event per export format. The PDF event also exists for cash and bank, sales,
// purchases and expenses, told apart by the ending alone, so pick the constant of the area the
// export starts from.
inline const QString kFirebaseExportPDFReport = QStringLiteral("EXPORT_PDF_REPORT");
inline const QString kFirebaseExportCSVReport = QStringLiteral("EXPORT_CSV_REPORT");
inline const QString kFirebaseExportExcelReport = QStringLiteral("EXPORT_EXCEL_REPORT");

// Cash and bank.
inline const QString kFirebaseReceiveMoneyCashBank = QStringLiteral("RECEIVE_MONEY_CASH_BANK");
inline const QString kFirebasePayMoneyCashBank = QStringLiteral("PAY_MONEY_CASH_BANK");
inline const QString kFirebaseTransferFundsCashBank = QStringLiteral("TRANSFER_FUNDS_CASH_BANK");
inline const QString kFirebaseExportPDFCashBank = QStringLiteral("EXPORT_PDF_CASH_BANK");
// Cash and bank and sales keep the word TRANSACTION in their edit and delete events; purchases,
// expenses, contacts and products leave it out, as in EDIT_PURCHASE.
inline const QString kFirebaseEditTransactionCashBank = QStringLiteral("EDIT_TRANSACTION_CASH_BANK");
inline const QString kFirebaseDeleteTransactionCashBank = QStringLiteral("DELETE_TRANSACTION_CASH_BANK");

// Sales.
inline const QString kFirebaseCreateSalesQuote = QStringLiteral("CREATE_SALES_QUOTE");
inline const QString kFirebaseCreateSalesInvoice = QStringLiteral("CREATE_SALES_INVOICE");
inline const QString kFirebaseCreateSalesOrder = QStringLiteral("CREATE_SALES_ORDER");
// CREATED_ and CREATE_ are distinct events for quotes, invoices and orders. The identifiers differ
// by a single letter, and swapping them still compiles, so check which one a call needs.
inline const QString kFirebaseCreatedSalesQuote = QStringLiteral("CREATED_SALES_QUOTE");
inline const QString kFirebaseCreatedSalesInvoice = QStringLiteral("CREATED_SALES_INVOICE");
inline const QString kFirebaseCreatedSalesOrder = QStringLiteral("CREATED_SALES_ORDER");
// The related event without CREATED_ is RECEIVE_PAYMENT_SALES, which breaks the CREATE_/CREATED_
// pairing of the three documents above.
inline const QString kFirebaseCreatedReceivePayment = QStringLiteral("CREATED_RECEIVE_PAYMENT");
inline const QString kFirebaseTransactionDetailSales = QStringLiteral("TRANSACTION_DETAIL_SALES");
// Invoice and quote links have global names; the matching order link event is defined only inside
// Constants::Firebase, at the end.
inline const QString kFirebaseShareInvoiceLinkSales = QStringLiteral("SHARE_INVOICE_LINK_SALES");
inline const QString kFirebaseShareQuoteLinkSales = QStringLiteral("SHARE_QUOTE_LINK_SALES");
inline const QString kFirebaseSendEmailSales = QStringLiteral("SEND_EMAIL_SALES");
inline const QString kFirebaseReceivePaymentSales = QStringLiteral("RECEIVE_PAYMENT_SALES");
inline const QString kFirebaseExportPDFSales = QStringLiteral("EXPORT_PDF_SALES");
inline const QString kFirebaseEditTransactionSales = QStringLiteral("EDIT_TRANSACTION_SALES");
inline const QString kFirebaseDeleteTransactionSales = QStringLiteral("DELETE_TRANSACTION_SALES");
inline const QString kFirebaseSalesHistory = QStringLiteral("SALES_HISTORY");
inline const QString kFirebaseSalesReturnTab = QStringLiteral("SALES_RETURN_TAB");

// Purchases.
inline const QString kFirebaseCreatePurchaseInvoice = QStringLiteral("CREATE_PURCHASE_INVOICE");
inline const QString kFirebaseCreatePurchaseOrder = QStringLiteral("CREATE_PURCHASE_ORDER");
inline const QString kFirebasePurchaseInvoiceTab = QStringLiteral("PURCHASE_INVOICE_TAB");
inline const QString kFirebasePurchaseOrderTab = QStringLiteral("PURCHASE_ORDER_TAB");
inline const QString kFirebaseTransactionDetailPurchase = QStringLiteral("TRANSACTION_DETAIL_PURCHASE");
// Purchases send a payment where sales receive one: this is the counterpart of
// RECEIVE_PAYMENT_SALES.
inline const QString kFirebaseSendPaymentPurchase = QStringLiteral("SEND_PAYMENT_PURCHASE");
inline const QString kFirebaseSendEmailPurchase = QStringLiteral("SEND_EMAIL_PURCHASE");
inline const QString kFirebaseExportPDFPurchase = QStringLiteral("EXPORT_PDF_PURCHASE");
inline const QString kFirebaseEditPurchase = QStringLiteral("EDIT_PURCHASE");
inline const QString kFirebaseDeletePurchase = QStringLiteral("DELETE_PURCHASE");
// The expense history constant in Constants::Firebase carries the same text, so the event name
// alone cannot tell the two histories apart. It is a separate literal: changing this one leaves
// that one as it is.
inline const QString kFirebasePurchaseHistory = QStringLiteral("PURCHASE_HISTORY");
inline const QString kFirebasePurchaseReturnTab = QStringLiteral("PURCHASE_RETURN_TAB");

// Expenses.
inline const QString kFirebaseExpensesTab = QStringLiteral("EXPENSES_TAB");
// The only text of this group with the singular EXPENSE; the others use EXPENSES.
inline const QString kFirebaseCreateExpenses = QStringLiteral("CREATE_EXPENSE");
inline const QString kFirebaseTransactionDetailExpenses = QStringLiteral("TRANSACTION_DETAIL_EXPENSES");
inline const QString kFirebaseExportPDFExpenses = QStringLiteral("EXPORT_PDF_EXPENSES");
inline const QString kFirebaseEditExpenses = QStringLiteral("EDIT_EXPENSES");
inline const QString kFirebaseDeleteExpenses = QStringLiteral("DELETE_EXPENSES");

// Contacts.
inline const QString kFirebaseCreateCustomerContact = QStringLiteral("CREATE_CUSTOMER_CONTACT");
inline const QString kFirebaseCreateVendorContact = QStringLiteral("CREATE_VENDOR_CONTACT");
inline const QString kFirebaseDetailContact = QStringLiteral("DETAIL_CONTACT");
inline const QString kFirebaseVendorsTabContact = QStringLiteral("VENDORS_TAB_CONTACT");
// The product group has its own transaction tab event, so the ending _CONTACT or _PRODUCT shows
// which detail it belongs to.
inline const QString kFirebaseTransactionTabContact = QStringLiteral("TRANSACTION_TAB_CONTACT");
inline const QString kFirebaseEditContact = QStringLiteral("EDIT_CONTACT");
inline const QString kFirebaseDeleteContact = QStringLiteral("DELETE_CONTACT");

// Products and warehouses.
inline const QString kFirebaseCreateProduct = QStringLiteral("CREATE_PRODUCT");
// The text sent is DETAIL_PRODUCT, without the extra b of the identifier.
inline const QString kFirebaseDetailbProduct = QStringLiteral("DETAIL_PRODUCT");
inline const QString kFirebaseEditProduct = QStringLiteral("EDIT_PRODUCT");
inline const QString kFirebaseDeleteProduct = QStringLiteral("DELETE_PRODUCT");
// Here the subject comes first, unlike DETAIL_PRODUCT and DETAIL_CONTACT.
inline const QString kFirebaseWarehouseDetail = QStringLiteral("WAREHOUSE_DETAIL");
inline const QString kFirebaseWarehouseTabProduct = QStringLiteral("WAREHOUSE_TAB_PRODUCT");
inline const QString kFirebaseTransactionTabProduct = QStringLiteral("TRANSACTION_TAB_PRODUCT");

// Approvals.
inline const QString kFirebaseApprovalSalesQuote = QStringLiteral("APPROVED_SALES_QUOTE");
inline const QString kFirebaseApprovalSalesInvoice = QStringLiteral("APPROVED_SALES_INVOICE");
inline const QString kFirebaseApprovalSalesOrder = QStringLiteral("APPROVED_SALES_ORDER");
// The text has RECEIVED_PAYMENT, whereas the creation event has RECEIVE_PAYMENT; a search for one
// does not find the other.
inline const QString kFirebaseApprovalReceivePayment = QStringLiteral("APPROVED_RECEIVED_PAYMENT");

// Satisfaction-survey feature codes (not events: the code of the rated feature).
inline const QString kFirebaseCSATSalesQuote = QStringLiteral("SALES_QUOTE");
// Survey codes name a feature without an action: SALES_QUOTE here, against CREATE_SALES_QUOTE and
// APPROVED_SALES_QUOTE among the events. Being plain QStrings as well, they would be accepted
// wherever an event name is expected.
inline const QString kFirebaseCSATSalesApproval = QStringLiteral("SALES_APPROVAL");
inline const QString kFirebaseCSATCustmerReport = QStringLiteral("SALES_BY_CUSTOMER_REPORT");
inline const QString kFirebaseCSATExpenses = QStringLiteral("EXPENSES");

namespace Constants::Firebase {
using ::kFirebaseApprovalReceivePayment;
using ::kFirebaseApprovalSalesInvoice;
using ::kFirebaseApprovalSalesOrder;
using ::kFirebaseApprovalSalesQuote;
using ::kFirebaseBalanceSheetReport;
using ::kFirebaseCSATCustmerReport;
using ::kFirebaseCSATExpenses;
using ::kFirebaseCSATSalesApproval;
using ::kFirebaseCSATSalesQuote;
using ::kFirebaseCashBankSideMenu;
using ::kFirebaseCashFlowReport;
using ::kFirebaseContactsSideMenu;
using ::kFirebaseCreateCustomerContact;
using ::kFirebaseCreateExpenses;
using ::kFirebaseCreateProduct;
using ::kFirebaseCreatePurchaseInvoice;
using ::kFirebaseCreatePurchaseOrder;
using ::kFirebaseCreateSalesInvoice;
using ::kFirebaseCreateSalesOrder;
using ::kFirebaseCreateSalesQuote;
using ::kFirebaseCreateVendorContact;
using ::kFirebaseCreatedReceivePayment;
using ::kFirebaseCreatedSalesInvoice;
using ::kFirebaseCreatedSalesOrder;
using ::kFirebaseCreatedSalesQuote;
using ::kFirebaseDashboardSideMenu;
using ::kFirebaseDeleteContact;
using ::kFirebaseDeleteExpenses;
using ::kFirebaseDeleteProduct;
using ::kFirebaseDeletePurchase;
using ::kFirebaseDeleteTransactionCashBank;
using ::kFirebaseDeleteTransactionSales;
using ::kFirebaseDetailContact;
using ::kFirebaseDetailbProduct;
using ::kFirebaseEditContact;
using ::kFirebaseEditExpenses;
using ::kFirebaseEditProduct;
using ::kFirebaseEditPurchase;
using ::kFirebaseEditTransactionCashBank;
using ::kFirebaseEditTransactionSales;
using ::kFirebaseExpensesSideMenu;
using ::kFirebaseExpensesTab;
using ::kFirebaseExportCSVReport;
using ::kFirebaseExportExcelReport;
using ::kFirebaseExportPDFCashBank;
using ::kFirebaseExportPDFExpenses;
using ::kFirebaseExportPDFPurchase;
using ::kFirebaseExportPDFReport;
using ::kFirebaseExportPDFSales;
using ::kFirebaseFeedbackSideMenu;
using ::kFirebaseLogoutSideMenu;
using ::kFirebaseOpenSalesByCustomerReport;
using ::kFirebasePayMoneyCashBank;
using ::kFirebaseProductsSideMenu;
using ::kFirebaseProfitLossPeriodDashboard;
using ::kFirebaseProfitLossReport;
using ::kFirebasePurchaseHistory;
using ::kFirebasePurchaseInvoiceTab;
using ::kFirebasePurchaseOrderTab;
using ::kFirebasePurchaseReturnTab;
using ::kFirebasePurchaseSideMenu;
using ::kFirebaseReceiveMoneyCashBank;
using ::kFirebaseReceivePaymentSales;
using ::kFirebaseReportSideMenu;
using ::kFirebaseSalesHistory;
using ::kFirebaseSalesReturnTab;
using ::kFirebaseSalesSideMenu;
using ::kFirebaseSendEmailPurchase;
using ::kFirebaseSendEmailSales;
using ::kFirebaseSendPaymentPurchase;
using ::kFirebaseShareInvoiceLinkSales;
using ::kFirebaseShareQuoteLinkSales;
using ::kFirebaseTransactionDetailExpenses;
using ::kFirebaseTransactionDetailPurchase;
using ::kFirebaseTransactionDetailSales;
using ::kFirebaseTransactionTabContact;
using ::kFirebaseTransactionTabProduct;
using ::kFirebaseTransferFundsCashBank;
using ::kFirebaseVendorsTabContact;
using ::kFirebaseWarehouseDetail;
using ::kFirebaseWarehouseTabProduct;
// Defined here instead of through a using-declaration, so it has no global spelling: callers must
// qualify it or bring the namespace into scope. The same holds for the two constants below.
inline const QString kFirebaseShareOrderLinkSales = QStringLiteral("SHARE_ORDER_LINK_SALES");
// The history of an expense is logged under the purchase name.
inline const QString kFirebaseExpensesHistory = QStringLiteral("PURCHASE_HISTORY");
// Stands for the log, not for an approval; approvals have the APPROVED_ events.
inline const QString kFirebaseApprovalLog = QStringLiteral("APPROVAL_LOG");
}  // namespace Constants::Firebase
