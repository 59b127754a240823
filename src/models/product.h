#pragma once

#include <QJsonObject>
#include <QtContainerFwd>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class Account;
class ProductBundle;
class QImage;
class TransactionTag;
class TransInvoice;
class TransTax;
class Unit;
class WarehouseInventory;

// One product or service of the company's catalogue. Read from the product answers; turns
// itself into the body of a product create or edit.
//
// Texts are null (absent) on a new record; the readers give "" for a missing or null key.
// Links are empty QUrls when absent. `categoryArray` and `bundles` tell an absent list (never
// filled: no key in the request body) from an empty one; the readers always fill both.
class Product {
public:
    qint64 ID = 0;
    QString name;
    QString code;
    double buyingPrice = 0.0;
    double sellingPrice = 0.0;
    double averagePrice = 0.0;
    QString buyingPriceStr;   // as shown
    QString sellingPriceStr;  // as shown
    QString averagePriceStr;  // as shown
    double quantity = 0.0;    // stock on hand over all warehouses
    QString quantityStr;      // stock on hand as shown
    std::shared_ptr<Unit> unit;
    bool isArchive = false;
    QString category;  // the categories as one text
    std::optional<QList<std::shared_ptr<TransactionTag>>> categoryArray;
    QString desc;
    bool isBundle = false;
    bool bundleInfo = false;
    bool isTrackInventory = false;
    QUrl imgURL;     // thumbnail
    QUrl imgBigURL;  // full-size picture
    std::shared_ptr<const QImage> image;  // picked on the device for upload; never read from an answer
    std::shared_ptr<Account> buyAccount;
    std::shared_ptr<Account> sellAccount;
    std::shared_ptr<Account> trackAccount;  // inventory asset account of a tracked product
    std::shared_ptr<TransTax> buyTax;
    std::shared_ptr<TransTax> sellTax;
    QString bundleCost;  // total cost of a bundle as shown
    std::optional<QList<std::shared_ptr<ProductBundle>>> bundles;  // the component products
    QList<std::shared_ptr<ProductBundle>> accountBundles;          // the costs booked to accounts
    QList<std::shared_ptr<ProductBundle>> combinedBundles;         // `bundles` followed by `accountBundles`
    QList<std::shared_ptr<WarehouseInventory>> warehouseInventories;

    // The product's register: rows in the order received, one heading per day (newest first)
    // and the rows of each heading's day.
    QList<std::shared_ptr<TransInvoice>> transactions;
    QStringList arrTransactionDate;
    QList<QList<std::shared_ptr<TransInvoice>>> transactionsPerDate;
    // Replaces the register with the rows of one transaction answer, grouped by day.
    void setupTransactionWithArray(const QJsonValue& array);

    bool isSell = false;
    bool isBuy = false;
    bool isEditable = false;
    bool isDeletable = false;
    bool hasSales = false;     // the edit form locks the selling switch
    bool hasPurchase = false;  // the edit form locks the buying switch
    bool hasTransactionBeforeLastCloseTheBook = false;  // the edit form locks the accounts

    // A new record holding only the identifier; its detail is loaded later.
    static std::shared_ptr<Product> initWithID(qint64 productID);

    // List reader: lists, pickers, create and edit answers, the defaults of a new product.
    // Empty price texts are formatted from the prices; the texts are not cleaned.
    static std::shared_ptr<Product> initWithDictionary(const QJsonObject& dictionary);
    // One product per element, in order; anything but an array gives none.
    static QList<std::shared_ptr<Product>> initWithArray(const QJsonValue& array);
    // One product per element, read from the element's value under the key (an empty object
    // when the element has none).
    static QList<std::shared_ptr<Product>> initWithArray(const QJsonValue& array, const QString& key);
    // A stored product as a list's row or a save's answer gives it (the list reader): none without
    // an identifier above 0 or without its "name" as text, a row no list shows and an answer that
    // stored nothing the app can show.
    static std::shared_ptr<Product> initReadableWithDictionary(const QJsonObject& dictionary);
    // The stored products of a list's rows, in order, the rows that cannot be read left out; none
    // when the list has rows and not one of them can be read.
    static std::optional<QList<std::shared_ptr<Product>>> initReadableWithArray(const QJsonValue& array);

    // Detail reader: refills this product. Price texts stay as sent, the stock text comes from
    // "quantity" alone, and absent texts end as "". The picked picture and the register stay.
    void setupDetailWithDictionary(const QJsonObject& dictionary);
    // The stock rows of the stock answer; anything but an array gives none.
    void setupWarehouseInventoriesWithArray(const QJsonValue& array);
    // The quantity of each product of a stock answer in the warehouse `warehouseID` (-1 for none),
    // by product identifier: 0 where the product has no row for that warehouse; where a product
    // comes twice, the later entry replaces the earlier.
    static QHash<qint64, double> stockInWarehouse(const QList<std::shared_ptr<Product>>& products,
                                                  qint64 warehouseID);

    // The localised "Common-Archive" for an archived product, else "".
    QString status() const;
    // "<stock text> <unit name>"; "" when the stock text is empty.
    QString formattedQuantity() const;
    // True for a stock of zero or more.
    bool hasStock() const;
    // The service's price text when it is not empty, else the price in the app currency format.
    QString formattedBuyingPrice() const;
    QString formattedSellingPrice() const;
    QString formattedAveragePrice() const;  // `averagePriceStr` as it is
    // The price for an edit field: app format without currency, 0 to 6 fraction digits.
    QString formattedEditableBuyingPrice() const;
    QString formattedEditableSellingPrice() const;

    // The body of a create or edit (the value under "product" of the request) for the role
    // answers of the user who sends it: may the user send the stock part, the selling part, the
    // buying part.
    QJsonObject toRequestDictionary(bool mayTrackInfo, bool maySellInfo, bool mayBuyInfo) const;

    // A new product with copies of its unit, accounts and taxes, new lists holding the same
    // elements, the same links and the same picked picture.
    std::shared_ptr<Product> copy() const;

    // The text fields that NullCleaner::cleanClass cleans.
    QList<QString*> declaredTextFields();

private:
    void readFields(const QJsonObject& dictionary, bool isDetail);
};
