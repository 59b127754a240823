#pragma once

#include "components/base_table_view_cell.h"

#include <QStringList>

class LKLabel;
class QVBoxLayout;

// A captioned row of an entry form with sub-lines under the caption: the tax breakdown (one line
// per named tax, its name at the left and its amount right-aligned, in black and in equal halves
// of the line) or a list of names alone (the delivery numbers of a purchase). The total handed in
// is not shown (the value label stays empty); the sub-lines say it all. Entries without a name
// make no sub-line.
class CTTaxCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CTTaxCell(QWidget* parent = nullptr);

    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblValue() const { return lblValue_; }
    // The shown rows as (name, amount) label pairs, top to bottom.
    QList<QPair<LKLabel*, LKLabel*>> detailRows() const { return rows_; }

    void setTitle(const QString& title);
    // Replaces the rows: one per non-empty name, beside the amount at the same position (empty
    // when the amounts run out first).
    void configureCellWithValue(const QString& value, const QStringList& detailNames, const QStringList& detailValues);
    // Replaces the rows: one per non-empty name, the name alone (the value labels stay null).
    void configureCellDetailName(const QStringList& detailNames);

protected:
    void initialization() override;

private:
    void rebuildRows(const QStringList& detailNames, const QStringList* detailValues);

    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblValue_ = nullptr;
    QVBoxLayout* detailColumn_ = nullptr;
    QList<QPair<LKLabel*, LKLabel*>> rows_;
};
