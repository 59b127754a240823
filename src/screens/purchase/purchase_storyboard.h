#pragma once

#include <QString>

// The "Purchases" storyboard: the section's root screen, made by the screen factory.
namespace PurchaseStoryboard {

inline const QString kName = QStringLiteral("Purchases");
inline const QString kPurchaseController = QStringLiteral("PurchaseController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace PurchaseStoryboard
