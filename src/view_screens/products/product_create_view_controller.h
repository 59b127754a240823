#pragma once

#include "screens/product/product_form_controller.h"
#include "screens/product/token_select_view_controller.h"
#include "view_screens/products/product_create_view.h"

#include <QPointer>
#include <QtPlugin>

#include <memory>

class Product;
class TableSelectViewController;
struct PickerItem;

// Told of the product the product create screen saved: the record read from the service's
// answer, never the screen's own. Each message is optional.
class ProductCreateViewControllerDelegate {
public:
    virtual ~ProductCreateViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) { Q_UNUSED(product); }
    virtual void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product) { Q_UNUSED(product); }
};
Q_DECLARE_INTERFACE(ProductCreateViewControllerDelegate, "ProductCreateViewControllerDelegate")

// The product create and edit screen: it installs one ProductCreateView and answers it; every
// edit goes straight into its product. It loads the company's defaults for the accounts and unit
// the product lacks (placeholders when that fails), opens the account, unit, tax and category
// pickers and the picture source, checks the name, creates or updates, then uploads a newly
// picked picture or removes one the user deleted, and tells its opener. Back asks first once the
// user has changed something.
//
// Opened pushed (the product list creates, the product detail edits a copy of its product) or as
// the root of a presented stack of its own (`fromPopupVC`: a line picker creating a product it
// sells); closing pops or dismisses accordingly.
//
// The product and its rules are the shared ProductFormModel, which the view's questions read.
class ProductCreateViewController : public ProductFormController,
                                    public ProductCreateViewDataSource,
                                    public ProductCreateViewDelegate,
                                    public TokenSelectViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TokenSelectViewControllerDelegate)
public:
    static inline const QString kCreateProductEvent = QStringLiteral("Create Product");
    static inline const QString kEditProductEvent = QStringLiteral("Edit Product");

    explicit ProductCreateViewController(QWidget* parent = nullptr);
    ~ProductCreateViewController() override;

    // --- Inputs, set before the screen is shown; none of them counts as a change ---
    // Takes `product` as the one to edit (the opener hands a copy) and locks the tracking switch
    // when it tracks stock already or has documents before the last closing of the books.
    void initWithProduct(const std::shared_ptr<Product>& product);
    void setIsEditMode(bool isEditMode) { isEditMode_ = isEditMode; }
    void setFromPopupVC(bool fromPopupVC) { fromPopupVC_ = fromPopupVC; }
    // A side preset to on is also locked (as for a product already bought or sold).
    void setBuySwitchState(bool on);
    void setSellSwitchState(bool on);
    void setTrackSwitchState(bool on);
    void setProductName(const QString& name);

    ProductCreateView* mView() const { return mView_; }
    bool fromPopupVC() const { return fromPopupVC_; }
    ProductImageChange imageChange() const { return form_.imageChange(); }
    ProductCreateViewControllerDelegate* delegate() const;

    // --- ProductCreateViewDataSource ---
    int numberOfFormSections() override { return ProductFormModel::kSectionCount; }
    int numberOfFormAtSection(int section) override { return form_.rowsInSection(section); }
    bool stateOfITrackSwitch() override { return form_.isTrackOn(); }
    bool stateOfIBuySwitch() override { return form_.isBuyOn(); }
    bool stateOfISellSwitch() override { return form_.isSellOn(); }
    bool shouldDisableITrackSwitch() override { return form_.isTrackInventoryDisable(); }
    bool shouldDisableIBuySwitch() override { return form_.isBuySwitchLocked(); }
    bool shouldDisableISellSwitch() override { return form_.isSellSwitchLocked(); }
    QString fullNameOfTrackAccount() override { return form_.trackAccountName(); }
    QString fullNameOfBuyAccount() override { return form_.buyAccountName(); }
    QString fullNameOfSellAccount() override { return form_.sellAccountName(); }
    bool shouldDisableTrackAccountSwitching() override { return form_.areAccountsLocked(); }
    bool shouldDisableBuyAccountSwitching() override { return form_.areAccountsLocked(); }
    bool shouldDisableSellAccountSwitching() override { return form_.areAccountsLocked(); }
    QString nameOfSelectedUnit() override { return form_.unitName(); }
    QString detailOfSelectedCategories() override { return form_.categoriesText(); }
    QString nameOfBuyTax() override { return form_.buyTaxName(); }
    QString nameOfSellTax() override { return form_.sellTaxName(); }
    QString nameOfProduct() override { return form_.name(); }
    QString codeOfProduct() override { return form_.code(); }
    QString descriptionOfProduct() override { return form_.description(); }
    QString buyPriceOfProduct() override { return form_.buyPriceText(); }
    QString sellPriceOfProduct() override { return form_.sellPriceText(); }
    QImage imageOfProduct() override { return form_.image(); }
    bool isWaitingForDefaults() override { return isWaitingForDefaults_; }

    // --- ProductCreateViewDelegate ---
    void iTrackSwitchDidChangeState(bool on) override;
    void iBuySwitchDidChangeState(bool on) override;
    void iSellSwitchDidChangeState(bool on) override;
    void shouldOpenAccountSelectWithCellTag(uint tag) override;
    void shouldOpenUnitSelect() override;
    void shouldOpenCategoriesSelect() override;
    void shouldOpenTaxSelectWithCellTag(uint tag) override;
    void shouldUpdateProductWithName(const QString& text) override;
    void shouldUpdateProductWithCode(const QString& text) override;
    void shouldUpdateProductWithDescription(const QString& text) override;
    void shouldUpdateProductWithBuyingPrice(const QString& text) override;
    void shouldUpdateProductWithSellingPrice(const QString& text) override;
    void shouldOpenImagePicker() override;
    void shouldDeleteExistingImage() override;
    void productCreateDidStartEditingBuyingPrice(TextFieldSubtitleCell* cell) override;
    void productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleCell* cell) override;
    void productCreateDidStartEditingSellingPrice(TextFieldSubtitleCell* cell) override;
    void productCreateDidFinishEditingSellingPrice(TextFieldSubtitleCell* cell) override;

    // --- The pickers' answers (the list pickers' are ProductFormController's) ---
    // The category picker's whole list, after every change.
    void tokenSelectViewController(TokenSelectViewController* picker,
                                   const QList<std::shared_ptr<TransactionTag>>& tokens) override;
    // The picture chosen from a file (a file that holds no picture changes nothing).
    void imagePickerDidFinishPicking(const QImage& image);

    // --- Loading, saving and leaving ---
    void getDefaultProductData();
    void setDefaultFailedData();
    void backButtonDidTap() override;
    void shouldValidateAllRequiredData();
    void shouldCreateProduct();
    void shouldUpdateProduct();

protected:
    void viewDidLoad() override;
    QString formTitle() const override;

private:
    void setBarButton();
    void reloadForm() override;
    void save(bool isUpdate);
    void saved(bool isUpdate, const std::shared_ptr<Product>& saved, const ProductViewModel::Error& error,
               const ProductViewModel::Error& imageError);
    void close();

    ProductCreateView* mView_ = nullptr;
    bool fromPopupVC_ = false;
    bool isSaving_ = false;
    bool isWaitingForDefaults_ = false;
};
