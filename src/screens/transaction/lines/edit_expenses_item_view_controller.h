#pragma once

#include "screens/transaction/lines/base_line_editor_controller.h"
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"

#include <QtPlugin>

class Warehouse;

// Told the edited expense lines after a valid Save, once the editor is gone.
class EditExpensesItemViewControllerDelegate {
public:
    virtual ~EditExpensesItemViewControllerDelegate() = default;
    virtual void selectedItems(const QList<std::shared_ptr<TransItem>>& items) = 0;
};
#define EditExpensesItemViewControllerDelegate_iid "EditExpensesItemViewControllerDelegate"
Q_DECLARE_INTERFACE(EditExpensesItemViewControllerDelegate, EditExpensesItemViewControllerDelegate_iid)

// The full-screen editor of an expense's account lines: each line's description, amount and
// tax, more lines through the line picker in expense mode, removal after a confirmation, and
// Save, which checks that every tax is known and every amount above 0 and hands the list back.
// It works on copies of the lines it is given, so Close leaves the opener's lines as they were.
//
// Inputs, set before it loads: `setDelegate`, `setProducts`, `setIsHiddenSelectAccount`; or
// `setProducts` with a completion.
class EditExpensesItemViewController : public BaseLineEditorController,
                                       public EditExpensesAccountCellDelegate,
                                       public SelectProductionListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectProductionListViewControllerDelegate)
public:
    using Completion = std::function<void(const QList<std::shared_ptr<TransItem>>& items)>;
    // Opens the line picker that adds a line; its answer goes to `selectedProduct`.
    using PickerOpener = std::function<void(EditExpensesItemViewController* editor)>;

    explicit EditExpensesItemViewController(QWidget* parent = nullptr);

    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    // Keeps copies of `products`.
    void setProducts(const QList<std::shared_ptr<TransItem>>& products);
    void setIsHiddenSelectAccount(bool hidden) { isHiddenSelectAccount_ = hidden; }
    static void setPickerOpener(PickerOpener opener);

    void selectProduct() override;
    // The line picker's answer: the picked account line joins the list (the warehouse is not used).
    void selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                     const std::shared_ptr<Warehouse>& warehouse) override;

    void editTax(int index) override { pickTaxForLine(index); }
    void updateDescription(const QString& text, int index) override;
    void updateAmount(double amount, int index) override;
    void removeItem(int index) override { confirmRemoval(index); }

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    bool isValidForSave() override { return isValidation(); }
    // Every tax known by its name and every amount above 0; the first line that fails says so.
    bool isValidation();
    std::function<void()> reportOfSave(QObject* delegate) override;

private:
    Completion completion_;
    bool isHiddenSelectAccount_ = false;
};
