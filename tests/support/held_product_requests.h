#pragma once

#include "models/account.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "platform/error.h"
#include "screens/product/product_view_model.h"
#include "support/records.h"

#include <QJsonObject>

#include <QList>

#include <memory>

namespace testsupport {

// The product form's requests, held for the test to answer when it likes (loading states,
// failures, answers after the screen is gone).
struct HeldProductRequests {
    struct Save {
        bool isUpdate = false;
        std::shared_ptr<Product> product;
        ProductImageChange imageChange = ProductImageChange::Unchanged;
        ProductViewModel::SaveCompletion done;
    };
    QList<ProductViewModel::ProductCompletion> defaults;
    QList<Save> saves;
};

// A product view model that answers nothing itself: every defaults and save request lands in
// the shared HeldProductRequests.
class HoldingProducts : public ProductViewModel {
public:
    explicit HoldingProducts(std::shared_ptr<HeldProductRequests> requests) : requests_(std::move(requests)) {}
    void getDefaultProductDataOnSuccess(ProductCompletion completion) const override
    {
        requests_->defaults.append(std::move(completion));
    }
    void createProductWithProduct(const std::shared_ptr<Product>& product, ProductImageChange imageChange,
                                  SaveCompletion completion) const override
    {
        requests_->saves.append({false, product, imageChange, std::move(completion)});
    }
    void updateProductWithProduct(const std::shared_ptr<Product>& product, ProductImageChange imageChange,
                                  SaveCompletion completion) const override
    {
        requests_->saves.append({true, product, imageChange, std::move(completion)});
    }

private:
    std::shared_ptr<HeldProductRequests> requests_;
};

// A failure of `code` with `message`.
inline platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.code = code;
    error.message = message;
    return error;
}

inline std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& number)
{
    auto record = account(id, name);
    record->number = number;
    return record;
}

// The company's defaults as "v1/products/new" gives them.
inline std::shared_ptr<Product> productDefaults()
{
    auto product = std::make_shared<Product>();
    product->unit = Unit::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Pcs"}});
    product->buyAccount = account(8, "Beban Pokok Pendapatan", "5-50000");
    product->sellAccount = account(6, "Pendapatan Penjualan", "4-40000");
    product->trackAccount = account(4, "Persediaan Barang", "1-10200");
    return product;
}

// A stored product as the product detail holds it.
inline std::shared_ptr<Product> stored()
{
    auto product = std::make_shared<Product>();
    product->ID = 17;
    product->name = "Kopi Arabika";
    product->code = "KA-01";
    product->desc = "Biji kopi";
    product->unit = Unit::initWithDictionary(QJsonObject{{"id", 3}, {"name", "Kg"}});
    product->categoryArray = QList<std::shared_ptr<TransactionTag>>{tag(21)};
    product->categoryArray->first()->name = "Minuman";
    product->isBuy = false;
    product->buyAccount = account(81, "Beban Kopi", "5-50100");
    product->isSell = true;
    product->sellAccount = account(61, "Pendapatan Kopi", "4-40100");
    product->sellingPrice = 1500;
    product->sellingPriceStr = "Rp. 1.500,00";
    product->sellTax = tax(2, "PPN", 11);
    return product;
}

}  // namespace testsupport
