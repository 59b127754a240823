#include "screens/contact/contact_routes.h"

#include "platform/ui/view_controller.h"
#include "platform/ui/screen_factory.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_detail_info_view_controller.h"
#include "screens/contact/contact_detail_transaction_view_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_storyboard.h"

using platform::ui::ScreenFactory;

namespace ContactRoutes {

ContactListController* makeListPage(qint64 type)
{
    auto* page = ScreenFactory::shared().make<ContactListController>(ContactStoryboard::kContact,
                                                            ContactStoryboard::kContactListController);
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
    detail->setDelegate(qobject_cast<ContactDetailDelegate*>(delegate));
    return detail;
}

ContactDetailInfoViewController* makeDetailInfoPage(ContactDetailController* detail)
{
    auto* page = ScreenFactory::shared().make<ContactDetailInfoViewController>(ContactStoryboard::kContactDetail,
                                                                      ContactStoryboard::kContactDetailInfoViewController);
    if (page)
        page->setDelegate(detail);
    return page;
}

ContactDetailTransactionViewController* makeDetailTransactionPage(ContactDetailController* detail)
{
    auto* page = ScreenFactory::shared().make<ContactDetailTransactionViewController>(
        ContactStoryboard::kContactDetail, ContactStoryboard::kContactDetailTransactionViewController);
    if (page) {
        page->setDelegate(detail);
        page->setParentVc(detail);
    }
    return page;
}

void pushContactForm(platform::ui::ViewController* caller, const std::shared_ptr<Contact>& contact, qint64 type)
{
    // HOOK: the contact create and edit form comes with the contact form's branch; until it is
    // merged the add items and Edit open nothing.
    Q_UNUSED(caller);
    Q_UNUSED(contact);
    Q_UNUSED(type);
}

}  // namespace ContactRoutes
