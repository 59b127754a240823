#pragma once

#include <QString>

// The contact screens made by the screen factory: the "Contact" storyboard (the document contact
// sheet), the contact create and edit form (storyboard "CreateContact") and the view-based contact
// form, which has an interface file of its own (its storyboard and its identifier).
namespace ContactStoryboard {

inline const QString kCreateContact = QStringLiteral("CreateContact");
inline const QString kCreateContactController = QStringLiteral("CreateContactController");  // in kCreateContact

inline const QString kName = QStringLiteral("Contact");
inline const QString kSelectEditPersonController = QStringLiteral("SelectEditPersonController");
inline const QString kContactCreateViewController = QStringLiteral("ContactCreateViewController");

// Registers the contact screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ContactStoryboard
