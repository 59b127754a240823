#pragma once

#include "components/lk_label.h"

#include <QColor>
#include <QString>

class QGridLayout;
class QWidget;

// How a document row is laid out: the gap between the document's column (left) and the amounts'
// column (right), the share of the width each takes, and the hairline under the row.
struct DocumentRowStyle {
    int columnSpacing = 0;
    int documentStretch = 0;
    int amountStretch = 0;
    QColor lineColor;  // no hairline when invalid
    QString lineName;

    // The lists of documents: the document takes three fifths of the width.
    static DocumentRowStyle list(const QColor& lineColor, const QString& lineName);
    // The account lists: the document takes the room the amounts leave.
    static DocumentRowStyle account(const QColor& lineColor, const QString& lineName);
    // The documents of a payment detail: a wider gap, no hairline.
    static DocumentRowStyle payment();
};

// The grid of one document row of the lists, built into a cell: the document (kind, number,
// contact, memo) in the left column, its caption and amount in the right one, under the row's
// padding, and the hairline under it. The cell makes its labels with `label` and places them in
// `grid()` row by row.
class DocumentRow {
public:
    DocumentRow(QWidget* cell, const DocumentRowStyle& st);

    QGridLayout* grid() const { return grid_; }
    // The hairline under the row; none without a line colour.
    QWidget* line() const { return line_; }
    // A label of the cell named `name`.
    LKLabel* label(const char* name, const LKLabelStyle& st) const;

private:
    QWidget* cell_;
    QGridLayout* grid_;
    QWidget* line_ = nullptr;
};
