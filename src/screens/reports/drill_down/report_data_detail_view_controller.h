#pragma once

#include "components/base_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view.h"

#include <memory>

class ReportData;

// The accounts of one cash-flow line, pushed from the cash-flow screen: the line's label, the
// report's currency and period, one row per account and the line's total. Filled once from the
// values given before it loads; a tap on an account opens its popup over this screen.
class ReportDataDetailViewController : public BaseViewController,
                                       public ReportDataDetailViewDataSource,
                                       public ReportDataDetailViewDelegate {
    Q_OBJECT
public:
    explicit ReportDataDetailViewController(QWidget* parent = nullptr);
    static ReportDataDetailViewController* initWithTitle(const QString& title, const std::shared_ptr<ReportData>& data,
                                                         const QString& currency, const QString& period);

    // Replaces the four values; drawn when the screen loads, so given before it is shown.
    void updateData(const QString& title, const std::shared_ptr<ReportData>& data, const QString& currency,
                    const QString& period);

    ReportDataDetailView* mView() const { return mView_; }
    QString pageTitle() const { return pageTitle_; }
    std::shared_ptr<ReportData> reportData() const { return reportData_; }
    QString currencyString() const { return currencyString_; }
    QString periodString() const { return periodString_; }

    // ReportDataDetailViewDataSource
    int numberOfAccounts() override;
    QString numberOfAccountAtRow(int row) override;
    QString nameOfAccountAtRow(int row) override;
    QString balanceOfAccountAtRow(int row) override;
    QString labelOfData() override;
    QString totalBalanceOfData() override;
    QString currencyOfData() override;
    QString periodOfData() override;
    // ReportDataDetailViewDelegate
    void didSelectAccountAtRow(int row) override;

protected:
    void viewDidLoad() override;

private:
    ReportDataDetailView* mView_ = nullptr;
    QString pageTitle_;
    std::shared_ptr<ReportData> reportData_;
    QString currencyString_;
    QString periodString_;
};
