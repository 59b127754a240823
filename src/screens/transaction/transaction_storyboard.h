#pragma once

#include <QString>

// The "Transaction" storyboard: the screens of the document area, made by the screen factory.
namespace TransactionStoryboard {

inline const QString kName = QStringLiteral("Transaction");
// The entry form's own storyboard.
inline const QString kCreateTransaction = QStringLiteral("CreateTransaction");
// The send-by-e-mail screen's storyboard, and the document viewer's interface file.
inline const QString kNewSendEmail = QStringLiteral("NewSendEmail");
inline const QString kOpenDocumentWebController = QStringLiteral("OpenDocumentWebController");
// The table forms' other-field sheet: its own interface file and identifier.
inline const QString kOtherFieldViewController = QStringLiteral("OtherFieldViewController");

// The screens of "Transaction".
inline const QString kExpenseViewController = QStringLiteral("ExpenseViewController");
inline const QString kPurchaseViewController = QStringLiteral("PurchaseViewController");
inline const QString kHistoryOrderContainerController = QStringLiteral("HistoryOrderContainerController");
inline const QString kHistoryOrderController = QStringLiteral("HistoryOrderController");
inline const QString kHistoryOtherController = QStringLiteral("HistoryOtherController");
inline const QString kHistoryOtherItemController = QStringLiteral("HistoryOtherItemController");
inline const QString kSaleQuotationListByStatusViewController = QStringLiteral("SaleQuotationListByStatusViewController");
inline const QString kSalesQuotationListFirstVC = QStringLiteral("SalesQuotationListFirstVC");
inline const QString kTransactionHistoryController = QStringLiteral("TransactionHistoryController");
inline const QString kTransactionDetailController = QStringLiteral("TransactionDetailController");
inline const QString kTransactionListController = QStringLiteral("TransactionListController");
inline const QString kTransactionOverviewController = QStringLiteral("TransactionOverviewController");
// The entry form, in kCreateTransaction; the e-mail screen, in kNewSendEmail.
inline const QString kCreateTransactionController = QStringLiteral("CreateTransactionController");
inline const QString kNewSendEmailController = QStringLiteral("NewSendEmailController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace TransactionStoryboard
