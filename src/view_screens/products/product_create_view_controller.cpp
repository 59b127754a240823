/*
 * Runs the screen that creates or edits a product: the form view's reports change form_, and a
 * reload then shows the new state. viewDidLoad() builds the view, prepares the stored picture and
 * prices in edit mode, and asks for the defaults. Saving goes from shouldValidateAllRequiredData()
 * through save() to saved(), which either offers a retry or leaves the screen and tells the
 * opener. Answers that come later are wrapped in guarded(), tied to this screen, and
 * isWaitingForDefaults_ and isSaving_ mark what is still on its way.
 */
#include "view_screens/products/product_create_view_controller.h"

#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_picker.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/product/product_form_picture.h"

#include <QJsonObject>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looks the key up in the "Product" table; the shared button texts are in "Common" and need
// commonText().
QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Product"));
}

QString commonText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Common"));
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
    : ProductFormController(parent)
{
}

ProductCreateViewController::~ProductCreateViewController() = default;

ProductCreateViewControllerDelegate* ProductCreateViewController::delegate() const
{
    // Null when no opener is set and also when the opener does not adopt the interface, so callers
    // have to test the answer.
    return qobject_cast<ProductCreateViewControllerDelegate*>(delegate_.data());
}

// The opener hands a copy: this form edits the product it is given.
void ProductCreateViewController::initWithProduct(const std::shared_ptr<Product>& product)
{
    form_.start(product);
}

void ProductCreateViewController::setBuySwitchState(bool on)
{
    // Both flags are written together so that they agree. This goes straight to the product, while
    // a tap on the switch goes through form_.setSwitch(). It needs a product to be there, but not
    // a loaded view.
    product()->isBuy = on;
    product()->hasPurchase = on;
    reloadForm();
}

void ProductCreateViewController::setSellSwitchState(bool on)
{
    product()->isSell = on;
    product()->hasSales = on;
    reloadForm();
}

void ProductCreateViewController::setTrackSwitchState(bool on)
{
    // Stock tracking has a single flag here, unlike buying and selling, which each set two.
    product()->isTrackInventory = on;
    reloadForm();
}

void ProductCreateViewController::setProductName(const QString& name)
{
    product()->name = name;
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
    // The view needs its data source before the first reload, or that reload would find no
    // sections.
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    layout->addWidget(mView_);
    setBarButton();
    // Both steps change what the form shows, so they come before the first reload below.
    if (isEditMode_) {
        loadStoredPicture();
        form_.dropServicePriceTexts();
    }
    // Asked before the reload on purpose: the call raises isWaitingForDefaults_ first, so the
    // first drawing already turns spinners in the rows without a value. Drawn the other way round,
    // those rows would first appear empty.
    getDefaultProductData();
    reloadForm();
}

QString ProductCreateViewController::formTitle() const
{
    return productText("ProductDetail-Title");
}

void ProductCreateViewController::setBarButton()
{
    installBackArrow();
    // The caption is chosen once, when the bar is built, so isEditMode_ has to be settled before
    // the view loads. The button leads to the check, not straight to save().
    saveButton_ = FormBarButtons::install(this, commonText(isEditMode_ ? "Common-UpdateEdit" : "Common-Create"),
                                          [this] { shouldValidateAllRequiredData(); });
}

void ProductCreateViewController::reloadForm()
{
    // There is no view before viewDidLoad(). A setter called earlier only changes the product, and
    // the first reload shows the result.
    if (mView_)
        mView_->reloadData();
}

// --- Edits ---

void ProductCreateViewController::iTrackSwitchDidChangeState(bool on)
{
    // The reload after the change is needed because a switch decides which rows its section has.
    form_.setSwitch(ProductCreateTagTrackSwitch, on);
    reloadForm();
}

void ProductCreateViewController::iBuySwitchDidChangeState(bool on)
{
    form_.setSwitch(ProductCreateTagBuySwitch, on);
    reloadForm();
}

void ProductCreateViewController::iSellSwitchDidChangeState(bool on)
{
    form_.setSwitch(ProductCreateTagSellSwitch, on);
    reloadForm();
}

void ProductCreateViewController::shouldUpdateProductWithName(const QString& text)
{
    // No reload follows a text edit, here or in the other text and price handlers: the field
    // already shows what was typed, and a reload would refill the row under the cursor.
    form_.setName(text);
}

void ProductCreateViewController::shouldUpdateProductWithCode(const QString& text)
{
    form_.setCode(text);
}

void ProductCreateViewController::shouldUpdateProductWithDescription(const QString& text)
{
    form_.setDescription(text);
}

void ProductCreateViewController::shouldUpdateProductWithBuyingPrice(const QString& text)
{
    form_.setPrice(ProductCreateTagBuyPrice, text);
}

void ProductCreateViewController::shouldUpdateProductWithSellingPrice(const QString& text)
{
    form_.setPrice(ProductCreateTagSellPrice, text);
}

// While a price has the focus it shows the plain number to edit; once left, the currency form.
// Unlike the older form, an empty text is shown too.
void ProductCreateViewController::productCreateDidStartEditingBuyingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(form_.editablePriceText(ProductCreateTagBuyPrice));
}

void ProductCreateViewController::productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleCell* cell)
{
    // This also runs during a save, when endEditing() takes the focus from the price, so the field
    // is back in its currency form before the check.
    if (cell)
        cell->setInput(form_.shownPriceText(ProductCreateTagBuyPrice));
}

void ProductCreateViewController::productCreateDidStartEditingSellingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(form_.editablePriceText(ProductCreateTagSellPrice));
}

void ProductCreateViewController::productCreateDidFinishEditingSellingPrice(TextFieldSubtitleCell* cell)
{
    if (cell)
        cell->setInput(form_.shownPriceText(ProductCreateTagSellPrice));
}

// --- Pickers ---

// Unlike the older form, a tag of no account row opens the list of all accounts.
void ProductCreateViewController::shouldOpenAccountSelectWithCellTag(uint tag)
{
    // A negative answer means that the tag belongs to no account row. Zero counts as a list of its
    // own, so the test must stay >= 0.
    const qint64 selectType = ProductFormModel::accountSelectType(int(tag));
    openResourcePicker(selectType >= 0 ? selectType : SelectTypeAccountAll, tag, false);
}

void ProductCreateViewController::shouldOpenUnitSelect()
{
    openUnitPicker();
}

void ProductCreateViewController::shouldOpenTaxSelectWithCellTag(uint tag)
{
    // Both tax rows open the same list; only the tag tells the buying one from the selling one.
    openResourcePicker(SelectTypeTax, tag, true);
}

void ProductCreateViewController::shouldOpenCategoriesSelect()
{
    openCategoryPicker();
}

// Unlike the older form, the holes of the picker's list are dropped and the rest is taken.
void ProductCreateViewController::tokenSelectViewController(TokenSelectViewController*,
                                                            const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    // A list of A, null, B becomes A, B. An empty list, or one of nulls only, still reaches
    // setCategories() as an empty list.
    QList<std::shared_ptr<TransactionTag>> categories;
    for (const auto& token : tokens)
        if (token)
            categories.append(token);
    form_.setCategories(categories);
    reloadForm();
}

// --- Picture ---

void ProductCreateViewController::shouldOpenImagePicker()
{
    ProductFormPicture::openChooser(
        this,
        [](BaseViewController* form, const ProductFormPicture::Picked& picked) {
            // The file route depends on a hook: when none is set, nothing opens and the form stays
            // as it is. The picked callback is copied into the inner lambda because the path may
            // arrive after this one has returned.
            if (const auto& pick = OtherInfoHooks::shared().filePicker)
                pick(form, [picked](const QString& path) { picked(platform::ui::ImagePicker::readImageFile(path)); });
        },
        [this](const QImage& image) { imagePickerDidFinishPicking(image); });
}

// Unlike the older form, a file without a picture is said so and changes nothing.
void ProductCreateViewController::imagePickerDidFinishPicking(const QImage& image)
{
    // choosePicture() answers whether it took the image. On false the method ends before the
    // reload, as the form has not changed.
    if (!form_.choosePicture(image)) {
        showFailedNotificationWithMessage(productText("ProductCreate-NotAPicture"));
        return;
    }
    reloadForm();
}

void ProductCreateViewController::shouldDeleteExistingImage()
{
    form_.deletePicture();
    reloadForm();
}

// --- Defaults ---

void ProductCreateViewController::getDefaultProductData()
{
    // Raised before the request, because an answer may come at once: set afterwards, it would
    // overwrite the false of the answer and leave the spinners turning.
    isWaitingForDefaults_ = true;
    productVM_->getDefaultProductDataOnSuccess(platform::ui::guarded(
        this, [this](const std::shared_ptr<Product>& defaults, const ProductViewModel::Error& error) {
            // Lowered before success and failure part, so either reload below draws the rows
            // without spinners.
            isWaitingForDefaults_ = false;
            if (error) {
                // The placeholders are in place before the message appears, so the form can be
                // used whether or not the user retries. A retry runs the whole request again.
                setDefaultFailedData();
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getDefaultProductData(); }),
                                 failureDisplay());
                return;
            }
            if (defaults)
                form_.applyDefaults(*defaults);
            // Reloads even when the answer brought no defaults, since the spinners have to stop in
            // that case too.
            reloadForm();
        }));
}

// Serves two failures: defaults that did not come, and an update that was not saved.
void ProductCreateViewController::setDefaultFailedData()
{
    form_.applyPlaceholders();
    reloadForm();
}

// --- Saving and leaving ---

void ProductCreateViewController::backButtonDidTap()
{
    // close() is handed over as the step to take once leaving is settled; form_.isValueChanged()
    // tells the flow whether there are edits to lose.
    EntryFormFlow::confirmLeaving(this, form_.isValueChanged(), [this] { close(); });
}

void ProductCreateViewController::close()
{
    EntryFormFlow::leave(this, fromPopupVC_);
}

void ProductCreateViewController::shouldValidateAllRequiredData()
{
    // The focused field hands in its last text first.
    if (mView_)
        mView_->endEditing();
    // The check reads form_, so it must come after endEditing(), or it would judge the text from
    // before the last edit was handed in. When it fails, nothing is sent and the screen stays.
    if (!EntryFormFlow::passesCheck(this, form_.checkBeforeSave()))
        return;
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
    // Set before sending, so that an answer coming at once finds the flag up and lowers it for
    // good.
    isSaving_ = true;
    setLoadingVisible(true);
    auto done = platform::ui::guarded(this, [this, isUpdate](const std::shared_ptr<Product>& savedProduct,
                                                             const ProductViewModel::Error& error,
                                                             const ProductViewModel::Error& imageError) {
        // Lowered before saved() runs, because the retry offered there calls save() again and
        // would be turned away by a flag still up.
        isSaving_ = false;
        saved(isUpdate, savedProduct, error, imageError);
    });
    form_.send(*productVM_, isUpdate, std::move(done));
}

void ProductCreateViewController::saved(bool isUpdate, const std::shared_ptr<Product>& savedProduct,
                                        const ProductViewModel::Error& error, const ProductViewModel::Error& imageError)
{
    // An answer with neither an error nor a product counts as a failure too, so the code below can
    // rely on savedProduct.
    if (error || !savedProduct) {
        setLoadingVisible(false);
        // Only a failed update puts the placeholders in; after a failed create the form keeps what
        // was entered.
        if (isUpdate)
            setDefaultFailedData();
        // An answer without a product reads as a failure of its own (the general failure text).
        platform::Error shown;
        if (error)
            shown = *error;
        else
            shown.code = 200;
        // The retry skips the check and goes straight to save() with the same isUpdate, sending
        // form_ as it stands at that time.
        showErrorMessage(shown, platform::ui::guarded(this, [this, isUpdate] { save(isUpdate); }), failureDisplay());
        return;
    }
    // Reached only once the product itself is saved, so a failed attempt records no event, while a
    // save whose picture failed still does.
    setCustomEventWithName(isUpdate ? kEditProductEvent : kCreateProductEvent);
    setLoadingVisible(false);
    // The product is saved; its picture may not be. The banner outlives the screen.
    if (imageError)
        showFailedNotificationWithMessage(productText("ProductCreate-ImageNotSaved"));

    // The callback may run when this screen is gone, so it captures a copy of the opener's pointer
    // and not this. QPointer turns null if the opener is destroyed in the meantime.
    QPointer<QObject> opener = delegate_;
    EntryFormFlow::leaveAfterSave(this, fromPopupVC_, isUpdate, [opener, isUpdate, savedProduct] {
        // The cast is made at the time of the call: an opener that is gone, or does not adopt the
        // interface, gives null and is told nothing. The captured shared pointer keeps the saved
        // product alive until then.
        auto* told = qobject_cast<ProductCreateViewControllerDelegate*>(opener.data());
        if (!told)
            return;
        if (isUpdate)
            told->onSuccessfullyUpdatedProduct(savedProduct);
        else
            told->onSuccessfullyCreatedProduct(savedProduct);
    });
}
