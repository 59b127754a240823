#pragma once

#include "view_screens/reports/report_account_groups_view.h"

// The cash flow of the report detail screen: the operating activities (income, less expense;
// their total), the non-operating activities (other items; their total), the net cash movement
// and the summary block (opening balance, net cash movement, net bank revaluation, closing
// balance), groups 7, 9, 11 and 13. Only the PDF export waits with the button away; the CSV and
// spreadsheet choices are passed on at once.
class ReportDetailCashFlowView : public ReportAccountGroupsView {
    Q_OBJECT
public:
    explicit ReportDetailCashFlowView(QWidget* parent = nullptr);

    void setTotalOperatingActivities(const QString& text);
    void setTotalNonOperatingActivities(const QString& text);
    void setNetCashMovement(const QString& text);

    QLabel* lblOperatingActivitiesTotal() const { return lblOperatingActivitiesTotal_; }
    QLabel* lblNonOperatingActivitiesTotal() const { return lblNonOperatingActivitiesTotal_; }
    QLabel* lblNetCashMovement() const { return lblNetCashMovement_; }

protected:
    void buildBlocks(QWidget* content, QVBoxLayout* column) override;
    bool delaysExport(qint64 reportExportType) const override;

private:
    LKLabel* lblOperatingActivitiesTotal_ = nullptr;
    LKLabel* lblNonOperatingActivitiesTotal_ = nullptr;
    LKLabel* lblNetCashMovement_ = nullptr;
};
