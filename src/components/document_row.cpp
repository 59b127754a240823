/*
 * Lays out a document row inside a cell: a two-column grid and, if the style has a valid line
 * colour, a one-point hairline under it. One of the three style factories gives the spacing and
 * stretches, and the constructor turns them into layouts. The constructor puts its own layout on
 * the cell, so the cell must not have one yet. Labels made later belong to the cell, but the
 * caller has to add them to the grid.
 */
#include "components/document_row.h"

#include "components/document_number_label.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"

#include <QGridLayout>
#include <QVBoxLayout>

DocumentRowStyle DocumentRowStyle::list(const QColor& lineColor, const QString& lineName)
{
    // Stretches 3 and 2 split the free width in fifths: of 300 points the document gets 180 and
    // the amounts 120, unless a column's minimum needs more.
    return DocumentRowStyle{kPaddingSmall, 3, 2, lineColor, lineName};
}

DocumentRowStyle DocumentRowStyle::account(const QColor& lineColor, const QString& lineName)
{
    return DocumentRowStyle{kPaddingSmall, 1, 0, lineColor, lineName};
}

DocumentRowStyle DocumentRowStyle::payment()
{
    return DocumentRowStyle{kPadding, 1, 0, QColor(), QString()};
}

DocumentRow::DocumentRow(QWidget* cell, const DocumentRowStyle& st) : cell_(cell), grid_(new QGridLayout)
{
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    grid_->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    grid_->setHorizontalSpacing(st.columnSpacing);
    grid_->setVerticalSpacing(kPaddingTiny);
    grid_->setColumnStretch(0, st.documentStretch);
    grid_->setColumnStretch(1, st.amountStretch);
    column->addLayout(grid_);
    // The payment style's colour is default-made and so invalid: `line_` stays null, and users of
    // `line()` must expect that.
    if (!st.lineColor.isValid())
        return;
    line_ = new QWidget(cell);
    line_->setObjectName(st.lineName);
    line_->setFixedHeight(1);
    platform::ui::Layer::of(line_)->setBackgroundColor(st.lineColor);
    column->addWidget(line_);
}

LKLabel* DocumentRow::label(const char* name, const LKLabelStyle& st) const
{
    // A row's texts may hold the document's number ("Purchase Invoice #PI/00006"): a line breaks
    // before the number, never inside it.
    auto* label = new DocumentNumberLabel(cell_, st);
    label->setObjectName(QLatin1String(name));
    return label;
}
