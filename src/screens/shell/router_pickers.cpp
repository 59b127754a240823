// The selection pickers' routes (storyboard "Pickers"), made by PickersRoutes.
#include "screens/shell/router.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/pickers_routes.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_routes.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/transaction_routes.h"

using platform::ui::NavigationController;
using platform::ui::ViewController;

// Answers the picker so that the caller can go on working with it; null means that nothing was
// shown.
TableSelectViewController* Router::gotoSelectResource(ViewController* caller, qint64 selectType,
                                                      const SelectResourceOptions& options,
                                                      const TableSelectViewControllerDelegate& answers)
{
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    // Only a push needs a stack. With popup true, a caller without a navigation controller still
    // gets its picker; with popup false, the same caller gets null before a picker is made.
    if (!caller || (!options.popup && !navigation))
        return nullptr;
    TableSelectViewController* picker = PickersRoutes::makeResourcePicker(selectType, options, answers);
    if (!picker)
        return nullptr;
    // As a popup the picker becomes the root of a navigation stack of its own, so it does not
    // touch the caller's stack. Otherwise it joins that stack.
    if (options.popup)
        caller->presentViewController(new LKNavigationViewController(picker), true);
    else
        navigation->pushViewController(picker, true);
    return picker;
}

TokenSelectViewController* Router::gotoTokenSelect(ViewController* caller, qint64 type,
                                                  const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    // Covers two cases, a null caller and a caller outside a navigation stack, since both leave
    // navigation null.
    if (!navigation)
        return nullptr;
    // The caller becomes the delegate only if it adopts the interface; otherwise the picker gets
    // null and is still pushed.
    TokenSelectViewController* picker =
        ProductRoutes::makeTokenSelect(type, tokens, adoptingDelegate<TokenSelectViewControllerDelegate>(caller));
    if (picker)
        navigation->pushViewController(picker, true);
    // Null when the maker gave nothing; otherwise the picker is already on the caller's stack and
    // must not be pushed again.
    return picker;
}

void Router::gotoSelectedItemPopup(ViewController* caller, qint64 selectType, const QVariant& current,
                                   const QString& titleScreen,
                                   std::function<void(const QVariant& item, qint64 type)> completion)
{
    // Checked before the maker runs, so no sheet is built that nobody could present.
    if (!caller)
        return;
    // The completion is moved into the maker and must not be used after this call. The sheet goes
    // through presentDeferred, while gotoSelectTerm presents its own directly.
    if (auto* sheet = PickersRoutes::makeItemSheet(selectType, current, titleScreen, std::move(completion)))
        presentDeferred(caller, sheet);
}

void Router::gotoSelectTerm(ViewController* caller, const std::shared_ptr<Term>& current,
                            std::function<void(const std::shared_ptr<Term>& term)> completion)
{
    if (!caller)
        return;
    // A null sheet ends the route without calling the completion from here, so a caller must not
    // count on an answer.
    if (auto* sheet = PickersRoutes::makeTermSheet(current, std::move(completion)))
        caller->presentViewController(sheet, true);
}

// Takes the same inputs as gotoSelectedItemPopup but answers through a delegate, not a completion,
// and presents at once.
void Router::gotoSelectedItemPopupView(ViewController* caller, qint64 selectType, const QVariant& current,
                                       const QString& titleScreen, SelectedItemPopupViewControllerDelegate* delegate)
{
    if (!caller)
        return;
    // The delegate is a raw pointer that this route does not keep alive; its owner has to mind its
    // lifetime while the sheet can still use it.
    if (auto* sheet = PickersRoutes::makeOlderItemSheet(selectType, current, titleScreen, delegate))
        caller->presentViewController(sheet, true);
}

void Router::gotoSelectTax(ViewController* caller, const std::shared_ptr<TransTax>& current,
                           SelectTaxViewControllerDelegate* delegate)
{
    if (!caller)
        return;
    // The current tax is handed over unchecked, so a null one reaches the maker.
    if (auto* sheet = PickersRoutes::makeTaxPicker(current, delegate))
        caller->presentViewController(sheet, true);
}

void Router::gotoOtherField(ViewController* caller, qint64 overviewType, qint64 variantType, bool isConvertFromOrder,
                            OtherFieldViewControllerDelegate* delegate)
{
    // No navigation controller is asked for, since the sheet is presented and not pushed.
    if (!caller)
        return;
    // The sheet slides itself in over the caller.
    if (auto* sheet = TransactionRoutes::makeOtherField(overviewType, variantType, isConvertFromOrder, delegate))
        caller->presentViewController(sheet, false);
}

void Router::gotoSelectTermOlder(ViewController* caller, const std::shared_ptr<Term>& current,
                                 SelectTermViewControllerDelegate* delegate)
{
    if (!caller)
        return;
    // Uses the delegate given as an argument; unlike gotoTokenSelect, it never tries the caller in
    // its place.
    if (auto* sheet = PickersRoutes::makeOlderTermPicker(current, delegate))
        caller->presentViewController(sheet, true);
}

void Router::gotoSelectCustomerPopup(ViewController* caller, const std::shared_ptr<Contact>& contact,
                                     qint64 selectType, bool isConvertFrom, qint64 currentTransaction,
                                     SelectCustomerViewControllerDelegate* delegate)
{
    // The popup confirms one given contact, so without a contact there is nothing to show and the
    // route ends as it does for a null caller.
    if (!caller || !contact)
        return;
    if (auto* popup =
            PickersRoutes::makeContactConfirmation(contact, selectType, isConvertFrom, currentTransaction, delegate))
        caller->presentViewController(popup, true);
}

void Router::gotoCustomerList(ViewController* caller, qint64 selectType, bool confirm,
                              CustomerListViewControllerDelegate* delegate)
{
    if (!caller)
        return;
    // The confirm flag is only handed to the maker; this route does not open
    // gotoSelectCustomerPopup itself.
    if (auto* picker = PickersRoutes::makeContactList(selectType, confirm, delegate))
        caller->presentViewController(picker, true);
}
