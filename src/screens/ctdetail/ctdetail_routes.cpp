#include "screens/ctdetail/ctdetail_routes.h"

#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"

namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

namespace {

template <class T>
T* makeCTDetail(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<T>(CTDetailStoryboard::kCTDetail, identifier);
}

}  // namespace

CTAccountListViewController* makeAccountList(qint64 type, qint64 priority, CTAccountListViewControllerDelegate* delegate,
                                             const std::shared_ptr<Account>& selectedAccount)
{
    auto* picker = makeCTDetail<CTAccountListViewController>(CTDetailStoryboard::kCTAccountListViewController);
    if (!picker)
        return nullptr;
    picker->setType(type);
    picker->setPriority(priority);
    picker->setDelegate(delegate);
    picker->setSelectedAccount(selectedAccount);
    return picker;
}

CTAccountDetailViewController* makeAccountDetailEditor(const std::shared_ptr<TransItem>& line, QObject* form)
{
    auto* editor = makeCTDetail<CTAccountDetailViewController>(CTDetailStoryboard::kCTAccountDetailViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    editor->setAccountDetailWithTransItem(line);
    return editor;
}

CTDiscountViewController* makeDiscountEditor(qint64 type, const QString& amount, bool isTaxAfterDiscount, QObject* form)
{
    auto* editor = makeCTDetail<CTDiscountViewController>(CTDetailStoryboard::kCTDiscountViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    editor->setDiscountWithType(type, amount, isTaxAfterDiscount);
    return editor;
}

CTDepositViewController* makeDepositEditor(const QString& amount, const std::shared_ptr<Account>& account, QObject* form)
{
    auto* editor = makeCTDetail<CTDepositViewController>(CTDetailStoryboard::kCTDepositViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    editor->setDepositWithAmount(amount, account);
    return editor;
}

CTWithholdingViewController* makeWithholdingEditor(qint64 type, const QString& amount,
                                                   const std::shared_ptr<Account>& account, QObject* form)
{
    auto* editor = makeCTDetail<CTWithholdingViewController>(CTDetailStoryboard::kCTWithholdingViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    editor->setWithholdingWithType(type, amount, account);
    return editor;
}

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
