#include "screens/ctdetail/ctdetail_routes.h"

#include "screens/ctdetail/ctdetail_storyboard.h"

#include "models/enum_util.h"
#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"

namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

CTContactDetailViewController* makeContactDetailEditor(const std::shared_ptr<Contact>& contact, qint64 createType,
                                                       qint64 contactSelectType, QObject* form)
{
    auto* editor = platform::ui::ScreenFactory::shared().make<CTContactDetailViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTContactDetailViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    editor->loadViewIfNeeded();
    editor->setTransactionCreateType(createType);
    if (createType == TransactionCreateTypeExpense || createType == TransactionCreateTypeBankWithdrawal)
        editor->setDisableChangePerson(false, false, false, false);
    else if (createType == TransactionCreateTypeBankDeposit)
        editor->setPersonChangable(true);
    editor->setContactDetailWithContact(contact);
    editor->setContactSelectType(contactSelectType);
    return editor;
}

CTContactListViewController* makeContactPicker(qint64 contactType, CTContactListViewControllerDelegate* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTContactListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTContactListViewController);
    if (!picker)
        return nullptr;
    picker->setType(contactType);
    picker->setDelegate(delegate);
    return picker;
}

CTWarehouseListViewController* makeWarehousePicker(const std::shared_ptr<Warehouse>& selected, QObject* form)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTWarehouseListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTWarehouseListViewController);
    if (!picker)
        return nullptr;
    picker->setAnswerTarget(form);
    picker->setSelectedWarehouse(selected);
    return picker;
}

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
