/*
 * Edits a list of expense lines in products_ on top of the shared line editor. setProducts() fills
 * the list with copies, the cells report their changes by row index, and the picker's answer is
 * appended. On Save isValidation() goes through the lines, and reportOfSave() packs the list into
 * a callable that serves the delegate and then the completion.
 */
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"

#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// One opener shared by all editors, created on first use, so setPickerOpener() can be called
// before any editor exists.
EditExpensesItemViewController::PickerOpener& pickerOpener()
{
    static EditExpensesItemViewController::PickerOpener opener;
    return opener;
}

}  // namespace

EditExpensesItemViewController::EditExpensesItemViewController(QWidget* parent)
    : BaseLineEditorController(Texts{QStringLiteral("Select expenses"), QStringLiteral("selectAccountView"),
                                     QStringLiteral("selectAccountTitleLabel"), QStringLiteral("Select another account"),
                                     QStringLiteral("Remove selected expenses?"),
                                     QStringLiteral("Latest expenses input will not be saved.")},
                               parent)
{
}

void EditExpensesItemViewController::setProducts(const QList<std::shared_ptr<TransItem>>& products)
{
    // Copies: the lines edited here reach the opener only through Save.
    products_.clear();
    // Null entries are dropped, which lets the loops over products_ dereference without a check.
    // Row indexes can therefore differ from positions in the list passed in.
    for (const auto& item : products)
        if (item)
            products_.append(item->copy());
}

void EditExpensesItemViewController::setPickerOpener(PickerOpener opener)
{
    pickerOpener() = std::move(opener);
}

void EditExpensesItemViewController::viewDidLoad()
{
    BaseLineEditorController::viewDidLoad();
    // Must register the same cell type that cellForRowAtIndexPath() dequeues.
    buildEditor([](TableView* table) { table->registerCell<EditExpensesAccountCell>(); });
    addTitleLabel_->setVisible(!isHiddenSelectAccount_);
}

bool EditExpensesItemViewController::isValidation()
{
    for (const auto& item : products_) {
        // A tax with an ID but an empty name blocks Save. A line without a tax, or with a tax ID
        // of 0 or less, passes this check.
        if (item->tax && item->tax->ID > 0 && item->tax->name.isEmpty()) {
            showFailedNotificationWithMessage(platform::localized(QStringLiteral("TransactionCreate-WaitTax")));
            return false;
        }
        // Zero and negative amounts are both refused. The tax check comes first, so a line failing
        // both shows the tax message; an empty list passes.
        if (item->amount <= 0) {
            showFailedNotificationWithMessage(platform::localized(QStringLiteral("TransactionCreate-EnterAmount")));
            return false;
        }
    }
    return true;
}

std::function<void()> EditExpensesItemViewController::reportOfSave(QObject* delegate)
{
    // The callable holds a weak pointer to the delegate and its own copies of the completion and
    // the list, so it can run after the editor is gone. Copying the list copies shared pointers:
    // the receivers get the very line objects edited here.
    QPointer<QObject> target = delegate;
    return [target, completion = completion_, items = products_] {
        if (auto* receiver = qobject_cast<EditExpensesItemViewControllerDelegate*>(target.data()))
            receiver->selectedItems(items);
        if (completion)
            completion(items);
    };
}

void EditExpensesItemViewController::selectProduct()
{
    // An installed opener replaces the built-in picker entirely.
    if (pickerOpener()) {
        pickerOpener()(this);
        return;
    }
    auto* picker = new SelectProductionListViewController;
    picker->setIsExpenses(true);
    picker->setDelegate(this);
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    presentViewController(picker, true);
}

void EditExpensesItemViewController::selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                                                 const std::shared_ptr<Warehouse>&)
{
    if (item)
        appendLine(item);
}

void EditExpensesItemViewController::updateDescription(const QString& text, int index)
{
    if (const auto item = lineAt(index)) {
        item->desc = text;
        // A longer or shorter description can change the height its row needs.
        remeasureRows();
    }
}

void EditExpensesItemViewController::updateAmount(double amount, int index)
{
    if (const auto item = lineAt(index)) {
        item->amount = amount;
        // The text form is renewed after the number, so that both describe the same amount.
        item->amountStr = item->formattedAmount();
    }
}

TableViewCell* EditExpensesItemViewController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const auto item = lineAt(indexPath.row);
    if (!item)
        return nullptr;
    // A dequeued cell may have served another row, so line, index and delegate are set each time.
    // The index given here is the one that comes back in updateAmount() and the other cell
    // callbacks.
    auto* cell = tableView->dequeueCell<EditExpensesAccountCell>(indexPath);
    cell->loadProduct(item, indexPath.row);
    cell->setDelegate(this);
    return cell;
}
