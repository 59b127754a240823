#pragma once

#include <QString>

// The sales and purchase document detail, made from its own interface file: storyboard and
// identifier are its name.
namespace DetailTransactionStoryboard {

inline const QString kDetailTransactionViewController = QStringLiteral("DetailTransactionViewController");

// Registers the screen with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace DetailTransactionStoryboard
