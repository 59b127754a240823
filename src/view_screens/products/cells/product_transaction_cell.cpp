#include "view_screens/products/cells/product_transaction_cell.h"

#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

ProductTransactionCell::ProductTransactionCell(QWidget* parent) : NewProductTransactionCell(parent) {}

void ProductTransactionCell::configureCellWithTransaction(const QString& transaction, bool isAvailable,
                                                          const QString& stock)
{
    configure(transaction, isAvailable, stock);
    if (isAvailable)
        lblTransaction()->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::blueColor()));
}
