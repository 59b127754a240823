#pragma once

#include <QString>

// The "Sales" storyboard: the section's root screen, made by the screen factory.
namespace SalesStoryboard {

inline const QString kName = QStringLiteral("Sales");
inline const QString kSalesController = QStringLiteral("SalesController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace SalesStoryboard
