#pragma once

#include <QString>

// The "Expenses" storyboard: the expenses section, made by the screen factory.
namespace ExpensesStoryboard {

inline const QString kName = QStringLiteral("Expenses");
inline const QString kExpensesController = QStringLiteral("ExpensesController");

inline bool serves(const QString& storyboard)
{
    return storyboard == kName;
}

// Registers the storyboard's screens where nobody registered them yet; later calls do nothing.
void load();

}  // namespace ExpensesStoryboard
