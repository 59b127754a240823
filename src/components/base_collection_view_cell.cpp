/*
 * Construction only passes the parent on; the set-up hook runs later.
 */
#include "components/base_collection_view_cell.h"

BaseCollectionViewCell::BaseCollectionViewCell(QWidget* parent) : CellWithSetUp(parent) {}
