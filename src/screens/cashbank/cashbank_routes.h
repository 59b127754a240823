#pragma once

#include <QtGlobal>

#include <memory>

class Account;
class CashBankListController;
class CashBankOverviewController;
class CashBankTransactionListController;
class CreateBankDepositViewController;
class CreateBankTransferViewController;
class TRXTransfer;
class QObject;
class TRXDeposit;

// The cash and bank screens as the router and the section open them: each maker answers a new
// screen with its inputs set through its typed setters, or null when the screen factory makes
// none of its class.
namespace CashBankRoutes {

CashBankOverviewController* makeOverviewPage();
// An account list page of one category (3 cash and bank, 9 credit card).
CashBankListController* makeListPage(qint64 category, bool canShowMainBalance);
// An account's register; `delegate` is told of a change when it adopts
// CashBankTransactionListControllerDelegate.
CashBankTransactionListController* makeTransactionList(const std::shared_ptr<Account>& account, bool canShowMainBalance,
                                                       QObject* delegate);
// The bank deposit form on `draft` (a new deposit for none); `delegate` is told of a created
// deposit when it adopts CreateBankDepositViewControllerDelegate.
CreateBankDepositViewController* makeCreateBankDeposit(const std::shared_ptr<TRXDeposit>& draft, QObject* delegate);
// The bank transfer form on `draft` (an edit when the draft has a number); `delegate` is told of a
// created transfer when it adopts CreateBankTransferViewControllerDelegate.
CreateBankTransferViewController* makeCreateBankTransfer(const std::shared_ptr<TRXTransfer>& draft, QObject* delegate);

}  // namespace CashBankRoutes
