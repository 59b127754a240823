#pragma once

#include <QString>

// The contact screens made by the screen factory: the contact create and edit form (storyboard
// "CreateContact").
namespace ContactStoryboard {

inline const QString kCreateContact = QStringLiteral("CreateContact");
inline const QString kCreateContactController = QStringLiteral("CreateContactController");  // in kCreateContact

// Registers the contact screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ContactStoryboard
