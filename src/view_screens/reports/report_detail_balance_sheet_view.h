#pragma once

#include "view_screens/reports/report_account_groups_view.h"

// The balance sheet of the report detail screen: the asset block (current, fixed and other
// assets, depreciation and amortisation; total assets) and the liabilities and equity block
// (current and long-term liabilities under their sub-header, equity; total liabilities and
// equity), groups 0 to 6, then the footer note.
class ReportDetailBalanceSheetView : public ReportAccountGroupsView {
    Q_OBJECT
public:
    explicit ReportDetailBalanceSheetView(QWidget* parent = nullptr);

    void setAssetTotal(const QString& text);
    void setLiabilityEquityTotal(const QString& text);

    QLabel* lblAssetTotal() const { return lblAssetTotal_; }
    QLabel* lblLiabilitiesEquityTotal() const { return lblLiabilitiesEquityTotal_; }
    // The liabilities-only total: the report carries none, so it stays empty.
    QLabel* lblLiabilitiesTotal() const { return lblLiabilitiesTotal_; }

protected:
    void buildBlocks(QWidget* content, QVBoxLayout* column) override;
    QString footerText() const override;

private:
    LKLabel* lblAssetTotal_ = nullptr;
    LKLabel* lblLiabilitiesEquityTotal_ = nullptr;
    LKLabel* lblLiabilitiesTotal_ = nullptr;
};
