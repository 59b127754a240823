#pragma once

#include "platform/error.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Product;
class TransTax;

// The requests of the product picker and the product line editor. It keeps no state; every
// completion runs once, on the main thread, with a result or an error (its code as the request
// layer reported it).
class CTProductViewModel {
public:
    using Error = std::optional<platform::Error>;
    using ProductsCompletion = std::function<void(const QList<std::shared_ptr<Product>>& products, const Error& error)>;
    using TaxCompletion = std::function<void(const std::shared_ptr<TransTax>& tax, const Error& error)>;

    CTProductViewModel() = default;
    virtual ~CTProductViewModel() = default;

    // One page (10 products) of the products of `createType` (TransactionCreateType) whose name
    // matches `keyword` ("" for all), in warehouse `warehouseID` (none: every warehouse).
    virtual void getProductsOnPage(int page, qint64 createType, const QString& keyword,
                                   std::optional<qint64> warehouseID, ProductsCompletion completion) const;
    // The detail of the company tax `taxID`.
    virtual void getTaxDetailForID(qint64 taxID, TaxCompletion completion) const;
};
