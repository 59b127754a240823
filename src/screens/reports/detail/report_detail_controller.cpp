/*
 * Drives the screen of one report from its first load to its export. An answer from the view model
 * passes through reportDidLoad, which either shows the failure with a retry or goes on to
 * showLoadedReport, where sections_ is rebuilt before the table reloads. The table callbacks then
 * draw their rows from sections_, turning section and row into one index that runs across the
 * account groups and decides both the cell and the account a tap opens. A load may be answered
 * before viewDidLoad has built the widgets; a null tableView_ marks that phase, and the answer
 * waits in answerBeforeView_.
 */
#include "screens/reports/detail/report_detail_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "models/account.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_submission.h"
#include "screens/reports/report_view_model.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kHeaderBarHeight = 44;
// Added to the header bar's height on tablets only.
constexpr int kTabletHeaderExtra = 6;
constexpr int kBarButtonSize = 44;
constexpr int kBarIconSize = 24;
constexpr int kDownloadButtonSize = 64;
constexpr int kItemTitleSize = 14;
constexpr int kEstimatedHeight = 30;
// The height of a section without a header or footer view.
constexpr int kNoSectionViewHeight = 0;

const QString kReportsTable = QStringLiteral("Reports");

// A square header button without an icon, which the caller sets. It refuses focus, so a click on
// the bar leaves the keyboard focus where it was.
QToolButton* barButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kBarButtonSize, kBarButtonSize);
    button->setIconSize(QSize(kBarIconSize, kBarIconSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    KitStyles::iconButton(button);
    return button;
}

// A view that covers `parent` while something loads: a spinner over a text, on `ground`.
QWidget* loadingVeil(QWidget* parent, const char* name, const QColor& ground, const QColor& textColor)
{
    auto* veil = new QWidget(parent);
    veil->setObjectName(QLatin1String(name));
    platform::ui::setBackgroundColor(veil, ground);
    auto* column = new QVBoxLayout(veil);
    column->setSpacing(kPaddingSmall);
    column->addStretch(1);
    auto* spinner = new platform::ui::ActivityIndicator(veil, platform::ui::ActivityIndicatorStyle{textColor, kSpinnerLarge});
    spinner->setObjectName(QStringLiteral("spinner"));
    spinner->setHidesWhenStopped(false);
    // The spinner runs from the start and nothing here stops it later: showing or hiding the whole
    // veil is the only switch.
    spinner->startAnimating();
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* text = new LKLabel(veil, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, textColor, Qt::AlignCenter));
    text->setText(platform::localized("Common-Loading"));
    column->addWidget(text);
    column->addStretch(1);
    platform::ui::pin(veil, platform::ui::fillParent());
    veil->hide();
    return veil;
}

}  // namespace

// A view model exists from construction on, so setReport can start a load without setViewModel
// having been called.
ReportDetailController::ReportDetailController(QWidget* parent)
    : BaseViewController(parent), reportVM_(std::make_unique<ReportViewModel>())
{
    setObjectName(QStringLiteral("ReportDetailController"));
}

ReportDetailController::~ReportDetailController()
{
    // The observer added in viewWillAppear captures a bare `this`, so it has to be gone before the
    // object is.
    platform::NotificationCenter::defaultCenter().removeObserver(this, kNotificationSubmitFilter);
}

void ReportDetailController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    // A null view model is ignored, which keeps reportVM_ non-null for the calls that use it
    // unchecked.
    if (viewModel)
        reportVM_ = std::move(viewModel);
}

void ReportDetailController::setReport(const std::shared_ptr<Report>& report)
{
    // A null report is stored as well; getReportDetail then returns at once and nothing is
    // requested.
    report_ = report;
    getReportDetail(report_);
}

qint64 ReportDetailController::reportType() const
{
    return report_ ? report_->type : 0;
}

// --- Life cycle ---

void ReportDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: build creates the widgets the setup steps work on, and the download
    // button must exist before showLoadingView can hide it.
    build();
    setupNavi();
    // The report's name is known from the menu; its date comes with the answer.
    setupNaviTitle();
    septupTableView();
    setupDownloadButton();
    showLoadingView();
    if (answerBeforeView_) {
        // A moved-from std::function is left in an unspecified state, so the member is cleared
        // explicitly, and before the call. The replayed answer takes down the loading view that
        // was just shown.
        const std::function<void()> answer = std::move(answerBeforeView_);
        answerBeforeView_ = nullptr;
        answer();
    }
}

void ReportDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The screen has its own header bar.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // One registration however often the screen reappears (the full-screen filter closing).
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(this, kNotificationSubmitFilter);
    center.addObserver(this, kNotificationSubmitFilter,
                       [this](const platform::Notification& notification) { reportFilterDidSubmit(notification); });
}

// The header bar (back, the report's name over its date, the filter button), then the table.
void ReportDetailController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    naviView_ = new QWidget(this);
    naviView_->setObjectName(QStringLiteral("naviView"));
    platform::ui::setBackgroundColor(naviView_, UIColorExt::navyBlueColor());
    auto* bar = new QHBoxLayout(naviView_);
    bar->setContentsMargins(kPaddingTiny, 0, kPaddingTiny, 0);
    bar->setSpacing(kPaddingTiny);
    backButton_ = barButton(naviView_, "backButton");
    backButton_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Back"), Qt::white));
    connect(backButton_, &QToolButton::clicked, this, [this] { backButtonTouchUpInside(); });
    bar->addWidget(backButton_, 0, Qt::AlignBottom);

    auto* titles = new QVBoxLayout;
    // The top margin keeps the titles clear of the top padding. The buttons beside them are
    // aligned to the bottom for the same reason.
    titles->setContentsMargins(0, int(Helpers::getTopPadding()), 0, 0);
    titles->setSpacing(0);
    titles->addStretch(1);
    headerTitleLabel_ = new LKLabel(naviView_, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    headerTitleLabel_->setObjectName(QStringLiteral("headerTitleLabel"));
    headerTimeLabel_ = new LKLabel(naviView_, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, Qt::white, Qt::AlignCenter));
    headerTimeLabel_->setObjectName(QStringLiteral("headerTimeLabel"));
    titles->addWidget(headerTitleLabel_);
    titles->addWidget(headerTimeLabel_);
    titles->addStretch(1);
    bar->addLayout(titles, 1);

    filterButton_ = barButton(naviView_, "filterButton");
    connect(filterButton_, &QToolButton::clicked, this, [this] { filterButtonTouchUpInside(); });
    bar->addWidget(filterButton_, 0, Qt::AlignBottom);
    column->addWidget(naviView_);
    // Sets the first icon. showLoadedReport calls this again, since the filter may have changed by
    // then.
    setupFilterButton();

    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    auto* fill = new QVBoxLayout(vMain_);
    fill->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(vMain_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // Hidden until a report has loaded. reportDidLoad later reads this visibility to tell whether
    // rows are on screen.
    tableView_->hide();
    fill->addWidget(tableView_);
    column->addWidget(vMain_, 1);

    // The two veils differ in reach. This one covers vMain_ only, so the back and filter buttons
    // stay usable during a load, while the export veil is a child of the whole screen and covers
    // the header bar too.
    loadingView_ = loadingVeil(vMain_, "loadingView", Qt::white, UIColorExt::mediumGreyColor());
    loadingFileView_ = loadingVeil(this, "loadingFileView", UIColorExt::blackOverlayColor(), Qt::white);
}

void ReportDetailController::setupNavi()
{
    const int extra = platform::Screen::main().isTablet() ? kTabletHeaderExtra : 0;
    // With a top padding of 20 the bar is 20 + 44 = 64 high, and 70 on a tablet.
    naviView_->setFixedHeight(int(Helpers::getTopPadding()) + kHeaderBarHeight + extra);
}

void ReportDetailController::setupNaviTitle()
{
    if (!report_)
        return;
    headerTitleLabel_->setText(report_->name());
    headerTimeLabel_->setText(report_->reportDateStr);
    // Without a date the name stands alone in the middle of the bar.
    headerTimeLabel_->setVisible(!report_->reportDateStr.isEmpty());
}

void ReportDetailController::septupTableView()
{
    // These are the types the table callbacks dequeue, so a new cell type has to be registered
    // here too. The section footer is not among them because viewForFooterInSection makes a new
    // one each time.
    tableView_->registerHeaderView<ReportDetailHeaderSectionView>();
    tableView_->registerCell<ReportDetailTableCell>();
    tableView_->registerCell<ReportDetailCurrencyTableCell>();
    tableView_->registerCell<ReportDetailSubTotalTableCell>();
    tableView_->registerCell<ReportDetailHeaderTableCell>();
    tableView_->registerCell<ReportDetailNotesTableCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // A pull reloads without a loading view.
    tableView_->addPullToRefresh([this] { getReportDetail(report_); });
}

void ReportDetailController::setupDownloadButton()
{
    // A child of the screen rather than of the table, so it floats above the rows.
    auto* button = new FloatingActionButton(this);
    button->setObjectName(QStringLiteral("downloadButton"));
    button->setSize(kDownloadButtonSize);
    button->setButtonColor(UIColorExt::blueColor());
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    button->setOverlayColor(overlay);
    button->setSticky(true);
    // The icon does not turn on opening; floatingButtonOpened swaps it for a close icon instead.
    button->setRotationDegrees(0);
    button->setDelegate(this);

    QColor titleColor(Qt::white);
    titleColor.setAlphaF(0.7f);
    const QFont font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kItemTitleSize);
    QPointer<ReportDetailController> self(this);
    // The outer lambda captures by reference because it is used only within this method. The
    // handler it installs lives on with the item, so it takes its own copies of the guarded
    // pointer and the export number.
    const auto item = [&](const char* name, const char* titleKey, const QString& icon, qint64 exportType) {
        auto* made = new FloatingActionButtonItem;
        made->setObjectName(QLatin1String(name));
        made->setTitle(platform::localized(QLatin1String(titleKey), QStringLiteral("Reports")));
        made->setTitleFont(font);
        made->setTitleColor(titleColor);
        made->setTitleShadowColor(Qt::transparent);
        made->setIconName(icon);
        made->setIcon(UIImageExt::imageNamed(icon));
        made->handler = [self, exportType](FloatingActionButtonItem*) {
            // The QPointer turns null when the controller is destroyed, and a late tap then does
            // nothing.
            if (self)
                self->exportFile(exportType);
        };
        return made;
    };
    // The last argument is the export code, not the item's position: the items are added in the
    // order 1, 0, 2.
    button->addItem(item("itemExcel", "Export to Excel", QStringLiteral("ExportExcel"), 1));
    button->addItem(item("itemCSV", "Export to CSV", QStringLiteral("ExportCSV"), 0));
    button->addItem(item("itemPDF", "Export to PDF", QStringLiteral("ExportPDF"), 2));
    downloadButton_ = button;
    button->raise();
}

void ReportDetailController::floatingButtonOpened(FloatingActionButton* button)
{
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
}

void ReportDetailController::floatingButtonClosed(FloatingActionButton* button)
{
    // Puts back the image that floatingButtonOpened replaced.
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
}

// --- Loading views: both hide the download button while shown ---

void ReportDetailController::showLoadingFile()
{
    // exportFile is public and can run before the view is built, when the button and the veil are
    // still null.
    if (downloadButton_)
        downloadButton_->hide();
    if (loadingFileView_) {
        loadingFileView_->show();
        // setupDownloadButton raised the button above its siblings, this veil among them, so the
        // veil is brought back to the top each time it is shown.
        loadingFileView_->raise();
    }
}

void ReportDetailController::hideLoadingFile()
{
    if (loadingFileView_)
        loadingFileView_->hide();
    if (downloadButton_)
        downloadButton_->show();
}

void ReportDetailController::showLoadingView()
{
    if (downloadButton_)
        downloadButton_->hide();
    if (loadingView_) {
        loadingView_->show();
        loadingView_->raise();
    }
}

void ReportDetailController::hideLoadingView()
{
    if (loadingView_)
        loadingView_->hide();
    if (downloadButton_)
        downloadButton_->show();
}

// --- Filter ---

void ReportDetailController::setupFilterButton()
{
    // A report without a filter counts as unfiltered. Only a filter that exists and differs from
    // the default turns the icon on.
    filterImageName_ = report_ && report_->filter && !report_->filter->isDefaultFilter() ? QStringLiteral("Filter-On")
                                                                                           : QStringLiteral("Filter-Off");
    if (filterButton_)
        filterButton_->setIcon(UIImageExt::imageNamedWithColor(filterImageName_, Qt::white));
}

void ReportDetailController::showReportFilter()
{
    if (!report_)
        return;
    platform::ui::ViewController* filter = ReportRoutes::makeReportFilter(report_);
    // The route may yield no screen, and then nothing is presented.
    if (!filter)
        return;
    auto* navigation = new LKNavigationViewController(filter);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    presentViewController(navigation, true);
}

void ReportDetailController::reportFilterDidSubmit(const platform::Notification& notification)
{
    if (!report_)
        return;
    // Only the filter object of this screen's report, which its filter screen edits in place and
    // posts back: another report's filter (a cash-flow filter, another screen's) is not this one's.
    const std::shared_ptr<ReportFilter> filter = ReportSubmission::filterIn(notification.userInfo.value(kKeyReportFilter));
    // The comparison is by pointer, so an equal filter held in another object is turned away. The
    // null test is needed as well: without it, a notification that carries no filter would match a
    // report that has none.
    if (!filter || filter != report_->filter)
        return;
    // The old rows belong to the previous filter and are taken away at once. With the table
    // hidden, reportDidLoad also knows that a failure leaves no report on screen.
    if (tableView_)
        tableView_->hide();
    showLoadingView();
    getReportDetail(report_);
}

void ReportDetailController::filterButtonTouchUpInside()
{
    showReportFilter();
}

void ReportDetailController::backButtonTouchUpInside()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// --- Loading the report ---

void ReportDetailController::getReportDetail(const std::shared_ptr<Report>& report)
{
    if (!report)
        return;
    // The callback holds its own reference to the report, so a retry asks for the same record even
    // if report_ has been replaced in the meantime.
    reportVM_->getReportDetail(
        report, platform::ui::guarded(this, [this, report](const std::shared_ptr<Report>& loaded,
                                                           const std::optional<platform::Error>& error) {
            // There is room for one waiting answer: a second one that arrives before the view is
            // built overwrites the first.
            if (!tableView_) {
                // Answered before the view was made: shown (or told) once it is.
                answerBeforeView_ = [this, report, loaded, error] { reportDidLoad(report, loaded, error); };
                return;
            }
            reportDidLoad(report, loaded, error);
        }));
}

void ReportDetailController::reportDidLoad(const std::shared_ptr<Report>& report, const std::shared_ptr<Report>& loaded,
                                           const std::optional<platform::Error>& error)
{
    // Stopped for success and failure alike, and whether or not a pull started this load.
    if (platform::ui::ScrollActionControl* refresh = tableView_->pullToRefreshControl())
        refresh->stopAnimating();
    // This happens before the outcome is looked at, so the download button returns after a failure
    // too.
    hideLoadingView();
    // An answer without the report's own object is no report either.
    const std::optional<platform::Error> failure =
        error ? error : (loaded ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
    if (failure) {
        // After a failed pull the earlier rows are still visible and the last argument is false.
        // On a first load, or after a submitted filter, the table is hidden and it is true. The
        // retry calls getReportDetail directly, without showing the loading view again.
        showErrorMessage(*failure, [this, report] { getReportDetail(report); },
                         ErrorPresentation::toldBesideView(vMain_, !tableView_->isVisible()));
        return;
    }
    showLoadedReport();
}

void ReportDetailController::showLoadedReport()
{
    vMain_->hideEmptyView();
    tableView_->show();
    setupNaviTitle();
    setupFilterButton();
    // The rows are built from report_; `loaded` only served to show that the answer held a report.
    // This must come before reloadData, whose callbacks read sections_.
    sections_.updateSectionDatas(report_);
    // A new answer (another filter, say) is read from its top, whatever the last one showed.
    tableView_->setContentOffset(QPoint(0, 0));
    tableView_->reloadData();
}

// --- Exports ---

void ReportDetailController::exportFile(qint64 reportExportType)
{
    // Logged before anything is attempted, so an export that fails, or one asked for without a
    // report, is counted too.
    ReportSubmission::logReportFileExportEvent(reportExportType);
    exportReportDetail(reportExportType);
}

// The part of an export that can be repeated: exportFile enters here after logging, and the retry
// after an error comes straight back here.
void ReportDetailController::exportReportDetail(qint64 reportExportType)
{
    if (!report_)
        return;
    showLoadingFile();
    reportVM_->exportReportDetail(
        report_, reportExportType,
        platform::ui::guarded(this, [this, reportExportType](const QUrl& file, const std::optional<platform::Error>& error) {
            // Taken down before the result is examined, so each of the exits below leaves the
            // screen usable.
            hideLoadingFile();
            if (error) {
                // The retry logs no second event.
                showErrorMessage(*error, [this, reportExportType] { exportReportDetail(reportExportType); });
                return;
            }
            // No error and no file either: the export ends without a message.
            if (file.isEmpty())
                return;
            // The file is opened on a later turn of the main queue, once this callback has
            // returned, and not from inside it.
            platform::MainQueue::after(0, this, [this, file, reportExportType] {
                Router::gotoExportedFile(this, file, reportExportType);
            });
        }));
}

// --- Table ---

int ReportDetailController::numberOfSections(TableView*)
{
    return int(sections_.sectionDatas().size());
}

int ReportDetailController::numberOfRowsInSection(TableView*, int section)
{
    // For an account section this counts the group headers and totals along with the accounts.
    return sections_.numberOfItems(section);
}

TableViewCell* ReportDetailController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Currency and notes are single rows outside the chained index, so they are settled first. Row
    // 0 of the currency section would otherwise be taken for the header of the first group.
    const SectionType type = sections_.sectionType(indexPath.section);
    if (type == SectionType::currency) {
        auto* cell = tableView->dequeueCell<ReportDetailCurrencyTableCell>(indexPath);
        cell->configure(sections_.currencyFormat());
        return cell;
    }
    if (type == SectionType::notes) {
        auto* cell = tableView->dequeueCell<ReportDetailNotesTableCell>(indexPath);
        // The notes row exists for other report types as well, but with an empty text.
        cell->configure(reportType() == 0
                            ? platform::localized(
                                  QStringLiteral("Notes: Inventory account is calculated based on Average Cost method"),
                                  kReportsTable)
                            : QString());
        return cell;
    }
    // If the assets section has 8 rows, row 2 of the liability section becomes index 10.
    const int index = sections_.chainedIndex(indexPath.section, indexPath.row);
    switch (sections_.getType(index)) {
    case TypeAtIndex::header: {
        auto* cell = tableView->dequeueCell<ReportDetailHeaderTableCell>(indexPath);
        cell->configure(ReportDetailSections::getHeaderCoa(sections_.getCOA(index)));
        return cell;
    }
    case TypeAtIndex::info: {
        auto* cell = tableView->dequeueCell<ReportDetailTableCell>(indexPath);
        // The third argument is true for the last account of a group, the one directly above the
        // total. Looking one row ahead stays within the group, because each group ends in a total
        // row.
        cell->configure(sections_.getTitle(index), sections_.getValue(index),
                        sections_.getType(index + 1) == TypeAtIndex::total, sections_.getIndent(index));
        return cell;
    }
    case TypeAtIndex::total: {
        auto* cell = tableView->dequeueCell<ReportDetailSubTotalTableCell>(indexPath);
        const qint64 coa = sections_.getCOA(index);
        // The gross profit is drawn inside the total cell and is not a row of its own, so the row
        // counts and the chained index know nothing of it.
        if (report_ && sections_.isShowGrossProfit(coa))
            cell->configure(ReportDetailSections::getTitleOfFooterCoa(coa), sections_.getValueOfFooterCoa(coa), true,
                            platform::localized(QStringLiteral("Gross Profits"), kReportsTable),
                            sections_.grossProfitValue());
        else
            cell->configure(ReportDetailSections::getTitleOfFooterCoa(coa), sections_.getValueOfFooterCoa(coa));
        return cell;
    }
    }
    return nullptr;
}

QWidget* ReportDetailController::viewForHeaderInSection(TableView* tableView, int section)
{
    // Currency, notes, other income and other comprehensive income have no title and so no header.
    // heightForHeaderInSection makes the same test, and the two have to agree.
    const QString title = ReportDetailSections::headerTitle(sections_.sectionType(section));
    if (title.isNull())
        return nullptr;
    auto* header = tableView->dequeueHeaderView<ReportDetailHeaderSectionView>();
    header->configure(title);
    return header;
}

int ReportDetailController::heightForHeaderInSection(TableView*, int section)
{
    return ReportDetailSections::headerTitle(sections_.sectionType(section)).isNull() ? kNoSectionViewHeight
                                                                                      : TableView::kAutomaticDimension;
}

QWidget* ReportDetailController::viewForFooterInSection(TableView*, int section)
{
    const SectionType type = sections_.sectionType(section);
    // Each account section gets a footer, even one without rows: a profit and loss with no other
    // income still shows its Net Income line. heightForFooterInSection must keep to the same
    // condition.
    if (!ReportDetailSections::isAccountSection(type))
        return nullptr;
    auto* footer = new ReportDetailFooterSectionView;
    footer->setObjectName(QStringLiteral("footerView"));
    footer->configure(ReportDetailSections::footerTitle(type), sections_.footerValue(type));
    return footer;
}

int ReportDetailController::heightForFooterInSection(TableView*, int section)
{
    return ReportDetailSections::isAccountSection(sections_.sectionType(section)) ? TableView::kAutomaticDimension
                                                                                  : kNoSectionViewHeight;
}

void ReportDetailController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Done before the checks, so a row that opens nothing does not stay highlighted either.
    tableView->deselectRowAtIndexPath(indexPath);
    if (!ReportDetailSections::isAccountSection(sections_.sectionType(indexPath.section)))
        return;
    const int index = sections_.chainedIndex(indexPath.section, indexPath.row);
    // Group headers and totals sit in the same sections as the accounts, and a tap on them ends
    // here.
    if (sections_.getType(index) == TypeAtIndex::info)
        didSelectCOA(index);
}

void ReportDetailController::didSelectCOA(int index)
{
    const auto [coa, position] = sections_.accountPositionAt(index);
    // accountPositionAt gives -1 when the index does not lead to an account.
    if (position >= 0)
        reportDidClickAccountAtCOA(coa, position);
}

void ReportDetailController::reportDidClickAccountAtCOA(qint64 coa, qint64 index)
{
    // Looked up in the report that sections_ was built from, so the position fits the rows the
    // user sees.
    const std::shared_ptr<Account> account = ReportDetailSections::accountAtCOA(sections_.report(), coa, index);
    if (!account)
        return;
    platform::ui::ViewController* popup = ReportRoutes::makeAccountDetail(account);
    if (!popup)
        return;
    presentViewController(popup, true);  // the card fades in over this screen by its own styles
}
