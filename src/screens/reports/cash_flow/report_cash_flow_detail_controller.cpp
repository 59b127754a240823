/*
 * Runs the cash-flow report screen: it holds the report record, asks the view model for layouts,
 * report data and export files, and passes results to the page view. Loading is a chain in which
 * the layouts' answer picks the active layout, writes it into the record's filter and then
 * requests the report. Submitted filters, pull-to-refresh and retries enter the chain at the
 * report request. The record is shared state: requests, the filter screen and the filter icon read
 * it, and a successful answer replaces it.
 */
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"

#include "components/kit_styles.h"
#include "components/lk_navigation_view_controller.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_submission.h"
#include "screens/reports/report_view_model.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFilterButtonSize = 30;

}  // namespace

// The empty record made here keeps report_ from being null before the screen loads;
// performAdditionalSetup() then replaces it with one that has a filter.
ReportCashFlowDetailController::ReportCashFlowDetailController(QWidget* parent)
    : BaseViewController(parent), report_(std::make_shared<ReportCashFlow>()),
      reportCashFlowVM_(std::make_unique<ReportViewModel>())
{
    setObjectName(QStringLiteral("ReportCashFlowDetailController"));
}

// Defined here because the header only forward-declares ReportViewModel, and the unique_ptr needs
// the complete type to delete it.
ReportCashFlowDetailController::~ReportCashFlowDetailController() = default;

void ReportCashFlowDetailController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    // The previous view model is destroyed here. The first request goes out from viewDidLoad(), so
    // a replacement set later misses it.
    reportCashFlowVM_ = std::move(viewModel);
}

void ReportCashFlowDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(platform::localized("Report-Title", "Cash&Bank"));
    // The order matters: the record needs its filter before the button picks its icon, and the
    // page view must exist before getCashFlowLayoutList(), which calls mView_ at once.
    performAdditionalSetup();
    setupFilterBarButton();
    addReportCashFlowDetailView();
    getCashFlowLayoutList();
}

void ReportCashFlowDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // One registration at a time, so each submitted filter is handled once.
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(this, kNotificationSubmitFilter);
    center.addObserver(this, kNotificationSubmitFilter,
                       [this](const platform::Notification& notification) { reportFilterDidSubmit(notification); });
}

void ReportCashFlowDetailController::performAdditionalSetup()
{
    report_ = std::make_shared<ReportCashFlow>();
    // One reading of the clock serves the filter and both of its dates, so start and end are the
    // same instant even around midnight.
    const QDateTime now = platform::Clock::now();
    auto filter = std::make_shared<ReportCashFlowFilter>(now);
    filter->tags.clear();
    // Stands for the layout until the layouts have loaded.
    auto placeholder = std::make_shared<ReportCashFlowLayout>();
    placeholder->isSelected = true;
    filter->cashFlowLayout = placeholder;
    filter->startDate = now;
    filter->endDate = now;
    report_->filter = filter;
}

void ReportCashFlowDetailController::setupFilterBarButton()
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("btnFilter"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // A 24-pixel icon in a 30-pixel button, which leaves 3 pixels on each side.
    button->setIconSize(QSize(kFilterButtonSize - 6, kFilterButtonSize - 6));
    button->setFixedSize(kFilterButtonSize, kFilterButtonSize);
    KitStyles::iconButton(button);
    connect(button, &QPushButton::clicked, this, [this] { showReportFilter(); });
    // Must be set before updateFilterIcon(), which puts the icon on the button through this
    // pointer.
    btnFilter_ = button;
    setRightBarWidget(button);
    updateFilterIcon();
}

void ReportCashFlowDetailController::updateFilterIcon()
{
    // A record without a filter counts as having the default one.
    const bool isDefault = !report_->filter || report_->filter->isDefaultFilter();
    filterImageName_ = isDefault ? QStringLiteral("Filter-Off") : QStringLiteral("Filter-On");
    // btnFilter_ is a QPointer and turns null if the button is destroyed; the image name above is
    // still kept up to date. The off image is tinted white, the on image keeps its own colours.
    if (btnFilter_)
        btnFilter_->setIcon(isDefault ? UIImageExt::imageNamedWithColor(filterImageName_, Qt::white)
                                      : UIImageExt::imageNamed(filterImageName_));
}

void ReportCashFlowDetailController::addReportCashFlowDetailView()
{
    mView_ = BaseView::create<ReportCashFlowDetailViewNew>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

void ReportCashFlowDetailController::showFailure(const platform::Error& error, Handler retry)
{
    // The retry runs only from the time-out alert, when the user asks: never by itself offline.
    showErrorMessage(error, std::move(retry));
}

void ReportCashFlowDetailController::getCashFlowLayoutList()
{
    mView_->showLoading();
    // On success this stays true through the report request as well, so the filter screen cannot
    // open between the two answers with a layout list that is not yet settled. A failure clears it
    // here, since no second request follows.
    isLoading_ = true;
    reportCashFlowVM_->getReportCashFlowLayout(platform::ui::guarded(
        this, [this](const ReportViewModel::CashFlowLayouts& layouts, const std::optional<platform::Error>& error) {
            if (error) {
                mView_->hideLoading();
                isLoading_ = false;
                // The retry starts the whole chain again, because without layouts no active one
                // can be chosen.
                showFailure(*error, [this] { getCashFlowLayoutList(); });
                return;
            }
            // An answer without a list is treated as an empty list, and getActiveLayout() still
            // supplies a layout for it.
            layoutList_ = layouts.value_or(QList<std::shared_ptr<ReportCashFlowLayout>>());
            // Replaces the placeholder before the report request, which takes its layout from this
            // record.
            report_->filter->cashFlowLayout = getActiveLayout();
            getCashFlowReportData();
        }));
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowDetailController::getActiveLayout() const
{
    return ReportCashFlowLayout::activeIn(layoutList_);
}

void ReportCashFlowDetailController::getCashFlowReportData()
{
    // Shared by the first load, a submitted filter, pull-to-refresh and the retries. It does not
    // show the loading view itself; callers that want it do so first.
    reportCashFlowVM_->getReportCashFlow(
        report_, platform::ui::guarded(this, [this](const std::shared_ptr<ReportCashFlow>& report,
                                                    const std::optional<platform::Error>& error) {
            isLoading_ = false;
            if (error) {
                mView_->hideLoading();
                // Only the report is asked for again; the layouts are already in layoutList_.
                showFailure(*error, [this] { getCashFlowReportData(); });
                return;
            }
            if (!report) {
                // An answer without its report: nothing to draw, and the spinner must not stay.
                mView_->hideLoading();
                showFailure(AnswerReading::invalidResponseFormat(), [this] { getCashFlowReportData(); });
                return;
            }
            // From here on the filter screen, the export and the next request work with the record
            // that was answered, not the one that was sent.
            report_ = report;
            // The redraw is queued rather than done inside the answer. The loading view stays up
            // until reloadData() hides it, and report_ is read when the queued call runs, so a
            // newer record would be the one drawn.
            platform::MainQueue::after(0, this, [this] { mView_->reloadData(report_); });
        }));
}

void ReportCashFlowDetailController::showReportFilter()
{
    // Opening the filter now would hand over a record that the pending work is still using or
    // about to replace.
    if (isLoading_)
        return;
    platform::ui::ViewController* filter = ReportRoutes::makeCashFlowFilter(report_, layoutList_);
    if (!filter)
        return;
    // The filter screen becomes the root of its own navigation controller, so it has a bar of its
    // own while shown modally.
    auto* navigation = new LKNavigationViewController(filter);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    presentViewController(navigation, true);
}

void ReportCashFlowDetailController::reportFilterDidSubmit(const platform::Notification& notification)
{
    // Yields null when the notification carries something other than a cash-flow filter, in which
    // case the record, the icon and the page stay as they are.
    const auto filter = ReportSubmission::cashFlowFilterIn(notification.userInfo.value(kKeyReportFilter));
    if (!filter)
        return;
    // The filter goes into the record first, since both the icon and the request below read it
    // from there.
    report_->filter = filter;
    updateFilterIcon();
    mView_->showLoading();
    getCashFlowReportData();
}

void ReportCashFlowDetailController::pullToRefresh()
{
    // No loading view is shown, as the pull control already shows progress. It is stopped by
    // hideLoading(), which is reached through reloadData() on success and directly on failure.
    getCashFlowReportData();
}

void ReportCashFlowDetailController::showDetailScreen(const QString& title, const std::shared_ptr<ReportData>& data,
                                                      const QString& currency, const QString& period)
{
    // The detail screen is pushed, so outside a navigation controller the tap has no effect.
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (platform::ui::ViewController* detail = ReportRoutes::makeReportDataDetail(title, data, currency, period))
        navigation->pushViewController(detail, true);
}

void ReportCashFlowDetailController::exportFile(qint64 reportExportType)
{
    // The event is logged here and not in exportReportWithType(), so a retry after a failure does
    // not count as a second export.
    ReportSubmission::logReportFileExportEvent(reportExportType);
    exportReportWithType(reportExportType);
}

void ReportCashFlowDetailController::exportReportWithType(qint64 reportExportType)
{
    mView_->showLoadingFile();
    // Keeps the filter screen closed while the file is made from the current record; cleared below
    // on success and failure alike.
    isLoading_ = true;
    reportCashFlowVM_->exportReportCashFlow(
        report_, reportExportType,
        platform::ui::guarded(this, [this, reportExportType](const QUrl& file, const std::optional<platform::Error>& error) {
            isLoading_ = false;
            mView_->hideLoadingFile();
            if (error) {
                // The type is captured so that the retry asks for the same file format.
                showFailure(*error, [this, reportExportType] { exportReportWithType(reportExportType); });
                return;
            }
            // No error but no file either: the loading view is already gone, and there is nothing
            // to open.
            if (file.isEmpty())
                return;
            // Opening the viewer is queued, so it happens after this answer has finished; the file
            // and type are copied into the call because the answer's arguments will be gone by
            // then.
            platform::MainQueue::after(0, this, [this, file, reportExportType] {
                Router::gotoExportedFile(this, file, reportExportType);
            });
        }));
}
