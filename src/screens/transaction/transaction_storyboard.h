#pragma once

#include <QString>

// The "Transaction" storyboard: the screens of the document area, made by the screen factory.
namespace TransactionStoryboard {

inline const QString kName = QStringLiteral("Transaction");

// Registers the storyboard's screens with platform::ui::ScreenFactory; later calls do nothing.
void load();

}  // namespace TransactionStoryboard
