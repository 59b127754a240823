#pragma once

#include <QString>

// The "Transaction" storyboard: the screens of the document area, made by the screen factory.
namespace TransactionStoryboard {

inline const QString kName = QStringLiteral("Transaction");
// The entry form's own storyboard.
inline const QString kCreateTransaction = QStringLiteral("CreateTransaction");

// Whether `storyboard` is one of the area's storyboards.
inline bool owns(const QString& storyboard)
{
    return storyboard == kName || storyboard == kCreateTransaction;
}

// Registers the storyboard's screens with platform::ui::ScreenFactory; later calls do nothing.
void load();

}  // namespace TransactionStoryboard
