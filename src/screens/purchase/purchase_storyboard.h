#pragma once

#include <QString>

// The "Purchases" storyboard: the section's root screen, made by the screen factory.
namespace PurchaseStoryboard {

inline const QString kName = QStringLiteral("Purchases");
inline const QString kPurchaseController = QStringLiteral("PurchaseController");

inline bool serves(const QString& storyboard)
{
    return storyboard == kName;
}

// Registers the storyboard's screens where nobody registered them yet; later calls do nothing.
void load();

}  // namespace PurchaseStoryboard
