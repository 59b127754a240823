/*
 * Runs the form that creates or edits a product, as data source and delegate of one table. Typed
 * text, switches and picks go into form_, and the cells read their values back through the form's
 * question methods when the table reloads. Loading builds the table and asks for the default
 * product data, which is then applied to form_. Saving checks the form, sends it through
 * productVM_ and ends in saved(), which either tells the delegate and closes the screen or shows
 * the error with a retry. Two flags, isCallingApi_ and isUpdating_, hold back a second request
 * while one is running.
 */
#include "screens/product/product_create_controller.h"

#include "components/form_bar_buttons.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_picker.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/product/cells/horizontal_subtitle_new_cell.h"
#include "screens/product/cells/product_image_table_cell.h"
#include "screens/product/product_form_picture.h"
#include "services/answer_reading.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const QString kProductTable = QStringLiteral("Product");
const QString kCommonTable = QStringLiteral("Common");
const QString kPricePlaceholder = QStringLiteral("IDR 0,00");
const QString kCreateProductEvent = QStringLiteral("Create Product");
const QString kEditProductEvent = QStringLiteral("Edit Product");

QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), kProductTable);
}

QString commonText(const char* key)
{
    return platform::localized(QLatin1String(key), kCommonTable);
}

}  // namespace

ProductCreateController::ProductCreateController(QWidget* parent)
    : ProductFormController(parent)
{
    // Each text row is declared once: its field both ways, through the form's question and its
    // message, and the key of its hint (of a price, its caption).
    using Form = ProductCreateController;
    const auto bind = [this](int tag, const char* key, QString (Form::*value)() const,
                             void (Form::*message)(const QString&), bool isPrice) {
        // The key is the tag that cellTypeAt returns, so drawing a row and taking its typed text
        // find the same binding. A new text row needs a line below and a tag in the form model.
        textRows_.insert(tag, {key, TextBinding::of(this, value, message), isPrice});
    };
    bind(ProductCreateCellName, "ProductCreate-Name", &Form::nameOfProduct, &Form::shouldUpdateProductWithName, false);
    bind(ProductCreateCellCode, "ProductCreate-Code", &Form::codeOfProduct, &Form::shouldUpdateProductWithCode, false);
    bind(ProductCreateCellDescription, "ProductDetail-Description", &Form::descriptionOfProduct,
         &Form::shouldUpdateProductWithDescription, false);
    bind(ProductCreateCellPriceBuy, "ProductCreate-BuyPrice", &Form::buyPriceOfProduct,
         &Form::shouldUpdateProductWithBuyingPrice, true);
    bind(ProductCreateCellPriceSell, "ProductCreate-SellPrice", &Form::sellPriceOfProduct,
         &Form::shouldUpdateProductWithSellingPrice, true);
}

ProductCreateController::~ProductCreateController() = default;

ProductCreateControllerDelegate* ProductCreateController::delegate() const
{
    // Null when there is no delegate or when the object does not implement the interface, so
    // callers test the result before using it.
    return qobject_cast<ProductCreateControllerDelegate*>(delegate_.data());
}

// The form edits a copy: a change the user throws away never reaches the opener's record.
// Unlike the view-based form, whose opener hands it a copy, this form makes its own.
void ProductCreateController::initWithProduct(const std::shared_ptr<Product>& productValue)
{
    // A null product is passed on as null, so form_.start runs in both cases.
    form_.start(productValue ? productValue->copy() : nullptr);
}

// --- Life of the screen ------------------------------------------------------------------------

void ProductCreateController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(mainView_, UIColorExt::solitudeBlueColor());
    layout->addWidget(mainView_);
    auto* inner = new QVBoxLayout(mainView_);
    inner->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    inner->addWidget(tableView_);
    setBarButton();
    // Both steps come before the table gets its data source, so the first rows drawn already show
    // their result.
    if (isEditMode_) {
        loadStoredPicture();
        form_.dropServicePriceTexts();
    }
    getDefaultProductData();
    configTableView();
}

QString ProductCreateController::formTitle() const
{
    return productText("ProductDetail-Title");
}

void ProductCreateController::setBarButton()
{
    installBackArrow();
    // The caption is chosen once, at loading, so isEditMode_ has to be settled before then.
    saveButton_ = FormBarButtons::install(this, commonText(isEditMode_ ? "Common-UpdateEdit" : "Common-Create"),
                                          [this] { shouldValidateAllRequiredData(); });
}

void ProductCreateController::configTableView()
{
    // The table lets the screen's ground show between its sections.
    for (QWidget* ground : {static_cast<QWidget*>(tableView_), tableView_->viewport()})
        platform::ui::setBackgroundColor(ground, Qt::transparent);
    // Every cell type that cellForRowAtIndexPath dequeues is registered here; a new kind of row
    // needs its line in this list as well.
    tableView_->registerCell<TextFieldNewTableCell>();
    tableView_->registerCell<ProductImageTableCell>();
    tableView_->registerCell<HorizontalSubtitleNewCell>();
    tableView_->registerCell<ProductSwitchTableCell>();
    tableView_->registerCell<VerticalSubtitleNewTableCell>();
    tableView_->registerCell<TextFieldSubtitleNewCell>();
    tableView_->setDelegate(this);
    tableView_->setDataSource(this);
}

// --- Table ---------------------------------------------------------------------------------------

void ProductCreateController::reloadData()
{
    // The table exists from viewDidLoad on. A change made earlier still reaches form_ and shows
    // when the rows are first drawn.
    if (tableView_)
        tableView_->reloadData();
}

int ProductCreateController::cellTypeAt(const IndexPath& indexPath) const
{
    // The order of rows is kept in the form model, not here; this turns a position into the tag
    // that the text rows, prices and pickers are told apart by.
    return ProductFormModel::tagAt(indexPath.section, indexPath.row);
}

int ProductCreateController::tagOfCell(const TableViewCell* cell) const
{
    // Asks the table where the cell is now instead of keeping a tag in it, so the answer stays
    // right when a cell serves another row. A null cell, or a call before the table exists, gives
    // kNoTag.
    return cell && tableView_ ? cellTypeAt(tableView_->indexPathForCell(cell)) : kNoTag;
}

TableViewCell* ProductCreateController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const int section = indexPath.section;
    const int row = indexPath.row;

    if (section == ProductCreateSectionImage) {
        auto* cell = tableView->dequeueCell<ProductImageTableCell>(indexPath);
        cell->uploadView()->setDelegate(this);
        cell->uploadView()->configureViewWithImage(imageOfProduct());
        return cell;
    }

    // Name, code and description: one-line fields; prices: a caption beside an amount field.
    const auto text = textRows_.constFind(cellTypeAt(indexPath));
    // Text and price rows return from this block. That is why the switch further down has no case
    // for rows 0 to 2 of the general section, nor for row 1 of the buying and selling sections.
    if (text != textRows_.cend()) {
        if (!text->isPrice) {
            auto* cell = tableView->dequeueCell<TextFieldNewTableCell>(indexPath);
            cell->setPlaceholder(productText(text->key));
            text->binding.showIn(cell);
            cell->setDelegate(this);
            return cell;
        }
        auto* cell = tableView->dequeueCell<TextFieldSubtitleNewCell>(indexPath);
        cell->setDelegate(this);
        cell->setTitle(productText(text->key));
        cell->setPlaceholder(kPricePlaceholder);
        text->binding.showIn(cell);
        cell->setNumberOnly(true, true);
        fitCaptionRow(cell);
        return cell;
    }

    // Switches: the caption, the state and whether the user may change it.
    struct SwitchRow {
        // A localization key, not the finished text: switchCell looks it up with productText.
        const char* title;
        bool on;
        bool disabled;
        // Stored in the cell, so productSwitchTableCell can tell the three switches apart without
        // asking the table for a position.
        CellType tag;
    };
    // Accounts and taxes: a caption over the picked value.
    struct PickRow {
        const char* title;
        QString value;
        bool disabled;
    };
    const auto switchCell = [&](const SwitchRow& spec) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<ProductSwitchTableCell>(indexPath);
        cell->setDelegate(this);
        cell->setSwitchTitle(productText(spec.title));
        cell->setTag(spec.tag);
        cell->setSwitchOn(spec.on);
        cell->setSwitchDisable(spec.disabled);
        return cell;
    };
    const auto pickCell = [&](const PickRow& spec) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<VerticalSubtitleNewTableCell>(indexPath);
        // With nothing picked yet the cell takes its placeholder look; the caption is passed
        // either way, so the row still says what it is for.
        if (spec.value.isEmpty())
            cell->configurePlaceholder(productText(spec.title), spec.value);
        else
            cell->configure(productText(spec.title), spec.value);
        cell->setDisable(spec.disabled);
        fitCaptionRow(cell);
        return cell;
    };
    // Takes a title that is already localized, unlike the two helpers above, which take a key.
    const auto lookupCell = [&](const QString& title, const QString& value) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<HorizontalSubtitleNewCell>(indexPath);
        if (value.isEmpty())
            cell->configureCellWithTitlePlaceholder(title, value);
        else
            cell->configureCellWithTitle(title, value);
        // The unit and the categories have no lock of their own, so these cells are enabled
        // outright.
        cell->setDisable(false);
        return cell;
    };

    switch (section) {
    case ProductCreateSectionGeneral:
        switch (row) {
        case 3:
            return lookupCell(productText("ProductDetail-Unit"), nameOfSelectedUnit());
        case 4:
            return lookupCell(productText("ProductCreate-Categories"), detailOfSelectedCategories());
        }
        break;
    case ProductCreateSectionTrackInfo:
        // Any row of this section other than 0 is drawn as the account.
        if (row == 0)
            return switchCell({"ProductCreate-ITrackStock", stateOfITrackSwitch(), shouldDisableITrackSwitch(),
                               ProductCreateSwitchCellTrack});
        return pickCell({"ProductCreate-AccountReceivable", fullNameOfTrackAccount(),
                         shouldDisableTrackAccountSwitching()});
    case ProductCreateSectionBuyInfo:
        switch (row) {
        case 0:
            return switchCell({"ProductCreate-IBuy", stateOfIBuySwitch(), shouldDisableIBuySwitch(),
                               ProductCreateSwitchCellBuy});
        case 2:
            return pickCell({"ProductCreate-BuyAccount", fullNameOfBuyAccount(), shouldDisableBuyAccountSwitching()});
        case 3:
            return pickCell({"ProductCreate-BuyTax", nameOfBuyTax(), false});
        }
        break;
    case ProductCreateSectionSellInfo:
        switch (row) {
        case 0:
            return switchCell({"ProductCreate-ISell", stateOfISellSwitch(), shouldDisableISellSwitch(),
                               ProductCreateSwitchCellSell});
        case 2:
            return pickCell({"ProductCreate-SellAccount", fullNameOfSellAccount(), shouldDisableSellAccountSwitching()});
        case 3:
            return pickCell({"ProductCreate-SellTax", nameOfSellTax(), false});
        }
        break;
    }
    // Reached by a position that has neither a text binding nor a case above, so a row added to
    // the form model needs one or the other.
    return nullptr;
}

// --- Editing -------------------------------------------------------------------------------------

void ProductCreateController::textFieldCell(TextFieldNewTableCell* cell, const QString& text)
{
    editTextRow(cell, text);
}

void ProductCreateController::editTextRow(const TableViewCell* cell, const QString& text)
{
    // value() gives a default-built entry for a tag that is not in the map, so there is an object
    // to call even when the cell's position is unknown.
    textRows_.value(tagOfCell(cell)).binding.take(text);
}

void ProductCreateController::productSwitchTableCell(ProductSwitchTableCell* cell, bool isOn)
{
    // The tag was set when the row was drawn. Each handler stores the new state and reloads the
    // table.
    switch (cell->tag()) {
    case ProductCreateSwitchCellTrack:
        iTrackSwitchDidChangeState(isOn);
        break;
    case ProductCreateSwitchCellBuy:
        iBuySwitchDidChangeState(isOn);
        break;
    case ProductCreateSwitchCellSell:
        iSellSwitchDidChangeState(isOn);
        break;
    }
}

void ProductCreateController::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleNewCell* cell)
{
    const int tag = tagOfCell(cell);
    // Only the two prices change their text around editing: the editable form goes in at the start
    // and the shown form comes back at the end. The rows can share one cell type because the tag
    // decides which price is meant.
    if (tag == ProductCreateCellPriceBuy)
        productCreateDidStartEditingBuyingPrice(cell);
    else if (tag == ProductCreateCellPriceSell)
        productCreateDidStartEditingSellingPrice(cell);
}

void ProductCreateController::textFieldSubtitleCell(TextFieldSubtitleNewCell* cell, const QString& text)
{
    editTextRow(cell, text);
}

void ProductCreateController::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleNewCell* cell)
{
    const int tag = tagOfCell(cell);
    if (tag == ProductCreateCellPriceBuy)
        productCreateDidFinishEditingBuyingPrice(cell);
    else if (tag == ProductCreateCellPriceSell)
        productCreateDidFinishEditingSellingPrice(cell);
}

void ProductCreateController::shouldUpdateProductWithName(const QString& text)
{
    // The text and price setters do not reload the table, unlike the switches and pickers: the
    // field already shows what was typed.
    form_.setName(text);
}

void ProductCreateController::shouldUpdateProductWithCode(const QString& text)
{
    form_.setCode(text);
}

void ProductCreateController::shouldUpdateProductWithDescription(const QString& text)
{
    form_.setDescription(text);
}

void ProductCreateController::iTrackSwitchDidChangeState(bool isOn)
{
    form_.setSwitch(ProductCreateSwitchCellTrack, isOn);
    // Reloading asks again for the state and the lock of each visible row, so a switch that bears
    // on another row shows its effect at once.
    reloadData();
}

void ProductCreateController::iBuySwitchDidChangeState(bool isOn)
{
    form_.setSwitch(ProductCreateSwitchCellBuy, isOn);
    reloadData();
}

void ProductCreateController::iSellSwitchDidChangeState(bool isOn)
{
    form_.setSwitch(ProductCreateSwitchCellSell, isOn);
    reloadData();
}

namespace {

// This form leaves a price field as it is when the text to show is empty.
void showIfAny(TextFieldSubtitleNewCell* cell, const QString& text)
{
    // The null test lets the four price handlers below be called without a cell.
    if (cell && !text.isEmpty())
        cell->setInput(text);
}

}  // namespace

void ProductCreateController::productCreateDidStartEditingBuyingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, form_.editablePriceText(ProductCreateCellPriceBuy));
}

void ProductCreateController::productCreateDidStartEditingSellingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, form_.editablePriceText(ProductCreateCellPriceSell));
}

void ProductCreateController::productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, form_.shownPriceText(ProductCreateCellPriceBuy));
}

void ProductCreateController::productCreateDidFinishEditingSellingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, form_.shownPriceText(ProductCreateCellPriceSell));
}

void ProductCreateController::shouldUpdateProductWithBuyingPrice(const QString& text)
{
    form_.setPrice(ProductCreateCellPriceBuy, text);
}

void ProductCreateController::shouldUpdateProductWithSellingPrice(const QString& text)
{
    form_.setPrice(ProductCreateCellPriceSell, text);
}

// --- Pickers -------------------------------------------------------------------------------------

void ProductCreateController::shouldOpenUnitSelect()
{
    openUnitPicker();
}

// A tag of no account row (kNoTag among them) opens nothing.
void ProductCreateController::shouldOpenAccountSelectWithCellTag(int tag)
{
    // Zero counts as a valid select type, so the test is for a negative answer and not for a false
    // one.
    const qint64 selectType = ProductFormModel::accountSelectType(tag);
    if (selectType >= 0)
        openResourcePicker(selectType, tag, false);
}

void ProductCreateController::shouldOpenTaxSelectWithCellTag(int tag)
{
    // Both taxes open the same kind of picker; the tag goes along to say whether the buying or the
    // selling one is being chosen.
    if (ProductFormModel::isTaxTag(tag))
        openResourcePicker(SelectTypeTax, tag, true);
}

void ProductCreateController::shouldOpenCategoriesSelect()
{
    openCategoryPicker();
}

// This form takes the picker's list only whole: a list with a hole in it changes nothing.
void ProductCreateController::tokenSelectViewController(TokenSelectViewController*,
                                                        const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    // The whole list is checked before the form is touched. Two tags followed by a null leave the
    // earlier categories as they were, while an empty list passes the loop and is handed on as the
    // new choice.
    for (const auto& token : tokens) {
        if (!token)
            return;
    }
    form_.setCategories(tokens);
    reloadData();
}

// --- Picture -------------------------------------------------------------------------------------

void ProductCreateController::onImageDidTap()
{
    shouldOpenImagePicker();
}

void ProductCreateController::onDeleteDidTap()
{
    shouldDeleteExistingImage();
}

void ProductCreateController::shouldOpenImagePicker()
{
    // The form passes in two steps: how to pick from files, and where a picked image goes. Both
    // the chooser and a direct call therefore end in imagePickerDidFinishPicking.
    ProductFormPicture::openChooser(
        this,
        [](BaseViewController* form, const ProductFormPicture::Picked& picked) {
            platform::ui::ImagePicker::pickFromFiles(form, picked);
        },
        [this](const QImage& image) { imagePickerDidFinishPicking(image); });
}

// A finished picker counts as a change here even when it brings no picture.
void ProductCreateController::imagePickerDidFinishPicking(const QImage& image)
{
    // Marked before the picture is tried, so the change counts whatever choosePicture answers; the
    // table is redrawn only when the form takes the image.
    form_.markChanged();
    if (form_.choosePicture(image))
        reloadData();
}

void ProductCreateController::shouldDeleteExistingImage()
{
    form_.deletePicture();
    reloadData();
}

// --- Defaults ------------------------------------------------------------------------------------

void ProductCreateController::getDefaultProductData()
{
    // Since an update raises the same flag, a request for defaults is also dropped while an update
    // is running.
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    productVM_->getDefaultProductDataOnSuccess(platform::ui::guarded(
        this, [this](const std::shared_ptr<Product>& defaults, const ProductViewModel::Error& error) {
            // Lowered before the error branch, because the retry calls this method again and would
            // return at once if the flag were still up.
            isCallingApi_ = false;
            if (error) {
                setDefaultFailedData();
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getDefaultProductData(); }));
                return;
            }
            // An answer with neither an error nor a product leaves the form's values alone and
            // just redraws them.
            if (defaults)
                setupProduct(defaults);
            reloadData();
        }));
}

void ProductCreateController::setupProduct(const std::shared_ptr<Product>& productValue)
{
    if (productValue)
        form_.applyDefaults(*productValue);
}

// Serves a failed defaults request and a failed save alike. It reloads the table itself, so
// neither caller has to.
void ProductCreateController::setDefaultFailedData()
{
    form_.applyPlaceholders();
    reloadData();
}

// --- Saving and leaving --------------------------------------------------------------------------

void ProductCreateController::backButtonDidTap()
{
    // Leaving is handed over as an action, so the question about unsaved changes can come first
    // and leave() runs only when the flow calls it.
    EntryFormFlow::confirmLeaving(this, form_.isValueChanged(), [this] { leave(); });
}

bool ProductCreateController::isRootOfOwnStack() const
{
    const platform::ui::NavigationController* navigation = navigationController();
    // value(0) gives null for an empty stack, where at(0) would read out of range, so the
    // comparison is simply false.
    return navigation && navigation->viewControllers().value(0) == this;
}

// Back to the opener: popped, or, in a stack of its own over a picker, that stack dismissed.
void ProductCreateController::leave()
{
    EntryFormFlow::leave(this, isRootOfOwnStack());
}

void ProductCreateController::shouldValidateAllRequiredData()
{
    // The field being edited hands in its last text and its end of editing first.
    setFocus();
    if (!EntryFormFlow::passesCheck(this, form_.checkBeforeSave()))
        return;
    if (isEditMode_)
        shouldUpdateProduct();
    else
        shouldCreateProduct();
}

// A creation and an update wait on flags of their own: the update shares its flag with the
// defaults request.
void ProductCreateController::shouldCreateProduct()
{
    // A second tap while a creation is on its way is dropped, so it does not send the same product
    // twice.
    if (isUpdating_)
        return;
    isUpdating_ = true;
    send(true);
}

void ProductCreateController::shouldUpdateProduct()
{
    // An update tapped while the defaults are still loading is dropped, not queued: it has to be
    // tapped again once the answer is in.
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    send(false);
}

// This form logs the event as the request goes out.
void ProductCreateController::send(bool isCreate)
{
    // Raised for each request and lowered when saved() passes the result on, so the opener hears
    // of one save at most once.
    shouldCallDelegate_ = true;
    setLoadingVisible(true);
    setCustomEventWithName(isCreate ? kCreateProductEvent : kEditProductEvent);
    // The form's flag runs the other way round from isCreate: it is true for an update and false
    // for a creation.
    form_.send(*productVM_, !isCreate,
               platform::ui::guarded(this, [this, isCreate](const std::shared_ptr<Product>& saved,
                                                            const ProductViewModel::Error& error,
                                                            const ProductViewModel::Error& imageError) {
                   (isCreate ? isUpdating_ : isCallingApi_) = false;
                   // The request's own flag is already down at this point. It has to be, since a
                   // retry offered by saved() goes back through shouldCreateProduct or
                   // shouldUpdateProduct, which do nothing while their flag is up.
                   setLoadingVisible(false);
                   // Written with this-> because the callback's parameter of the same name hides
                   // the method.
                   this->saved(isCreate, saved, error, imageError);
               }));
}

void ProductCreateController::saved(bool isCreate, const std::shared_ptr<Product>& saved,
                                    const ProductViewModel::Error& error, const ProductViewModel::Error& imageError)
{
    // No saved product is no save: the form stays with what was typed and says so.
    if (error || !saved) {
        setDefaultFailedData();
        // When there is no error but no product either, the message falls back to the one for an
        // invalid response. The retry goes straight to the request, without running the check
        // before saving again.
        showErrorMessage(error.value_or(AnswerReading::invalidResponseFormat()),
                         platform::ui::guarded(this, [this, isCreate] {
                             if (isCreate)
                                 shouldCreateProduct();
                             else
                                 shouldUpdateProduct();
                         }));
        return;
    }
    // The product is saved; its picture may not be. The banner outlives the form.
    if (imageError)
        showFailedNotificationWithMessage(productText("ProductCreate-ImageNotSaved"));
    // Holds its own shared pointer to the saved product, because for a creation it runs after this
    // method has returned and its reference parameter may be gone.
    const auto tell = [this, isCreate, saved] {
        if (!shouldCallDelegate_)
            return;
        // Lowered before the opener is called, so a further run of this step during that call
        // would stop at the test above.
        shouldCallDelegate_ = false;
        ProductCreateControllerDelegate* opener = delegate();
        if (isCreate) {
            if (opener)
                opener->createdProduct(saved);
            // The form's last step: out of the opener's stack, or its own stack dismissed.
            if (isRootOfOwnStack()) {
                if (platform::ui::NavigationController* navigation = navigationController())
                    navigation->dismissViewController(false);
            } else {
                // The form names itself to be taken out instead of popping the top screen, since
                // the opener has just been called and may have put another one there.
                UIViewControllerExt::removeFromViewControllerStack(this);
            }
        } else {
            // The opener gets the updated record before the form closes, so it can refresh before
            // it is seen again. A missing opener skips the news but not the leaving.
            if (opener)
                opener->updatedProduct(saved);
            leave();
        }
    };
    // Unlike the view-based form, the opener hears of a creation 0.1 s after the answer.
    if (isCreate)
        platform::MainQueue::after(kCreatedDelayMs, this, tell);
    else
        tell();
}
