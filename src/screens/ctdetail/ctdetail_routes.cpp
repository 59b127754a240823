#include "screens/ctdetail/ctdetail_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"

namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---

CTProductListViewController* makeProductPicker(std::optional<qint64> warehouseID, qint64 type, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTProductListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTProductListViewController);
    if (picker) {
        picker->initWithWarehouseID(warehouseID, type);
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
    editor->applySettings(settings);
    editor->setProductDetailWithTransItem(line);
    editor->applyLocks(settings);
    return editor;
}

}  // namespace CTDetailRoutes
