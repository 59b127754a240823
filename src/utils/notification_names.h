#pragma once

#include <QString>

// Names of the app-wide notifications posted through platform::NotificationCenter, and the keys
// of their user info. The value is the text the centre matches, letter for letter; it is not
// always the constant's name (kNotificationTransactionDetailChanged keeps its historic spelling).
//
// In user info a missing record or date travels as a null QVariant under its key, never as an
// absent key; only the warehouse choice without a warehouse posts no user info at all.
// Where a notification carries a value as its object (a number, a flag, a record), the value travels
// in user info under NotificationKey::kObject, since the centre's object is a QObject sender.

// App-wide, inbox, report and tour notifications.

// The side menu after the sign-out confirmation; the base section screen signs out.
inline const QString kNotificationNameLogout = QStringLiteral("notificationLogout");
// A push notification was received and stored; the inbox badge refreshes.
inline const QString kNotificationReceivedPushNotification = QStringLiteral("notificationReceivedPushNotification");
// A document was created, edited or deleted; user info "Transaction".
inline const QString kNotificationTransactionDetailChanged = QStringLiteral("notifiactionTransactionDetailChanged");
// Carries under NotificationKey::kObject: the transaction type code to switch the hub to.
inline const QString kNavigateToOtherSalesTab = QStringLiteral("kNavigateToOtherSalesTab");
// Carries under NotificationKey::kObject: true to enter the inbox's edit mode, false to leave it.
inline const QString kEditTransaction = QStringLiteral("kEditTransaction");
// Carries under NotificationKey::kObject: true to select all notifications, false to clear.
inline const QString kSelectedAllTransaction = QStringLiteral("kSelectedAllTransaction");
// Carries under NotificationKey::kObject: the number of selected notifications.
inline const QString kUpdateTitleSelected = QStringLiteral("kUpdateTitleSelected");
// The inbox leaves edit mode.
inline const QString kResetEditTransaction = QStringLiteral("kResetEditTransaction");
// The approval list reloads (nothing posts it).
inline const QString kReloadRequireApproval = QStringLiteral("kReloadRequireApproval");
// User info "ReportFilter".
inline const QString kNotificationSubmitFilter = QStringLiteral("notificationSubmitFilter");
// User info "Filter".
inline const QString kNotificationReportFilterTagFinish = QStringLiteral("notificationReportFilterTagFinish");
// User info "SelectedTags".
inline const QString kNotificationSelectFilterTag = QStringLiteral("notificationSelectFilterTag");
inline const QString kNotificationTourStep3SaleQuote = QStringLiteral("kNotificationTourStep3SaleQuote");
// Nothing posts it.
inline const QString kNotificationTourStep1CustomerReport = QStringLiteral("kNotificationTourStep1CustomerReport");
// Carries under NotificationKey::kObject: the first customer row of the report.
inline const QString kNotificationTourDataReport = QStringLiteral("kNotificationTourDataReport");
// Carries under NotificationKey::kObject: the first document of the approval list.
inline const QString kTourLoadDataApproval = QStringLiteral("kTourLoadDataApproval");
// Nothing posts it.
inline const QString kNotificationTourDataApproval = QStringLiteral("kNotificationTourDataApproval");
inline const QString kTourBackStep1Approval = QStringLiteral("kTourBackStep1Approval");
inline const QString kTourBackStep2Approval = QStringLiteral("kTourBackStep2Approval");
inline const QString kTourApprovalGoToDashboard = QStringLiteral("kTourApprovalGoToDashboard");
// Nothing observes it.
inline const QString kNotificationTourStep1SaleApproval = QStringLiteral("kNotificationTourStep1SaleApproval");

// Answers of the field sub-editors to their form (Done, or a choice from a list; the remove row sends
// cleared values: the empty text, a null record, an empty tag list, 0 and "0" for discount and withholding).
// "Contact".
inline const QString kNotificationSubmitCTContactDetail = QStringLiteral("notificationSubmitCTContactDetail");
// "Term".
inline const QString kNotificationSubmitCTTerm = QStringLiteral("notificationSubmitCTTerm");
// "Warehouse"; no user info at all for the unassigned entry.
inline const QString kNotificationSubmitCTWarehouse = QStringLiteral("notificationSubmitCTWarehouse");
// "Item".
inline const QString kNotificationSubmitCTProductDetail = QStringLiteral("notificationSubmitCTProductDetail");
// "Item".
inline const QString kNotificationSubmitCTItemDetail = QStringLiteral("notificationSubmitCTItemDetail");
// "Tax" (nothing observes it).
inline const QString kNotificationSubmitCTTax = QStringLiteral("notificationSubmitCTTax");
// "DiscountType", "TaxAfterDiscount", "Amount".
inline const QString kNotificationSubmitCTDiscount = QStringLiteral("notificationSubmitCTDiscount");
// "Amount", "ShippingAddress", "ShipVia", "TrackingNo", "ShippingDate".
inline const QString kNotificationSubmitCTShippingFee = QStringLiteral("notificationSubmitCTShippingFee");
// "Message".
inline const QString kNotificationSubmitCTMessage = QStringLiteral("notificationSubmitCTMessage");
// "Memo".
inline const QString kNotificationSubmitCTMemo = QStringLiteral("notificationSubmitCTMemo");
// "BillingAddress".
inline const QString kNotificationSubmitCTBillingAddress = QStringLiteral("notificationSubmitCTBillingAddress");
// "CustomerRefNo" (nothing observes it).
inline const QString kNotificationSubmitCTCustomerRefNo = QStringLiteral("notificationSubmitCTCustomerRefNo");
// "VendorRefNo".
inline const QString kNotificationSubmitCTVendorRefNo = QStringLiteral("notificationSubmitCTVendorRefNo");
// "WithholdingType", "WithholdingAmount", "WithholdingAccount".
inline const QString kNotificationSubmitCTWithholding = QStringLiteral("notificationSubmitCTWithholding");
// "DepositAmount", "DepositAccount", or one of "PayFrom", "DepositTo", "TransferFrom", "Deposit".
inline const QString kNotificationSubmitCTDeposit = QStringLiteral("notificationSubmitCTDeposit");
// "Tags".
inline const QString kNotificationSubmitCTTag = QStringLiteral("notificationSubmitCTTag");
// "PaymentMethod".
inline const QString kNotificationSubmitCTPaymentMethod = QStringLiteral("notificationSubmitCTPaymentMethod");

// Keys of the notifications' user info.
namespace NotificationKey {

// The value object of kNavigateToOtherSalesTab, kEditTransaction, kSelectedAllTransaction,
// kUpdateTitleSelected, kNotificationTourDataReport and kTourLoadDataApproval.
inline const QString kObject = QStringLiteral("object");

inline const QString kTransaction = QStringLiteral("Transaction");
inline const QString kReportFilter = QStringLiteral("ReportFilter");
inline const QString kFilter = QStringLiteral("Filter");
inline const QString kSelectedTags = QStringLiteral("SelectedTags");
inline const QString kContact = QStringLiteral("Contact");
inline const QString kTerm = QStringLiteral("Term");
inline const QString kWarehouse = QStringLiteral("Warehouse");
inline const QString kItem = QStringLiteral("Item");
inline const QString kTax = QStringLiteral("Tax");
inline const QString kDiscountType = QStringLiteral("DiscountType");
inline const QString kTaxAfterDiscount = QStringLiteral("TaxAfterDiscount");
inline const QString kAmount = QStringLiteral("Amount");
inline const QString kShippingAddress = QStringLiteral("ShippingAddress");
inline const QString kShipVia = QStringLiteral("ShipVia");
inline const QString kTrackingNo = QStringLiteral("TrackingNo");
inline const QString kShippingDate = QStringLiteral("ShippingDate");
inline const QString kMessage = QStringLiteral("Message");
inline const QString kMemo = QStringLiteral("Memo");
inline const QString kBillingAddress = QStringLiteral("BillingAddress");
inline const QString kCustomerRefNo = QStringLiteral("CustomerRefNo");
inline const QString kVendorRefNo = QStringLiteral("VendorRefNo");
inline const QString kWithholdingType = QStringLiteral("WithholdingType");
inline const QString kWithholdingAmount = QStringLiteral("WithholdingAmount");
inline const QString kWithholdingAccount = QStringLiteral("WithholdingAccount");
inline const QString kDepositAmount = QStringLiteral("DepositAmount");
inline const QString kDepositAccount = QStringLiteral("DepositAccount");
inline const QString kPayFrom = QStringLiteral("PayFrom");
inline const QString kDepositTo = QStringLiteral("DepositTo");
inline const QString kTransferFrom = QStringLiteral("TransferFrom");
inline const QString kDeposit = QStringLiteral("Deposit");
inline const QString kTags = QStringLiteral("Tags");
inline const QString kPaymentMethod = QStringLiteral("PaymentMethod");

}  // namespace NotificationKey
