#include "screens/transaction/lines/lines_hooks.h"

namespace LinesHooks {

namespace {

struct Hooks {
    WarehousePicker warehouse;
    TaxPicker tax;
    AccountPicker account;
    ProductCreator product;
};

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

}  // namespace

void setWarehousePicker(WarehousePicker picker)
{
    hooks().warehouse = std::move(picker);
}

void setTaxPicker(TaxPicker picker)
{
    hooks().tax = std::move(picker);
}

void setAccountPicker(AccountPicker picker)
{
    hooks().account = std::move(picker);
}

void setProductCreator(ProductCreator creator)
{
    hooks().product = std::move(creator);
}

void reset()
{
    hooks() = Hooks{};
}

void pickWarehouse(Presenter* presenter, qint64 selectedID, const QString& noneText, WarehouseAnswer answer)
{
    if (hooks().warehouse)
        hooks().warehouse(presenter, selectedID, noneText, std::move(answer));
}

void pickTax(Presenter* presenter, const std::shared_ptr<TransTax>& selected, TaxAnswer answer)
{
    if (hooks().tax)
        hooks().tax(presenter, selected, std::move(answer));
}

void pickAccount(Presenter* presenter, qint64 selectedID, AccountAnswer answer)
{
    if (hooks().account)
        hooks().account(presenter, selectedID, std::move(answer));
}

void createProduct(Presenter* presenter, ProductAnswer created)
{
    if (hooks().product)
        hooks().product(presenter, std::move(created));
}

}  // namespace LinesHooks
