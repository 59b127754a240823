/*
 * Turns a product's fields into row texts and fills or changes those fields for the forms. The
 * functions keep no state: they read their arguments, and the apply functions write into the
 * product they are given. Defaults have to go in before placeholders, because a placeholder is a
 * real object and makes a field look filled. A later pick replaces whatever either of them left
 * there.
 */
#include "screens/product/product_form_rules.h"

#include "models/account.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/product/product_form_model.h"
#include "utils/amount_format.h"
#include "utils/nsstring_ext.h"

#include <QJsonObject>

namespace ProductFormRules {

namespace {

QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Product"));
}

}  // namespace

QString accountName(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

QString taxName(const std::shared_ptr<TransTax>& tax)
{
    return tax && !tax->name.isEmpty() ? tax->name : productText("ProductCreate-SelectTax");
}

QString categoriesText(const Product& product)
{
    // A product may have no category list at all, which counts as 0 just as an empty list does.
    const qsizetype count = product.categoryArray ? product.categoryArray->size() : 0;
    // The number is put in by replacing the literal "%ld" in the localized text, so a translation
    // must keep that mark. With three categories, "%ld" becomes "3".
    return platform::localized(QStringLiteral("Common-SelectedMultiple"), QStringLiteral("Common"))
        .replace(QStringLiteral("%ld"), QString::number(count));
}

double priceOf(const QString& text)
{
    const QString parsable = NSStringExt::parsableStringFromLekoraFormattedString(text);
    // An empty result from the parser means there is no number to convert, so the price is 0.0.
    return parsable.isEmpty() ? 0.0 : NSStringExt::formattedToDoubleFromString(parsable);
}

void applyDefaults(Product& product, const Product& defaults)
{
    if (!product.unit && defaults.unit)
        product.unit = defaults.unit;
    // A switched-off side takes the default even when it has an account: with isBuy false, an
    // existing buyAccount is replaced. With isBuy true, it is kept. A default that is missing
    // changes nothing. The sell and inventory sides follow the same rule with their own switches.
    if ((!product.buyAccount || !product.isBuy) && defaults.buyAccount)
        product.buyAccount = defaults.buyAccount;
    if ((!product.sellAccount || !product.isSell) && defaults.sellAccount)
        product.sellAccount = defaults.sellAccount;
    if ((!product.trackAccount || !product.isTrackInventory) && defaults.trackAccount)
        product.trackAccount = defaults.trackAccount;
}

// Afterwards the three accounts and the unit are all set, so a null test no longer tells whether
// the user has chosen one. Taxes are left alone, since taxName() has its own text for a missing
// tax.
void applyPlaceholders(Product& product)
{
    if (!product.buyAccount)
        product.buyAccount = Account::initSimpleAccountWithAccountName(productText("ProductCreate-SelectBuyAccount"));
    if (!product.sellAccount)
        product.sellAccount = Account::initSimpleAccountWithAccountName(productText("ProductCreate-SelectSellAccount"));
    if (!product.trackAccount)
        product.trackAccount =
            Account::initSimpleAccountWithAccountName(productText("ProductCreate-SelectInventoryAccount"));
    if (!product.unit)
        product.unit = Unit::initSimpleUnitWithUnitName(productText("ProductCreate-SelectUnit"));
}

void applyPick(Product& product, qint64 tag, const PickerItem& resource)
{
    switch (tag) {
    case ProductFormModel::kTrackAccount:
        if (auto account = resource.as<Account>())
            product.trackAccount = account;
        break;
    case ProductFormModel::kBuyAccount:
        if (auto account = resource.as<Account>())
            product.buyAccount = account;
        break;
    case ProductFormModel::kSellAccount:
        if (auto account = resource.as<Account>())
            product.sellAccount = account;
        break;
    case ProductFormModel::kUnit:
        // The unit is built anew from the picked name and identifier instead of being cast from
        // the item like the accounts and taxes. A null name is refused, but an empty one that is
        // not null passes.
        if (resource.hasID && !resource.name.isNull())
            product.unit = Unit::initWithDictionary(QJsonObject{{"name", resource.name}, {"id", resource.ID}});
        break;
    case ProductFormModel::kBuyTax:
        if (auto tax = resource.as<TransTax>())
            product.buyTax = tax;
        break;
    case ProductFormModel::kSellTax:
        if (auto tax = resource.as<TransTax>())
            product.sellTax = tax;
        break;
    default:
        break;
    }
}

}  // namespace ProductFormRules
