/*
 * Edits the product lines of a document together with the warehouse they draw from. Lines live in
 * products_, and a change of warehouse is kept in editWarehouse_ until the save is reported.
 * Adding a line opens a picker, whose answer comes back through selectedProductAndWarehouse; that
 * appends the line and, if the warehouse changed, fetches new stock figures before the rows
 * reload. The cells are given this editor as delegate, and the update methods write edits into the
 * line at a given index. On save, isValidateQuantity checks the limits and reportOfSave builds the
 * report.
 */
#include "screens/transaction/lines/select_edit_product_view_controller.h"

#include "models/product.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "models/enum_util.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/product/product_view_model.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "services/helper.h"
#include "utils/nsdictionary_ext.h"

#include <QHash>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// One opener shared by all editors, empty until setPickerOpener fills it. Being a function-local
// static, it is built on first use, whatever the start-up order.
SelectEditProductViewController::PickerOpener& pickerOpener()
{
    static SelectEditProductViewController::PickerOpener opener;
    return opener;
}

// A warehouse's identifier as a whole number; none counts as 0.
qint64 warehouseNumber(const std::shared_ptr<Warehouse>& warehouse)
{
    return warehouse ? NSDictionaryExt::integerReading(warehouse->ID) : 0;
}

// Copies the Warehouse itself and not just the pointer, so a later change to the editor's copy
// does not reach the caller's object. Null stays null.
std::shared_ptr<Warehouse> copyOf(const std::shared_ptr<Warehouse>& warehouse)
{
    return warehouse ? std::make_shared<Warehouse>(*warehouse) : nullptr;
}

}  // namespace

SelectEditProductViewController::SelectEditProductViewController(QWidget* parent)
    : BaseLineEditorController(Texts{QStringLiteral("Select-Product"), QStringLiteral("selectProductView"),
                                     QStringLiteral("selectProductTitleLabel"), QStringLiteral("select_other_product"),
                                     QStringLiteral("confirm_remove_product_title"),
                                     QStringLiteral("confirm_remove_product_description")},
                               parent)
    , viewModel_(std::make_unique<ProductViewModel>())
{
}

// Defined here, where the full ProductViewModel type is included, because the unique_ptr needs it
// to delete the object.
SelectEditProductViewController::~SelectEditProductViewController() = default;

// Makes an editor ready to present for a draft. The lines are copied and null ones dropped, so
// edits reach the caller only through the completion and not by changing the lines passed in.
SelectEditProductViewController* SelectEditProductViewController::initForDraft(
    const TRXCreateNormal& draft, const QList<std::shared_ptr<TransItem>>& lines, Completion completion)
{
    auto* editor = LinesStoryboard::make<SelectEditProductViewController>(
        QStringLiteral("SelectEditProductViewController"), QStringLiteral("SelectEditProductViewController"));
    QList<std::shared_ptr<TransItem>> copies;
    for (const auto& line : lines)
        if (line)
            copies.append(line->copy());
    editor->setProducts(copies);
    editor->setWarehouse(draft.warehouse);
    const auto [variant, createType] = Helper::getVariantType(draft.type);
    editor->setType(variant);
    editor->setCreateType(createType);
    // Adding products is switched off only for variant 0 on a draft converted from an order. The
    // same flag turns on the quantity limit in isValidateQuantity.
    editor->setIsHiddenSelectProduct(variant == 0 && draft.isConvertFromOrder());
    editor->setCompletion(std::move(completion));
    editor->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    return editor;
}

void SelectEditProductViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // A null view model is ignored, so the one made in the constructor stays and
    // updateSelectedProductsStock can use viewModel_ unchecked.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void SelectEditProductViewController::setPickerOpener(PickerOpener opener)
{
    // Applies to every editor, open ones included. Passing an empty opener brings back the
    // built-in picker.
    pickerOpener() = std::move(opener);
}

void SelectEditProductViewController::viewDidLoad()
{
    BaseLineEditorController::viewDidLoad();
    // The working copy is taken once, at load, so the warehouse has to be set before the screen
    // loads.
    editWarehouse_ = copyOf(warehouse_);
    // The cell class has to be registered with the table before cellForRowAtIndexPath can dequeue
    // it.
    buildEditor([](TableView* table) { table->registerCell<EditProductTableViewCell>(); });
    addButton_->setAccessibleName(QStringLiteral("btn_save_product"));
    addTitleLabel_->setVisible(!isHiddenSelectProduct_);
}

// --- Save ---

bool SelectEditProductViewController::isValidateQuantity()
{
    // The limit counts only while adding products is switched off; otherwise any quantity passes.
    // With a maxAllowedQty of 5, a line of 5 passes, while a line of 6 shows the message and fails
    // the check. The first line over its limit ends the loop, so the message appears once.
    if (products_.isEmpty() || !isHiddenSelectProduct_)
        return true;
    for (const auto& line : products_) {
        if (line && line->QTY > line->maxAllowedQty) {
            showFailedNotificationWithMessage(platform::localized(QStringLiteral("SalesCreate-ExceedAllowedQty")));
            return false;
        }
    }
    return true;
}

// Returns the report instead of sending it, so that it can run later. It captures copies and not
// the editor itself, so it works after the editor has gone. The list is copied but its lines are
// shared pointers, so the receiver gets the very lines edited here. A destroyed delegate is
// skipped, as is one without the interface.
std::function<void()> SelectEditProductViewController::reportOfSave(QObject* delegate)
{
    QPointer<QObject> target = delegate;
    return [target, completion = completion_, products = products_, warehouse = editWarehouse_] {
        if (auto* receiver = qobject_cast<SelectEditProductViewControllerDelegate*>(target.data()))
            receiver->selectedProducts(products, warehouse);
        if (completion)
            completion(products, warehouse);
    };
}

// --- Adding a line ---

void SelectEditProductViewController::selectProduct()
{
    if (isHiddenSelectProduct_)
        return;
    // An installed opener takes over completely: it gets only this editor, and the built-in picker
    // below is not made.
    if (pickerOpener()) {
        pickerOpener()(this);
        return;
    }
    auto* picker = new SelectProductionListViewController;
    // The picker starts from the warehouse as edited so far, not from the one the editor was
    // opened with.
    picker->setWarehouse(editWarehouse_);
    picker->setVariantType(type_);
    picker->setCreateType(createType_);
    picker->setDelegate(this);
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    presentViewController(picker, true);
}

// Takes the picked line over as it is and sets its quantity to 1, both as number and as text. A
// null item is ignored, and its warehouse with it.
void SelectEditProductViewController::selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                                                  const std::shared_ptr<Warehouse>& warehouse)
{
    if (!item)
        return;
    item->QTY = 1;
    item->QTYString = QStringLiteral("1");
    // The line is appended before the stock request, so its product is among those asked for when
    // the warehouse changes.
    appendLine(item);
    // Warehouses are compared by number, not by pointer: going from 3 to 5 refreshes the stock,
    // while another object with number 3 does not. No warehouse counts as 0. editWarehouse_ has to
    // be replaced first, because the refresh reads it.
    if (warehouseNumber(warehouse) != warehouseNumber(editWarehouse_)) {
        editWarehouse_ = warehouse;
        updateSelectedProductsStock();
    }
    reloadOnMainQueue(false);
}

void SelectEditProductViewController::updateSelectedProductsStock()
{
    // Quotes and purchases make no request, so their lines keep the stock figures they have.
    if (products_.isEmpty() || type_ == TransactionVariantTypeQuote || createType_ == TransactionCreateTypePurchase)
        return;
    QList<qint64> itemIDs;
    for (const auto& line : products_)
        itemIDs.append(line->itemID);
    const qint64 warehouseID = warehouseNumber(editWarehouse_);
    const QJsonValue sent = editWarehouse_ && warehouseID != 0 ? QJsonValue(warehouseID) : QJsonValue(QJsonValue::Null);
    // The answer writes into the lines even after the editor has gone; only the reload needs it.
    const auto lines = products_;
    QPointer<SelectEditProductViewController> self(this);
    viewModel_->getStockInfoForProducts(
        itemIDs, sent, [self, lines, warehouseID](const QList<std::shared_ptr<Product>>& answer, const ProductViewModel::Error& error) {
            // On failure the lines keep their old stock and no message is shown.
            if (error)
                return;
            // The key follows the warehouse the request was sent for, even if another has been
            // chosen since. Warehouse 7 is sent as 7 and looked up under 7; with no warehouse,
            // null is sent and the figures are looked up under -1.
            const qint64 key = warehouseID != 0 ? warehouseID : -1;
            const QHash<qint64, double> stocks = Product::stockInWarehouse(answer, key);
            // A product the answer does not mention keeps the stock it had.
            for (const auto& line : lines)
                if (stocks.contains(line->itemID))
                    line->currentProductStock = stocks.value(line->itemID);
            if (self)
                self->reloadOnMainQueue(false);
        });
}

// --- Rows ---

void SelectEditProductViewController::updateDescription(const QString& text, int index)
{
    if (const auto line = lineAt(index)) {
        line->desc = text;
        // A longer or shorter text can change the height of its row, so the rows are measured
        // again. The number edits below do not need this.
        remeasureRows();
    }
}

// Number and text are stored together so that the two stay in step. An index without a line is
// ignored, as in the other update methods.
void SelectEditProductViewController::updateUnitPrice(double price, const QString& unitString, int index)
{
    if (const auto line = lineAt(index)) {
        line->rate = price;
        line->rateStr = unitString;
    }
}

void SelectEditProductViewController::updateDiscount(double discount, const QString& discountStr, int index)
{
    if (const auto line = lineAt(index)) {
        line->discount = discount;
        line->discountStr = discountStr;
    }
}

// Accepts any quantity while typing; the limit is left to isValidateQuantity.
void SelectEditProductViewController::updateQuantity(double quantity, const QString& qtyString, int index)
{
    if (const auto line = lineAt(index)) {
        line->QTY = quantity;
        line->QTYString = qtyString;
    }
}

TableViewCell* SelectEditProductViewController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const auto line = lineAt(indexPath.row);
    // A row without a line gets no cell, which covers an index that no longer matches products_.
    if (!line)
        return nullptr;
    auto* cell = tableView->dequeueCell<EditProductTableViewCell>(indexPath);
    // Cells are reused, so the flag, the line and the delegate are set again each time. The row
    // number goes along with the line because the update methods find their line by index.
    cell->setIsHiddenSelectProduct(isHiddenSelectProduct_);
    cell->loadProduct(line, type_, indexPath.row);
    cell->setDelegate(this);
    return cell;
}
