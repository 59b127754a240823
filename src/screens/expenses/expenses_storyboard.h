#pragma once

#include <QString>

// The "Expenses" storyboard: the expenses section, made by the screen factory.
namespace ExpensesStoryboard {

inline const QString kName = QStringLiteral("Expenses");
inline const QString kExpensesController = QStringLiteral("ExpensesController");
// The expense detail, made from its own interface file: storyboard and identifier are its name.
inline const QString kTransactionExpensesDetailVC = QStringLiteral("TransactionExpensesDetailVC");
// The table expense form, made from its own interface file as well.
inline const QString kCreateExpensesVC = QStringLiteral("CreateExpensesVC");
// The table forms' withholding sheet that the expense form opens, from its own interface file.
inline const QString kWithholdingViewController = QStringLiteral("WithholdingViewController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ExpensesStoryboard
