#pragma once

#include "screens/product/cells/new_product_cell.h"

// The row of the view-based product list: the product's name (with the bundle mark, which takes
// no room at all when not shown), the buying and selling price lines, and the stock under its
// "Product-Stock" or "Product-OutOfStock" caption, or the "Product-Archive" mark in the stock's
// place, drawn in the salmon orange-red (the product list's own row draws it in the red one).
// Every text arrives ready; each configuration sets every colour, text, the caption's visibility
// and the mark's room again, so a reused row keeps nothing of its earlier product.
class ProductCell : public NewProductCell {
    Q_OBJECT
public:
    explicit ProductCell(QWidget* parent = nullptr);

protected:
    StockTexts stockTexts() const override;
};
