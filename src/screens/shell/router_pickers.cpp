// The selection pickers' routes (storyboard "Pickers").
#include "screens/shell/router.h"

#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"

using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

template <class T>
T* makePicker(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<T>(PickersStoryboard::kName, identifier);
}

}  // namespace

TableSelectViewController* Router::gotoSelectResource(ViewController* caller, qint64 selectType,
                                                      const SelectResourceOptions& options,
                                                      const TableSelectViewControllerDelegate& answers)
{
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    if (!caller || (!options.popup && !navigation))
        return nullptr;
    auto* picker = makePicker<TableSelectViewController>(PickersStoryboard::kTableSelectViewController);
    if (!picker)
        return nullptr;
    picker->setup(selectType, options.searchable, options.header, options.multipleSelect, options.initialSelected,
                  options.popup);
    picker->isShowNone = options.showNone;
    if (!options.noneText.isEmpty())
        picker->noneText = options.noneText;
    picker->selectedID = options.selectedID;
    picker->popAfterSelect = options.popAfterSelect;
    picker->tag = options.tag;
    picker->delegate = answers;
    if (options.popup)
        caller->presentViewController(new LKNavigationViewController(picker), true);
    else
        navigation->pushViewController(picker, true);
    return picker;
}

void Router::gotoSelectedItemPopup(ViewController* caller, qint64 selectType, const QVariant& current,
                                   const QString& titleScreen,
                                   std::function<void(const QVariant& item, qint64 type)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectedItemPopupController>(PickersStoryboard::kSelectedItemPopupController);
    if (!sheet)
        return;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->accountSelected = current.value<std::shared_ptr<Account>>();
    sheet->paymentMethodSelected = current.value<std::shared_ptr<PaymentMethod>>();
    if (current.metaType() == QMetaType::fromType<QString>())
        sheet->stringSelected = current.toString();
    sheet->setCompletion(std::move(completion));
    presentDeferred(caller, sheet);
}

void Router::gotoSelectTerm(ViewController* caller, const std::shared_ptr<Term>& current,
                            std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<NewSelectTermController>(PickersStoryboard::kNewSelectTermController);
    if (!sheet)
        return;
    sheet->termSelected = current;
    sheet->setCompletion(std::move(completion));
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectedItemPopupView(ViewController* caller, qint64 selectType, const QVariant& current,
                                       const QString& titleScreen,
                                       std::function<void(const QVariant& item, qint64 type)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectedItemPopupViewController>(PickersStoryboard::kSelectedItemPopupViewController);
    if (!sheet)
        return;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->itemSelected = current;
    sheet->setCompletion(std::move(completion));
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectTax(ViewController* caller, const std::shared_ptr<TransTax>& current,
                           std::function<void(const std::shared_ptr<TransTax>& tax)> onSelect,
                           std::function<void()> onDeleted)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectTaxViewController>(PickersStoryboard::kSelectTaxViewController);
    if (!sheet)
        return;
    sheet->taxSelected = current;
    sheet->onSelectTax = std::move(onSelect);
    sheet->onDeletedTax = std::move(onDeleted);
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectTermOlder(ViewController* caller, const std::shared_ptr<Term>& current,
                                 std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    if (!caller)
        return;
    auto* sheet = makePicker<SelectTermViewController>(PickersStoryboard::kSelectTermViewController);
    if (!sheet)
        return;
    sheet->termSelected = current;
    sheet->onSelectTerm = std::move(completion);
    caller->presentViewController(sheet, true);
}

void Router::gotoSelectCustomerPopup(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                     qint64 selectType, bool isConvertFrom, qint64 currentTransaction,
                                     std::function<void(const std::shared_ptr<Contact>& contact)> completion)
{
    if (!caller || !contact)
        return;
    auto* popup = makePicker<SelectCustomerViewController>(PickersStoryboard::kSelectCustomerViewController);
    if (!popup)
        return;
    popup->contact = contact;
    popup->selectType = selectType;
    popup->isConvertFrom = isConvertFrom;
    popup->currentTransaction = currentTransaction;
    popup->onSelected = std::move(completion);
    caller->presentViewController(popup, true);
}

void Router::gotoCustomerList(ViewController* caller, qint64 selectType, bool confirm,
                              std::function<void(const std::shared_ptr<Contact>& contact)> completion)
{
    if (!caller)
        return;
    auto* picker = makePicker<CustomerListViewController>(PickersStoryboard::kCustomerListViewController);
    if (!picker)
        return;
    picker->selectType = selectType;
    picker->isDontShowEditCustomerPopup = !confirm;
    picker->onSelected = std::move(completion);
    caller->presentViewController(picker, true);
}
