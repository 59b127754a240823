#pragma once

#include "components/base_table_view_cell.h"

#include <QStringList>

class LKLabel;
class QVBoxLayout;

// The tax breakdown of a bank form: its title, then one row per named tax with the tax's name at
// the left and its amount right-aligned in black. The total handed in is not shown (the value
// label stays empty); the rows say it all.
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

protected:
    void initialization() override;

private:
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblValue_ = nullptr;
    QVBoxLayout* detailColumn_ = nullptr;
    QList<QPair<LKLabel*, LKLabel*>> rows_;
};
