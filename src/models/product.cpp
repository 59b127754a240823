/*
 * Reads products from the service's JSON and turns them into display texts and request bodies. All
 * reading ends in readFields: the row and list readings run it on a new product with isDetail
 * false, while setupDetailWithDictionary runs it on an existing product with isDetail true and
 * then cleans the texts. The flag decides whether missing price texts are made at once or left
 * empty for the formatted getters. Numbers and sent texts are kept side by side: display prefers
 * the text, and requests use the number.
 */
#include "models/product.h"

#include "models/account.h"
#include "models/null_cleaner.h"
#include "models/product_bundle.h"
#include "models/record_reading.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "utils/amount_format.h"
#include "utils/json_body.h"
#include "utils/nsstring_ext.h"

#include <QHash>
#include <QJsonArray>

namespace {

// The unit of a product object: the object under "unit", else one made from "unit_id" and "unit_name".
std::shared_ptr<Unit> unitOf(const QJsonObject& dictionary)
{
    // Anything but an object, such as a bare number or a null, leads to the flat keys. That way
    // always gives a unit, with ID 0 when "unit_id" is missing, and toRequestDictionary then
    // leaves the unit out.
    const QJsonValue value = NSDictionaryExt::valueForKey(dictionary, QStringLiteral("unit"));
    if (value.isObject())
        return Unit::initWithDictionary(value.toObject());
    auto unit = std::make_shared<Unit>();
    unit->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("unit_id"));
    unit->name = RecordReading::textForKey(dictionary, QStringLiteral("unit_name"));
    return unit;
}

// A default tax: the object under `key`, else a tax holding only the identifier under `idKey`.
std::shared_ptr<TransTax> taxOf(const QJsonObject& dictionary, const QString& key, const QString& idKey)
{
    const QJsonValue value = dictionary.value(key);
    if (value.isObject())
        return TransTax::initWithDictionary(value.toObject());
    auto tax = std::make_shared<TransTax>();
    // Without the identifier the tax keeps ID 0, which insertTradePart sends as -1, the same as no
    // tax at all.
    tax->ID = NSDictionaryExt::integerValueForKey(dictionary, idKey);
    return tax;
}

// The price text as sent; when it is empty and `formatEmpty` is set, the price in the web format with currency.
QString priceTextOf(const QJsonObject& dictionary, const QString& key, double price, bool formatEmpty)
{
    const QString text = RecordReading::textForKey(dictionary, key);
    // A detail reading passes false and keeps the text empty; formattedBuyingPrice and
    // formattedSellingPrice then format the number when they are asked.
    if (text.isEmpty() && formatEmpty)
        return NSStringExt::formattedWithCurrency(true, price);
    return text;
}

// A category's identifier as a JSON integer; null for a category without one.
QJsonValue categoryIdentifier(const std::shared_ptr<TransactionTag>& tag)
{
    // A missing identifier is tested before the integer reading, so that it goes out as null and
    // not as a number.
    if (!tag || tag->ID.isUndefined() || tag->ID.isNull())
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(NSDictionaryExt::integerReading(tag->ID));
}

// The selling or buying part of a request body.
void insertTradePart(QJsonObject& body, const QString& prefix, double price, const std::shared_ptr<TransTax>& tax,
                     const std::shared_ptr<Account>& account)
{
    body.insert(prefix + QStringLiteral("_price_per_unit"),
                price == 0.0 ? QJsonValue(QJsonValue::Null) : QJsonValue(price));
    body.insert(prefix + QStringLiteral("_tax_id"), tax && tax->ID != 0 ? tax->ID : qint64(-1));
    body.insert(prefix + QStringLiteral("_account_id"), account ? account->ID : qint64(0));
}

}  // namespace

std::shared_ptr<Product> Product::initWithID(qint64 productID)
{
    auto product = std::make_shared<Product>();
    product->ID = productID;
    return product;
}

// Overwrites the fields it reads even when their keys are missing, so a second reading does not
// keep old values for them. The order matters in places: prices come before their texts,
// isTrackInventory before the last stock text fallback, and both bundle lists before the combined
// one.
void Product::readFields(const QJsonObject& dictionary, bool isDetail)
{
    ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    // "product_code" is read only when "code" is missing or empty, so "code" wins when both are
    // sent.
    code = RecordReading::textForKey(dictionary, QStringLiteral("code"));
    if (code.isEmpty())
        code = RecordReading::textForKey(dictionary, QStringLiteral("product_code"));

    buyingPrice = NSDictionaryExt::doubleValueForKey(dictionary, QStringLiteral("buy_price_per_unit"));
    sellingPrice = NSDictionaryExt::doubleValueForKey(dictionary, QStringLiteral("sell_price_per_unit"));
    averagePrice = NSDictionaryExt::doubleValueForKey(dictionary, QStringLiteral("average_price"));
    // The numeric prices must be read by now, since a row without a price text gets one made from
    // the number.
    buyingPriceStr = priceTextOf(dictionary, QStringLiteral("buy_price_per_unit_currency_format"), buyingPrice, !isDetail);
    sellingPriceStr =
        priceTextOf(dictionary, QStringLiteral("sell_price_per_unit_currency_format"), sellingPrice, !isDetail);
    averagePriceStr = priceTextOf(dictionary, QStringLiteral("average_price_currency_format"), averagePrice, !isDetail);

    // The detail answer's "quantity_string" is not used: its stock text comes from "quantity".
    quantityStr = isDetail ? QStringLiteral("") : RecordReading::textForKey(dictionary, QStringLiteral("quantity_string"));
    // A number under "quantity" becomes the stock text. A missing or null one leaves the text
    // empty for the fallback further down, so that it is not shown as a real zero.
    if (quantityStr.isEmpty() && NSDictionaryExt::hasKey(dictionary, QStringLiteral("quantity"))) {
        const QString sent = NSDictionaryExt::textReading(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("quantity")));
        quantityStr = NSStringExt::nullToEmptyWithString(sent);
    }
    quantity = NSDictionaryExt::doubleValueForKey(dictionary, QStringLiteral("quantity"));
    unit = unitOf(dictionary);

    isArchive = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("archive"));
    isBundle = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("is_bundle"));
    bundleInfo = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("bundle_info"));
    isTrackInventory = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("track_inventory"));
    categoryArray =
        TransactionTag::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("product_categories")));
    category = RecordReading::textForKey(dictionary, QStringLiteral("product_categories_string"));
    desc = RecordReading::textForKey(dictionary, QStringLiteral("description"));

    // This has to follow the reading of isTrackInventory. With no quantity sent, a tracked product
    // shows "0.0" and an untracked one "-".
    if (quantityStr.isEmpty())
        quantityStr = isTrackInventory ? QStringLiteral("0.0") : QStringLiteral("-");

    buyAccount = Account::initWithDictionary(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("buy_account")));
    sellAccount = Account::initWithDictionary(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("sell_account")));
    trackAccount = Account::initWithDictionary(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("inventory_asset_account")));
    buyTax = taxOf(dictionary, QStringLiteral("buy_tax"), QStringLiteral("buy_tax_id"));
    sellTax = taxOf(dictionary, QStringLiteral("sell_tax"), QStringLiteral("sell_tax_id"));

    bundleCost = RecordReading::textForKey(dictionary, QStringLiteral("total_bundle_cost_currency_format"));
    bundles = ProductBundle::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("product_bundles")));
    accountBundles = ProductBundle::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("bundle_costs")));
    // The product bundles come first and the bundle costs after them. The dereference relies on
    // bundles having been assigned just above.
    combinedBundles = *bundles + accountBundles;

    // Without an image object this is an empty object, so both link texts below read as "".
    const QJsonObject images = NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("image")).toObject();
    imgURL = RecordReading::linkFromText(RecordReading::textForKey(images, QStringLiteral("mini_url")));
    imgBigURL = RecordReading::linkFromText(RecordReading::textForKey(images, QStringLiteral("url")));

    isEditable = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("editable"));
    isDeletable = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("deletable"));
    isBuy = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("is_bought"));
    isSell = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("is_sold"));
    hasSales = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("has_sales"));
    hasPurchase = NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("has_purchase"));
    hasTransactionBeforeLastCloseTheBook =
        NSDictionaryExt::boolValueForKey(dictionary, QStringLiteral("has_transaction_before_last_close_the_book"));

    setupWarehouseInventoriesWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("warehouse_inventory")));
}

std::shared_ptr<Product> Product::initWithDictionary(const QJsonObject& dictionary)
{
    auto product = std::make_shared<Product>();
    product->readFields(dictionary, false);
    return product;
}

QList<std::shared_ptr<Product>> Product::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Product>> products;
    const QJsonArray elements = array.toArray();
    products.reserve(elements.size());
    // An element that is no object still gives a product, read from an empty object, so the result
    // has one product per element. The readable variants below check each row first.
    for (const QJsonValue& element : elements)
        products.append(initWithDictionary(element.toObject()));
    return products;
}

std::shared_ptr<Product> Product::initReadableWithDictionary(const QJsonObject& dictionary)
{
    // A row that fails the check gives null, where initWithDictionary would give a product with
    // default values.
    return RecordReading::isReadableRow(dictionary, {"name"}) ? initWithDictionary(dictionary) : nullptr;
}

std::optional<QList<std::shared_ptr<Product>>> Product::initReadableWithArray(const QJsonValue& array)
{
    return RecordReading::readableRows(array, initReadableWithDictionary);
}

QList<std::shared_ptr<Product>> Product::initWithArray(const QJsonValue& array, const QString& key)
{
    QList<std::shared_ptr<Product>> products;
    const QJsonArray elements = array.toArray();
    products.reserve(elements.size());
    // The product sits one level down in each element: with key "product", the element {"product":
    // {"id": 5}} gives a product with ID 5. An element without the key gives a product read from
    // an empty object.
    for (const QJsonValue& element : elements)
        products.append(initWithDictionary(element.toObject().value(key).toObject()));
    return products;
}

void Product::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    // The product is refilled in place, so whoever already holds it sees the detail values.
    // Cleaning comes second because the reading replaces the text fields.
    readFields(dictionary, true);
    NullCleaner::cleanClass(*this);
}

QHash<qint64, double> Product::stockInWarehouse(const QList<std::shared_ptr<Product>>& products,
                                                qint64 warehouseID)
{
    // The result has an entry for each product that is not null, keyed by its ID, and 0 stands for
    // a product without that warehouse. If product 7 has 4 in warehouse 1 and 9 in warehouse 2,
    // asking for 2 gives 7 -> 9 and asking for 3 gives 7 -> 0. When two products share an ID, the
    // later one replaces the earlier.
    QHash<qint64, double> stock;
    for (const auto& product : products) {
        if (!product)
            continue;
        double quantity = 0;
        for (const auto& inventory : product->warehouseInventories) {
            // The first entry with the warehouse's ID counts; later ones with the same ID are not
            // added to it.
            if (inventory && inventory->ID == warehouseID) {
                quantity = inventory->getQuantityValue();
                break;
            }
        }
        stock.insert(product->ID, quantity);
    }
    return stock;
}

void Product::setupWarehouseInventoriesWithArray(const QJsonValue& array)
{
    warehouseInventories = WarehouseInventory::initWithArray(array);
}

QString Product::status() const
{
    return isArchive ? platform::Localization::shared().localized(QStringLiteral("Common-Archive")) : QStringLiteral("");
}

QString Product::formattedQuantity() const
{
    // An empty stock text gives nothing at all, so a unit name never stands alone. Otherwise "5"
    // with the unit "Box" gives "5 Box".
    if (quantityStr.isEmpty())
        return QStringLiteral("");
    return quantityStr + QLatin1Char(' ') + (unit ? unit->name : QString());
}

bool Product::hasStock() const
{
    return quantity >= 0.0;
}

QString Product::formattedBuyingPrice() const
{
    // The text sent by the service wins; the number is formatted only when there is none, as after
    // a detail reading without price texts.
    return buyingPriceStr.isEmpty() ? NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(buyingPrice)
                                    : buyingPriceStr;
}

QString Product::formattedSellingPrice() const
{
    return sellingPriceStr.isEmpty() ? NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(sellingPrice)
                                     : sellingPriceStr;
}

QString Product::formattedAveragePrice() const
{
    // There is no fallback to the number here, so an average price text left empty by a detail
    // reading stays empty.
    return averagePriceStr;
}

QString Product::formattedEditableBuyingPrice() const
{
    // Made from the number and not from buyingPriceStr, since the sent text may carry a currency
    // that an edit field should not hold.
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(buyingPrice, 6, 0);
}

QString Product::formattedEditableSellingPrice() const
{
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(sellingPrice, 6, 0);
}

// The three arguments decide which groups of keys may appear at all; a group that is not allowed
// is left out of the body, not sent as null. The keys in the first block are sent in every case.
QJsonObject Product::toRequestDictionary(bool mayTrackInfo, bool maySellInfo, bool mayBuyInfo) const
{
    QJsonObject body{
        {QStringLiteral("name"), JsonBody::textOrNull(name)},
        {QStringLiteral("product_code"), JsonBody::textOrNull(code)},
        {QStringLiteral("description"), JsonBody::textOrNull(desc)},
        {QStringLiteral("is_sold"), isSell},
        {QStringLiteral("is_bought"), isBuy},
        {QStringLiteral("source"), QStringLiteral("ios")},
    };
    // Without this permission neither the flag nor the asset account is sent. With it, the account
    // goes along only for a tracked product, as 0 when none is chosen.
    if (mayTrackInfo) {
        // The service takes this flag as a text.
        body.insert(QStringLiteral("track_inventory"), isTrackInventory ? QStringLiteral("true") : QStringLiteral("false"));
        if (isTrackInventory)
            body.insert(QStringLiteral("inventory_asset_account_id"), trackAccount ? trackAccount->ID : qint64(0));
    }
    // The placeholder unit of the create form (-1) and an unknown unit (0) are not sent.
    if (unit && unit->ID > 0)
        body.insert(QStringLiteral("unit_id"), unit->ID);
    // Both the permission and the product's own flag are needed. A product that is not sold still
    // sends is_sold as false above, but no selling price, tax or account.
    if (maySellInfo && isSell)
        insertTradePart(body, QStringLiteral("sell"), sellingPrice, sellTax, sellAccount);
    if (mayBuyInfo && isBuy)
        insertTradePart(body, QStringLiteral("buy"), buyingPrice, buyTax, buyAccount);
    // An unset list and an empty one differ: unset leaves the key out of the body, while empty is
    // sent as a list that clears the categories.
    if (categoryArray) {
        QJsonArray identifiers;
        // A tag without an identifier keeps its place in the list as null, so a list holding only
        // such tags is not empty and does not become [-1].
        for (const auto& tag : *categoryArray)
            identifiers.append(categoryIdentifier(tag));
        // An empty list is sent as [-1]: the product keeps no category.
        if (identifiers.isEmpty())
            identifiers.append(qint64(-1));
        body.insert(QStringLiteral("product_category_ids"), identifiers);
    }
    // An unset list leaves the key out here too, but an empty one is sent as an empty array, with
    // no -1 put in.
    if (bundles) {
        QJsonArray identifiers;
        for (const auto& item : *bundles)
            identifiers.append(item ? QJsonValue(item->ID) : QJsonValue(QJsonValue::Null));
        body.insert(QStringLiteral("product_bundles_attributes"), identifiers);
    }
    return body;
}

std::shared_ptr<Product> Product::copy() const
{
    // The member-wise copy shares every record held by pointer. The lines below replace the unit,
    // accounts and taxes with copies, so changing those on the copy leaves this product alone.
    // Category tags, bundles and warehouse entries stay shared, and a change inside one of them
    // shows in both products.
    auto product = std::make_shared<Product>(*this);
    product->unit = unit ? std::make_shared<Unit>(*unit) : nullptr;
    product->buyAccount = buyAccount ? buyAccount->copy() : nullptr;
    product->sellAccount = sellAccount ? sellAccount->copy() : nullptr;
    product->trackAccount = trackAccount ? trackAccount->copy() : nullptr;
    product->buyTax = buyTax ? buyTax->copy() : nullptr;
    product->sellTax = sellTax ? sellTax->copy() : nullptr;
    return product;
}

QList<QString*> Product::declaredTextFields()
{
    // NullCleaner writes through these pointers into this very object, so they must not outlive
    // it. A text field added to the class is cleaned only once it is listed here; the unit's name
    // belongs to another record and is not listed.
    return {&name, &code, &buyingPriceStr, &sellingPriceStr, &averagePriceStr, &quantityStr, &category, &desc, &bundleCost};
}
