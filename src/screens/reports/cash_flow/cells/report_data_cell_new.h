#pragma once

#include "components/base_table_view_cell.h"

class QLabel;
class ReportLineLabel;

// A line of a cash-flow activity: its label, in dodger blue when accounts stand behind it and
// dark grey otherwise, and its amount in black at the right, one line high.
class ReportDataCellNew : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportDataCellNew(QWidget* parent = nullptr);

    ReportLineLabel* lblData() const { return lblData_; }
    QLabel* lblBalance() const { return lblBalance_; }

    void updateData(const QString& label, const QString& balance, bool hasAccounts);

protected:
    void initialization() override;

private:
    ReportLineLabel* lblData_ = nullptr;
    QLabel* lblBalance_ = nullptr;
};
