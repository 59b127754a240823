/*
 * Drives one financial report screen, from the report it is given to the exported file. Setting a
 * report builds the matching view and starts a fetch; the answer becomes report_, whose totals are
 * pushed into the view while the view pulls account rows through the data source methods. Rows,
 * totals, filter and export all read report_, so a fetch replaces it only once the answer has
 * passed its checks. Fetches are numbered, and an answer with an outdated number is discarded.
 * Export chains two requests under one overlay, each with its own retry.
 */
#include "view_screens/reports/report_detail_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "screens/reports/report_page_parts.h"
#include "screens/reports/detail/report_detail_sections.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_submission.h"
#include "screens/reports/report_web_view_model.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/service_codes.h"
#include "utils/uiimage_ext.h"
#include "view_screens/reports/report_detail_balance_sheet_view.h"
#include "view_screens/reports/report_detail_cash_flow_view.h"
#include "view_screens/reports/report_detail_profit_loss_view.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Reads an indent that may come as a number or as text. 2.7 gives 2, " 3 " gives 3, and text that
// is no whole number gives 0, as toLongLong returns 0 when it fails.
qint64 indentOf(const Account& account)
{
    // The bounds go on before the cast, since converting a double that qint64 can't hold is
    // undefined in C++; 5000.0 becomes 1000.
    if (account.indent.isDouble())
        return qint64(qBound(-1000.0, account.indent.toDouble(), 1000.0));
    if (account.indent.isString())
        return account.indent.toString().trimmed().toLongLong();
    // A missing, null or otherwise typed indent counts as no indent.
    return 0;
}

}  // namespace

// Starts with a ReportWebViewModel, so the screen can fetch even if setViewModel is never called.
// No view is made yet, as its class depends on the report's type.
ReportDetailViewController::ReportDetailViewController(QWidget* parent)
    : BaseViewController(parent), reportVM_(std::make_unique<ReportWebViewModel>())
{
    setObjectName(QStringLiteral("ReportDetailViewController"));
    // This layout has to exist before a report is set, because performAdditionalSetup adds the
    // view through layout().
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
}

// Defined here because the header only forward declares ReportViewModel, and the unique_ptr needs
// the complete type to delete it.
ReportDetailViewController::~ReportDetailViewController() = default;

void ReportDetailViewController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    // A null is ignored, so reportVM_ stays set and the fetch and export methods can use it
    // unchecked.
    if (viewModel)
        reportVM_ = std::move(viewModel);
}

void ReportDetailViewController::setReport(const std::shared_ptr<Report>& report)
{
    report_ = report;
    performAdditionalSetup();
}

// Builds the screen around report_ and can run again for another report: the former view is
// retired first, then the new one is connected and the fetch sent.
void ReportDetailViewController::performAdditionalSetup()
{
    if (!report_)
        return;
    // deleteLater waits for the event loop, so the old view stays intact if this call came from
    // one of its own events. The pointer is cleared at once so that a type without a view leaves
    // mView_ null.
    if (mView_) {
        mView_->deleteLater();
        mView_ = nullptr;
    }
    QString screenName;
    switch (report_->type) {
    case ReportTypeBalanceSheet:
        mView_ = BaseView::create<ReportDetailBalanceSheetView>(this);
        screenName = QStringLiteral("Balance Sheet");
        break;
    case ReportTypeProfitLoss:
        mView_ = BaseView::create<ReportDetailProfitLossView>(this);
        screenName = QStringLiteral("Profit & Loss");
        break;
    case ReportTypeCashFlow:
        mView_ = BaseView::create<ReportDetailCashFlowView>(this);
        screenName = QStringLiteral("Cash Flow");
        break;
    default:
        break;
    }
    // The data source and delegates are connected before the fetch, so the view can ask for rows
    // as soon as an answer reloads it. A type without a view skips this block but still gets its
    // title, filter button and fetch, which is why later code checks mView_ before using it.
    if (mView_) {
        mView_->setObjectName(QStringLiteral("mView"));
        mView_->setDataSource(this);
        mView_->setDelegate(this);
        mView_->setScrollDelegate(this);
        layout()->addWidget(mView_);
        setContentView(screenName);
    }
    setTitle(report_->name());
    setupFilterBarButton();
    getReportDetail();
}

// --- Life cycle ---

void ReportDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // One registration however often the screen reappears.
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(this, kNotificationSubmitFilter);
    center.addObserver(this, kNotificationSubmitFilter,
                       [this](const platform::Notification& notification) { reportFilterDidSubmit(notification); });
    // The filter may have changed while another screen was in front, so the icon is worked out
    // afresh.
    setupFilterBarButton();
}

void ReportDetailViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // The observer's lambda holds a raw this, so the registration isn't left behind when the
    // screen goes; viewWillAppear makes it again.
    platform::NotificationCenter::defaultCenter().removeObserver(this, kNotificationSubmitFilter);
}

// --- Filter ---

void ReportDetailViewController::setupFilterBarButton()
{
    // A screen without a report, or a report without a filter, counts as unfiltered.
    const bool isDefault = !report_ || !report_->filter || report_->filter->isDefaultFilter();
    filterImageName_ = ReportPageParts::filterImageName(isDefault);
    // QPointer turns null when the controller is destroyed, so a click on a button that outlives
    // it does nothing.
    QPointer<ReportDetailViewController> self(this);
    filterButton_ = ReportPageParts::makeFilterButton(isDefault, [self] {
        if (self)
            self->showReportFilter();
    });
    setRightBarWidget(filterButton_);
}

void ReportDetailViewController::showReportFilter()
{
    if (!report_)
        return;
    // The filter screen gets the same Report object the screen holds, not a copy as a fetch does.
    platform::ui::ViewController* filter = ReportRoutes::makeReportFilterView(report_);
    if (!filter)
        return;
    auto* navigation = new LKNavigationViewController(filter);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    presentViewController(navigation, true);
}

void ReportDetailViewController::reportFilterDidSubmit(const platform::Notification& notification)
{
    const std::shared_ptr<ReportFilter> filter =
        ReportSubmission::filterIn(notification.userInfo.value(kKeyReportFilter));
    // A notification without a readable filter changes nothing and sends no fetch.
    if (!report_ || !filter)
        return;
    // The filter has to be in place before the fetch, which copies report_ as it stands. It stays
    // even if that fetch fails, so a retry asks with the new filter.
    report_->filter = filter;
    getReportDetail();
}

// --- Fetch ---

void ReportDetailViewController::getReportDetail()
{
    if (!report_)
        return;
    if (mView_)
        mView_->setActivityIndicatorVisible(true);
    // Each fetch fills a copy of the report; only the latest one's answer is taken over, so an
    // older filter's late answer never replaces the newer one.
    const quint64 number = ++fetchNumber_;
    // The copy also keeps the screen steady: the view goes on reading report_ until the answer is
    // accepted.
    const std::shared_ptr<Report> target = report_->copy();
    reportVM_->getReportDetail(
        target, platform::ui::guarded(this, [this, number](const std::shared_ptr<Report>& loaded,
                                                           const std::optional<platform::Error>& error) {
            // If a new filter starts fetch 2 while fetch 1 is running, fetchNumber_ is 2 and the
            // answer numbered 1 ends here, leaving the indicator up for fetch 2.
            if (number != fetchNumber_)
                return;
            reportDidLoad(loaded, error);
        }));
}

void ReportDetailViewController::reportDidLoad(const std::shared_ptr<Report>& loaded,
                                               const std::optional<platform::Error>& error)
{
    if (mView_)
        mView_->setActivityIndicatorVisible(false);
    // An answer without the report's own object is no report either.
    const std::optional<platform::Error> failure =
        error ? error : (loaded ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
    // On failure report_ and the rows stay as they were. The retry is a whole new fetch, with its
    // own number and the filter the screen holds by then.
    if (failure) {
        showFailure(*failure, [this] { getReportDetail(); });
        return;
    }
    // The answered record becomes the screen's report, with the filter the screen holds now.
    const std::shared_ptr<ReportFilter> filter = report_->filter;
    // The filter has to be read before this assignment, which may release the old report.
    report_ = loaded;
    report_->filter = filter;
    // Set by the first good answer and not reset, so showFailure can tell a failed first load from
    // a failure over figures already shown.
    hasContent_ = true;
    if (mView_)
        mView_->hideEmptyView();
    setupNavigationTitle();
    setupReportDetail();
}

// Fetch and export failures both come through here; the caller supplies the retry, as each has to
// repeat a different step.
void ReportDetailViewController::showFailure(const platform::Error& error, std::function<void()> retry)
{
    showErrorMessage(error, std::move(retry), ErrorPresentation::inView(mView_, !hasContent_));
}

// The bar's title: the report's name in bold at the top, the date text of the last answer under
// it, its foot kPaddingTiny above the bar's bottom; both white and centred. Made anew after each
// fetch.
void ReportDetailViewController::setupNavigationTitle()
{
    auto* titleView = new QWidget;
    titleView->setObjectName(QStringLiteral("navigationTitleView"));
    auto* column = new QVBoxLayout(titleView);
    column->setContentsMargins(0, 0, 0, kPaddingTiny);
    column->setSpacing(0);
    LKLabel* name = LKLabel::initWithBoldLabelSize(LabelSizeSmall, Qt::white, Qt::AlignCenter);
    name->setObjectName(QStringLiteral("lblReportName"));
    name->setText(report_->name());
    // The name is fixed in height and the date label takes what is left, which holds the name at
    // the top.
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LKLabel* date = LKLabel::initWithLabelSize(LabelSizeSmall, Qt::white, Qt::AlignCenter);
    date->setObjectName(QStringLiteral("lblReportDate"));
    date->setText(report_->reportDateStr);
    date->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(name);
    column->addWidget(date);
    setTitleView(titleView);
}

// What the view shows after each fetch, by the report's type.
void ReportDetailViewController::setupReportDetail()
{
    if (!mView_)
        return;
    // These helpers look the group or total up in report_ at each call and turn a missing one into
    // false or an empty text, so the code below needs no null checks for them.
    const auto groupHasAccounts = [this](qint64 coa) {
        const std::shared_ptr<ChartOfAccount> group = report_->chartOfAccountWithEnum(coa);
        return group && !group->accountList.isEmpty();
    };
    const auto groupTotal = [this](qint64 coa) {
        const std::shared_ptr<ChartOfAccount> group = report_->chartOfAccountWithEnum(coa);
        return group && group->total ? group->total->balance : QString();
    };
    const auto total = [this](qint64 position) {
        const std::shared_ptr<AccountTotal> found = report_->chartOfAccountTotalWithEnum(position);
        return found ? found->balance : QString();
    };
    // Visibility and totals are set separately. A group with no accounts is hidden yet still gets
    // its total if listed, so a figure from an earlier answer doesn't linger in the view.
    const auto showGroups = [&](std::initializer_list<qint64> visible, std::initializer_list<qint64> totals) {
        for (const qint64 coa : visible)
            mView_->setContainerVisible(groupHasAccounts(coa), coa);
        for (const qint64 coa : totals)
            mView_->setCOATotal(groupTotal(coa), coa);
    };

    // A new answer (another filter, say) is read from its top, whatever the last one showed.
    if (platform::ui::ScrollView* page = mView_->scrollView())
        page->setContentOffset(QPoint(0, 0));
    // The view asks for its rows through numberOfAccountsAtCOA and the methods beside it, so
    // report_ must already be the new record.
    mView_->reloadData();
    mView_->setCurrencyFormat(report_->currencyFormat);
    // The branch follows the class of the installed view and not the type in the answer, since the
    // view was chosen from the report that was set. Positions for total() run on across the three
    // reports: 0 and 1 for the balance sheet, 2 to 4 for profit and loss, 5 and 6 for cash flow.
    if (auto* view = qobject_cast<ReportDetailBalanceSheetView*>(mView_)) {
        showGroups({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6});
        view->setAssetTotal(total(0));
        view->setLiabilityEquityTotal(total(1));
    } else if (auto* view = qobject_cast<ReportDetailProfitLossView*>(mView_)) {
        showGroups({7, 8, 9, 10, 11, 12}, {7, 8, 9, 10, 11, 12});
        if (report_->grossProfit)
            view->setGrossProfit(report_->grossProfit->balance);
        // Shown again by a fetch that has income or cost of sales after one that had neither.
        view->setGrossProfitVisible(groupHasAccounts(ChartOfAccountPrimaryIncome) ||
                                    groupHasAccounts(ChartOfAccountCostOfGoodSold));
        view->setTotalPrimary(total(2));
        view->setTotalOther(total(3));
        view->setTotalComprehensive(total(4));
    } else if (auto* view = qobject_cast<ReportDetailCashFlowView*>(mView_)) {
        showGroups({7, 9, 11, 13}, {7, 9, 11});
        view->setTotalOperatingActivities(total(5));
        view->setTotalNonOperatingActivities(total(6));
        if (report_->netCashMovement)
            view->setNetCashMovement(report_->netCashMovement->balance);
    }
    mView_->setActivityIndicatorVisible(false);
}

// --- Account rows ---

qint64 ReportDetailViewController::numberOfAccountsAtCOA(qint64 coa)
{
    // The view may ask before a report is there, or about a group the answer lacks; both give 0
    // rows.
    const std::shared_ptr<ChartOfAccount> group = report_ ? report_->chartOfAccountWithEnum(coa) : nullptr;
    return group ? group->accountList.size() : 0;
}

QString ReportDetailViewController::titleOfAccountsAtCOA(qint64 coa, qint64 index)
{
    const std::shared_ptr<Account> account = ReportDetailSections::accountAtCOA(report_, coa, index);
    // The two-argument arg() fills both places in one pass, so a "%2" inside an account number
    // isn't taken for a placeholder. Number 1-1000 and name Cash give "1-1000 Cash".
    return account ? QStringLiteral("%1 %2").arg(account->number, account->name) : QString();
}

QString ReportDetailViewController::valueOfAccountsAtCOA(qint64 coa, qint64 index)
{
    const std::shared_ptr<Account> account = ReportDetailSections::accountAtCOA(report_, coa, index);
    // An account without a total shows an empty value, not a zero.
    return account && account->total ? account->total->balance : QString();
}

qint64 ReportDetailViewController::indentOfAccountsAtCOA(qint64 coa, qint64 index)
{
    const std::shared_ptr<Account> account = ReportDetailSections::accountAtCOA(report_, coa, index);
    return account ? indentOf(*account) : 0;
}

void ReportDetailViewController::reportDidClickAccountAtCOA(qint64 coa, qint64 index)
{
    // The row is looked up again at the tap; one that doesn't lead to an account opens nothing.
    const std::shared_ptr<Account> account = ReportDetailSections::accountAtCOA(report_, coa, index);
    if (!account)
        return;
    platform::ui::ViewController* popup = ReportRoutes::makeAccountDetail(account);
    if (!popup)
        return;
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    popup->setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
    presentViewController(popup, true);
}

void ReportDetailViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    // A pull fetches with the filter already on the report.
    setupFilterBarButton();
    getReportDetail();
}

// --- Export ---

void ReportDetailViewController::reportShouldExportWithType(qint64 reportExportType)
{
    // Logged here and not in the next method, because a retry calls that one directly and would
    // log the same export again.
    ReportSubmission::logExportEvent(reportExportType);
    getExportURLForReportWithType(reportExportType);
}

// First export step: asks for the address and hands it to exportReportWithURL.
void ReportDetailViewController::getExportURLForReportWithType(qint64 reportExportType)
{
    if (!report_)
        return;
    if (mView_)
        mView_->setActivityIndicatorVisible(true, true, true);
    reportVM_->getReportDetailExportURL(
        report_, reportExportType,
        platform::ui::guarded(this, [this, reportExportType](const std::optional<QString>& url,
                                                             const std::optional<platform::Error>& error) {
            // This step takes the overlay down only when it fails; after a success the download's
            // callback does it. A reply with neither error nor address is treated as badly formed.
            if (error || !url) {
                if (mView_)
                    mView_->setActivityIndicatorVisible(false, true, true);
                showFailure(error.value_or(AnswerReading::invalidResponseFormat()),
                            [this, reportExportType] { getExportURLForReportWithType(reportExportType); });
                return;
            }
            // The overlay stays up while the file comes.
            exportReportWithURL(*url, reportExportType);
        }));
}

// Second export step: downloads the file and opens it. The address is captured by value because
// the retry may run long after this call has returned.
void ReportDetailViewController::exportReportWithURL(const QString& url, qint64 reportExportType)
{
    reportVM_->exportReportDetailWithURL(
        url, platform::ui::guarded(this, [this, url, reportExportType](const QUrl& file,
                                                                      const std::optional<platform::Error>& error) {
            // Runs for success and failure alike, ending the overlay that
            // getExportURLForReportWithType raised.
            if (mView_)
                mView_->setActivityIndicatorVisible(false, true, true);
            // An empty file URL without an error counts as a failure too, so the viewer isn't
            // opened on nothing.
            if (error || file.isEmpty()) {
                // The retry downloads the same address again, without the overlay.
                showFailure(error.value_or(AnswerReading::invalidResponseFormat()),
                            [this, url, reportExportType] { exportReportWithURL(url, reportExportType); });
                return;
            }
            Router::gotoExportedFile(this, file, reportExportType);
        }));
}
