#include "screens/transaction/viewer/csv_table_model.h"

#include <algorithm>
#include <limits>

CsvTableModel::CsvTableModel(CsvDocument document, QObject* parent)
    : QAbstractTableModel(parent), document_(std::move(document))
{
    // A view counts in int: a document beyond that shows its first rows.
    constexpr qsizetype most = std::numeric_limits<int>::max();
    rows_ = int(std::clamp<qsizetype>(document_.rowCount() - 1, 0, most));
    columns_ = int(std::min(document_.widestRow(), most));
}

int CsvTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int CsvTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant CsvTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_)
        return QVariant();
    return document_.field(qsizetype(index.row()) + 1, index.column());
}

QVariant CsvTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A column the heading line does not name keeps its number.
    if (section >= document_.fieldCount(0))
        return section + 1;
    return document_.field(0, section);
}

Qt::ItemFlags CsvTableModel::flags(const QModelIndex& index) const
{
    // Cells are read, never chosen or edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
