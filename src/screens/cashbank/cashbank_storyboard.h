#pragma once

#include <QString>

// The "CashBank" storyboard: the cash and bank section, its pages and an account's register, and
// the bank forms, made by the screen factory.
namespace CashBankStoryboard {

inline const QString kName = QStringLiteral("CashBank");
inline const QString kCashBankController = QStringLiteral("CashBankController");
inline const QString kCashBankOverviewController = QStringLiteral("CashBankOverviewController");
inline const QString kCashBankListController = QStringLiteral("CashBankListController");
inline const QString kCashBankTransactionListController = QStringLiteral("CashBankTransactionListController");
// The bank forms have interface files of their own: each is its storyboard and its identifier.
inline const QString kCreateBankDepositViewController = QStringLiteral("CreateBankDepositViewController");
inline const QString kCreateBankTransferViewController = QStringLiteral("CreateBankTransferViewController");
inline const QString kCreateBankWithdrawalViewController = QStringLiteral("CreateBankWithdrawalViewController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CashBankStoryboard
