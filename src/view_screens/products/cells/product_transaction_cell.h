#pragma once

#include "screens/product/cells/new_product_transaction_cell.h"

// A row of the product detail's documents tab: the document's kind and number, in the link
// colour when a tap opens its detail and dark grey when it does not, beside the quantity the
// document moved, shown as the service sent it. The look is the documents row of the products
// area; only the link colour is this family's own.
class ProductTransactionCell : public NewProductTransactionCell {
    Q_OBJECT
public:
    explicit ProductTransactionCell(QWidget* parent = nullptr);

    void configureCellWithTransaction(const QString& transaction, bool isAvailable, const QString& stock);
};
