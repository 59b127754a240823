#pragma once

#include "screens/product/cells/new_product_bundle_info_cell.h"

// A component of a bundle: its name (in the link colour when it is a product that opens its own
// detail, dark otherwise), the quantity line "<quantity> x <unit price>" of a product
// (setQtyVisible: none for a cost account, and then no height either) and the amount. Drawn as
// the products area's component row.
class ProductBundleInfoCell : public NewProductBundleInfoCell {
    Q_OBJECT
public:
    explicit ProductBundleInfoCell(QWidget* parent = nullptr);
};
