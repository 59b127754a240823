#include "view_screens/products/cells/product_cell.h"

#include "platform/localization.h"

ProductCell::ProductCell(QWidget* parent) : NewProductCell(parent) {}

NewProductCell::StockTexts ProductCell::stockTexts() const
{
    return {platform::localized("Product-Stock"), platform::localized("Product-OutOfStock"),
            platform::localized("Product-Archive")};
}
