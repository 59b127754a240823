/*
 * Drives the cash-flow report screen: it loads the layouts, then the report for the active one,
 * and answers the view's questions from the result. Both requests and the export go through
 * reportVM_, and report_ is the shared state: it carries the filter into a request and supplies
 * the texts afterwards. The first load is a chain, since the report request needs the layout
 * chosen from the first answer. Later fetches, from a pull or a submitted filter, skip the
 * layouts. Lookups into the report go through bounds-checked helpers, so missing entries turn into
 * empty texts and zero counts.
 */
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_navigation_view_controller.h"
#include "models/account_total.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_data.h"
#include "models/report_setting.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/reports/report_page_parts.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_submission.h"
#include "screens/reports/report_web_view_model.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/service_codes.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

// report_ exists from here on and is never replaced, only its contents are, so the methods below
// use it without a null check.
ReportCashFlowDetailViewController::ReportCashFlowDetailViewController(QWidget* parent)
    : BaseViewController(parent), report_(std::make_shared<ReportCashFlow>()),
      reportVM_(std::make_unique<ReportWebViewModel>())
{
    setObjectName(QStringLiteral("ReportCashFlowDetailViewController"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ReportCashFlowDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    root->addWidget(mView_);
    // The layout answer writes into report_->filter unchecked, so the filter has to exist before
    // viewDidLoad() starts the first request.
    performAdditionalSetup();
}

// Defined here because the header only forward-declares ReportViewModel, and destroying the
// unique_ptr needs the complete type.
ReportCashFlowDetailViewController::~ReportCashFlowDetailViewController() = default;

void ReportCashFlowDetailViewController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    // A null argument is ignored, which keeps reportVM_ usable without checks.
    if (viewModel)
        reportVM_ = std::move(viewModel);
}

void ReportCashFlowDetailViewController::performAdditionalSetup()
{
    // Read once, so the start and end of the period are the same instant.
    const QDateTime now = platform::Clock::now();
    auto filter = std::make_shared<ReportCashFlowFilter>(now);
    filter->tags.clear();
    // Stands for the layout until the layouts have come.
    auto layout = std::make_shared<ReportCashFlowLayout>();
    layout->isSelected = true;
    filter->cashFlowLayout = layout;
    filter->startDate = now;
    filter->endDate = now;
    report_->filter = filter;
}

// Starts only the layout request; its success handler goes on to fetch the report.
void ReportCashFlowDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupFilterBarButton();
    setTitle(platform::localized("Report-Title"));
    mView_->setActivityIndicatorVisible(true, true);
    getCashFlowLayoutList();
}

void ReportCashFlowDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    auto& center = platform::NotificationCenter::defaultCenter();
    // Removing first leaves a single registration even if the screen appears twice in a row; a
    // second one would fetch the report twice for one submission.
    center.removeObserver(this, kNotificationSubmitFilter);
    center.addObserver(this, kNotificationSubmitFilter,
                       [this](const platform::Notification& notification) { reportFilterDidSubmit(notification); });
}

void ReportCashFlowDetailViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Pairs with the registration in viewWillAppear(), so submitted filters are heard only between
    // the two calls.
    platform::NotificationCenter::defaultCenter().removeObserver(this, kNotificationSubmitFilter);
}

// --- Filter ---

void ReportCashFlowDetailViewController::setupFilterBarButton()
{
    // A missing filter counts as the default one. The button is built anew on each call because
    // its look is fixed by isDefault when it is made.
    const bool isDefault = !report_->filter || report_->filter->isDefaultFilter();
    filterImageName_ = ReportPageParts::filterImageName(isDefault);
    QPointer<ReportCashFlowDetailViewController> self(this);
    filterButton_ = ReportPageParts::makeFilterButton(isDefault, [self] {
        if (self)
            self->showReportFilter();
    });
    setRightBarWidget(filterButton_);
}

void ReportCashFlowDetailViewController::showReportFilter()
{
    // isLoading_ stays true from the layout request until the report has answered, so during the
    // first load the filter cannot open with a list that has not come yet.
    if (isLoading_)
        return;
    // The filter works on a copy: closing it leaves this report as it was.
    platform::ui::ViewController* filter = ReportRoutes::makeCashFlowFilterView(report_->copy(), layoutList_);
    if (!filter)
        return;
    auto* navigation = new LKNavigationViewController(filter);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    presentViewController(navigation, true);
}

void ReportCashFlowDetailViewController::reportFilterDidSubmit(const platform::Notification& notification)
{
    const std::shared_ptr<ReportCashFlowFilter> filter = ReportSubmission::cashFlowFilterIn(notification.userInfo.value(kKeyReportFilter));
    // A notification that carries no cash-flow filter changes nothing and starts no fetch.
    if (!filter)
        return;
    // Stored first, because both the bar button and the request below read the filter from
    // report_.
    report_->filter = filter;
    setupFilterBarButton();
    mView_->setActivityIndicatorVisible(true, true);
    getCashFlowReportData();
}

// --- Fetches ---

void ReportCashFlowDetailViewController::getCashFlowLayoutList()
{
    isLoading_ = true;
    reportVM_->getReportCashFlowLayout(platform::ui::guarded(
        this, [this](const ReportViewModel::CashFlowLayouts& layouts, const std::optional<platform::Error>& error) {
            if (error) {
                // Cleared only on failure. On success the report request follows directly and
                // clears it when it ends.
                isLoading_ = false;
                mView_->endLoading();
                // A failure without any answer (code 0) reads as no connection too.
                ErrorPresentation presentation = ErrorPresentation::toast();
                presentation.noAnswerIsNoConnection = true;
                // The closure repeats the layout request rather than the report request, since no
                // layout has been chosen yet.
                showErrorMessage(*error, [this] { getCashFlowLayoutList(); }, presentation);
                return;
            }
            // An answer without a list counts as an empty one, and the report is still requested.
            layoutList_ = layouts.value_or(QList<std::shared_ptr<ReportCashFlowLayout>>());
            // Replaces the blank placeholder from performAdditionalSetup() before report_ is sent.
            report_->filter->cashFlowLayout = getActiveLayout();
            getCashFlowReportData();
        }));
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowDetailViewController::getActiveLayout() const
{
    return ReportCashFlowLayout::activeIn(layoutList_);
}

void ReportCashFlowDetailViewController::getCashFlowReportData()
{
    isLoading_ = true;
    // The request is given report_ itself, filter included. The loaded pointer is only tested for
    // null below; the view's texts are read from report_.
    reportVM_->getReportCashFlow(
        report_, platform::ui::guarded(this, [this](const std::shared_ptr<ReportCashFlow>& loaded,
                                                    const std::optional<platform::Error>& error) {
            // Loading ends on success and failure alike, before the outcome is examined, so an
            // error never leaves the indicator running or the filter blocked.
            isLoading_ = false;
            mView_->endLoading();
            // An answer without its report is no report either.
            const std::optional<platform::Error> failure =
                error ? error : (loaded ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
            if (failure) {
                // hasContent_ is false until a report has loaded once, so the last argument is
                // true for a failed first load and false when a later refresh fails with a report
                // already on the page.
                showErrorMessage(*failure, [this] { getCashFlowReportData(); },
                                 ErrorPresentation::inView(mView_, !hasContent_));
                return;
            }
            hasContent_ = true;
            // Takes away what an earlier failed load may have put over the page before the texts
            // are refreshed.
            mView_->hideEmptyView();
            mView_->reloadData();
        }));
}

// --- Answers to the view ---

std::shared_ptr<ReportData> ReportCashFlowDetailViewController::activity(qint64 type) const
{
    // With two activities in the answer, types 0 and 1 are found and type 2 gives null, so
    // financing shows an empty net cash and no rows. A stored entry may be null as well, so
    // callers test the result.
    if (type < 0 || type >= report_->dataList.size())
        return nullptr;
    return report_->dataList.at(type);
}

std::shared_ptr<ReportData> ReportCashFlowDetailViewController::rowOf(qint64 type, qint64 row) const
{
    // Checks the activity first, then the row: with three rows, 0 to 2 are found, while -1 and 3
    // give null.
    const std::shared_ptr<ReportData> found = activity(type);
    if (!found || row < 0 || row >= found->dataList.size())
        return nullptr;
    return found->dataList.at(row);
}

QString ReportCashFlowDetailViewController::balanceOf(const QString& key) const
{
    // value() yields a null pointer for a key the map lacks, which becomes an empty text rather
    // than a zero amount.
    const std::shared_ptr<AccountTotal> total = report_->balanceList.value(key);
    return total ? total->balance : QString();
}

// The three activity balances are picked by position in report_->dataList, whereas the four
// summary amounts are looked up by key in balanceList.
QString ReportCashFlowDetailViewController::balanceOfOperatingActivities()
{
    const auto found = activity(0);
    return found ? found->balanceStr : QString();
}

QString ReportCashFlowDetailViewController::balanceOfInvestingActivities()
{
    const auto found = activity(1);
    return found ? found->balanceStr : QString();
}

QString ReportCashFlowDetailViewController::balanceOfFinancingActivities()
{
    const auto found = activity(2);
    return found ? found->balanceStr : QString();
}

QString ReportCashFlowDetailViewController::balanceOfNetCashMovement()
{
    return balanceOf(kChartOfAccountTotalNetCashMovement);
}

QString ReportCashFlowDetailViewController::balanceOfNetBankRevaluation()
{
    return balanceOf(kChartOfAccountTotalNetBankRevaluation);
}

QString ReportCashFlowDetailViewController::balanceOfOpeningBalance()
{
    return balanceOf(kChartOfAccountTotalOpeningBalance);
}

QString ReportCashFlowDetailViewController::balanceOfClosingBalance()
{
    return balanceOf(kChartOfAccountTotalClosingBalance);
}

// The three counts use the same lists that rowOf() indexes, so a row below the count is always in
// range there.
qint64 ReportCashFlowDetailViewController::numberOfOperatingActivitiesData()
{
    const auto found = activity(0);
    return found ? found->dataList.size() : 0;
}

qint64 ReportCashFlowDetailViewController::numberOfInvestingActivitiesData()
{
    const auto found = activity(1);
    return found ? found->dataList.size() : 0;
}

qint64 ReportCashFlowDetailViewController::numberOfFinancingActivitiesData()
{
    const auto found = activity(2);
    return found ? found->dataList.size() : 0;
}

QString ReportCashFlowDetailViewController::nameOfReportDataForType(qint64 type, qint64 row)
{
    const auto found = rowOf(type, row);
    return found ? found->label : QString();
}

QString ReportCashFlowDetailViewController::valueOfReportDataForType(qint64 type, qint64 row)
{
    const auto found = rowOf(type, row);
    return found ? found->balanceStr : QString();
}

// didSelectAccountForActivityType() applies the same test, so a row shown as clickable is one that
// has accounts to open. Keep the two in step.
bool ReportCashFlowDetailViewController::isClickableDataForType(qint64 type, qint64 row)
{
    const auto found = rowOf(type, row);
    return found && !found->accountList.isEmpty();
}

QString ReportCashFlowDetailViewController::nameOfReport()
{
    // The setting can be absent, for instance before a report has loaded; the name is then empty.
    return report_->setting ? report_->setting->reportName : QString();
}

QString ReportCashFlowDetailViewController::currencyIdentifierOfReport()
{
    return report_->currencyString;
}

QString ReportCashFlowDetailViewController::periodOfReport()
{
    return report_->period;
}

// --- What the view tells ---

void ReportCashFlowDetailViewController::didSelectAccountForActivityType(qint64 type, qint64 row)
{
    const std::shared_ptr<ReportData> found = rowOf(type, row);
    platform::ui::NavigationController* navigation = navigationController();
    // The view reports taps on unclickable rows too, so rows without accounts are turned away
    // here.
    if (!found || found->accountList.isEmpty() || !navigation)
        return;
    // The detail screen receives this report's currency and period along with the row; if the
    // route yields no screen, the tap has no effect.
    if (platform::ui::ViewController* detail = ReportRoutes::makeReportDataDetail(
            platform::localized("Reports-CashFlow"), found, report_->currencyString, report_->period))
        navigation->pushViewController(detail, true);
}

// Keeps the current filter and layout. No activity indicator is started here; endLoading() stops
// the pull control when the answer arrives.
void ReportCashFlowDetailViewController::scrollScreenShouldRefresh()
{
    getCashFlowReportData();
}

void ReportCashFlowDetailViewController::reportShouldExportWithType(qint64 reportExportType)
{
    // Logged here and not in exportReportWithType(), so repeating a failed export does not log the
    // event a second time.
    ReportSubmission::logExportEvent(reportExportType);
    exportReportWithType(reportExportType);
}

void ReportCashFlowDetailViewController::exportReportWithType(qint64 reportExportType)
{
    // Shown and hidden with the same last two arguments; the answer hides it before anything else,
    // whichever way the export ended.
    mView_->setActivityIndicatorVisible(true, true, true);
    reportVM_->exportReportCashFlow(
        report_, reportExportType,
        platform::ui::guarded(this, [this, reportExportType](const QUrl& file, const std::optional<platform::Error>& error) {
            mView_->setActivityIndicatorVisible(false, true, true);
            // An empty file address without an error is treated as a failure and reported as an
            // invalid response.
            if (error || file.isEmpty()) {
                // The closure keeps the chosen type, so a repeat asks for the same format. The
                // presentation is always given false here, unlike the report fetch, which passes
                // !hasContent_.
                showErrorMessage(error.value_or(AnswerReading::invalidResponseFormat()),
                                 [this, reportExportType] { exportReportWithType(reportExportType); },
                                 ErrorPresentation::inView(mView_, false));
                return;
            }
            Router::gotoExportedFile(this, file, reportExportType);
        }));
}
