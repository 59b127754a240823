#pragma once

#include "components/base_table_view_cell.h"

#include <QString>

class QLabel;

// A row of the accounts of one cash-flow line: the account's number and name in dodger blue,
// its balance at the right. Rows are one line high whatever the name: a long name ends in "…".
class ReportDataAccountCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportDataAccountCell(QWidget* parent = nullptr);

    QLabel* lblNumber() const { return lblNumber_; }
    QLabel* lblName() const { return lblName_; }
    QLabel* lblBalance() const { return lblBalance_; }
    // The name as given, before it was shortened to fit.
    QString accountName() const;

    void configureCellWithAccountNumber(const QString& number, const QString& name, const QString& balance);

protected:
    void initialization() override;

private:
    QLabel* lblNumber_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblBalance_ = nullptr;
};
