#pragma once

#include "screens/transaction/lines/base_line_editor_controller.h"
#include "screens/transaction/lines/cells/edit_product_table_view_cell.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"

#include <QtPlugin>

class ProductViewModel;
class TransTax;
class TRXCreateNormal;
class Warehouse;

// Told the edited product lines and the warehouse after a valid Save, once the editor is gone.
class SelectEditProductViewControllerDelegate {
public:
    virtual ~SelectEditProductViewControllerDelegate() = default;
    virtual void selectedProducts(const QList<std::shared_ptr<TransItem>>& products,
                                  const std::shared_ptr<Warehouse>& warehouse) = 0;
};
#define SelectEditProductViewControllerDelegate_iid "SelectEditProductViewControllerDelegate"
Q_DECLARE_INTERFACE(SelectEditProductViewControllerDelegate, SelectEditProductViewControllerDelegate_iid)

// The full-screen editor of the product lines of a sales or purchase document: every line as an
// editable row, more lines through the line picker (which may change the warehouse, refreshing
// every line's stock for sales invoices and orders), a line's tax through the tax picker,
// removal after a confirmation, and Save, which hands the list and the warehouse back. The
// editor changes the lines it is given in place: openers give it copies. While an invoice
// converts from an order, lines cannot be added or removed and Save holds every quantity to
// the line's allowed maximum.
//
// Inputs, set before it loads: `setDelegate`, `setProducts`, `setType`, `setCreateType`,
// `setWarehouse`, `setIsHiddenSelectProduct`; or `initForDraft`.
class SelectEditProductViewController : public BaseLineEditorController,
                                        public EditProductTableViewCellDelegate,
                                        public SelectProductionListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectProductionListViewControllerDelegate)
public:
    using Completion = std::function<void(const QList<std::shared_ptr<TransItem>>& products,
                                          const std::shared_ptr<Warehouse>& warehouse)>;
    // Opens the line picker that adds a line; its answer goes to `selectedProduct`.
    using PickerOpener = std::function<void(SelectEditProductViewController* editor)>;

    explicit SelectEditProductViewController(QWidget* parent = nullptr);
    ~SelectEditProductViewController() override;

    // An editor of copies of `lines`, set up for `draft` as the router sets it up.
    static SelectEditProductViewController* initForDraft(const TRXCreateNormal& draft,
                                                         const QList<std::shared_ptr<TransItem>>& lines,
                                                         Completion completion);

    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    void setProducts(const QList<std::shared_ptr<TransItem>>& products) { products_ = products; }
    void setType(qint64 type) { type_ = type; }
    void setCreateType(qint64 createType) { createType_ = createType; }
    void setWarehouse(const std::shared_ptr<Warehouse>& warehouse) { warehouse_ = warehouse; }
    void setIsHiddenSelectProduct(bool hidden) { isHiddenSelectProduct_ = hidden; }
    std::shared_ptr<Warehouse> editWarehouse() const { return editWarehouse_; }
    static void setPickerOpener(PickerOpener opener);

    void selectProduct() override;
    // The line picker's answer: the line joins the list with quantity 1; another warehouse
    // refreshes every line's stock.
    void selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                     const std::shared_ptr<Warehouse>& warehouse) override;

    // The rows' reports.
    void editTax(int index) override { pickTaxForLine(index); }
    void updateDescription(const QString& text, int index) override;
    void updateUnitPrice(double price, const QString& unitString, int index) override;
    void updateDiscount(double discount, const QString& discountStr, int index) override;
    void updateQuantity(double quantity, const QString& qtyString, int index) override;
    void removeProduct(int index) override { confirmRemoval(index); }

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    bool isValidForSave() override { return isValidateQuantity(); }
    // While converting from an order, every quantity within its line's allowed maximum.
    bool isValidateQuantity();
    std::function<void()> reportOfSave(QObject* delegate) override;

private:
    void updateSelectedProductsStock();

    std::unique_ptr<ProductViewModel> viewModel_;
    Completion completion_;
    qint64 type_ = 0;
    qint64 createType_ = 0;
    std::shared_ptr<Warehouse> warehouse_;
    std::shared_ptr<Warehouse> editWarehouse_;
    bool isHiddenSelectProduct_ = false;
};
