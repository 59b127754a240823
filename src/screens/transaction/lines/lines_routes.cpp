/*
 * Builds the line pickers and line editors and fills in their inputs before the router shows them.
 * The two makers that take a draft first split on its type: an expense gets an expense screen made
 * on the spot, while other drafts are turned into a variant and a create type by
 * Helper::getVariantType and passed on to the maker with explicit arguments. Each screen comes
 * from the shared ScreenFactory, and a null from there is returned before any setter runs, so
 * callers have to check for null.
 */
#include "screens/transaction/lines/lines_routes.h"

#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/ui/screen_factory.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "services/helper.h"

namespace LinesRoutes {

// Only an expense draft gets past the first branch. Its picker receives the delegate and the
// expense switch but no warehouse, variant or create type, so those keep the picker's own
// defaults.
SelectProductListController* makeProductPicker(const TRXCreateNormal& draft, QObject* delegate)
{
    if (draft.type != TransactionTypeExpense) {
        const auto [variant, createType] = Helper::getVariantType(draft.type);
        return makeProductPicker(qint64(variant), draft.warehouse, qint64(createType), delegate);
    }
    auto* picker = platform::ui::ScreenFactory::shared().make<SelectProductListController>(
        LinesStoryboard::kProduct, LinesStoryboard::kSelectProductListController);
    if (!picker)
        return nullptr;
    picker->setDelegate(delegate);
    // Without this switch the picker, which is the same class for both uses, would not know that
    // it has to list expense accounts rather than products.
    picker->setIsExpenses(true);
    return picker;
}

SelectProductListController* makeProductPicker(qint64 variantType, const std::shared_ptr<Warehouse>& warehouse,
                                               qint64 createType, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<SelectProductListController>(
        LinesStoryboard::kProduct, LinesStoryboard::kSelectProductListController);
    if (!picker)
        return nullptr;
    picker->setDelegate(delegate);
    // A null warehouse is not handed over, so the picker stays as it was built, which stands for
    // every warehouse.
    if (warehouse)
        picker->setWarehouse(warehouse);
    picker->setVariantType(variantType);
    picker->setCreateType(createType);
    return picker;
}

// An expense draft is answered here, with its account selection kept visible; the draft's
// warehouse plays no part in it. The lines are handed over as they are, not copied by this maker.
BaseLineEditorController* makeLinesEditor(const TRXCreateNormal& draft, const QList<std::shared_ptr<TransItem>>& products,
                                          QObject* delegate)
{
    const auto& factory = platform::ui::ScreenFactory::shared();
    if (draft.type == TransactionTypeExpense) {
        auto* editor = factory.make<EditExpensesItemViewController>(LinesStoryboard::kEditExpensesItemViewController,
                                                                    LinesStoryboard::kEditExpensesItemViewController);
        if (!editor)
            return nullptr;
        editor->setDelegate(delegate);
        editor->setProducts(products);
        editor->setIsHiddenSelectAccount(false);
        return editor;
    }
    const auto [variant, createType] = Helper::getVariantType(draft.type);
    // The add-product row is hidden only when both conditions hold: an invoice converted from an
    // order gives true, while an invoice typed in afresh, or a converted draft of another variant,
    // gives false.
    return makeProductLinesEditor(qint64(variant), qint64(createType), draft.warehouse, products,
                                  variant == TransactionVariantTypeInvoice && draft.isConvertFromOrder(), delegate);
}

BaseLineEditorController* makeProductLinesEditor(qint64 variantType, qint64 createType,
                                                 const std::shared_ptr<Warehouse>& warehouse,
                                                 const QList<std::shared_ptr<TransItem>>& products,
                                                 bool isHiddenSelectProduct, QObject* delegate)
{
    auto* editor = platform::ui::ScreenFactory::shared().make<SelectEditProductViewController>(
        LinesStoryboard::kSelectEditProductViewController, LinesStoryboard::kSelectEditProductViewController);
    if (!editor)
        return nullptr;
    editor->setDelegate(delegate);
    // As in the product picker, the setter is skipped for a null warehouse, so the editor then
    // keeps its own default.
    if (warehouse)
        editor->setWarehouse(warehouse);
    editor->setProducts(products);
    editor->setType(variantType);
    editor->setCreateType(createType);
    editor->setIsHiddenSelectProduct(isHiddenSelectProduct);
    return editor;
}

SelectProductionListViewController* makeProductionListPicker(qint64 variantType, const std::shared_ptr<Warehouse>& warehouse,
                                                             qint64 createType, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<SelectProductionListViewController>(
        LinesStoryboard::kSelectProductionListViewController, LinesStoryboard::kSelectProductionListViewController);
    if (!picker)
        return nullptr;
    picker->setDelegate(delegate);
    picker->setVariantType(variantType);
    // Unlike the makers above, this one passes the warehouse on even when it is null.
    picker->setWarehouse(warehouse);
    picker->setCreateType(createType);
    return picker;
}

}  // namespace LinesRoutes
