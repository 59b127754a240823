#pragma once

#include "components/base_view_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"

#include <QList>
#include <QPointer>

#include <memory>

class QPushButton;
class ReportCashFlowLayout;
class ReportViewModel;

namespace platform {
struct Notification;
}

// The cash-flow report, pushed from the report menu with nothing handed in: it builds its own
// report record with a filter of today and a placeholder layout, loads the layouts, takes the
// active one (the first selected, else the first, else a blank one) and loads the cash flow of
// it. The filter button (nothing while the first load or an export runs) opens the cash-flow
// filter on the same record; a submitted cash-flow filter reloads the report, any other filter
// is not this screen's. Pull-to-refresh reloads, the download menu exports the report and opens
// the file in the document viewer, and a line opens the list of its accounts.
class ReportCashFlowDetailController : public BaseViewController, public ReportCashFlowDetailViewNewDelgate {
    Q_OBJECT
public:
    explicit ReportCashFlowDetailController(QWidget* parent = nullptr);
    ~ReportCashFlowDetailController() override;

    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    bool isLoading() const { return isLoading_; }
    std::shared_ptr<ReportCashFlow> report() const { return report_; }
    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList() const { return layoutList_; }
    ReportCashFlowDetailViewNew* mView() const { return mView_; }
    QPushButton* btnFilter() const { return btnFilter_; }
    // "Filter-Off" while the filter is the default one, "Filter-On" otherwise.
    QString filterImageName() const { return filterImageName_; }

    void showReportFilter();
    void reportFilterDidSubmit(const platform::Notification& notification);
    std::shared_ptr<ReportCashFlowLayout> getActiveLayout() const;
    void getCashFlowLayoutList();
    void getCashFlowReportData();
    void exportReportWithType(qint64 reportExportType);

    // ReportCashFlowDetailViewNewDelgate
    void pullToRefresh() override;
    void showDetailScreen(const QString& title, const std::shared_ptr<ReportData>& data, const QString& currency,
                          const QString& period) override;
    void exportFile(qint64 reportExportType) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void performAdditionalSetup();
    void setupFilterBarButton();
    // The filter button's image: off for the default filter, on otherwise.
    void updateFilterIcon();
    void addReportCashFlowDetailView();
    void showFailure(const platform::Error& error, Handler retry);

    bool isLoading_ = false;
    std::shared_ptr<ReportCashFlow> report_;
    QList<std::shared_ptr<ReportCashFlowLayout>> layoutList_;
    ReportCashFlowDetailViewNew* mView_ = nullptr;
    std::unique_ptr<ReportViewModel> reportCashFlowVM_;
    QPointer<QPushButton> btnFilter_;
    QString filterImageName_;
};
