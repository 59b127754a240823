#include "screens/product/product_create_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/file_picker.h"
#include "platform/ui/image_picker.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/cells/horizontal_subtitle_new_cell.h"
#include "screens/product/cells/product_image_table_cell.h"
#include "screens/product/product_form_rules.h"
#include "screens/shell/router.h"
#include "session/role_util.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"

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

// A plain view with a clear ground: the gaps between the form's sections.
QWidget* clearGap()
{
    auto* gap = new QWidget;
    platform::ui::setBackgroundColor(gap, Qt::transparent);
    return gap;
}

}  // namespace

ProductCreateController::ProductCreateController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>()), product_(std::make_shared<Product>())
{
}

ProductCreateController::~ProductCreateController() = default;

void ProductCreateController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

ProductCreateControllerDelegate* ProductCreateController::delegate() const
{
    return qobject_cast<ProductCreateControllerDelegate*>(delegate_.data());
}

// The form edits a copy: a change the user throws away never reaches the opener's record.
void ProductCreateController::initWithProduct(const std::shared_ptr<Product>& productValue)
{
    product_ = productValue ? productValue->copy() : std::make_shared<Product>();
    isTrackInventoryDisable_ = product_->hasTransactionBeforeLastCloseTheBook || product_->isTrackInventory;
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
    if (isEditMode_) {
        setProductImage();
        // From here on the shown prices follow the user's edits, not the service's texts.
        product_->buyingPriceStr = QString();
        product_->sellingPriceStr = QString();
    }
    getDefaultProductData();
    configTableView();
}

void ProductCreateController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(productText("ProductDetail-Title"));
}

void ProductCreateController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

bool ProductCreateController::navigationShouldPopOnBackButton()
{
    backButtonDidTap();
    return false;
}

void ProductCreateController::setBarButton()
{
    // The bar's back arrow runs backButtonDidTap (see navigationShouldPopOnBackButton); the root of
    // a stack of its own has no back arrow and gets a close button beside the save button.
    saveButton_ = FormBarButtons::install(
        this, commonText(isEditMode_ ? "Common-UpdateEdit" : "Common-Create"), [this] { shouldValidateAllRequiredData(); },
        isRootOfOwnStack(), QStringLiteral("btnClose"), [this] { backButtonDidTap(); });
}

void ProductCreateController::configTableView()
{
    // The table lets the screen's ground show between its sections.
    for (QWidget* ground : {static_cast<QWidget*>(tableView_), tableView_->viewport()})
        platform::ui::setBackgroundColor(ground, Qt::transparent);
    tableView_->registerCell<TextFieldNewTableCell>();
    tableView_->registerCell<ProductImageTableCell>();
    tableView_->registerCell<HorizontalSubtitleNewCell>();
    tableView_->registerCell<ProductSwitchTableCell>();
    tableView_->registerCell<VerticalSubtitleNewTableCell>();
    tableView_->registerCell<TextFieldSubtitleNewCell>();
    tableView_->setDelegate(this);
    tableView_->setDataSource(this);
}

// --- Row values ----------------------------------------------------------------------------------

QString ProductCreateController::nameOfProduct() const
{
    return product_->name.isNull() ? QStringLiteral("") : product_->name;
}

QString ProductCreateController::codeOfProduct() const
{
    return product_->code.isNull() ? QStringLiteral("") : product_->code;
}

QString ProductCreateController::descriptionOfProduct() const
{
    return product_->desc.isNull() ? QStringLiteral("") : product_->desc;
}

QString ProductCreateController::nameOfSelectedUnit() const
{
    return product_->unit && !product_->unit->name.isNull() ? product_->unit->name : QStringLiteral("");
}

QString ProductCreateController::detailOfSelectedCategories() const
{
    return ProductFormRules::categoriesText(*product_);
}

bool ProductCreateController::stateOfITrackSwitch() const
{
    return product_->isTrackInventory;
}

bool ProductCreateController::stateOfIBuySwitch() const
{
    return product_->isBuy;
}

bool ProductCreateController::shouldDisableIBuySwitch() const
{
    return product_->hasPurchase;
}

bool ProductCreateController::stateOfISellSwitch() const
{
    return product_->isSell;
}

bool ProductCreateController::shouldDisableISellSwitch() const
{
    return product_->hasSales;
}

QString ProductCreateController::fullNameOfTrackAccount() const
{
    return ProductFormRules::accountName(product_->trackAccount);
}

QString ProductCreateController::fullNameOfBuyAccount() const
{
    return ProductFormRules::accountName(product_->buyAccount);
}

QString ProductCreateController::fullNameOfSellAccount() const
{
    return ProductFormRules::accountName(product_->sellAccount);
}

bool ProductCreateController::shouldDisableTrackAccountSwitching() const
{
    return product_->hasTransactionBeforeLastCloseTheBook;
}

QString ProductCreateController::nameOfBuyTax() const
{
    return ProductFormRules::taxName(product_->buyTax);
}

QString ProductCreateController::nameOfSellTax() const
{
    return ProductFormRules::taxName(product_->sellTax);
}

QString ProductCreateController::buyPriceOfProduct() const
{
    return product_->formattedBuyingPrice();
}

QString ProductCreateController::sellPriceOfProduct() const
{
    return product_->formattedSellingPrice();
}

QImage ProductCreateController::imageOfProduct() const
{
    return product_->image ? *product_->image : QImage();
}

// --- Table ---------------------------------------------------------------------------------------

bool ProductCreateController::sectionIsEligible(int section) const
{
    switch (section) {
    case ProductCreateSectionTrackInfo:
        return RoleUtil::isEligibleProductTrackInfoCreate();
    case ProductCreateSectionBuyInfo:
        return RoleUtil::isEligibleProductBuyInfoCreate();
    case ProductCreateSectionSellInfo:
        return RoleUtil::isEligibleProductSellInfoCreate();
    default:
        return true;
    }
}

int ProductCreateController::numberOfFormAtSection(int section) const
{
    switch (section) {
    case ProductCreateSectionImage:
        return 1;
    case ProductCreateSectionGeneral:
        return 5;
    case ProductCreateSectionTrackInfo:
        return sectionIsEligible(section) ? (product_->isTrackInventory ? 2 : 1) : 0;
    case ProductCreateSectionBuyInfo:
        return sectionIsEligible(section) ? (product_->isBuy ? 4 : 1) : 0;
    case ProductCreateSectionSellInfo:
        return sectionIsEligible(section) ? (product_->isSell ? 4 : 1) : 0;
    default:
        return 0;
    }
}

void ProductCreateController::reloadData()
{
    if (tableView_)
        tableView_->reloadData();
}

int ProductCreateController::numberOfSections(TableView*)
{
    return numberOfFormSections();
}

int ProductCreateController::numberOfRowsInSection(TableView*, int section)
{
    return numberOfFormAtSection(section);
}

int ProductCreateController::cellTypeAt(const IndexPath& indexPath) const
{
    static const QHash<QPair<int, int>, int> kinds{
        {{ProductCreateSectionGeneral, 0}, ProductCreateCellName},
        {{ProductCreateSectionGeneral, 1}, ProductCreateCellCode},
        {{ProductCreateSectionGeneral, 2}, ProductCreateCellDescription},
        {{ProductCreateSectionTrackInfo, 0}, ProductCreateSwitchCellTrack},
        {{ProductCreateSectionTrackInfo, 1}, ProductCreateCellAccountTrack},
        {{ProductCreateSectionBuyInfo, 0}, ProductCreateSwitchCellBuy},
        {{ProductCreateSectionBuyInfo, 1}, ProductCreateCellPriceBuy},
        {{ProductCreateSectionBuyInfo, 2}, ProductCreateCellAccountBuy},
        {{ProductCreateSectionBuyInfo, 3}, ProductCreateCellTaxBuy},
        {{ProductCreateSectionSellInfo, 0}, ProductCreateSwitchCellSell},
        {{ProductCreateSectionSellInfo, 1}, ProductCreateCellPriceSell},
        {{ProductCreateSectionSellInfo, 2}, ProductCreateCellAccountSell},
        {{ProductCreateSectionSellInfo, 3}, ProductCreateCellTaxSell},
    };
    return kinds.value({indexPath.section, indexPath.row}, kNoTag);
}

int ProductCreateController::tagOfCell(const TableViewCell* cell) const
{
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

    // Name, code and description: one-line fields.
    struct TextRow {
        const char* placeholder;
        QString value;
    };
    // Switches: the caption, the state and whether the user may change it.
    struct SwitchRow {
        const char* title;
        bool on;
        bool disabled;
        CellType tag;
    };
    // Accounts and taxes: a caption over the picked value.
    struct PickRow {
        const char* title;
        QString value;
        bool disabled;
    };
    // Prices: a caption beside an amount field.
    struct PriceRow {
        const char* title;
        QString value;
    };
    const auto textCell = [&](const TextRow& spec) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<TextFieldNewTableCell>(indexPath);
        cell->configure(spec.value, productText(spec.placeholder));
        cell->setDelegate(this);
        return cell;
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
        if (spec.value.isEmpty())
            cell->configurePlaceholder(productText(spec.title), spec.value);
        else
            cell->configure(productText(spec.title), spec.value);
        cell->setDisable(spec.disabled);
        return cell;
    };
    const auto priceCell = [&](const PriceRow& spec) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<TextFieldSubtitleNewCell>(indexPath);
        cell->setDelegate(this);
        cell->configureCellWithTitle(productText(spec.title), kPricePlaceholder, spec.value);
        cell->setNumberOnly(true, true);
        return cell;
    };
    const auto lookupCell = [&](const QString& title, const QString& value) -> TableViewCell* {
        auto* cell = tableView->dequeueCell<HorizontalSubtitleNewCell>(indexPath);
        if (value.isEmpty())
            cell->configureCellWithTitlePlaceholder(title, value);
        else
            cell->configureCellWithTitle(title, value);
        cell->setDisable(false);
        return cell;
    };

    switch (section) {
    case ProductCreateSectionGeneral:
        switch (row) {
        case 0:
            return textCell({"ProductCreate-Name", nameOfProduct()});
        case 1:
            return textCell({"ProductCreate-Code", codeOfProduct()});
        case 2:
            return textCell({"ProductDetail-Description", descriptionOfProduct()});
        case 3:
            return lookupCell(productText("ProductDetail-Unit"), nameOfSelectedUnit());
        case 4:
            // The key's text is also the plural word of the category picker's count: a caption here.
            return lookupCell(NSStringExt::capitalizedFirstLetterString(productText("ProductCreate-Categories")),
                              detailOfSelectedCategories());
        }
        break;
    case ProductCreateSectionTrackInfo:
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
        case 1:
            return priceCell({"ProductCreate-BuyPrice", buyPriceOfProduct()});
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
        case 1:
            return priceCell({"ProductCreate-SellPrice", sellPriceOfProduct()});
        case 2:
            return pickCell({"ProductCreate-SellAccount", fullNameOfSellAccount(), shouldDisableSellAccountSwitching()});
        case 3:
            return pickCell({"ProductCreate-SellTax", nameOfSellTax(), false});
        }
        break;
    }
    return nullptr;
}

int ProductCreateController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Other rows take the height their caption and value need (a caption over a value is taller
    // than a one-line row).
    return indexPath.section == ProductCreateSectionImage ? kImageRowHeight : TableView::kAutomaticDimension;
}

QWidget* ProductCreateController::viewForHeaderInSection(TableView*, int)
{
    return clearGap();
}

int ProductCreateController::heightForHeaderInSection(TableView*, int section)
{
    if (section == ProductCreateSectionImage)
        return Constants::Padding::kPadding;
    if (section == ProductCreateSectionGeneral)
        return Constants::Padding::kPaddingSmall;
    // The design's 0.1 point for a section without rows: no gap at all.
    return numberOfFormAtSection(section) > 0 ? kHeaderHeight : 0;
}

QWidget* ProductCreateController::viewForFooterInSection(TableView*, int)
{
    return clearGap();
}

int ProductCreateController::heightForFooterInSection(TableView*, int section)
{
    return section != ProductCreateSectionImage && numberOfFormAtSection(section) > 0 ? kFooterHeight : 0;
}

int ProductCreateController::tagOfVisibleCell(const IndexPath& indexPath) const
{
    return tagOfCell(tableView_->cellForRowAtIndexPath(indexPath));
}

void ProductCreateController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // A row that does not highlight (a disabled account row) does nothing either.
    const auto* row = qobject_cast<KitRowCell*>(tableView->cellForRowAtIndexPath(indexPath));
    if (row && row->selectionStyle() == KitRowCell::SelectionStyle::None)
        return;
    const int section = indexPath.section;
    const int index = indexPath.row;
    if (section == ProductCreateSectionGeneral && index == 3)
        shouldOpenUnitSelect();
    else if (section == ProductCreateSectionGeneral && index == 4)
        shouldOpenCategoriesSelect();
    else if ((section == ProductCreateSectionTrackInfo && index == 1)
             || ((section == ProductCreateSectionBuyInfo || section == ProductCreateSectionSellInfo) && index == 2))
        shouldOpenAccountSelectWithCellTag(tagOfVisibleCell(indexPath));
    else if ((section == ProductCreateSectionBuyInfo || section == ProductCreateSectionSellInfo) && index == 3)
        shouldOpenTaxSelectWithCellTag(tagOfVisibleCell(indexPath));
}

// --- Editing -------------------------------------------------------------------------------------

void ProductCreateController::textFieldCell(TextFieldNewTableCell* cell, const QString& text)
{
    switch (tagOfCell(cell)) {
    case ProductCreateCellName:
        shouldUpdateProductWithName(text);
        break;
    case ProductCreateCellCode:
        shouldUpdateProductWithCode(text);
        break;
    case ProductCreateCellDescription:
        shouldUpdateProductWithDescription(text);
        break;
    }
}

void ProductCreateController::productSwitchTableCell(ProductSwitchTableCell* cell, bool isOn)
{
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
    if (tag == ProductCreateCellPriceBuy)
        productCreateDidStartEditingBuyingPrice(cell);
    else if (tag == ProductCreateCellPriceSell)
        productCreateDidStartEditingSellingPrice(cell);
}

void ProductCreateController::textFieldSubtitleCell(TextFieldSubtitleNewCell* cell, const QString& text)
{
    const int tag = tagOfCell(cell);
    if (tag == ProductCreateCellPriceBuy)
        shouldUpdateProductWithBuyingPrice(text);
    else if (tag == ProductCreateCellPriceSell)
        shouldUpdateProductWithSellingPrice(text);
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
    markChanged();
    product_->name = text;
}

void ProductCreateController::shouldUpdateProductWithCode(const QString& text)
{
    markChanged();
    product_->code = text;
}

void ProductCreateController::shouldUpdateProductWithDescription(const QString& text)
{
    markChanged();
    product_->desc = text;
}

void ProductCreateController::iTrackSwitchDidChangeState(bool isOn)
{
    markChanged();
    product_->isTrackInventory = isOn;
    reloadData();
}

void ProductCreateController::iBuySwitchDidChangeState(bool isOn)
{
    markChanged();
    product_->isBuy = isOn;
    reloadData();
}

void ProductCreateController::iSellSwitchDidChangeState(bool isOn)
{
    markChanged();
    product_->isSell = isOn;
    reloadData();
}

namespace {

void showIfAny(TextFieldSubtitleNewCell* cell, const QString& text)
{
    if (cell && !text.isEmpty())
        cell->setInput(text);
}

}  // namespace

void ProductCreateController::productCreateDidStartEditingBuyingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, product_->formattedEditableBuyingPrice());
}

void ProductCreateController::productCreateDidStartEditingSellingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, product_->formattedEditableSellingPrice());
}

void ProductCreateController::productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, product_->formattedBuyingPrice());
}

void ProductCreateController::productCreateDidFinishEditingSellingPrice(TextFieldSubtitleNewCell* cell)
{
    showIfAny(cell, product_->formattedSellingPrice());
}

void ProductCreateController::shouldUpdateProductWithBuyingPrice(const QString& text)
{
    markChanged();
    product_->buyingPrice = ProductFormRules::priceOf(text);
}

void ProductCreateController::shouldUpdateProductWithSellingPrice(const QString& text)
{
    markChanged();
    product_->sellingPrice = ProductFormRules::priceOf(text);
}

// --- Pickers -------------------------------------------------------------------------------------

void ProductCreateController::openResourcePicker(qint64 selectType, int tag, bool showNone)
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

void ProductCreateController::shouldOpenUnitSelect()
{
    openResourcePicker(SelectTypeUnit, ProductCreateCellUnit, false);
}

void ProductCreateController::shouldOpenAccountSelectWithCellTag(int tag)
{
    switch (tag) {
    case ProductCreateCellAccountTrack:
        openResourcePicker(SelectTypeAccountInventory, tag, false);
        break;
    case ProductCreateCellAccountBuy:
        openResourcePicker(SelectTypeAccountCostOfGoods, tag, false);
        break;
    case ProductCreateCellAccountSell:
        openResourcePicker(SelectTypeAccountSales, tag, false);
        break;
    }
}

void ProductCreateController::shouldOpenTaxSelectWithCellTag(int tag)
{
    if (tag == ProductCreateCellTaxBuy || tag == ProductCreateCellTaxSell)
        openResourcePicker(SelectTypeTax, tag, true);
}

void ProductCreateController::tableSelectViewControllerDidSelectResource(TableSelectViewController* picker,
                                                                         const PickerItem& resource)
{
    markChanged();
    if (picker)
        ProductFormRules::applyPick(*product_, picker->tag, resource);
    reloadData();
}

void ProductCreateController::tableSelectViewControllerDidSelectNoneResource(TableSelectViewController* picker)
{
    markChanged();
    const int tag = picker ? int(picker->tag) : kNoTag;
    if (tag == ProductCreateCellTaxBuy)
        product_->buyTax = TransTax::initEmptyTax();
    else if (tag == ProductCreateCellTaxSell)
        product_->sellTax = TransTax::initEmptyTax();
    else
        return;
    reloadData();
}

void ProductCreateController::shouldOpenCategoriesSelect()
{
    Router::gotoTokenSelect(this, TokenSelectType::kCategory,
                            product_->categoryArray.value_or(QList<std::shared_ptr<TransactionTag>>()));
}

void ProductCreateController::tokenSelectViewController(TokenSelectViewController*,
                                                        const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    for (const auto& token : tokens) {
        if (!token)
            return;
    }
    markChanged();
    product_->categoryArray = tokens;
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
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    const auto style = platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                           : AlertController::Style::ActionSheet;
    auto* chooser = new AlertController(productText("ProductCreate-SelectMethod"), QString(), style);
    chooser->setObjectName(QStringLiteral("imageMethodChooser"));
    QPointer<ProductCreateController> self(this);
    chooser->addAction(AlertAction{productText("ProductCreate-TakePhoto"), AlertAction::Style::Default, [self] {
                                       // This desktop has no camera: the user is told to choose a file.
                                       if (self && !platform::FilePicker::isCameraAvailable())
                                           self->showWarningAlertWithMessage(productText("ProductCreate-NoCamera"));
                                   }});
    chooser->addAction(AlertAction{productText("ProductCreate-SelectFile"), AlertAction::Style::Default, [self] {
                                       if (!self)
                                           return;
                                       platform::ui::ImagePicker::pickFromFiles(
                                           self, platform::ui::guarded(self.data(), [self](const QImage& image) {
                                               self->imagePickerDidFinishPicking(image);
                                           }));
                                   }});
    chooser->addAction(AlertAction{commonText("Common-Cancel"), AlertAction::Style::Cancel, {}});
    presentViewController(chooser, true);
}

void ProductCreateController::imagePickerDidFinishPicking(const QImage& image)
{
    markChanged();
    if (image.isNull())
        return;
    product_->image = std::make_shared<const QImage>(image);
    imageChange_ = ProductImageChange::Picked;
    reloadData();
}

void ProductCreateController::shouldDeleteExistingImage()
{
    markChanged();
    product_->image.reset();
    imageChange_ = ProductImageChange::Deleted;
    reloadData();
}

// The stored picture of an edited product, shown once it is here. It fills only what the user has
// not touched: a picture picked or deleted meanwhile stays as the user left it.
void ProductCreateController::setProductImage()
{
    if (product_->imgURL.isEmpty())
        return;
    auto& loader = platform::ui::ImageLoader::shared();
    loader.downloadImage(product_->imgURL, platform::ui::guarded(this, [this](const QImage& image,
                                                                              const std::optional<platform::Error>&) {
                             if (image.isNull() || imageChange_ != ProductImageChange::Unchanged)
                                 return;
                             product_->image = std::make_shared<const QImage>(image);
                             platform::ui::ImageLoader::shared().clearMemoryCache();
                             reloadData();
                         }));
}

// --- Defaults ------------------------------------------------------------------------------------

void ProductCreateController::getDefaultProductData()
{
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    productVM_->getDefaultProductDataOnSuccess(platform::ui::guarded(
        this, [this](const std::shared_ptr<Product>& defaults, const ProductViewModel::Error& error) {
            isCallingApi_ = false;
            if (error) {
                setDefaultFailedData();
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getDefaultProductData(); }));
                return;
            }
            if (defaults)
                setupProduct(defaults);
            reloadData();
        }));
}

void ProductCreateController::setupProduct(const std::shared_ptr<Product>& productValue)
{
    if (productValue)
        ProductFormRules::applyDefaults(*product_, *productValue);
}

void ProductCreateController::setDefaultFailedData()
{
    ProductFormRules::applyPlaceholders(*product_);
    reloadData();
}

// --- Saving and leaving --------------------------------------------------------------------------

void ProductCreateController::backButtonDidTap()
{
    if (!isValueChanged_) {
        leave();
        return;
    }
    Router::showAlert(this, commonText("Common-Confirmation"), commonText("Common-DiscardConfirmation"),
                      commonText("Common-Yes"), commonText("Common-No"), platform::ui::guarded(this, [this](bool yes) {
                          if (yes)
                              leave();
                      }));
}

bool ProductCreateController::isRootOfOwnStack() const
{
    const platform::ui::NavigationController* navigation = navigationController();
    return navigation && navigation->viewControllers().value(0) == this;
}

// Back to the opener: popped, or, in a stack of its own over a picker, that stack dismissed.
void ProductCreateController::leave()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (isRootOfOwnStack())
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

void ProductCreateController::shouldValidateAllRequiredData()
{
    // The field being edited hands in its last text and its end of editing first.
    setFocus();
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

void ProductCreateController::shouldCreateProduct()
{
    if (isUpdating_)
        return;
    isUpdating_ = true;
    shouldCallDelegate_ = true;
    setLoadingVisible(true);
    setCustomEventWithName(kCreateProductEvent);
    productVM_->createProductWithProduct(
        product_, imageChange_,
        platform::ui::guarded(this, [this](const std::shared_ptr<Product>& saved, const ProductViewModel::Error& error,
                                           const ProductViewModel::Error& imageError) {
            isUpdating_ = false;
            setLoadingVisible(false);
            this->saved(true, saved, error, imageError);
        }));
}

void ProductCreateController::shouldUpdateProduct()
{
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    shouldCallDelegate_ = true;
    setLoadingVisible(true);
    setCustomEventWithName(kEditProductEvent);
    productVM_->updateProductWithProduct(
        product_, imageChange_,
        platform::ui::guarded(this, [this](const std::shared_ptr<Product>& saved, const ProductViewModel::Error& error,
                                           const ProductViewModel::Error& imageError) {
            isCallingApi_ = false;
            setLoadingVisible(false);
            this->saved(false, saved, error, imageError);
        }));
}

void ProductCreateController::saved(bool isCreate, const std::shared_ptr<Product>& saved,
                                    const ProductViewModel::Error& error, const ProductViewModel::Error& imageError)
{
    if (error) {
        setDefaultFailedData();
        showErrorMessage(*error, platform::ui::guarded(this, [this, isCreate] {
                             if (isCreate)
                                 shouldCreateProduct();
                             else
                                 shouldUpdateProduct();
                         }));
        return;
    }
    if (!saved)
        return;
    // The product is saved; its picture may not be. The banner outlives the form.
    if (imageError)
        showFailedNotificationWithMessage(productText("ProductCreate-ImageNotSaved"));
    const auto tell = [this, isCreate, saved] {
        if (!shouldCallDelegate_)
            return;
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
                UIViewControllerExt::removeFromViewControllerStack(this);
            }
        } else {
            if (opener)
                opener->updatedProduct(saved);
            leave();
        }
    };
    if (isCreate)
        platform::MainQueue::after(kCreatedDelayMs, this, tell);
    else
        tell();
}
