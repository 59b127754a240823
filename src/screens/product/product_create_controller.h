#pragma once

#include "components/lk_upload_view.h"
#include "components/text_binding.h"
#include "components/text_field_new_table_cell.h"
#include "platform/error.h"
#include "platform/ui/table_view.h"
#include "screens/product/cells/product_switch_table_cell.h"
#include "screens/product/cells/text_field_subtitle_new_cell.h"
#include "screens/product/product_form_controller.h"
#include "screens/product/product_form_table.h"
#include "screens/product/token_select_view_controller.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <memory>
#include <optional>

class Product;
class TableSelectViewController;
class TransactionTag;
struct PickerItem;

// Told by the product form of the product the service saved. The form hands over the service's
// record; the opener's own product is never changed by the form.
class ProductCreateControllerDelegate {
public:
    virtual ~ProductCreateControllerDelegate() = default;
    virtual void updatedProduct(const std::shared_ptr<Product>& product) = 0;
    virtual void createdProduct(const std::shared_ptr<Product>& product) = 0;
};
Q_DECLARE_INTERFACE(ProductCreateControllerDelegate, "ProductCreateControllerDelegate")

// The product form: creates a product or edits one. One table whose rows follow the product
// being edited (a copy of the opener's): the picture; name, code, description, unit and
// categories; and, as the user's roles allow, stock tracking with its inventory account, buying
// with its price, account and tax, selling with its price, account and tax. Switching a part off
// hides its rows and keeps their values. Accounts and unit the user has not chosen come from the
// company's defaults ("v1/products/new"), or placeholders when those fail. Save checks the name,
// then creates (the opener hears of it 0.1 s later and the form leaves the stack) or updates (the
// form pops). Back asks before it throws changes away.
//
// The product and its rules are the shared ProductFormModel, the table's layout and tap routes the
// shared ProductFormTable; this form makes its own cells and keeps its own ways of saving and
// leaving, and says where it differs from the view-based form.
class ProductCreateController : public ProductFormController,
                                public ProductFormTable,
                                public TextFieldNewTableCellDelegate,
                                public TextFieldSubtitleNewCellDelegate,
                                public ProductSwitchTableCellDelegate,
                                public TokenSelectViewControllerDelegate,
                                public LKUploadViewDelegate {
    Q_OBJECT
    Q_INTERFACES(TokenSelectViewControllerDelegate)
public:
    // A row's kind; the tag of its cell and of the picker it opens (the form model's row tags).
    enum CellType : int {
        ProductCreateSwitchCellTrack = ProductFormModel::kTrackSwitch,
        ProductCreateSwitchCellBuy = ProductFormModel::kBuySwitch,
        ProductCreateSwitchCellSell = ProductFormModel::kSellSwitch,
        ProductCreateCellAccountTrack = ProductFormModel::kTrackAccount,
        ProductCreateCellAccountBuy = ProductFormModel::kBuyAccount,
        ProductCreateCellAccountSell = ProductFormModel::kSellAccount,
        ProductCreateCellUnit = ProductFormModel::kUnit,
        ProductCreateCellTaxBuy = ProductFormModel::kBuyTax,
        ProductCreateCellTaxSell = ProductFormModel::kSellTax,
        ProductCreateCellPriceBuy = ProductFormModel::kBuyPrice,
        ProductCreateCellPriceSell = ProductFormModel::kSellPrice,
        ProductCreateCellName = ProductFormModel::kName,
        ProductCreateCellCode = ProductFormModel::kCode,
        ProductCreateCellDescription = ProductFormModel::kDescription,
    };
    // The table's sections, by index.
    enum SectionType : int {
        ProductCreateSectionImage = ProductFormModel::kImageSection,
        ProductCreateSectionGeneral = ProductFormModel::kGeneralSection,
        ProductCreateSectionTrackInfo = ProductFormModel::kTrackSection,
        ProductCreateSectionBuyInfo = ProductFormModel::kBuySection,
        ProductCreateSectionSellInfo = ProductFormModel::kSellSection,
    };
    // No cell for the row on screen: the tag handed to the pickers' openers.
    static constexpr int kNoTag = ProductFormModel::kNoTag;
    // How long after a created product's answer the opener is told.
    static constexpr int kCreatedDelayMs = 100;

    explicit ProductCreateController(QWidget* parent = nullptr);
    ~ProductCreateController() override;

    // Inputs, set before the screen loads. Editing works on a copy of `productValue`: the opener's
    // record changes only through the saved product it is handed.
    void initWithProduct(const std::shared_ptr<Product>& productValue);
    void setEditMode(bool isEditMode) { isEditMode_ = isEditMode; }

    ProductCreateControllerDelegate* delegate() const;
    bool isCallingApi() const { return isCallingApi_; }
    bool isUpdating() const { return isUpdating_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    QWidget* mainView() const { return mainView_; }

    // --- Row values, read from the product as it stands ---
    QString nameOfProduct() const { return form_.name(); }
    QString codeOfProduct() const { return form_.code(); }
    QString descriptionOfProduct() const { return form_.description(); }
    QString nameOfSelectedUnit() const { return form_.unitName(); }
    QString detailOfSelectedCategories() const { return form_.categoriesText(); }
    bool stateOfITrackSwitch() const { return form_.isTrackOn(); }
    bool shouldDisableITrackSwitch() const { return form_.isTrackInventoryDisable(); }
    bool stateOfIBuySwitch() const { return form_.isBuyOn(); }
    bool shouldDisableIBuySwitch() const { return form_.isBuySwitchLocked(); }
    bool stateOfISellSwitch() const { return form_.isSellOn(); }
    bool shouldDisableISellSwitch() const { return form_.isSellSwitchLocked(); }
    QString fullNameOfTrackAccount() const { return form_.trackAccountName(); }
    QString fullNameOfBuyAccount() const { return form_.buyAccountName(); }
    QString fullNameOfSellAccount() const { return form_.sellAccountName(); }
    bool shouldDisableTrackAccountSwitching() const { return form_.areAccountsLocked(); }
    bool shouldDisableBuyAccountSwitching() const { return form_.areAccountsLocked(); }
    bool shouldDisableSellAccountSwitching() const { return form_.areAccountsLocked(); }
    QString nameOfBuyTax() const { return form_.buyTaxName(); }
    QString nameOfSellTax() const { return form_.sellTaxName(); }
    QString buyPriceOfProduct() const { return form_.buyPriceText(); }
    QString sellPriceOfProduct() const { return form_.sellPriceText(); }
    QImage imageOfProduct() const { return form_.image(); }

    // --- Table structure (ProductFormTable) ---
    int numberOfFormSections() override { return ProductFormModel::kSectionCount; }
    int numberOfFormAtSection(int section) override { return form_.rowsInSection(section); }
    void reloadData();
    void reloadForm() override { reloadData(); }

    // --- Editing ---
    void shouldUpdateProductWithName(const QString& text);
    void shouldUpdateProductWithCode(const QString& text);
    void shouldUpdateProductWithDescription(const QString& text);
    void iTrackSwitchDidChangeState(bool isOn);
    void iBuySwitchDidChangeState(bool isOn);
    void iSellSwitchDidChangeState(bool isOn);
    void productCreateDidStartEditingBuyingPrice(TextFieldSubtitleNewCell* cell);
    void productCreateDidStartEditingSellingPrice(TextFieldSubtitleNewCell* cell);
    void productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleNewCell* cell);
    void productCreateDidFinishEditingSellingPrice(TextFieldSubtitleNewCell* cell);
    void shouldUpdateProductWithBuyingPrice(const QString& text);
    void shouldUpdateProductWithSellingPrice(const QString& text);
    void shouldOpenUnitSelect() override;
    void shouldOpenCategoriesSelect() override;
    void shouldOpenAccountSelectWithCellTag(int tag) override;
    void shouldOpenTaxSelectWithCellTag(int tag) override;
    void shouldOpenImagePicker();
    void shouldDeleteExistingImage();

    // The picture chosen on this desktop (a null image when the file held none).
    void imagePickerDidFinishPicking(const QImage& image);

    // --- Loading and saving ---
    void getDefaultProductData();
    void setupProduct(const std::shared_ptr<Product>& productValue);
    void setDefaultFailedData();
    void backButtonDidTap() override;
    void shouldValidateAllRequiredData();
    void shouldCreateProduct();
    void shouldUpdateProduct();

    // TableViewDataSource: the form's cells (the rest is ProductFormTable's).
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

    // TextFieldNewTableCellDelegate
    void textFieldCell(TextFieldNewTableCell* cell, const QString& text) override;
    // TextFieldSubtitleNewCellDelegate
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleNewCell* cell) override;
    void textFieldSubtitleCell(TextFieldSubtitleNewCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleNewCell* cell) override;
    // ProductSwitchTableCellDelegate
    void productSwitchTableCell(ProductSwitchTableCell* cell, bool isOn) override;
    // TokenSelectViewControllerDelegate: the categories follow the token picker while it is open.
    void tokenSelectViewController(TokenSelectViewController* picker,
                                   const QList<std::shared_ptr<TransactionTag>>& tokens) override;
    // LKUploadViewDelegate
    void onImageDidTap() override;
    void onDeleteDidTap() override;

    // The kind (CellType) of a row, and of the row a cell on screen shows; kNoTag for any other.
    int cellTypeAt(const platform::ui::IndexPath& indexPath) const;
    int tagOfCell(const platform::ui::TableViewCell* cell) const;

protected:
    void viewDidLoad() override;
    QString formTitle() const override;

private:
    void setBarButton();
    void configTableView();
    void send(bool isCreate);
    void saved(bool isCreate, const std::shared_ptr<Product>& saved, const ProductViewModel::Error& error,
               const ProductViewModel::Error& imageError);
    void leave();
    bool isRootOfOwnStack() const;
    // A text row's edit goes to the binding of the row's tag.
    void editTextRow(const platform::ui::TableViewCell* cell, const QString& text);

    // The text rows by their tag: the field both ways and the key of the row's hint (of a price,
    // which is an amount row, the key of its caption).
    struct TextRow {
        const char* key = nullptr;
        TextBinding binding;
        bool isPrice = false;
    };
    QHash<int, TextRow> textRows_;

    platform::ui::TableView* tableView_ = nullptr;
    QWidget* mainView_ = nullptr;
    bool isCallingApi_ = false;
    bool isUpdating_ = false;
    bool shouldCallDelegate_ = true;
};
