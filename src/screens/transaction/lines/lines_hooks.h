#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;
class Product;
class TransTax;
class Warehouse;

namespace platform::ui {
class ViewController;
}

// The pickers that the line pickers and line editors open but other areas build: the warehouse
// picker, the tax picker and the product create screen. Each area installs its opener at start;
// until then the plain default opens nothing and nothing is answered.
namespace LinesHooks {

using Presenter = platform::ui::ViewController;

// The warehouse picker with its "none" row captioned `noneText` and `selectedID` shown as chosen
// (0: none). `answer` gets the chosen warehouse, or a null one for the "none" row; closing the
// picker without a choice answers nothing.
using WarehouseAnswer = std::function<void(const std::shared_ptr<Warehouse>& warehouse)>;
using WarehousePicker =
    std::function<void(Presenter* presenter, qint64 selectedID, const QString& noneText, WarehouseAnswer answer)>;
// The tax picker with `selected` marked; `answer` gets the chosen tax, or null for "no tax".
using TaxAnswer = std::function<void(const std::shared_ptr<TransTax>& tax)>;
using TaxPicker = std::function<void(Presenter* presenter, const std::shared_ptr<TransTax>& selected, TaxAnswer answer)>;
// The cash and bank account picker with `selectedID` shown as chosen (0: none); `answer` gets
// the chosen account. Closing the picker answers nothing.
using AccountAnswer = std::function<void(const std::shared_ptr<Account>& account)>;
using AccountPicker = std::function<void(Presenter* presenter, qint64 selectedID, AccountAnswer answer)>;
// The product create screen opened from a picker (selling switch on); `created` gets the new
// product once the screen has closed. Leaving it without saving answers nothing.
using ProductAnswer = std::function<void(const std::shared_ptr<Product>& product)>;
using ProductCreator = std::function<void(Presenter* presenter, ProductAnswer created)>;

void setWarehousePicker(WarehousePicker picker);
void setTaxPicker(TaxPicker picker);
void setAccountPicker(AccountPicker picker);
void setProductCreator(ProductCreator creator);
// Back to the plain defaults (tests).
void reset();

void pickWarehouse(Presenter* presenter, qint64 selectedID, const QString& noneText, WarehouseAnswer answer);
void pickTax(Presenter* presenter, const std::shared_ptr<TransTax>& selected, TaxAnswer answer);
void pickAccount(Presenter* presenter, qint64 selectedID, AccountAnswer answer);
void createProduct(Presenter* presenter, ProductAnswer created);

}  // namespace LinesHooks
