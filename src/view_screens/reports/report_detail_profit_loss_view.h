#pragma once

#include "view_screens/reports/report_account_groups_view.h"

// The profit and loss of the report detail screen: the primary block (primary income, cost of
// sales, the gross profit row, operational expense; net operating income), the other block
// (other income, other expense; net income) and the comprehensive block (other comprehensive
// income; total comprehensive income), groups 7 to 12.
class ReportDetailProfitLossView : public ReportAccountGroupsView {
    Q_OBJECT
public:
    explicit ReportDetailProfitLossView(QWidget* parent = nullptr);

    void setGrossProfit(const QString& text);
    // NO collapses the gross profit row; YES brings it back.
    void setGrossProfitVisible(bool visible);
    void setTotalPrimary(const QString& text);
    void setTotalOther(const QString& text);
    void setTotalComprehensive(const QString& text);

    QLabel* lblGrossProfit() const { return lblGrossProfit_; }
    QLabel* lblGrossProfitTitle() const { return lblGrossProfitTitle_; }
    QLabel* lblPrimaryTotal() const { return lblPrimaryTotal_; }
    QLabel* lblOtherTotal() const { return lblOtherTotal_; }
    QLabel* lblOtherComprehensiveTotal() const { return lblOtherComprehensiveTotal_; }

protected:
    void buildBlocks(QWidget* content, QVBoxLayout* column) override;

private:
    LKLabel* lblGrossProfit_ = nullptr;
    LKLabel* lblGrossProfitTitle_ = nullptr;
    LKLabel* lblPrimaryTotal_ = nullptr;
    LKLabel* lblOtherTotal_ = nullptr;
    LKLabel* lblOtherComprehensiveTotal_ = nullptr;
};
