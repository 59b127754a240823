#pragma once

#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "models/enum_util.h"
#include "screens/dashboard/charts/chart_data.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/inbox/inbox_routes.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "screens/shell/tour_feature_controller_delegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <limits>
#include <memory>

class BaseScreenView;
class Dashboard;
class DashboardViewModel;
class QLabel;
class Report;
class LineChartViewUI;
struct DashboardFilter;

namespace platform::ui {
class ScrollView;
}

// The dashboard: the signed-in shell's first section. Four cards in one scroll view (total
// sales, total purchases, the top expenses as a ring chart, income against expense by month as a
// line chart), each with its own period (today, this week, this month, this quarter, this year or
// a custom range) that reloads that card alone, a pull that reloads them all, and a tap that
// opens the card's section or the profit-and-loss report. Every appearance reloads all cards and
// sets their periods back to this month; it also offers the guided tours when some are due.
class DashboardController : public BaseCenterViewController,
                            public LKPopoverViewDataSource,
                            public LKPopoverViewDelegate,
                            public LKDatePickerViewDelegate,
                            public ChartViewDelegate,
                            public TourApprovalControllerDelegate,
                            public TourFeatureControllerDelegate,
                            public ApprovalTourStep1Return,
                            public SideMenuSection {
    Q_OBJECT
    Q_INTERFACES(TourApprovalControllerDelegate TourFeatureControllerDelegate)
    Q_PROPERTY(bool isOpenApprovalTourStep1 READ isOpenApprovalTourStep1 WRITE setIsOpenApprovalTourStep1)
public:
    static constexpr double kTabletChartHeight = 300.0;

    explicit DashboardController(QWidget* parent = nullptr);
    ~DashboardController() override;

    void setViewModel(std::unique_ptr<DashboardViewModel> viewModel);

    // The re-entry step: tour prompt when due, the summary request, every period back to this
    // month, no slice selected. Runs at every appearance and when the side menu comes back.
    void reloadDataFromLeftMenu() override;
    bool isOpenApprovalTourStep1() const { return isOpenApprovalTourStep1_; }
    void setIsOpenApprovalTourStep1(bool value) override { isOpenApprovalTourStep1_ = value; }

    // State, for the screen's tests.
    std::shared_ptr<Dashboard> dashboarData() const { return dashboarData_; }
    qint64 dashboardType() const { return dashboardType_; }
    qint64 selectedEntryIndex() const { return selectedEntryIndex_; }
    const QList<PieChartEntry>& pieEntries() const { return pieEntries_; }
    double heightConstraint() const { return heightConstraint_; }
    const QStringList& filterString() const { return filterString_; }
    LKPopoverView* popoverTime() const { return popoverTime_; }
    PieChartView* vPieChart() const { return vPieChart_; }
    LineChartViewUI* vlineChartUI() const { return vlineChartUI_; }
    platform::ui::ScrollView* scrollview() const { return scrollview_; }
    LKDatePickerView* datePicker() const { return datePicker_; }
    QDateTime startDateOf(qint64 type) const;
    QDateTime endDateOf(qint64 type) const;

    // The period buttons of the four cards (the sender is the tapped button).
    void filterSalesAction(QWidget* sender);
    void filterPurchaseAction(QWidget* sender);
    void filterExpensesAction(QWidget* sender);
    void filterProfitLossAction(QWidget* sender);
    // The open actions of the four cards.
    void gotoSalesAction();
    void gotoPurchaseAction();
    void gotoExpensesAction();
    void gotoProfitLossAction();
    // The profit and loss report on the card's period, as that action opens its detail.
    std::shared_ptr<Report> profitLossReport() const;

    // LKPopoverViewDataSource, LKPopoverViewDelegate
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    // LKDatePickerViewDelegate
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    // ChartViewDelegate (the expense ring)
    void chartValueSelected(PieChartView* chartView, qint64 index) override;
    void chartValueNothingSelected(PieChartView* chartView) override;
    // TourFeatureControllerDelegate and the older chooser's answer: one behaviour.
    void featureDidSelect(qint64 type) override;
    void featureAction(qint64 type) { featureDidSelect(type); }
    // TourApprovalControllerDelegate
    void nextStep() override;
    void backStep() override {}
    void okStep() override {}
    void gotoSales() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One card's widgets and custom range, by DashboardType.
    struct Card {
        BaseScreenView* view = nullptr;
        QLabel* title = nullptr;
        QLabel* filter = nullptr;
        QWidget* filterButton = nullptr;
        QDateTime startDate;
        QDateTime endDate;
    };

    void build();
    BaseScreenView* buildCard(qint64 type, const QString& name, const QString& suffix);
    void openTour();
    void localization();
    void getDashboard();
    void getDashboardItem();
    void requestCard(qint64 type);
    DashboardFilter getFilterType() const;
    DashboardFilter filterOf(qint64 type) const;
    qint64 getCompareType(qint64 type) const;
    void setupUI();
    void setupAllDashboard();
    void loadSales();
    void loadPurchase();
    void loadExpenses();
    void loadProfitLoss();
    void reloadChartView();
    void setCenterText(const QString& text);
    void gotoExpense();
    bool checkMarkPopover(qint64 index) const;
    void openDatePicker();
    void openPeriodList(qint64 type, QWidget* sender);
    void openSection(const QString& menuTitle, bool isOpenTour);
    void openCard(qint64 type);
    void hideCardIndicators();
    void stopRefreshing();
    void showExpenseTotals();
    Card* card(qint64 type);
    const Card* card(qint64 type) const;

    std::unique_ptr<DashboardViewModel> dashboardVM_;
    std::shared_ptr<Dashboard> dashboarData_;
    bool isOpenApprovalTourStep1_ = false;
    qint64 dashboardType_ = 0;
    QList<PieChartEntry> pieEntries_;
    QStringList filterString_;
    double heightConstraint_ = kTabletChartHeight;
    qint64 selectedEntryIndex_ = EnumUtil::kNotFound;
    Card cards_[4];

    LKPopoverView* popoverTime_ = nullptr;
    QPointer<LKDatePickerView> datePicker_;
    bool datePickerSubmitted_ = false;
    BaseScreenView* vMain_ = nullptr;  // holds the scroll view; a failed first load shows its error view
    platform::ui::ScrollView* scrollview_ = nullptr;
    QWidget* vContent_ = nullptr;
    QLabel* lblBusinessOverview_ = nullptr;
    QLabel* lblTotalSalesValue_ = nullptr;
    QWidget* vLeftSales_ = nullptr;
    QWidget* vRightSales_ = nullptr;
    QLabel* lblTotalPurchaseValue_ = nullptr;
    QWidget* vLeftPurchase_ = nullptr;
    QWidget* vRightPurchase_ = nullptr;
    QWidget* vChartExpenses_ = nullptr;
    QWidget* vEmptyExpenses_ = nullptr;
    QWidget* vPieChartExpenses_ = nullptr;
    QLabel* lblTotalInfoExpenses_ = nullptr;
    QLabel* lblTotalDetailInfoExpenses_ = nullptr;
    QLabel* lblEmptyChart_ = nullptr;
    QWidget* vContainLineChartProfitLoss_ = nullptr;
    PieChartView* vPieChart_ = nullptr;
    LineChartViewUI* vlineChartUI_ = nullptr;
};
