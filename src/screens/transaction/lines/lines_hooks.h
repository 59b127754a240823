#pragma once

#include <QString>

#include <functional>
#include <memory>

class Account;
class Product;
class SelectTaxViewControllerDelegate;
class TransTax;
class Warehouse;

namespace platform::ui {
class ViewController;
}

// The pickers that the line pickers and line editors open but other areas build: the warehouse
// picker, the tax picker, the cash and bank account picker and the product create screen. The app
// installs the real ones at start (FormWiring::install); tests install their own and put the
// openers back with `LinesHooks::shared() = LinesHooks()`. An opener that is not installed opens
// nothing and nothing is answered.
struct LinesHooks {
    using Screen = platform::ui::ViewController;

    // The warehouse picker with its "none" row captioned `noneText` and `selectedID` shown as
    // chosen (0: none). `answer` gets the chosen warehouse, or a null one for the "none" row;
    // closing the picker without a choice answers nothing.
    using WarehouseAnswer = std::function<void(const std::shared_ptr<Warehouse>& warehouse)>;
    std::function<void(Screen* presenter, qint64 selectedID, const QString& noneText, WarehouseAnswer answer)>
        warehousePicker;
    // The tax picker with `selected` marked; `delegate` hears of the chosen tax, or that no tax
    // was chosen.
    std::function<void(Screen* presenter, const std::shared_ptr<TransTax>& selected,
                       SelectTaxViewControllerDelegate* delegate)>
        taxPicker;
    // The cash and bank account picker with `selectedID` shown as chosen (0: none); `answer` gets
    // the chosen account. Closing the picker answers nothing.
    using AccountAnswer = std::function<void(const std::shared_ptr<Account>& account)>;
    std::function<void(Screen* presenter, qint64 selectedID, AccountAnswer answer)> accountPicker;
    // The product create screen opened from a picker (selling switch on); `created` gets the new
    // product once the screen has closed. Leaving it without saving answers nothing.
    using ProductAnswer = std::function<void(const std::shared_ptr<Product>& product)>;
    std::function<void(Screen* presenter, ProductAnswer created)> productCreator;

    // The openers in use.
    static LinesHooks& shared();
};
