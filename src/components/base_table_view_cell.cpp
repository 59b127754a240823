/*
 * Hands the parent on to CellWithSetUp and adds nothing else.
 */
#include "components/base_table_view_cell.h"

BaseTableViewCell::BaseTableViewCell(QWidget* parent) : CellWithSetUp(parent) {}
