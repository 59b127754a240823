/*
 * Adds only a constructor; the component row is inherited whole from NewProductBundleInfoCell.
 */
#include "view_screens/products/cells/product_bundle_info_cell.h"

ProductBundleInfoCell::ProductBundleInfoCell(QWidget* parent) : NewProductBundleInfoCell(parent) {}
