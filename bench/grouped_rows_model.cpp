/*
 * Presents groups and their rows as a two-level tree without node objects: a group's index carries
 * kGroupId, a row's index its group's row number. Row 3 of group 2 thus holds 2.
 */
#include "grouped_rows_model.h"

QModelIndex GroupedRowsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columns_)
        return {};
    if (!parent.isValid())
        return row < groupCount() ? createIndex(row, column, kGroupId) : QModelIndex();
    if (!isGroup(parent) || row >= rowCount(parent))
        return {};
    return createIndex(row, column, quintptr(parent.row()));
}

QModelIndex GroupedRowsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || isGroup(child))
        return {};
    return createIndex(groupOf(child), 0, kGroupId);
}

int GroupedRowsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return groupCount();
    // Only column 0 of a group has children, so index() refuses parents in other columns.
    return isGroup(parent) && parent.column() == 0 ? rowsInGroup(parent.row()) : 0;
}
