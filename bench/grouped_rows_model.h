#pragma once

#include <QAbstractItemModel>

// The plumbing of the lean trees the benchmarks compare with: an item model of groups (the
// top-level rows) and the rows under each, `columns` wide, whose first column alone holds rows.
// A subclass says how many groups and rows there are and what they show (data).
class GroupedRowsModel : public QAbstractItemModel {
public:
    explicit GroupedRowsModel(int columns = 1) : columns_(columns) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return columns_; }

protected:
    virtual int groupCount() const = 0;
    virtual int rowsInGroup(int group) const = 0;
    static bool isGroup(const QModelIndex& index) { return index.internalId() == kGroupId; }
    // The group of a row that is not a group.
    static int groupOf(const QModelIndex& row) { return int(row.internalId()); }

private:
    static constexpr quintptr kGroupId = ~quintptr(0);
    int columns_;
};
