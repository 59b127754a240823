#include "view_screens/products/product_create_view_controller.h"

#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_picker.h"
#include "platform/ui/navigation_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_form_rules.h"
#include "screens/shell/router.h"
#include "session/role_util.h"

#include <QJsonObject>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Product"));
}

QString commonText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Common"));
}

QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The save and defaults failures: no connection (a failure without any answer included) on the
// failure banner, a time-out on the retry alert, anything else on a toast.
ErrorPresentation failureDisplay()
{
    ErrorPresentation presentation = ErrorPresentation::toast();
    presentation.noAnswerIsNoConnection = true;
    return presentation;
}

}  // namespace

ProductCreateViewController::ProductCreateViewController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>()), product_(std::make_shared<Product>())
{
}

ProductCreateViewController::~ProductCreateViewController() = default;

void ProductCreateViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

ProductCreateViewControllerDelegate* ProductCreateViewController::delegate() const
{
    return qobject_cast<ProductCreateViewControllerDelegate*>(delegate_.data());
}

void ProductCreateViewController::initWithProduct(const std::shared_ptr<Product>& product)
{
    product_ = product ? product : std::make_shared<Product>();
    isTrackInventoryDisable_ = product_->hasTransactionBeforeLastCloseTheBook || product_->isTrackInventory;
}

void ProductCreateViewController::setBuySwitchState(bool on)
{
    product_->isBuy = on;
    product_->hasPurchase = on;
    reloadForm();
}

void ProductCreateViewController::setSellSwitchState(bool on)
{
    product_->isSell = on;
    product_->hasSales = on;
    reloadForm();
}

void ProductCreateViewController::setTrackSwitchState(bool on)
{
    product_->isTrackInventory = on;
    reloadForm();
}

void ProductCreateViewController::setProductName(const QString& name)
{
    product_->name = name;
    reloadForm();
}

// --- Life of the screen ---

void ProductCreateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ProductCreateView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    layout->addWidget(mView_);
    setBarButton();
    if (isEditMode_) {
        setProductImage();
        // From here on the prices shown follow the numbers the user edits, not the service's texts.
        product_->buyingPriceStr = QString();
        product_->sellingPriceStr = QString();
    }
    getDefaultProductData();
    reloadForm();
}

void ProductCreateViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(productText("ProductDetail-Title"));
}

void ProductCreateViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

bool ProductCreateViewController::navigationShouldPopOnBackButton()
{
    backButtonDidTap();
    return false;
}

void ProductCreateViewController::setBarButton()
{
    // Pushed, the bar's back arrow runs backButtonDidTap; the root of a presented stack has no
    // back arrow and gets a close button that does the same.
    saveButton_ = FormBarButtons::install(
        this, commonText(isEditMode_ ? "Common-UpdateEdit" : "Common-Create"),
        [this] { shouldValidateAllRequiredData(); }, fromPopupVC_, QStringLiteral("btnClose"),
        [this] { backButtonDidTap(); });
}

void ProductCreateViewController::reloadForm()
{
    if (mView_)
        mView_->reloadData();
}

// --- What the form shows ---

int ProductCreateViewController::numberOfFormAtSection(int section)
{
    switch (section) {
    case ProductCreateSectionImage:
        return 1;
    case ProductCreateSectionGeneral:
        return 5;
    case ProductCreateSectionTrack:
        return RoleUtil::isEligibleProductTrackInfoCreate() ? (product_->isTrackInventory ? 2 : 1) : 0;
    case ProductCreateSectionBuy:
        return RoleUtil::isEligibleProductBuyInfoCreate() ? (product_->isBuy ? 4 : 1) : 0;
    case ProductCreateSectionSell:
        return RoleUtil::isEligibleProductSellInfoCreate() ? (product_->isSell ? 4 : 1) : 0;
    default:
        return 0;
    }
}

bool ProductCreateViewController::stateOfITrackSwitch()
{
    return product_->isTrackInventory;
}

bool ProductCreateViewController::stateOfIBuySwitch()
{
    return product_->isBuy;
}

bool ProductCreateViewController::stateOfISellSwitch()
{
    return product_->isSell;
}

bool ProductCreateViewController::shouldDisableIBuySwitch()
{
    return product_->hasPurchase;
}

bool ProductCreateViewController::shouldDisableISellSwitch()
{
    return product_->hasSales;
}

QString ProductCreateViewController::fullNameOfTrackAccount()
{
    return ProductFormRules::accountName(product_->trackAccount);
}

QString ProductCreateViewController::fullNameOfBuyAccount()
{
    return ProductFormRules::accountName(product_->buyAccount);
}

QString ProductCreateViewController::fullNameOfSellAccount()
{
    return ProductFormRules::accountName(product_->sellAccount);
}

bool ProductCreateViewController::shouldDisableTrackAccountSwitching()
{
    return product_->hasTransactionBeforeLastCloseTheBook;
}

QString ProductCreateViewController::nameOfSelectedUnit()
{
    return product_->unit ? orEmpty(product_->unit->name) : QStringLiteral("");
}

QString ProductCreateViewController::detailOfSelectedCategories()
{
    return ProductFormRules::categoriesText(*product_);
}

QString ProductCreateViewController::nameOfBuyTax()
{
    return ProductFormRules::taxName(product_->buyTax);
}

QString ProductCreateViewController::nameOfSellTax()
{
    return ProductFormRules::taxName(product_->sellTax);
}

QString ProductCreateViewController::nameOfProduct()
{
    return orEmpty(product_->name);
}

QString ProductCreateViewController::codeOfProduct()
{
    return orEmpty(product_->code);
}

QString ProductCreateViewController::descriptionOfProduct()
{
    return orEmpty(product_->desc);
}

QString ProductCreateViewController::buyPriceOfProduct()
{
    return product_->formattedBuyingPrice();
}

QString ProductCreateViewController::sellPriceOfProduct()
{
    return product_->formattedSellingPrice();
}

QImage ProductCreateViewController::imageOfProduct()
{
    return product_->image ? *product_->image : QImage();
}

// --- Edits ---

void ProductCreateViewController::iTrackSwitchDidChangeState(bool on)
{
    markChanged();
    product_->isTrackInventory = on;
    reloadForm();
}

void ProductCreateViewController::iBuySwitchDidChangeState(bool on)
{
    markChanged();
    product_->isBuy = on;
    reloadForm();
}

void ProductCreateViewController::iSellSwitchDidChangeState(bool on)
{
    markChanged();
    product_->isSell = on;
    reloadForm();
}

void ProductCreateViewController::shouldUpdateProductWithName(const QString& text)
{
    markChanged();
    product_->name = text;
}

void ProductCreateViewController::shouldUpdateProductWithCode(const QString& text)
{
    markChanged();
    product_->code = text;
}

void ProductCreateViewController::shouldUpdateProductWithDescription(const QString& text)
{
    markChanged();
    product_->desc = text;
}

void ProductCreateViewController::shouldUpdateProductWithBuyingPrice(const QString& text)
{
    markChanged();
    product_->buyingPrice = ProductFormRules::priceOf(text);
}

void ProductCreateViewController::shouldUpdateProductWithSellingPrice(const QString& text)
{
    markChanged();
    product_->sellingPrice = ProductFormRules::priceOf(text);
}

// While a price has the focus it shows the plain number to edit; once left, the currency form.
void ProductCreateViewController::productCreateDidStartEditingBuyingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(product_->formattedEditableBuyingPrice());
}

void ProductCreateViewController::productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(product_->formattedBuyingPrice());
}

void ProductCreateViewController::productCreateDidStartEditingSellingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(product_->formattedEditableSellingPrice());
}

void ProductCreateViewController::productCreateDidFinishEditingSellingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(product_->formattedSellingPrice());
}

// --- Pickers ---

void ProductCreateViewController::openResourcePicker(qint64 selectType, uint tag, bool showNone)
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.showNone = showNone;
    options.tag = tag;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(
        this, [this](TableSelectViewController* picker, const PickerItem& resource) {
            tableSelectViewControllerDidSelectResource(picker, resource);
        });
    answers.didSelectNoneResource = platform::ui::guarded(
        this, [this](TableSelectViewController* picker) { tableSelectViewControllerDidSelectNoneResource(picker); });
    Router::gotoSelectResource(this, selectType, options, answers);
}

void ProductCreateViewController::shouldOpenAccountSelectWithCellTag(uint tag)
{
    switch (tag) {
    case ProductCreateTagTrackAccount:
        openResourcePicker(SelectTypeAccountInventory, tag, false);
        break;
    case ProductCreateTagBuyAccount:
        openResourcePicker(SelectTypeAccountCostOfGoods, tag, false);
        break;
    case ProductCreateTagSellAccount:
        openResourcePicker(SelectTypeAccountSales, tag, false);
        break;
    default:
        openResourcePicker(SelectTypeAccountAll, tag, false);
        break;
    }
}

void ProductCreateViewController::shouldOpenUnitSelect()
{
    openResourcePicker(SelectTypeUnit, ProductCreateTagUnit, false);
}

void ProductCreateViewController::shouldOpenTaxSelectWithCellTag(uint tag)
{
    openResourcePicker(SelectTypeTax, tag, true);
}

void ProductCreateViewController::shouldOpenCategoriesSelect()
{
    Router::gotoTokenSelect(this, TokenSelectType::kCategory,
                            product_->categoryArray.value_or(QList<std::shared_ptr<TransactionTag>>()));
}

void ProductCreateViewController::tableSelectViewControllerDidSelectResource(TableSelectViewController* picker,
                                                                             const PickerItem& resource)
{
    markChanged();
    if (picker)
        ProductFormRules::applyPick(*product_, picker->tag, resource);
    reloadForm();
}

void ProductCreateViewController::tableSelectViewControllerDidSelectNoneResource(TableSelectViewController* picker)
{
    markChanged();
    const qint64 tag = picker ? picker->tag : -1;
    if (tag == ProductCreateTagBuyTax)
        product_->buyTax = TransTax::initEmptyTax();
    else if (tag == ProductCreateTagSellTax)
        product_->sellTax = TransTax::initEmptyTax();
    reloadForm();
}

void ProductCreateViewController::tokenSelectViewController(TokenSelectViewController*,
                                                            const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    markChanged();
    QList<std::shared_ptr<TransactionTag>> categories;
    for (const auto& token : tokens)
        if (token)
            categories.append(token);
    product_->categoryArray = categories;
    reloadForm();
}

// --- Picture ---

void ProductCreateViewController::shouldOpenImagePicker()
{
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    const auto style = platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                           : AlertController::Style::ActionSheet;
    auto* chooser = new AlertController(productText("ProductCreate-SelectMethod"), QString(), style);
    chooser->setObjectName(QStringLiteral("imageMethodChooser"));
    QPointer<ProductCreateViewController> self(this);
    chooser->addAction(AlertAction{productText("ProductCreate-TakePhoto"), AlertAction::Style::Default, [self] {
                                       // A computer without a camera: the user is told to choose a file.
                                       if (self && !platform::FilePicker::isCameraAvailable())
                                           self->showWarningAlertWithMessage(productText("ProductCreate-NoCamera"));
                                   }});
    chooser->addAction(AlertAction{productText("ProductCreate-SelectFile"), AlertAction::Style::Default, [self] {
                                       const auto& pick = OtherInfoHooks::shared().filePicker;
                                       if (!self || !pick)
                                           return;
                                       pick(self, platform::ui::guarded(self.data(), [self](const QString& path) {
                                                self->imagePickerDidFinishPicking(
                                                    platform::ui::ImagePicker::readImageFile(path));
                                            }));
                                   }});
    chooser->addAction(AlertAction{commonText("Common-Cancel"), AlertAction::Style::Cancel, {}});
    presentViewController(chooser, true);
}

void ProductCreateViewController::imagePickerDidFinishPicking(const QImage& image)
{
    if (image.isNull()) {
        showFailedNotificationWithMessage(productText("ProductCreate-NotAPicture"));
        return;
    }
    markChanged();
    product_->image = std::make_shared<const QImage>(image);
    imageChange_ = ProductImageChange::Picked;
    reloadForm();
}

void ProductCreateViewController::shouldDeleteExistingImage()
{
    markChanged();
    product_->image.reset();
    imageChange_ = ProductImageChange::Deleted;
    reloadForm();
}

// The stored picture of an edited product, once it has arrived. Whether it arrives or not, the
// save leaves the stored picture alone unless the user picked or deleted one; a picture the user
// picked or deleted meanwhile is not overwritten.
void ProductCreateViewController::setProductImage()
{
    if (product_->imgURL.isEmpty())
        return;
    platform::ui::ImageLoader::shared().downloadImage(
        product_->imgURL,
        platform::ui::guarded(this, [this](const QImage& image, const std::optional<platform::Error>&) {
            platform::ui::ImageLoader::shared().clearMemoryCache();
            if (image.isNull() || imageChange_ != ProductImageChange::Unchanged)
                return;
            product_->image = std::make_shared<const QImage>(image.copy());
            reloadForm();
        }));
}

// --- Defaults ---

void ProductCreateViewController::getDefaultProductData()
{
    productVM_->getDefaultProductDataOnSuccess(platform::ui::guarded(
        this, [this](const std::shared_ptr<Product>& defaults, const ProductViewModel::Error& error) {
            if (error) {
                setDefaultFailedData();
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getDefaultProductData(); }),
                                 failureDisplay());
                return;
            }
            if (defaults)
                ProductFormRules::applyDefaults(*product_, *defaults);
            reloadForm();
        }));
}

void ProductCreateViewController::setDefaultFailedData()
{
    ProductFormRules::applyPlaceholders(*product_);
    reloadForm();
}

// --- Saving and leaving ---

void ProductCreateViewController::backButtonDidTap()
{
    if (!isValueChanged_) {
        close();
        return;
    }
    Router::showAlert(this, commonText("Common-Confirmation"), commonText("Common-DiscardConfirmation"),
                      commonText("Common-Yes"), commonText("Common-No"), platform::ui::guarded(this, [this](bool yes) {
                          if (yes)
                              close();
                      }));
}

void ProductCreateViewController::close()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (fromPopupVC_)
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

void ProductCreateViewController::shouldValidateAllRequiredData()
{
    // The focused field hands in its last text first.
    if (mView_)
        mView_->endEditing();
    if (product_->name.isEmpty()) {
        showFailedNotificationWithMessage(productText("ProductCreate-BlankName"));
        return;
    }
    if (product_->desc.isNull())
        product_->desc = QStringLiteral("");
    if (product_->code.isNull())
        product_->code = QStringLiteral("");
    if (isEditMode_)
        shouldUpdateProduct();
    else
        shouldCreateProduct();
}

void ProductCreateViewController::shouldCreateProduct()
{
    save(false);
}

void ProductCreateViewController::shouldUpdateProduct()
{
    save(true);
}

void ProductCreateViewController::save(bool isUpdate)
{
    // One save at a time: a second tap while the first is on its way sends nothing.
    if (isSaving_)
        return;
    isSaving_ = true;
    setLoadingVisible(true);
    auto done = platform::ui::guarded(this, [this, isUpdate](const std::shared_ptr<Product>& savedProduct,
                                                             const ProductViewModel::Error& error,
                                                             const ProductViewModel::Error& imageError) {
        isSaving_ = false;
        saved(isUpdate, savedProduct, error, imageError);
    });
    if (isUpdate)
        productVM_->updateProductWithProduct(product_, imageChange_, std::move(done));
    else
        productVM_->createProductWithProduct(product_, imageChange_, std::move(done));
}

void ProductCreateViewController::saved(bool isUpdate, const std::shared_ptr<Product>& savedProduct,
                                        const ProductViewModel::Error& error, const ProductViewModel::Error& imageError)
{
    if (error || !savedProduct) {
        setLoadingVisible(false);
        if (isUpdate)
            setDefaultFailedData();
        // An answer without a product reads as a failure of its own (the general failure text).
        platform::Error shown;
        if (error)
            shown = *error;
        else
            shown.code = 200;
        showErrorMessage(shown, platform::ui::guarded(this, [this, isUpdate] { save(isUpdate); }), failureDisplay());
        return;
    }
    setCustomEventWithName(isUpdate ? kEditProductEvent : kCreateProductEvent);
    setLoadingVisible(false);
    // The product is saved; its picture may not be. The banner outlives the screen.
    if (imageError)
        showFailedNotificationWithMessage(productText("ProductCreate-ImageNotSaved"));

    QPointer<QObject> opener = delegate_;
    const auto tell = [opener, isUpdate, savedProduct] {
        auto* told = qobject_cast<ProductCreateViewControllerDelegate*>(opener.data());
        if (!told)
            return;
        if (isUpdate)
            told->onSuccessfullyUpdatedProduct(savedProduct);
        else
            told->onSuccessfullyCreatedProduct(savedProduct);
    };
    platform::ui::NavigationController* navigation = navigationController();
    if (fromPopupVC_) {
        // Presented: the stack goes first, and the opener hears once it has gone.
        if (navigation)
            navigation->dismissViewController(true, tell);
        else
            tell();
        return;
    }
    tell();
    if (isUpdate) {
        if (navigation)
            navigation->popViewController(true);
    } else {
        // Out of the stack without a transition: a screen the opener pushed meanwhile (the new
        // product's detail) stays on top.
        UIViewControllerExt::removeFromViewControllerStack(this);
    }
}
