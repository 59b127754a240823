#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <memory>

class LKLabel;
class QPushButton;
class TransItem;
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
// Inputs (also taken from the router's properties of the same names when it loads): `delegate`,
// `products`, `isHiddenSelectAccount`; or `setProducts` with a completion.
class EditExpensesItemViewController : public BaseViewController,
                                       public platform::ui::TableViewDataSource,
                                       public platform::ui::TableViewDelegate,
                                       public EditExpensesAccountCellDelegate {
    Q_OBJECT
public:
    using Completion = std::function<void(const QList<std::shared_ptr<TransItem>>& items)>;
    // Opens the line picker that adds a line; its answer goes to `selectedProduct`.
    using PickerOpener = std::function<void(EditExpensesItemViewController* editor)>;

    explicit EditExpensesItemViewController(QWidget* parent = nullptr);

    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    // Keeps copies of `products`.
    void setProducts(const QList<std::shared_ptr<TransItem>>& products);
    const QList<std::shared_ptr<TransItem>>& products() const { return products_; }
    void setIsHiddenSelectAccount(bool hidden) { isHiddenSelectAccount_ = hidden; }
    static void setPickerOpener(PickerOpener opener);

    void closeScreenAction();
    void addAction();
    void selectProduct();
    void selectedProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse);

    void editTax(int index) override;
    void updateDescription(const QString& text, int index) override;
    void updateAmount(double amount, int index) override;
    void removeItem(int index) override;

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    bool isValidation();
    void reloadOnMainQueue(bool scrollToBottom);
    std::shared_ptr<TransItem> lineAt(int index) const;

    QPointer<QObject> delegate_;
    Completion completion_;
    QList<std::shared_ptr<TransItem>> products_;
    bool isHiddenSelectAccount_ = false;
    int currentProductIndex_ = 0;
    bool saving_ = false;

    LKLabel* titleLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    platform::ui::TableView* tableview_ = nullptr;
    QWidget* selectAccountView_ = nullptr;
    LKLabel* selectAccountTitleLabel_ = nullptr;
    QPushButton* addButton_ = nullptr;
};
