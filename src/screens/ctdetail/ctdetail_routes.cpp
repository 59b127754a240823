/*
 * Builds the sub-editors and pickers of the CTDetail forms. Each maker asks the shared
 * ScreenFactory for one registered screen, connects it to the form or delegate, hands it the
 * current values and returns it, or returns null when the factory gave nothing.
 * CTDetailStoryboard::load() has to have registered the screens beforehand. An editor's answers go
 * to the object set by setAnswerTarget(), while pickers such as the contact and account lists
 * report to a delegate. Some makers load the view before passing values and others leave it
 * unloaded, so keep the order of calls in each.
 */
#include "screens/ctdetail/ctdetail_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/choice/ct_tax_view_controller.h"
#include "screens/ctdetail/choice/ct_term_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_customer_ref_no_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "screens/ctdetail/text/ct_message_view_controller.h"
#include "screens/ctdetail/text/ct_multiline_message_view_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"
#include "utils/notification_names.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"

namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

namespace {

// The editor registered under `identifier`, answering `form`, loaded; null when none is registered.
template <class T>
T* loadedForForm(const QString& identifier, QObject* form)
{
    // T and the identifier are chosen separately by the caller, so they have to name the same
    // class that load() registers.
    T* screen = platform::ui::ScreenFactory::shared().make<T>(CTDetailStoryboard::kCTDetail, identifier);
    if (screen) {
        // The target goes in before the view loads, so anything the screen starts while loading
        // already has a form to answer to.
        screen->setAnswerTarget(form);
        // Loading here, not at the push, lets the makers hand their values to a view that already
        // exists.
        screen->loadViewIfNeeded();
    }
    return screen;
}

}  // namespace

// An empty memo is passed on like any other text; only a missing screen skips the setter, and the
// caller then gets null.
CTMemoViewController* makeMemoEditor(const QString& memo, QObject* form)
{
    auto* editor = loadedForForm<CTMemoViewController>(CTDetailStoryboard::kCTMemoViewController, form);
    if (editor)
        editor->setMemoValue(memo);
    return editor;
}

CTMessageViewController* makeMessageEditor(const QString& message, QObject* form)
{
    auto* editor = loadedForForm<CTMessageViewController>(CTDetailStoryboard::kCTMessageViewController, form);
    if (editor)
        editor->setMessageValue(message);
    return editor;
}

CTCustomerRefNoViewController* makeCustomerRefNoEditor(const QString& refNo, qint64 createType, QObject* form)
{
    auto* editor =
        loadedForForm<CTCustomerRefNoViewController>(CTDetailStoryboard::kCTCustomerRefNoViewController, form);
    if (editor) {
        editor->setCustomerRefNoValue(refNo);
        // Decides whose reference the editor is for: 0, a sales form, means the customer's, and
        // other values mean the vendor's.
        editor->setTransactionCreateType(createType);
    }
    return editor;
}

// Uses the general multi-line editor, which is told its title, its text, the key of the answer and
// the notification to send. The same class could edit another long text with other arguments.
CTMultilineMessageViewController* makeBillingAddressEditor(const QString& billingAddress, QObject* form)
{
    auto* editor =
        loadedForForm<CTMultilineMessageViewController>(CTDetailStoryboard::kCTMultilineMessageViewController, form);
    if (editor)
        editor->configureViewWithHeaderTitle(platform::localized("ContactDetail-BillingAddress"), billingAddress,
                                             NotificationKey::kBillingAddress, kNotificationSubmitCTBillingAddress);
    return editor;
}

// An empty list is passed on as well, so a transaction without tags opens the same editor with
// none set.
CTTagListViewController* makeTagListEditor(const QList<std::shared_ptr<TransactionTag>>& tags, QObject* form)
{
    auto* editor = loadedForForm<CTTagListViewController>(CTDetailStoryboard::kCTTagListViewController, form);
    if (editor)
        editor->setTag(tags);
    return editor;
}

CTShippingFeeViewController* makeShippingFeeEditor(const QString& amount, const QString& shippingAddress,
                                                   const QString& billingAddress, const QDateTime& shippingDate,
                                                   const QString& shipVia, const QString& trackingNo,
                                                   bool amountLocked, QObject* form)
{
    auto* editor =
        loadedForForm<CTShippingFeeViewController>(CTDetailStoryboard::kCTShippingFeeViewController, form);
    if (editor) {
        editor->setDetailWithShippingAmount(amount, shippingAddress, billingAddress, shippingDate, shipVia,
                                            trackingNo);
        // One flag fills both parameters, so the fee lock and the hidden Remove go together:
        // amountLocked true gives (true, true), false gives (false, false).
        editor->setDisableShippingAmount(amountLocked, amountLocked);
    }
    return editor;
}

CTTermViewController* makeTermPicker(const std::shared_ptr<Term>& selected, QObject* form)
{
    auto* picker = loadedForForm<CTTermViewController>(CTDetailStoryboard::kCTTermViewController, form);
    // Without a selected term the setter is skipped, so setSelectedTerm() never receives null from
    // here.
    if (picker && selected)
        picker->setSelectedTerm(selected);
    return picker;
}

// Does not use loadedForForm(), which returns a screen already loaded: here the selection mode and
// the delegate are set before the view loads.
CTTaxViewController* makeTaxPicker(bool singleSelection, QObject* form)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTTaxViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTTaxViewController);
    if (!picker)
        return nullptr;
    picker->setAnswerTarget(form);
    picker->setSingleSelection(singleSelection);
    // qobject_cast gives null unless the form's class lists the interface in Q_INTERFACES;
    // inheriting it is not enough. In multiple selection no delegate is set, and the answer target
    // alone links the picker to the form.
    if (singleSelection)
        picker->setDelegate(qobject_cast<CTTaxViewControllerDelegate*>(form));
    picker->loadViewIfNeeded();
    return picker;
}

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
    // Other kinds of form match neither branch, so the editor keeps the state it was made with
    // until the form itself changes it.
    if (createType == TransactionCreateTypeExpense || createType == TransactionCreateTypeBankWithdrawal)
        editor->setDisableChangePerson(false, false, false, false);
    else if (createType == TransactionCreateTypeBankDeposit)
        editor->setPersonChangable(true);
    // The contact arrives after the change permissions, so these already hold when its details are
    // filled in.
    editor->setContactDetailWithContact(contact);
    editor->setContactSelectType(contactSelectType);
    return editor;
}

// The picker is not loaded here and gets no answer target, because a pick goes straight to the
// typed delegate.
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

CTWarehouseListViewController* makeWarehousePicker(QObject* form)
{
    // The form is all this picker needs, so nothing is set after loading, and a null from the
    // helper passes straight through.
    return loadedForForm<CTWarehouseListViewController>(CTDetailStoryboard::kCTWarehouseListViewController, form);
}

// --- account picker; account line, discount, deposit and withholding editors ---

namespace {

// Only makes the screen. Unlike loadedForForm() it sets no answer target and does not load the
// view, so the makers below hand values to a screen they have not loaded. A setter used that way
// must not rely on existing widgets unless it loads the view itself.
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
    // Type and priority together choose which accounts are listed, so both are in place before the
    // caller receives the picker.
    picker->setType(type);
    picker->setPriority(priority);
    picker->setDelegate(delegate);
    // Passed on even when null, which is the default in the declaration and means that no account
    // carries the check mark.
    picker->setSelectedAccount(selectedAccount);
    return picker;
}

CTAccountDetailViewController* makeAccountDetailEditor(const std::shared_ptr<TransItem>& line, QObject* form)
{
    auto* editor = makeCTDetail<CTAccountDetailViewController>(CTDetailStoryboard::kCTAccountDetailViewController);
    if (!editor)
        return nullptr;
    // The target is set before the line, so the editor knows its form by the time it has something
    // to answer about.
    editor->setAnswerTarget(form);
    editor->setAccountDetailWithTransItem(line);
    return editor;
}

// The amount is text, and the type says how to read it: type 1 with "10" is ten percent, type 0
// with "10" a value of ten. Neither is converted here.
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
    // The account may be null for a deposit that has none; the pointer is handed on without a
    // test.
    editor->setDepositWithAmount(amount, account);
    return editor;
}

// Reads type and amount as makeDiscountEditor() does, so type 1 with "3" is three percent, and
// adds an account, which may be null.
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

CTExpenseListViewController* makeExpenseListPicker(qint64 personID, qint64 relatedExpenseID,
                                                   const QList<qint64>& excludedExpenseIDs, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTExpenseListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseListViewController);
    if (picker) {
        // A personID of 0 widens the list to every vendor, so callers must not use it to mean a
        // person they failed to find.
        picker->initWithPersonID(personID, relatedExpenseID, excludedExpenseIDs);
        // The cast gives null when the object does not implement the interface, and then no
        // delegate hears of the pick.
        picker->setDelegate(qobject_cast<CTExpenseListViewControllerDelegate*>(delegate));
    }
    return picker;
}

CTExpenseDetailViewController* makeExpenseDetailEditor(qint64 personID, qint64 relatedExpenseID,
                                                       const QList<qint64>& excludedExpenseIDs,
                                                       const std::shared_ptr<TransItem>& line, QObject* form)
{
    auto* editor = platform::ui::ScreenFactory::shared().make<CTExpenseDetailViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseDetailViewController);
    if (editor) {
        editor->setAnswerTarget(form);
        // These three values describe the list that Change opens, the same ones
        // makeExpenseListPicker() takes. They precede the line, so the editor has them once the
        // line is shown.
        editor->setPersonID(personID);
        editor->setRelatedExpenseID(relatedExpenseID);
        editor->setExcludedExpenseList(excludedExpenseIDs);
        editor->setExpenseDetailWithItem(line);
    }
    return editor;
}

// --- product picker and product line editor ---

CTProductListViewController* makeProductPicker(std::optional<qint64> warehouseID, qint64 type, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTProductListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTProductListViewController);
    if (picker) {
        // An empty optional means every warehouse, which keeps that case apart from any real ID.
        picker->initWithWarehouseID(warehouseID, type);
        // Passed as a plain QObject, without the cast used for the expense picker, so finding the
        // interface is left to the product picker.
        picker->setDelegate(delegate);
    }
    return picker;
}

CTProductDetailViewController* makeProductDetailEditor(const std::shared_ptr<TransItem>& line,
                                                       const CTProductLineSettings& settings, QObject* form)
{
    auto* editor = platform::ui::ScreenFactory::shared().make<CTProductDetailViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTProductDetailViewController);
    if (!editor)
        return nullptr;
    editor->setAnswerTarget(form);
    // The settings are applied in two steps around the line. The side and maximum come first, so
    // the line is taken in under them.
    editor->applySettings(settings);
    editor->setProductDetailWithTransItem(line);
    // The locks come last, so that filling in the line cannot undo them.
    editor->applyLocks(settings);
    return editor;
}

}  // namespace CTDetailRoutes
