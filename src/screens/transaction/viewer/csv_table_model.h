#pragma once

#include "screens/transaction/viewer/csv_document.h"

#include <QAbstractTableModel>
#include <QStringList>

// A CSV document as a table: its heading row the column headings, every later row one row of the
// table, as many columns as the widest row. An export may open with title lines (the report's
// name and period, each in a field of its own) before its heading row: those lines are the
// document's title, not its headings. The texts are read from the document as the view asks for
// them.
class CsvTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CsvTableModel(CsvDocument document, QObject* parent = nullptr);

    // The title lines above the heading row, blank lines left out (empty when the document opens
    // with its headings).
    QStringList titleLines() const { return titleLines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CsvDocument document_;
    QStringList titleLines_;
    qsizetype headingRow_ = 0;
    int rows_ = 0;
    int columns_ = 0;
};
