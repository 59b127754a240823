#include "screens/pickers/pickers_routes.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "platform/ui/screen_factory.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"

namespace PickersRoutes {

namespace {

template <class T>
T* makePicker(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<T>(PickersStoryboard::kName, identifier);
}

}  // namespace

TableSelectViewController* makeResourcePicker(qint64 selectType, const SelectResourceOptions& options,
                                              const TableSelectViewControllerDelegate& answers)
{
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
    return picker;
}

SelectedItemPopupController* makeItemSheet(qint64 selectType, const QVariant& current, const QString& titleScreen,
                                           std::function<void(const QVariant& item, qint64 type)> completion)
{
    auto* sheet = makePicker<SelectedItemPopupController>(PickersStoryboard::kSelectedItemPopupController);
    if (!sheet)
        return nullptr;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->accountSelected = current.value<std::shared_ptr<Account>>();
    sheet->paymentMethodSelected = current.value<std::shared_ptr<PaymentMethod>>();
    if (current.metaType() == QMetaType::fromType<QString>())
        sheet->stringSelected = current.toString();
    sheet->setCompletion(std::move(completion));
    return sheet;
}

NewSelectTermController* makeTermSheet(const std::shared_ptr<Term>& current,
                                       std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    auto* sheet = makePicker<NewSelectTermController>(PickersStoryboard::kNewSelectTermController);
    if (!sheet)
        return nullptr;
    sheet->termSelected = current;
    sheet->setCompletion(std::move(completion));
    return sheet;
}

SelectedItemPopupViewController* makeOlderItemSheet(qint64 selectType, const QVariant& current,
                                                    const QString& titleScreen,
                                                    SelectedItemPopupViewControllerDelegate* delegate)
{
    auto* sheet = makePicker<SelectedItemPopupViewController>(PickersStoryboard::kSelectedItemPopupViewController);
    if (!sheet)
        return nullptr;
    sheet->selectType = selectType;
    sheet->titleScreen = titleScreen;
    sheet->itemSelected = current;
    sheet->setDelegate(delegate);
    return sheet;
}

SelectTaxViewController* makeTaxPicker(const std::shared_ptr<TransTax>& current,
                                       SelectTaxViewControllerDelegate* delegate)
{
    auto* sheet = makePicker<SelectTaxViewController>(PickersStoryboard::kSelectTaxViewController);
    if (!sheet)
        return nullptr;
    sheet->taxSelected = current;
    sheet->setDelegate(delegate);
    return sheet;
}

SelectTermViewController* makeOlderTermPicker(const std::shared_ptr<Term>& current,
                                              SelectTermViewControllerDelegate* delegate)
{
    auto* sheet = makePicker<SelectTermViewController>(PickersStoryboard::kSelectTermViewController);
    if (!sheet)
        return nullptr;
    sheet->termSelected = current;
    sheet->setDelegate(delegate);
    return sheet;
}

SelectCustomerViewController* makeContactConfirmation(const std::shared_ptr<Contact>& contact, qint64 selectType,
                                                      bool isConvertFrom, qint64 currentTransaction,
                                                      SelectCustomerViewControllerDelegate* delegate)
{
    auto* popup = makePicker<SelectCustomerViewController>(PickersStoryboard::kSelectCustomerViewController);
    if (!popup)
        return nullptr;
    popup->contact = contact;
    popup->selectType = selectType;
    popup->isConvertFrom = isConvertFrom;
    popup->currentTransaction = currentTransaction;
    popup->setDelegate(delegate);
    return popup;
}

CustomerListViewController* makeContactList(qint64 selectType, bool confirm,
                                            CustomerListViewControllerDelegate* delegate)
{
    auto* picker = makePicker<CustomerListViewController>(PickersStoryboard::kCustomerListViewController);
    if (!picker)
        return nullptr;
    picker->selectType = selectType;
    picker->isDontShowEditCustomerPopup = !confirm;
    picker->setDelegate(delegate);
    return picker;
}

}  // namespace PickersRoutes
