#pragma once

#include "components/base_table_view_cell.h"

class QLabel;
class ReportLineLabel;

// A row of the cash-flow layout report: its name at the left, in dodger blue when it can be
// tapped and dark grey otherwise, and its amount in black at the right, both as handed over.
class ReportDataCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportDataCell(QWidget* parent = nullptr);

    ReportLineLabel* lblData() const { return lblData_; }
    QLabel* lblBalance() const { return lblBalance_; }

    void configureCellWithName(const QString& name, const QString& value, bool clickable);

protected:
    void initialization() override;

private:
    ReportLineLabel* lblData_ = nullptr;
    QLabel* lblBalance_ = nullptr;
};
