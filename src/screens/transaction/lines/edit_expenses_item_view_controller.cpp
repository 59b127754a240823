#include "screens/transaction/lines/edit_expenses_item_view_controller.h"

#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

EditExpensesItemViewController::PickerOpener& pickerOpener()
{
    static EditExpensesItemViewController::PickerOpener opener;
    return opener;
}

}  // namespace

EditExpensesItemViewController::EditExpensesItemViewController(QWidget* parent)
    : BaseViewController(parent)
{
}

void EditExpensesItemViewController::setProducts(const QList<std::shared_ptr<TransItem>>& products)
{
    // Copies: the lines edited here reach the opener only through Save.
    products_.clear();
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
    BaseViewController::viewDidLoad();
    if (property("delegate").isValid())
        delegate_ = property("delegate").value<QObject*>();
    if (property("products").isValid())
        setProducts(property("products").value<QList<std::shared_ptr<TransItem>>>());
    if (property("isHiddenSelectAccount").isValid())
        isHiddenSelectAccount_ = property("isHiddenSelectAccount").toBool();

    platform::ui::setBackgroundColor(this, UIColorExt::colorWithHex(0xE5E5E5));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(LinesChrome::makeHeader(this, &titleLabel_, &closeButton_, [this] { closeScreenAction(); }));
    titleLabel_->setText(LinesChrome::text(QStringLiteral("Select expenses")));
    tableview_ = new TableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    tableview_->registerCell<EditExpensesAccountCell>();
    tableview_->setEstimatedRowHeight(44);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
    platform::ui::setBackgroundColor(tableview_->viewport(), UIColorExt::colorWithHex(0xE5E5E5));
    column->addWidget(tableview_, 1);
    selectAccountView_ = LinesChrome::makeEditorBar(
        this, QStringLiteral("selectAccountView"), QStringLiteral("selectAccountTitleLabel"),
        LinesChrome::text(QStringLiteral("Select another account")), &selectAccountTitleLabel_, &addButton_,
        [this] { selectProduct(); }, [this] { addAction(); });
    selectAccountTitleLabel_->setVisible(!isHiddenSelectAccount_);
    column->addWidget(selectAccountView_);
}

void EditExpensesItemViewController::closeScreenAction()
{
    dismissViewController(true);
}

bool EditExpensesItemViewController::isValidation()
{
    for (const auto& item : products_) {
        if (item->tax && item->tax->ID > 0 && item->tax->name.isEmpty()) {
            showFailedNotificationWithMessage(LinesChrome::text(QStringLiteral("TransactionCreate-WaitTax")));
            return false;
        }
        if (item->amount <= 0) {
            showFailedNotificationWithMessage(LinesChrome::text(QStringLiteral("TransactionCreate-EnterAmount")));
            return false;
        }
    }
    return true;
}

void EditExpensesItemViewController::addAction()
{
    if (saving_)
        return;
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    if (!isValidation())
        return;
    saving_ = true;
    QPointer<EditExpensesItemViewController> self(this);
    platform::MainQueue::after(0, this, [self] {
        if (!self)
            return;
        QPointer<QObject> delegate = self->delegate_;
        const Completion completion = self->completion_;
        const auto items = self->products_;
        self->dismissViewController(true, [delegate, completion, items] {
            if (auto* target = qobject_cast<EditExpensesItemViewControllerDelegate*>(delegate.data()))
                target->selectedItems(items);
            if (completion)
                completion(items);
        });
    });
}

void EditExpensesItemViewController::selectProduct()
{
    if (pickerOpener()) {
        pickerOpener()(this);
        return;
    }
    auto* picker = new SelectProductionListViewController;
    picker->setIsExpenses(true);
    picker->setCompletion(platform::ui::guarded(this, [this](const std::shared_ptr<TransItem>& item,
                                                             const std::shared_ptr<Warehouse>& warehouse) {
        selectedProduct(item, warehouse);
    }));
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    presentViewController(picker, true);
}

void EditExpensesItemViewController::selectedProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>&)
{
    if (!item)
        return;
    products_.append(item);
    reloadOnMainQueue(true);
}

void EditExpensesItemViewController::reloadOnMainQueue(bool scrollToBottom)
{
    QPointer<EditExpensesItemViewController> self(this);
    platform::MainQueue::after(0, this, [self, scrollToBottom] {
        if (!self)
            return;
        self->tableview_->reloadData();
        if (scrollToBottom && !self->products_.isEmpty())
            self->tableview_->scrollToRow(IndexPath::forRow(int(self->products_.size()) - 1, 0),
                                          TableView::ScrollPosition::Bottom);
    });
}

std::shared_ptr<TransItem> EditExpensesItemViewController::lineAt(int index) const
{
    return index >= 0 && index < products_.size() ? products_.at(index) : nullptr;
}

void EditExpensesItemViewController::editTax(int index)
{
    const auto item = lineAt(index);
    if (!item)
        return;
    currentProductIndex_ = index;
    LinesHooks::pickTax(this, item->tax, platform::ui::guarded(this, [this](const std::shared_ptr<TransTax>& tax) {
                            const auto current = lineAt(currentProductIndex_);
                            if (!current)
                                return;
                            current->tax = tax;
                            tableview_->reloadData();
                        }));
}

void EditExpensesItemViewController::updateDescription(const QString& text, int index)
{
    if (const auto item = lineAt(index))
        item->desc = text;
}

void EditExpensesItemViewController::updateAmount(double amount, int index)
{
    if (const auto item = lineAt(index)) {
        item->amount = amount;
        item->amountStr = item->formattedAmount();
    }
}

void EditExpensesItemViewController::removeItem(int index)
{
    const auto item = lineAt(index);
    if (!item)
        return;
    QPointer<EditExpensesItemViewController> self(this);
    showAlertWithTitle(LinesChrome::text(QStringLiteral("Remove selected expenses?")),
                       LinesChrome::text(QStringLiteral("Latest expenses input will not be saved.")), QImage(),
                       LinesChrome::text(QStringLiteral("Common-Remove")),
                       [self, item] {
                           if (!self)
                               return;
                           self->products_.removeOne(item);
                           self->reloadOnMainQueue(false);
                       },
                       LinesChrome::text(QStringLiteral("Common-Cancel")), {});
}

int EditExpensesItemViewController::numberOfRowsInSection(TableView*, int)
{
    return int(products_.size());
}

TableViewCell* EditExpensesItemViewController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const auto item = lineAt(indexPath.row);
    if (!item)
        return nullptr;
    auto* cell = tableView->dequeueCell<EditExpensesAccountCell>(indexPath);
    cell->loadProduct(item, indexPath.row);
    cell->setDelegate(this);
    return cell;
}

int EditExpensesItemViewController::heightForHeaderInSection(TableView*, int)
{
    return 0;
}

int EditExpensesItemViewController::heightForFooterInSection(TableView*, int)
{
    return 0;
}
