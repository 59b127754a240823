#pragma once

#include <QString>

// The contact screens made by the screen factory: the contacts section and its list pages
// (storyboard "Contact"), the contact detail screen with its two pages ("ContactDetail") and the
// contact create and edit form ("CreateContact").
namespace ContactStoryboard {

inline const QString kContact = QStringLiteral("Contact");
inline const QString kContactController = QStringLiteral("ContactController");          // in kContact
inline const QString kContactListController = QStringLiteral("ContactListController");  // in kContact

inline const QString kContactDetail = QStringLiteral("ContactDetail");
inline const QString kContactDetailController = QStringLiteral("ContactDetailController");  // in kContactDetail
inline const QString kContactDetailInfoViewController =
    QStringLiteral("ContactDetailInfoViewController");  // in kContactDetail
inline const QString kContactDetailTransactionViewController =
    QStringLiteral("ContactDetailTransactionViewController");  // in kContactDetail

inline const QString kCreateContact = QStringLiteral("CreateContact");
inline const QString kCreateContactController = QStringLiteral("CreateContactController");  // in kCreateContact

// Registers the contact screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ContactStoryboard
