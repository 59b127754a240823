/*
 * Passes the document text, link flag and stock text unchanged to the base row's configure(),
 * which does all the drawing.
 */
#include "view_screens/products/cells/product_transaction_cell.h"

ProductTransactionCell::ProductTransactionCell(QWidget* parent) : NewProductTransactionCell(parent) {}

void ProductTransactionCell::configureCellWithTransaction(const QString& transaction, bool isAvailable,
                                                          const QString& stock)
{
    configure(transaction, isAvailable, stock);
}
