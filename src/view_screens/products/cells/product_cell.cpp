/*
 * Gives the inherited product row its stock captions, archive mark and mark colour through the
 * stockTexts() override, changing nothing else.
 */
#include "view_screens/products/cells/product_cell.h"

#include "platform/localization.h"
#include "utils/uicolor_ext.h"

ProductCell::ProductCell(QWidget* parent) : NewProductCell(parent) {}

NewProductCell::StockTexts ProductCell::stockTexts() const
{
    return {platform::localized("Product-Stock"), platform::localized("Product-OutOfStock"),
            platform::localized("Product-Archive"), UIColorExt::orangeRedColor()};
}
