#pragma once

#include <QString>

// The contact screens made by the screen factory: the contacts section, its list pages and the
// document contact sheet (storyboard "Contact"), the contact detail screen with its two pages
// ("ContactDetail"), the contact create and edit form ("CreateContact") and the view-based contact
// form, which has an interface file of its own (its storyboard and its identifier).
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

inline const QString kSelectEditPersonController = QStringLiteral("SelectEditPersonController");  // in kContact
inline const QString kContactCreateViewController = QStringLiteral("ContactCreateViewController");
inline const QString kSelectPersonListController = QStringLiteral("SelectPersonListController");  // in kContact

// The view-based contacts section, its list pages and the contact detail it opens.
inline const QString kContactViewController = QStringLiteral("ContactViewController");            // in kContact
inline const QString kContactTableViewController = QStringLiteral("ContactTableViewController");  // in kContact
inline const QString kContactDetailViewController =
    QStringLiteral("ContactDetailViewController");  // in kContactDetail

// Registers the contact screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ContactStoryboard
