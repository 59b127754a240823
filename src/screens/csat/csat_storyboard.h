#pragma once

#include <QString>

// The satisfaction surveys, each made from the interface file of its own class name.
namespace CSATStoryboard {

inline const QString kCSATSpecialViewController = QStringLiteral("CSATSpecialViewController");
inline const QString kCSATFeedbackViewController = QStringLiteral("CSATFeedbackViewController");

// Registers the surveys with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CSATStoryboard
