/*
 * Loads the report groups through the view model, keeps the last non-empty answer in reportGroups_
 * and serves the table from it. Each load that brings groups also looks for the sales-by-customer
 * row while isOpenTour_ is set, and stores its place in sectionIndex_ and customerReportIndex_.
 * Those two indices link the rest of the tour: tourPart() finds the widgets to point at by them,
 * and the next button opens the report they name. isOpenTour_ says that the first step is wanted,
 * and isHasCustomerReport_ that it has been shown on this screen; viewWillAppear() needs both to
 * show it again.
 */
#include "screens/reports/menu/reports_controller.h"

#include "components/base_screen_view.h"
#include "components/error_presentation.h"
#include "components/default_header.h"
#include "components/lk_label.h"
#include "models/report.h"
#include "models/report_group.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/report_table_cell.h"
#include "screens/reports/menu/report_menu_groups.h"
#include "screens/reports/report_view_model.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "session/analytics_helper.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::ViewController;

namespace {

// The key under which getExistTours tells whether this tour was seen before.
constexpr qint64 kTourCustomerReport = 3;
constexpr int kHeaderHeight = 44;

}  // namespace

ReportsController::ReportsController(QWidget* parent)
    : BaseCenterViewController(parent), reportVM_(std::make_unique<ReportViewModel>())
{
}

// Defined here, where ReportViewModel is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
ReportsController::~ReportsController() = default;

void ReportsController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    // A null model is ignored, so reportVM_ always has something to ask.
    if (viewModel)
        reportVM_ = std::move(viewModel);
}

void ReportsController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    // Comes before the other steps because it creates vMain_ and tableView_, which the table setup
    // and the request use without a null check.
    setupUI();
    setupTableView();
    setupObserver();
    getReportGroup();
}

void ReportsController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    removeNavigationBarLogo();
    setTitle(platform::localized("Reports", "Reports"));
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Back from the tour's second step: its first step once more, over the row found before.
    if (isHasCustomerReport_ && isOpenTour_ && !UserDefaultUtil::checkQAEmail())
        openTourCustomerReport();
}

void ReportsController::setupUI()
{
    // The first visit starts the tour, until its first step has been shown once.
    if (!isOpenTour_ && !UserDefaultUtil::getExistTours(kTourCustomerReport) && !UserDefaultUtil::checkQAEmail())
        isOpenTour_ = true;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, Qt::white);
    root->addWidget(vMain_);
    auto* column = new QVBoxLayout(vMain_);
    column->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(vMain_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    column->addWidget(tableView_);
}

void ReportsController::setupTableView()
{
    tableView_->registerCell<ReportTableCell>();
    tableView_->setEstimatedRowHeight(44);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->addPullToRefresh(platform::ui::guarded(this, [this] { getReportGroup(); }));
}

void ReportsController::setupObserver()
{
    // This path does not look at isOpenTour_: the notification asks for the first step directly,
    // over whatever row the indices name at that time.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTourStep1CustomerReport, [this](const platform::Notification&) { openTourCustomerReport(); });
}

// --- The menu ----------------------------------------------------------------------------------

void ReportsController::getReportGroup()
{
    if (isCallingApi_)
        return;
    // Set before the request goes out, so that an answer given during the call itself would still
    // leave the flag cleared at the end.
    isCallingApi_ = true;
    vMain_->setActivityIndicatorVisible(true);
    reportVM_->getReportGroup(platform::ui::guarded(
        this, [this](const ReportViewModel::ReportGroups& groups, const std::optional<platform::Error>& error) {
            // Cleared ahead of all the early returns below; otherwise a failed load would block
            // each later pull and retry.
            isCallingApi_ = false;
            if (auto* control = tableView_->pullToRefreshControl())
                control->stopAnimating();
            vMain_->setActivityIndicatorVisible(false);
            // A menu already shown stays; with none yet the page never stays blank.
            const bool nothingShown = reportGroups_.isEmpty();
            // By the time the user can choose this, isCallingApi_ is false again, so the new
            // request is not turned away.
            const std::function<void()> retry = [this] { getReportGroup(); };
            if (error) {
                // Told as the base screens tell it; with no menu shown yet, offline the lists'
                // no-connection view over the page, any other failure the error view with Retry.
                showErrorMessage(*error, [this, retry] {
                    vMain_->hideEmptyView();
                    retry();
                }, ErrorPresentation::toldBesideView(vMain_, nothingShown));
                // reportGroups_ is left as it was, so a failed refresh does not empty a menu on
                // show.
                return;
            }
            if (!groups) {
                // An answer that could not be read is a failure, never an empty menu.
                if (nothingShown)
                    vMain_->showErrorViewWithMessage(QString(), platform::ui::guarded(this, retry),
                                                     platform::ui::fillParent());
                return;
            }
            // An empty list is a valid answer, unlike the unreadable one above. It gets the empty
            // view only when no menu is shown; after an earlier load the old groups stay in place.
            if (groups->isEmpty()) {
                if (nothingShown)
                    vMain_->showEmptyDataView();
                return;
            }
            vMain_->hideEmptyView();
            // The groups must be stored before the reload, since the table's questions are
            // answered from reportGroups_. The tour comes last because its step points at a row
            // and a header of the reloaded table.
            reportGroups_ = *groups;
            tableView_->reloadData();
            getSalesCustomerSection();
        }));
}

std::shared_ptr<Report> ReportsController::reportAt(int section, int row) const
{
    return ReportMenuGroups::reportAt(reportGroups_, section, row);
}

int ReportsController::numberOfSections(TableView*)
{
    return int(reportGroups_.size());
}

int ReportsController::numberOfRowsInSection(TableView*, int section)
{
    return ReportMenuGroups::reportCount(reportGroups_, section);
}

platform::ui::TableViewCell* ReportsController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ReportTableCell>(indexPath);
    // A row outside the groups gives a null report, and the cell then shows an empty title.
    const std::shared_ptr<Report> report = reportAt(indexPath.section, indexPath.row);
    cell->configure(report ? report->name() : QString());
    return cell;
}

QWidget* ReportsController::viewForHeaderInSection(TableView*, int section)
{
    return ReportMenuGroups::makeGroupHeader(ReportMenuGroups::groupName(reportGroups_, section));
}

int ReportsController::heightForHeaderInSection(TableView*, int section)
{
    // Uses the same name as the header view, so an untitled group gets neither a header nor a gap.
    return ReportMenuGroups::groupName(reportGroups_, section).isEmpty() ? 0 : kHeaderHeight;
}

QWidget* ReportsController::viewForFooterInSection(TableView*, int section)
{
    // With three groups only section 2 gets the note. With none, the size is signed and gives -1,
    // which matches no section.
    if (section != reportGroups_.size() - 1)
        return nullptr;
    return ReportMenuGroups::makeFooterNote(
        platform::localized("Note: Our mobile version is only showing report Balance Sheet, Profit & Loss, "
                            "and Cash Flow. You can view other Reports on web.",
                            "Reports"));
}

int ReportsController::heightForFooterInSection(TableView*, int section)
{
    // Must pick the same section as viewForFooterInSection, or the note would have no height or an
    // empty footer would take up space.
    return section == reportGroups_.size() - 1 ? TableView::kAutomaticDimension : 0;
}

void ReportsController::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The routes fill ReportScreens by position: cash flow, sales by customer, detail. The last
    // two have the same signature, so swapping them would still compile and open the wrong screen.
    ReportMenuGroups::openReport(
        reportAt(indexPath.section, indexPath.row),
        {[this] { Router::gotoCashFlowDetail(this); },
         [this](const std::shared_ptr<Report>& report) { Router::gotoSalesByCustomer(this, report, false); },
         [this](const std::shared_ptr<Report>& report) { Router::gotoReportDetailController(this, report); }});
}

// --- The customer-report tour ------------------------------------------------------------------

QWidget* ReportsController::tourPart(TourPart part) const
{
    // The base class answers for parts that the menu cannot show.
    if (QWidget* shown = ReportMenuGroups::tourPart(tableView_, reportGroups_, sectionIndex_, customerReportIndex_, part))
        return shown;
    return BaseCenterViewController::tourPart(part);
}

void ReportsController::getSalesCustomerSection()
{
    if (!isOpenTour_)
        return;
    // When the menu has no such report, the indices are put past the last group, for example
    // section 3 and row 0 with three groups. reportAt() then returns null and the next button does
    // nothing.
    if (ReportMenuGroups::placeCustomerReportTour(reportGroups_, sectionIndex_, customerReportIndex_))
        openTourCustomerReport();
}

void ReportsController::openTourCustomerReport()
{
    // With tours switched off no step is shown, and both flags keep their values.
    if (!ReportMenuGroups::presentCustomerReportTour(this, [this] { return TourRoutes::makeCustomerReportStep1(this); }))
        return;
    // Clearing this keeps the next reload from showing the step again. Going back from the second
    // step sets it to true, and with isHasCustomerReport_ also true the next viewWillAppear()
    // shows the first step once more, which clears it again.
    isOpenTour_ = false;
    isHasCustomerReport_ = true;
}

void ReportsController::nextStepTourCustomerReport1()
{
    const std::shared_ptr<Report> report = reportAt(sectionIndex_, customerReportIndex_);
    if (!report)
        return;
    // Logged here because this route goes straight to the router and not through openReport(),
    // which logs the event for a tap. The true passed below asks for the tour's second step, where
    // a tap passes false.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsOpenSalesByCustomerReport);
    Router::gotoSalesByCustomer(this, report, true);
}
