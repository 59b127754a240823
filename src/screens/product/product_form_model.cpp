/*
 * Keeps one shared Product and turns form events into changes on it. Row positions become tags
 * through tagAt, and the same tags choose the field that a switch, a price or a picker's answer
 * writes to. Edits by the user go through markChanged, while values filled in by the form bypass
 * it, so isValueChanged_ reflects the user's actions alone. imageChange_ separately records what
 * happened to the picture; it decides whether a late stored picture is accepted and goes along
 * with the save.
 */
#include "screens/product/product_form_model.h"

#include "models/account.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "screens/product/product_form_rules.h"
#include "session/role_util.h"

namespace {

// Turns a null string into an empty, non-null one; other text passes through unchanged.
QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

}  // namespace

ProductFormModel::ProductFormModel() : product_(std::make_shared<Product>()) {}

void ProductFormModel::start(const std::shared_ptr<Product>& product)
{
    // The product is shared, not copied: edits write straight into the object the caller handed
    // in, before any save.
    product_ = product ? product : std::make_shared<Product>();
    // Worked out once, from the state at the start. If an untracked product without such documents
    // has tracking switched on in the form, the flag stays false and the switch can still be
    // turned back.
    isTrackInventoryDisable_ = product_->hasTransactionBeforeLastCloseTheBook || product_->isTrackInventory;
}

// --- Layout ---------------------------------------------------------------------------------------

int ProductFormModel::rowsInSection(int section) const
{
    // The role is tested before the switch, so a side the user may not create has 0 rows even when
    // its switch is on. With the role, a buy side goes from 1 row to 4 when isBuy turns on, and
    // tracking goes from 1 to 2.
    switch (section) {
    case kImageSection:
        return 1;
    case kGeneralSection:
        return 5;
    case kTrackSection:
        return RoleUtil::isEligibleProductTrackInfoCreate() ? (product_->isTrackInventory ? 2 : 1) : 0;
    case kBuySection:
        return RoleUtil::isEligibleProductBuyInfoCreate() ? (product_->isBuy ? 4 : 1) : 0;
    case kSellSection:
        return RoleUtil::isEligibleProductSellInfoCreate() ? (product_->isSell ? 4 : 1) : 0;
    default:
        return 0;
    }
}

int ProductFormModel::tagAt(int section, int row)
{
    // The order in each array is the order of the rows on screen, and the switch must stay first
    // because it is the one row left when a side is off. For example, (kBuySection, 2) gives
    // kBuyAccount, while (kGeneralSection, 3), the unit row, lies past the three general tags and
    // gives kNoTag. Roles and switch states play no part, so a hidden row still has its tag.
    static constexpr int kGeneral[] = {kName, kCode, kDescription};
    static constexpr int kTrack[] = {kTrackSwitch, kTrackAccount};
    static constexpr int kBuy[] = {kBuySwitch, kBuyPrice, kBuyAccount, kBuyTax};
    static constexpr int kSell[] = {kSellSwitch, kSellPrice, kSellAccount, kSellTax};
    const auto at = [row](const auto& tags) {
        return row >= 0 && row < int(std::size(tags)) ? tags[row] : int(kNoTag);
    };
    switch (section) {
    case kGeneralSection:
        return at(kGeneral);
    case kTrackSection:
        return at(kTrack);
    case kBuySection:
        return at(kBuy);
    case kSellSection:
        return at(kSell);
    default:
        return kNoTag;
    }
}

qint64 ProductFormModel::accountSelectType(int tag)
{
    switch (tag) {
    case kTrackAccount:
        return SelectTypeAccountInventory;
    case kBuyAccount:
        return SelectTypeAccountCostOfGoods;
    case kSellAccount:
        return SelectTypeAccountSales;
    default:
        return -1;
    }
}

// --- What the rows show ---------------------------------------------------------------------------

QString ProductFormModel::name() const
{
    return orEmpty(product_->name);
}

QString ProductFormModel::code() const
{
    return orEmpty(product_->code);
}

QString ProductFormModel::description() const
{
    return orEmpty(product_->desc);
}

QString ProductFormModel::unitName() const
{
    // A product may have no unit yet; the row then shows an empty text.
    return product_->unit ? orEmpty(product_->unit->name) : QStringLiteral("");
}

QString ProductFormModel::categoriesText() const
{
    return ProductFormRules::categoriesText(*product_);
}

bool ProductFormModel::isTrackOn() const
{
    return product_->isTrackInventory;
}

bool ProductFormModel::isBuyOn() const
{
    return product_->isBuy;
}

bool ProductFormModel::isSellOn() const
{
    return product_->isSell;
}

bool ProductFormModel::isBuySwitchLocked() const
{
    return product_->hasPurchase;
}

bool ProductFormModel::isSellSwitchLocked() const
{
    return product_->hasSales;
}

bool ProductFormModel::areAccountsLocked() const
{
    return product_->hasTransactionBeforeLastCloseTheBook;
}

QString ProductFormModel::trackAccountName() const
{
    return ProductFormRules::accountName(product_->trackAccount);
}

QString ProductFormModel::buyAccountName() const
{
    return ProductFormRules::accountName(product_->buyAccount);
}

QString ProductFormModel::sellAccountName() const
{
    return ProductFormRules::accountName(product_->sellAccount);
}

QString ProductFormModel::buyTaxName() const
{
    return ProductFormRules::taxName(product_->buyTax);
}

QString ProductFormModel::sellTaxName() const
{
    return ProductFormRules::taxName(product_->sellTax);
}

QString ProductFormModel::buyPriceText() const
{
    return product_->formattedBuyingPrice();
}

QString ProductFormModel::sellPriceText() const
{
    return product_->formattedSellingPrice();
}

QImage ProductFormModel::image() const
{
    // No stored pointer means no picture, handed out as a null QImage, which a caller can test
    // with isNull.
    return product_->image ? *product_->image : QImage();
}

QString ProductFormModel::editablePriceText(int tag) const
{
    if (tag == kBuyPrice)
        return product_->formattedEditableBuyingPrice();
    if (tag == kSellPrice)
        return product_->formattedEditableSellingPrice();
    return QString();
}

QString ProductFormModel::shownPriceText(int tag) const
{
    if (tag == kBuyPrice)
        return product_->formattedBuyingPrice();
    if (tag == kSellPrice)
        return product_->formattedSellingPrice();
    return QString();
}

// --- Edits ------------------------------------------------------------------------------------------

void ProductFormModel::setName(const QString& text)
{
    markChanged();
    product_->name = text;
}

void ProductFormModel::setCode(const QString& text)
{
    markChanged();
    product_->code = text;
}

void ProductFormModel::setDescription(const QString& text)
{
    markChanged();
    product_->desc = text;
}

bool ProductFormModel::setSwitch(int tag, bool on)
{
    // Picks the field to write by tag; a null pointer stands for a tag of no switch and leaves
    // before the form is marked changed. Switching a side off only clears its flag: the price,
    // account and tax already entered stay in the product and show again when it is switched back
    // on.
    bool* side = tag == kTrackSwitch ? &product_->isTrackInventory
                 : tag == kBuySwitch ? &product_->isBuy
                 : tag == kSellSwitch ? &product_->isSell
                                      : nullptr;
    if (!side)
        return false;
    markChanged();
    *side = on;
    return true;
}

bool ProductFormModel::setPrice(int tag, const QString& text)
{
    // Works as in setSwitch: the tag is checked first, so an unknown one neither stores a price
    // nor counts as a change.
    double* price = tag == kBuyPrice ? &product_->buyingPrice : tag == kSellPrice ? &product_->sellingPrice : nullptr;
    if (!price)
        return false;
    markChanged();
    *price = ProductFormRules::priceOf(text);
    return true;
}

void ProductFormModel::pick(qint64 tag, const PickerItem& resource)
{
    // A choice counts as a change even when it stores nothing.
    markChanged();
    ProductFormRules::applyPick(*product_, tag, resource);
}

bool ProductFormModel::pickNoTax(qint64 tag)
{
    // Marked before the tag is examined, unlike in setSwitch and setPrice, so a false result here
    // still leaves the form changed.
    markChanged();
    if (tag == kBuyTax)
        product_->buyTax = TransTax::initEmptyTax();
    else if (tag == kSellTax)
        product_->sellTax = TransTax::initEmptyTax();
    else
        return false;
    return true;
}

void ProductFormModel::setCategories(const QList<std::shared_ptr<TransactionTag>>& categories)
{
    markChanged();
    // The list is stored even when empty, which sets the optional: a product whose categories were
    // all removed differs from one that never had a list.
    product_->categoryArray = categories;
}

bool ProductFormModel::choosePicture(const QImage& image)
{
    // Checked before anything is touched, so a null image keeps the current picture and the
    // changed state as they were.
    if (image.isNull())
        return false;
    markChanged();
    product_->image = std::make_shared<const QImage>(image);
    // The last action wins: deleting and then choosing a picture ends as Picked, and choosing and
    // then deleting ends as Deleted.
    imageChange_ = ProductImageChange::Picked;
    return true;
}

void ProductFormModel::deletePicture()
{
    markChanged();
    product_->image.reset();
    // Besides telling the save, this keeps a stored picture that arrives later from bringing the
    // deleted one back.
    imageChange_ = ProductImageChange::Deleted;
}

// --- Filled in by the form --------------------------------------------------------------------------

bool ProductFormModel::storedPictureArrived(const QImage& image)
{
    // The load may finish after the user has acted. If a picture was picked meanwhile,
    // imageChange_ is Picked and the stored one is dropped. When it is accepted, imageChange_
    // stays Unchanged, so a save doesn't treat it as the user's picture.
    if (image.isNull() || imageChange_ != ProductImageChange::Unchanged)
        return false;
    // A copy of its own: the loader's cache may be cleared while the form shows it.
    product_->image = std::make_shared<const QImage>(image.copy());
    return true;
}

void ProductFormModel::dropServicePriceTexts()
{
    product_->buyingPriceStr = QString();
    product_->sellingPriceStr = QString();
}

void ProductFormModel::applyDefaults(const Product& defaults)
{
    ProductFormRules::applyDefaults(*product_, defaults);
}

void ProductFormModel::applyPlaceholders()
{
    ProductFormRules::applyPlaceholders(*product_);
}

// --- Saving -------------------------------------------------------------------------------------------

QString ProductFormModel::checkBeforeSave()
{
    // Catches both a null and an empty name. Returning here leaves a null code or description as
    // it is; they are filled in only once the name passes.
    if (product_->name.isEmpty())
        return platform::localized(QStringLiteral("ProductCreate-BlankName"), QStringLiteral("Product"));
    if (product_->desc.isNull())
        product_->desc = QStringLiteral("");
    if (product_->code.isNull())
        product_->code = QStringLiteral("");
    return QString();
}

void ProductFormModel::send(ProductViewModel& requests, bool isUpdate, ProductViewModel::SaveCompletion done) const
{
    // The completion is moved into whichever request is made, so exactly one of them receives it.
    // The changed state and imageChange_ are left as they are, so a repeated send carries the same
    // picture change.
    if (isUpdate)
        requests.updateProductWithProduct(product_, imageChange_, std::move(done));
    else
        requests.createProductWithProduct(product_, imageChange_, std::move(done));
}
