#pragma once

#include "screens/transaction/viewer/csv_document.h"

#include <QAbstractTableModel>

// A CSV document as a table: its first row the column headings, every later row one row of the
// table, as many columns as the widest row. The texts are read from the document as the view
// asks for them.
class CsvTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CsvTableModel(CsvDocument document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CsvDocument document_;
    int rows_ = 0;
    int columns_ = 0;
};
