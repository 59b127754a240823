/*
 * Makes the contact screens and hands them to their openers with their inputs already set. A maker
 * asks the shared ScreenFactory for a class by storyboard and identifier, leaves out the setters
 * when that gives null, and returns the pointer, so callers have to expect null. Only push puts a
 * screen on show, by way of the caller's navigation stack. The functions keep no state of their
 * own: screens and openers are tied together by the contact, draft, delegate or callback passed
 * in. ContactStoryboard::load has to have registered the screens before a maker is called.
 */
#include "screens/contact/contact_routes.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/screen_factory.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_detail_info_view_controller.h"
#include "screens/contact/contact_detail_transaction_view_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_controller.h"
#include "models/contact.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/contacts/contact_view_controller.h"

using platform::ui::ScreenFactory;

namespace ContactRoutes {

ContactListController* makeListPage(qint64 type)
{
    auto* page = ScreenFactory::shared().make<ContactListController>(ContactStoryboard::kContact,
                                                            ContactStoryboard::kContactListController);
    // The type goes in before the page is handed over, so no opener holds a page without one. A
    // null page skips the setter and is returned as null.
    if (page)
        page->setType(type);
    return page;
}

ContactDetailController* makeDetail(const std::shared_ptr<Contact>& contact, bool hideVendorTransaction,
                                    QObject* delegate)
{
    auto* detail = ScreenFactory::shared().make<ContactDetailController>(ContactStoryboard::kContactDetail,
                                                                ContactStoryboard::kContactDetailController);
    if (!detail)
        return nullptr;
    detail->setContact(contact);
    detail->setHideVendorTransaction(hideVendorTransaction);
    // `delegate` arrives as a plain QObject, so whether it fits is found out only at run time: the
    // cast gives null for a null object and for one that does not implement ContactDetailDelegate,
    // and the screen then gets a null delegate without any error.
    detail->setDelegate(qobject_cast<ContactDetailDelegate*>(delegate));
    return detail;
}

ContactDetailInfoViewController* makeDetailInfoPage(ContactDetailController* detail)
{
    auto* page = ScreenFactory::shared().make<ContactDetailInfoViewController>(ContactStoryboard::kContactDetail,
                                                                      ContactStoryboard::kContactDetailInfoViewController);
    // No cast is needed here: the compiler checks that ContactDetailController fits the page's
    // setter, whereas makeDetail learns at run time whether its delegate fits.
    if (page)
        page->setDelegate(detail);
    return page;
}

ContactDetailTransactionViewController* makeDetailTransactionPage(ContactDetailController* detail)
{
    auto* page = ScreenFactory::shared().make<ContactDetailTransactionViewController>(
        ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailTransactionViewController);
    if (page) {
        // `detail` goes in twice, through two separate setters; code that gives the page another
        // owner has to change both.
        page->setDelegate(detail);
        page->setParentVc(detail);
    }
    return page;
}

CreateContactController* makeCreateContact(qint64 contactType, const std::shared_ptr<Contact>& contact,
                                           QObject* delegate)
{
    auto* form = ScreenFactory::shared().make<CreateContactController>(ContactStoryboard::kCreateContact,
                                                                       ContactStoryboard::kCreateContactController);
    if (!form)
        return nullptr;
    // The contact decides the mode and wins over `contactType`: with a vendor's contact and a
    // `contactType` of 1, setupWithContact runs and the 1 is never read. Exactly one of the two
    // setups runs for a form.
    if (contact)
        form->setupWithContact(contact);
    else
        form->setupWithType(contactType);
    form->setDelegate(delegate);
    return form;
}

SelectEditPersonController* makeSelectEditPerson(const std::shared_ptr<TRXCreateNormal>& draft,
                                                 const std::shared_ptr<Contact>& contact, qint64 contactType,
                                                 bool isDisableName, SelectEditPersonControllerDelegate* delegate)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<SelectEditPersonController>(
        ContactStoryboard::kContact, ContactStoryboard::kSelectEditPersonController);
    // `contactType` is passed on as given even when `contact` has a type of its own; nothing here
    // compares the two.
    if (sheet) {
        sheet->setDelegate(delegate);
        sheet->setContact(contact);
        sheet->setContactType(contactType);
        sheet->setCreateTransaction(draft);
        sheet->setIsDisableName(isDisableName);
    }
    return sheet;
}

ContactCreateViewController* makeContactCreateForm(qint64 contactType, bool fromPopupVC,
                                                   ContactCreateViewControllerDelegate* delegate)
{
    // The same constant stands for both the storyboard and the identifier, matching the pair under
    // which ContactStoryboard::load registers this form.
    auto* form = platform::ui::ScreenFactory::shared().make<ContactCreateViewController>(
        ContactStoryboard::kContactCreateViewController, ContactStoryboard::kContactCreateViewController);
    if (form) {
        form->initWithContactType(contactType);
        form->setFromPopupVC(fromPopupVC);
        form->setDelegate(delegate);
    }
    return form;
}

ContactCreateViewController* makeContactEditForm(const std::shared_ptr<Contact>& contact,
                                                 ContactCreateViewControllerDelegate* delegate)
{
    // Tested before the factory is asked: copy() below needs a contact, and returning here leaves
    // no half-prepared form that somebody would have to delete.
    if (!contact)
        return nullptr;
    auto* form = ScreenFactory::shared().make<ContactCreateViewController>(ContactStoryboard::kContactCreateViewController,
                                                                          ContactStoryboard::kContactCreateViewController);
    if (form) {
        // The form works on a copy, so what is typed into it does not touch the opener's record;
        // the opener learns of a saved edit through `delegate`.
        form->initWithContact(contact->copy());
        // makeContactCreateForm makes the same class without this call, so the flag has to be set
        // here to mark the form as an edit.
        form->setIsEditMode(true);
        form->setDelegate(delegate);
    }
    return form;
}

ContactViewController* makeViewSection()
{
    return ScreenFactory::shared().make<ContactViewController>(ContactStoryboard::kContact,
                                                               ContactStoryboard::kContactViewController);
}

ContactTableViewController* makeViewListPage(qint64 type, ContactTableViewControllerDelegate* delegate)
{
    auto* page = ScreenFactory::shared().make<ContactTableViewController>(ContactStoryboard::kContact,
                                                                          ContactStoryboard::kContactTableViewController);
    if (page) {
        page->setType(type);
        page->setDelegate(delegate);
    }
    return page;
}

ContactDetailViewController* makeViewContactDetail(const std::shared_ptr<Contact>& contact, bool hideVendorTransaction,
                                                   ContactDetailDelegate* delegate)
{
    auto* screen = ScreenFactory::shared().make<ContactDetailViewController>(
        ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailViewController);
    if (screen) {
        screen->setContact(contact);
        screen->setHideVendorTransaction(hideVendorTransaction);
        screen->setDelegate(delegate);
    }
    return screen;
}

// Takes charge of `screen` in both outcomes: it ends up on the stack or is deleted. After a call
// the opener can't count on its pointer still being valid. A null screen is ignored, so a maker's
// result can be passed straight in.
void push(platform::ui::ViewController* caller, platform::ui::ViewController* screen)
{
    if (!screen)
        return;
    // A null `caller` and a caller outside any navigation stack both end with a null `navigation`,
    // and so in the branch that deletes the screen; without that delete, nobody would own it.
    if (platform::ui::NavigationController* navigation = caller ? caller->navigationController() : nullptr)
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

platform::ui::ViewController* makeSelectPersonListForReportFilter(qint64 contactType,
                                                                  SelectPersonListControllerDelegate* delegate)
{
    auto* picker = ScreenFactory::shared().make<SelectPersonListController>(ContactStoryboard::kContact,
                                                                            ContactStoryboard::kSelectPersonListController);
    // Returned as the base class, so the opener can present the picker without knowing its type;
    // everything specific to it has to be set here.
    if (picker) {
        picker->setContactType(contactType);
        picker->setIsFromReportFilter(true);
        picker->setDelegate(delegate);
    }
    return picker;
}

SelectPersonListController* makeSelectPersonListForDraft(const std::shared_ptr<TRXCreateNormal>& draft,
                                                         qint64 contactType,
                                                         std::function<void(const std::shared_ptr<Contact>&)> onSelectContact)
{
    auto* picker = ScreenFactory::shared().make<SelectPersonListController>(ContactStoryboard::kContact,
                                                                            ContactStoryboard::kSelectPersonListController);
    // The same class as the report filter's picker, set up differently: this one gets the draft
    // and a callback, and its report filter flag and delegate are left alone.
    if (picker) {
        picker->setContactType(contactType);
        picker->setCreateOjbect(draft);
        // The callback was taken by value and is moved on, so `onSelectContact` must not be used
        // after this line.
        picker->setOnSelectContact(std::move(onSelectContact));
    }
    return picker;
}

}  // namespace ContactRoutes
