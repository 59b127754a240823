#pragma once

#include <QString>

// The "Sales" storyboard: the section's root screen, made by the screen factory.
namespace SalesStoryboard {

inline const QString kName = QStringLiteral("Sales");
inline const QString kSalesController = QStringLiteral("SalesController");

inline bool serves(const QString& storyboard)
{
    return storyboard == kName;
}

// Registers the storyboard's screens where nobody registered them yet; later calls do nothing.
void load();

}  // namespace SalesStoryboard
