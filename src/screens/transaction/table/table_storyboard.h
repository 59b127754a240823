#pragma once

#include <QString>

// The table entry forms and their sheets, made by the screen factory. Each has an interface file
// of its own: its class name is its storyboard and its identifier.
namespace TableStoryboard {

inline const QString kDiscountViewController = QStringLiteral("DiscountViewController");
inline const QString kDepositViewController = QStringLiteral("DepositViewController");
inline const QString kWithholdingViewController = QStringLiteral("WithholdingViewController");

// Registers the table forms' screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace TableStoryboard
