#pragma once

#include <QString>

// The contact screens made by the screen factory: the "Contact" storyboard and the view-based
// contact form, which has an interface file of its own (its storyboard and its identifier).
namespace ContactStoryboard {

inline const QString kName = QStringLiteral("Contact");
inline const QString kSelectEditPersonController = QStringLiteral("SelectEditPersonController");
inline const QString kContactCreateViewController = QStringLiteral("ContactCreateViewController");

// Registers the screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ContactStoryboard
