#pragma once

#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/ctdetail/product/ct_product_view_model.h"

#include <QPointer>
#include <QString>
#include <QtPlugin>

#include <limits>
#include <memory>

class LKLabel;
class Product;
class QPlainTextEdit;
class QPushButton;
class TransItem;
class TransTax;
namespace platform::ui {
class DetailTableViewCell;
class TextField;
} // namespace platform::ui

// How a product line editor is set up by its form: the kind of form, the most that may be typed as quantity
// (with the message that refuses Done above it), and the fields the form locks.
struct CTProductLineSettings {
    qint64 type = 0; // TransactionCreateType: 0 sales, 1 purchase
    double maxQty = std::numeric_limits<double>::max();
    QString exceedWarningMessage;
    bool preventSaveOnExceed = false;
    bool lockQuantity = false;
    bool lockPrice = false;
    bool lockDiscount = false;
    bool lockTax = false;
    bool hideRemove = false;
};

// The editor of one product line of a document: the product (which Change replaces through the product
// picker), the quantity with its stock and maximum checks, the unit price, the discount (at most 100 %), the
// tax and a description. It works on a copy of the form's line; Done answers the form that opened it with the
// edited line, Remove with none ("Item": null), and both then go back to that form, past a picker between
// them. Back answers nothing. It shows no line amount: the form works the totals out from the line.
class CTProductDetailViewController : public BaseCTDetailViewController,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate,
                                      public CTProductListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTProductListViewControllerDelegate)
public:
    // The rows, in the order they stand.
    enum Row {
        RowProduct,
        RowQuantity,
        RowQtyError,
        RowQtyRemaining,
        RowUnitPrice,
        RowDiscount,
        RowTax,
        RowDescription,
        RowRemove,
        RowCount
    };
    static constexpr int kRowHeight = 44;
    static constexpr int kQtyErrorHeight = 30;
    static constexpr int kQtyRemainingHeight = 60;
    static constexpr int kDescriptionHeight = 143;
    // The number fields' face, how far it shrinks and the room kept at the field's end.
    static constexpr double kFieldFontSize = 17;
    static constexpr int kFitMargin = 10;

    explicit CTProductDetailViewController(QWidget* parent = nullptr);
    ~CTProductDetailViewController() override;

    // --- Inputs, in the order the form gives them ---
    void setTransactionCreateType(qint64 type);
    void setMaximumProductQty(double maxQty, const QString& exceedWarningMessage, bool preventSave);
    // Shows a copy of `item`; the form's own line is never changed here.
    void setProductDetailWithTransItem(const std::shared_ptr<TransItem>& item);
    // Locks: each flag locks its field; `remove` hides the Remove row.
    void setDisableQuantity(bool quantity, bool price, bool discount, bool tax, bool remove);
    void setDeleteVisible(bool visible);
    // The form's side and maximum (before the line is shown) and its locks (after), as a form, or this editor
    // for a changed product, sets them.
    void applySettings(const CTProductLineSettings& settings);
    void applyLocks(const CTProductLineSettings& settings);
    CTProductLineSettings settings() const;
    // A test hands in a fake before the line is shown.
    void setViewModel(std::unique_ptr<CTProductViewModel> viewModel);

    // --- Actions ---
    void btnDoneDidClick();
    void btnChangeDidClick();
    void qtyDidChange();
    void getDefaultTax();
    // Opens an editor of the same form on `item` above the picker (the product was changed).
    void navigateToProductDetail(const std::shared_ptr<TransItem>& item);
    // CTProductListViewControllerDelegate: the product picked after Change.
    void productDidSelect(const std::shared_ptr<Product>& product) override;

    // --- What the editor shows and holds ---
    const std::shared_ptr<TransItem>& tempItem() const { return tempItem_; }
    qint64 type() const { return type_; }
    bool isStockNotEnough() const { return isStockNotEnough_; }
    bool isQtyExceedRemaining() const { return isQtyExceedRemaining_; }
    bool isTaxDisable() const { return isTaxDisable_; }
    bool isDiscountDisabled() const { return isDiscountDisabled_; }
    bool isDiscountRowShown() const;
    bool isRemoveShown() const { return isRemoveShown_; }
    LKLabel* lblProductName() const { return lblProductName_; }
    QPushButton* btnChangeProduct() const { return btnChangeProduct_; }
    platform::ui::TextField* txtQTY() const { return txtQTY_; }
    platform::ui::TextField* txtUnitPrice() const { return txtUnitPrice_; }
    platform::ui::TextField* txtDiscount() const { return txtDiscount_; }
    LKLabel* lblUnit() const { return lblUnit_; }
    LKLabel* lblDiscountPercent() const { return lblDiscountPercent_; }
    LKLabel* lblQtyError() const { return lblQtyError_; }
    platform::ui::DetailTableViewCell* cellTax() const { return cellTax_; }
    QPlainTextEdit* txtDescription() const { return txtDescription_; }
    platform::ui::TableViewCell* cellDelete() const { return cellDelete_; }

    // The static table.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

private:
    void showTaxFailure(const platform::Error& error);
    void build();
    platform::ui::TableViewCell* newRow(const QString& name);
    platform::ui::TextField* newNumberField(const QString& name, QWidget* row);
    void installNumberRule(platform::ui::TextField* field, bool grouping, std::optional<double> maximum);
    void fitFont(platform::ui::TextField* field);
    void showTax();
    void openTaxPicker();
    void removeLine();
    void reloadTableWithAnimation();
    void refreshQuantityLook();

    std::unique_ptr<CTProductViewModel> viewModel_;
    std::shared_ptr<TransItem> tempItem_;
    qint64 type_ = 0;
    bool isStockNotEnough_ = false;
    bool shouldShowQtyRemainingInfo_ = false;
    bool isQtyExceedRemaining_ = false;
    double maxQty_ = std::numeric_limits<double>::max();
    bool isPreventSaveOnExceedRemainingQty_ = false;
    bool isQtyDisable_ = false;
    bool isPriceDisable_ = false;
    bool isTaxDisable_ = false;
    bool isDiscountNone_ = false;
    bool isDiscountDisabled_ = false;
    bool isRemoveShown_ = true;
    QString exceedWarningMessage_;

    QList<platform::ui::TableViewCell*> rows_;
    LKLabel* lblProductName_ = nullptr;
    QPushButton* btnChangeProduct_ = nullptr;
    LKLabel* lblQtyTitle_ = nullptr;
    platform::ui::TextField* txtQTY_ = nullptr;
    LKLabel* lblUnit_ = nullptr;
    LKLabel* lblQtyError_ = nullptr;
    LKLabel* lblQtyRemaining_ = nullptr;
    LKLabel* lblUnitPriceTitle_ = nullptr;
    platform::ui::TextField* txtUnitPrice_ = nullptr;
    LKLabel* lblDiscountTitle_ = nullptr;
    platform::ui::TextField* txtDiscount_ = nullptr;
    LKLabel* lblDiscountPercent_ = nullptr;
    platform::ui::DetailTableViewCell* cellTax_ = nullptr;
    QPlainTextEdit* txtDescription_ = nullptr;
    platform::ui::TableViewCell* cellDelete_ = nullptr;
    LKLabel* lblRemove_ = nullptr;
};
