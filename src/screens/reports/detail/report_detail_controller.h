#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "screens/reports/detail/report_detail_sections.h"

#include <QPointer>

#include <functional>
#include <optional>

#include <memory>

class BaseScreenView;
class LKLabel;
class QToolButton;
class Report;
class ReportViewModel;

namespace platform {
struct Notification;
}

// One balance sheet or profit and loss of the selected company, opened from the report menu with
// its report record, which it shares with the opener (and the filter screen). Setting the report
// sends the first load at once. The screen has its own header bar (back, the report's name and
// date, the filter button), shows the report as sections of account groups (ReportDetailSections),
// reloads on a pull and on a submitted filter (only its own report's filter object), and exports
// the report from its floating download button, opening the file by the kind asked for. A tap
// on an account opens its card over the screen.
class ReportDetailController : public BaseViewController,
                               public platform::ui::TableViewDataSource,
                               public platform::ui::TableViewDelegate,
                               public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    using SectionType = ReportDetailSections::SectionType;
    using TypeAtIndex = ReportDetailSections::TypeAtIndex;

    explicit ReportDetailController(QWidget* parent = nullptr);
    ~ReportDetailController() override;

    // A test hands in its own before the report is set.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    // The report shown; every assignment loads it.
    std::shared_ptr<Report> report() const { return report_; }
    void setReport(const std::shared_ptr<Report>& report);
    // The report's type, 0 (balance sheet) without a report.
    qint64 reportType() const;
    const ReportDetailSections& sections() const { return sections_; }

    platform::ui::TableView* tableView() const { return tableView_; }
    BaseScreenView* vMain() const { return vMain_; }
    QWidget* naviView() const { return naviView_; }
    LKLabel* headerTitleLabel() const { return headerTitleLabel_; }
    LKLabel* headerTimeLabel() const { return headerTimeLabel_; }
    QToolButton* filterButton() const { return filterButton_; }
    QWidget* loadingFileView() const { return loadingFileView_; }
    QWidget* loadingView() const { return loadingView_; }
    platform::ui::FloatingActionButton* downloadButton() const { return downloadButton_; }
    // "Filter-Off" while the report's filter is the default one, "Filter-On" otherwise.
    QString filterImageName() const { return filterImageName_; }

    // Logs the export's event and exports the report (0 CSV, 1 spreadsheet, 2 PDF).
    void exportFile(qint64 reportExportType);
    void backButtonTouchUpInside();
    void filterButtonTouchUpInside();

    // TableViewDataSource
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // FloatingActionButtonDelegate
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void build();
    void setupNavi();
    void setupNaviTitle();
    void septupTableView();
    void setupDownloadButton();
    void showLoadingFile();
    void hideLoadingFile();
    void showLoadingView();
    void hideLoadingView();
    void setupFilterButton();
    void showReportFilter();
    void reportFilterDidSubmit(const platform::Notification& notification);
    void getReportDetail(const std::shared_ptr<Report>& report);
    void reportDidLoad(const std::shared_ptr<Report>& report, const std::shared_ptr<Report>& loaded,
                       const std::optional<platform::Error>& error);
    void showLoadedReport();
    void exportReportDetail(qint64 reportExportType);
    // A tap on the account row at chained `index`: finds its group and position and opens it.
    void didSelectCOA(int index);
    // Opens the account at `index` of group `coa`'s list over this screen.
    void reportDidClickAccountAtCOA(qint64 coa, qint64 index);

    std::shared_ptr<Report> report_;
    std::unique_ptr<ReportViewModel> reportVM_;
    ReportDetailSections sections_;
    // An answer that came before the view was there, handled once it is.
    std::function<void()> answerBeforeView_;
    QString filterImageName_ = QStringLiteral("Filter-Off");

    QWidget* naviView_ = nullptr;
    QToolButton* backButton_ = nullptr;
    LKLabel* headerTitleLabel_ = nullptr;
    LKLabel* headerTimeLabel_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    QWidget* loadingView_ = nullptr;
    QWidget* loadingFileView_ = nullptr;
    QPointer<platform::ui::FloatingActionButton> downloadButton_;
};
