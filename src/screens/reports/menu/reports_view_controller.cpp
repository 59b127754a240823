/*
 * Runs the report list whose drawing is left to ReportView: this controller is that view's data
 * source, delegate and scroll delegate. Groups come through menuRequest_, a replaceable function,
 * and a successful answer replaces reportGroups_ even when it is empty, which swaps the table's
 * rows for the empty-state text. After each answer with groups, the sales-by-customer row is
 * located if isOpenTour_ is set, and its indices then serve the tour's first step, tourPart() and
 * nextStep(). Taps open screens through routes of this menu's own.
 */
#include "screens/reports/menu/reports_view_controller.h"

#include "components/error_presentation.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/reports/menu/report_menu_groups.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "services/reports_web_service.h"
#include "session/analytics_helper.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::ViewController;

namespace {

constexpr qint64 kTourCustomerReport = 3;

}  // namespace

// By default the menu is asked of the shared web service; setMenuRequest() can put another source
// in its place, and must do so before viewDidLoad() to serve the first load.
ReportsViewController::ReportsViewController(QWidget* parent)
    : BaseCenterViewController(parent)
    , menuRequest_([](GroupsBlock onSuccess, BaseWebService::FailureBlock onFailure) {
        ReportsWebService::sharedInstance().getReportOnSuccess(std::move(onSuccess), std::move(onFailure));
    })
{
    // The view is made here and not in viewDidLoad(), so it already has its data source and
    // delegates when the first request is sent.
    mView_ = BaseView::create<ReportView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    mView_->setScrollDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    setContentView(QStringLiteral("Report"));
}

ReportsViewController::~ReportsViewController() = default;

void ReportsViewController::setMenuRequest(MenuRequest request)
{
    // An empty request is ignored, because getReportGroup() calls menuRequest_ without checking
    // it.
    if (request)
        menuRequest_ = std::move(request);
}

void ReportsViewController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    // isOpenTour_ is read when the answer arrives, in getSalesCustomerSection(), so it has to be
    // set by then for the tour to start with this load.
    getReportGroup();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTourStep1CustomerReport, [this](const platform::Notification&) { openTourCustomerReport(); });
    // The first visit starts the tour, until its first step has been shown once.
    if (!isOpenTour_ && !UserDefaultUtil::getExistTours(kTourCustomerReport) && !UserDefaultUtil::checkQAEmail())
        isOpenTour_ = true;
}

void ReportsViewController::viewWillAppear(bool animated)
{
    BaseCenterViewController::viewWillAppear(animated);
    removeNavigationBarLogo();
    setTitle(platform::localized("Reports-Title"));
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Both flags are true after the user has seen the first step here and the tour was asked for
    // again. On a first appearance isHasCustomerReport_ is still false, and the step waits for the
    // menu to load.
    if (isHasCustomerReport_ && isOpenTour_ && !UserDefaultUtil::checkQAEmail())
        openTourCustomerReport();
}

// --- The menu ----------------------------------------------------------------------------------

void ReportsViewController::getReportGroup()
{
    mView_->setActivityIndicatorVisible(true);
    menuRequest_(platform::ui::guarded(this,
                                       [this](const ReportGroups& groups) {
                                           mView_->setActivityIndicatorVisible(false);
                                           // Stored before the reload, because the view asks this
                                           // controller for its counts and titles and they are
                                           // read from reportGroups_.
                                           reportGroups_ = groups;
                                           mView_->reloadData();
                                           if (groups.isEmpty())
                                               mView_->setEmptyView();
                                           else
                                               mView_->removeEmptyView();
                                           // Runs after the reload, since the tour's step points
                                           // at a row of the table as it now stands.
                                           getSalesCustomerSection();
                                       }),
                 platform::ui::guarded(this, [this](const platform::Error& error, int code) {
                     mView_->setActivityIndicatorVisible(false);
                     // A menu on show stays under the toast; before any menu the error view (or the
                     // no-connection view) takes its place, beside the retry alert or the toast.
                     showErrorMessage(
                         error.withCode(code),
                         [this] {
                             // The error view is taken away before asking again, so it does not
                             // stay over the page while the new request runs.
                             mView_->hideEmptyView();
                             getReportGroup();
                         },
                         ErrorPresentation::inView(mView_, reportGroups_.isEmpty()));
                 }));
}

void ReportsViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    // A pull on the list sends the same request as the first load, so its answer also passes
    // through the tour check.
    getReportGroup();
}

std::shared_ptr<Report> ReportsViewController::reportAt(int section, int row) const
{
    return ReportMenuGroups::reportAt(reportGroups_, section, row);
}

int ReportsViewController::numberOfReportGroups()
{
    return int(reportGroups_.size());
}

int ReportsViewController::numberOfReportAtGroupIndex(int groupIndex)
{
    return ReportMenuGroups::reportCount(reportGroups_, groupIndex);
}

QString ReportsViewController::titleOfHeaderReportAtGroupIndex(int groupIndex)
{
    return ReportMenuGroups::groupName(reportGroups_, groupIndex);
}

QString ReportsViewController::titleOfFooterReportAtGroupIndex(int groupIndex)
{
    // With four groups only index 3 gets the text. The others return an empty string, which
    // ReportView turns into no footer and zero height; with no groups the comparison is against -1
    // and never matches.
    return groupIndex == reportGroups_.size() - 1 ? platform::localized("Reports-Footer") : QString();
}

QString ReportsViewController::titleOfReportAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<Report> report = reportAt(indexPath.section, indexPath.row);
    // A path outside the groups gives an empty title instead of reading through a null report.
    return report ? report->name() : QString();
}

void ReportsViewController::reportDidSelectAtIndexPath(const IndexPath& indexPath)
{
    // The routes are matched by position: cash flow, sales by customer, detail. The last two take
    // the same argument, so the compiler would not notice them swapped.
    ReportMenuGroups::openReport(
        reportAt(indexPath.section, indexPath.row),
        {[this] { Router::gotoCashFlowDetailView(this); },
         [this](const std::shared_ptr<Report>& report) { Router::gotoSalesByCustomerView(this, report, false); },
         [this](const std::shared_ptr<Report>& report) { Router::gotoReportDetail(this, report); }});
}

void ReportsViewController::reportShouldOpenURL(const QUrl& url)
{
    openWebPage(url, true);
}

// --- The customer-report tour ------------------------------------------------------------------

void ReportsViewController::getSalesCustomerSection()
{
    // With no groups there is nothing to search, and the indices keep their former values.
    if (!isOpenTour_ || reportGroups_.isEmpty())
        return;
    if (ReportMenuGroups::placeCustomerReportTour(reportGroups_, sectionIndex_, customerReportIndex_))
        openTourCustomerReport();
}

QWidget* ReportsViewController::tourPart(TourPart part) const
{
    // The menu's own row and header are tried first, and any part they do not cover is left to the
    // base class.
    if (QWidget* shown = ReportMenuGroups::tourPart(mView_ ? mView_->tblReport() : nullptr, reportGroups_, sectionIndex_,
                                                    customerReportIndex_, part))
        return shown;
    return BaseCenterViewController::tourPart(part);
}

void ReportsViewController::openTourCustomerReport()
{
    // If no step is shown the flags stay as they are, so a tour that was wanted remains wanted for
    // the next load.
    if (!ReportMenuGroups::presentCustomerReportTour(this, [this] { return TourRoutes::makeCustomerReportStep1View(this); }))
        return;
    // After a shown step the pair is false and true: reloads no longer start the tour, but setting
    // isOpenTour_ again is enough for the next appearance to repeat the step.
    isOpenTour_ = false;
    isHasCustomerReport_ = true;
}

void ReportsViewController::nextStep()
{
    // The report is looked up afresh from the indices, so it is null when the last search found
    // none, and the step then goes nowhere.
    const std::shared_ptr<Report> report = reportAt(sectionIndex_, customerReportIndex_);
    if (!report)
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsOpenSalesByCustomerReport);
    // A tap has its logging and filter reset done by openReport(). This route bypasses it to pass
    // true for the tour's second step, so it does both itself; a report may have no filter, hence
    // the check.
    if (report->filter)
        report->filter->resetFilter();
    Router::gotoSalesByCustomerView(this, report, true);
}
