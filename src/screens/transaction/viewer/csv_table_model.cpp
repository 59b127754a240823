#include "screens/transaction/viewer/csv_table_model.h"

#include <algorithm>
#include <limits>

namespace {

// How many lines above its headings an export may take for its title.
constexpr qsizetype kMostTitleLines = 8;

}  // namespace

CsvTableModel::CsvTableModel(CsvDocument document, QObject* parent)
    : QAbstractTableModel(parent), document_(std::move(document))
{
    // The heading row is the first that names two columns or more; the lines above it, each with
    // one text at most, are the title. A document without such a row near its top (a single
    // column, or no title at all) takes its first row for the headings.
    const qsizetype rows = document_.rowCount();
    if (document_.widestRow() > 1) {
        for (qsizetype row = 0; row < rows && row <= kMostTitleLines; ++row) {
            if (document_.filledFieldCount(row) > 1) {
                headingRow_ = row;
                break;
            }
        }
    }
    for (qsizetype row = 0; row < headingRow_; ++row) {
        for (const QString& text : document_.row(row)) {
            if (!text.trimmed().isEmpty())
                titleLines_ << text.trimmed();
        }
    }
    // A view counts in int: a document beyond that shows its first rows.
    constexpr qsizetype most = std::numeric_limits<int>::max();
    rows_ = int(std::clamp<qsizetype>(rows - headingRow_ - 1, 0, most));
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
    return document_.field(headingRow_ + 1 + index.row(), index.column());
}

QVariant CsvTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A column the heading line does not name keeps its number.
    if (section >= document_.fieldCount(headingRow_))
        return section + 1;
    return document_.field(headingRow_, section);
}

Qt::ItemFlags CsvTableModel::flags(const QModelIndex& index) const
{
    // Cells are read, never chosen or edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
