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

SelectProductListController* makeProductPicker(const TRXCreateNormal& draft, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<SelectProductListController>(
        LinesStoryboard::kProduct, LinesStoryboard::kSelectProductListController);
    if (!picker)
        return nullptr;
    picker->setDelegate(delegate);
    if (draft.type == TransactionTypeExpense) {
        picker->setIsExpenses(true);
    } else {
        if (draft.warehouse)
            picker->setWarehouse(draft.warehouse);
        const auto [variant, createType] = Helper::getVariantType(draft.type);
        picker->setVariantType(qint64(variant));
        picker->setCreateType(qint64(createType));
    }
    return picker;
}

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
    auto* editor = factory.make<SelectEditProductViewController>(LinesStoryboard::kSelectEditProductViewController,
                                                                 LinesStoryboard::kSelectEditProductViewController);
    if (!editor)
        return nullptr;
    editor->setDelegate(delegate);
    if (draft.warehouse)
        editor->setWarehouse(draft.warehouse);
    const auto [variant, createType] = Helper::getVariantType(draft.type);
    editor->setProducts(products);
    editor->setType(qint64(variant));
    editor->setCreateType(qint64(createType));
    editor->setIsHiddenSelectProduct(variant == TransactionVariantTypeInvoice && draft.isConvertFromOrder());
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
    picker->setWarehouse(warehouse);
    picker->setCreateType(createType);
    return picker;
}

}  // namespace LinesRoutes
