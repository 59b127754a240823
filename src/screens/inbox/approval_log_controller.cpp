/*
 * Shows a document's approval log as a sectioned table under a bar that the screen draws itself.
 * Loading the view builds the widgets and requests the log of detail_; the answer replaces
 * approvalLog_, from which section counts, row counts and cells are worked out on demand. Section
 * 0 is the request itself and section n is stage n, stored at index n - 1. Every section but the
 * last ends in a spacer row, and the counting and cell methods have to agree on that layout.
 * Without detail_ no request is sent and the empty state shows.
 */
#include "screens/inbox/approval_log_controller.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/trans_invoice.h"
#include "models/user_approval.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/inbox/approval_log_time.h"
#include "screens/inbox/cells/approval_log_cells.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kBarHeight = 44;      // the bar under the top inset
constexpr int kBarButtonSide = 40;  // the back button's width

}  // namespace

// The log starts as an empty result, not null, because the row methods dereference it without a
// check, even before the first answer.
ApprovalLogController::ApprovalLogController(QWidget* parent)
    : BaseViewController(parent),
      transactionVM_(std::make_unique<TransactionViewModel>()),
      approvalLog_(std::make_shared<ApprovalLogResult>())
{
}

ApprovalLogController::~ApprovalLogController() = default;

// A null model is ignored, so transactionVM_ stays usable for the requests, which call it
// unchecked. To serve the first log request, a replacement has to be set before the view loads.
void ApprovalLogController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

void ApprovalLogController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The widgets must exist before the steps below, which all use them.
    build();
    // Neither the table nor the empty text shows until it is known which one applies;
    // hideEmptyView or the error path decides that.
    mainView_->hide();
    emptyView_->hide();
    configTableView();
    getApprovalLog(false);
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsApprovalLog);
}

void ApprovalLogController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    navi_ = new QWidget(this);
    navi_->setObjectName(QStringLiteral("navi"));
    platform::ui::setBackgroundColor(navi_, UIColorExt::navyBlueColor());
    // The bar's 44 points under the top inset hold the back button and, centred on it, the title
    // over the document's number.
    auto* bar = new QHBoxLayout(navi_);
    // The top margin equals the inset that setupUI adds to the bar's fixed height, so 44 points
    // remain for the content: with an inset of 20 the bar is 64 high.
    bar->setContentsMargins(kPaddingSmall, int(Helpers::getTopPadding()), kPadding, 0);
    bar->setSpacing(kPaddingSmall);
    backButton_ = new QPushButton(navi_);
    backButton_->setObjectName(QStringLiteral("btnBack"));
    backButton_->setFlat(true);
    backButton_->setFocusPolicy(Qt::NoFocus);
    backButton_->setCursor(Qt::PointingHandCursor);
    backButton_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), Qt::white));
    backButton_->setIconSize(QSize(24, 24));
    KitStyles::iconButton(backButton_);
    connect(backButton_, &QPushButton::clicked, this, [this] { backButtonAction(); });
    backButton_->setFixedSize(kBarButtonSide, kBarHeight);
    bar->addWidget(backButton_, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    // Equal stretches above and below keep the two labels centred as a pair, whatever their
    // heights.
    titles->addStretch(1);
    titleNavi_ = new LKLabel(navi_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    titleNavi_->setObjectName(QStringLiteral("titleNavi"));
    subtitleNavi_ = new LKLabel(navi_, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::titleWhiteColor()));
    subtitleNavi_->setObjectName(QStringLiteral("subtitleNavi"));
    titles->addWidget(titleNavi_);
    titles->addWidget(subtitleNavi_);
    titles->addStretch(1);
    bar->addLayout(titles, 1);
    layout->addWidget(navi_);

    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    auto* main = new QVBoxLayout(mainView_);
    main->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    main->addWidget(tableView_);
    layout->addWidget(mainView_, 1);

    emptyView_ = new QWidget(this);
    emptyView_->setObjectName(QStringLiteral("emptyView"));
    auto* empty = new QVBoxLayout(emptyView_);
    empty->setContentsMargins(kPadding, kPaddingMedium + kPaddingSmall, kPadding, kPadding);
    emptyTitleLabel_ = new LKLabel(emptyView_, LKLabelStyle::forSizeCode(2, LabelWeight::Regular,
                                                                          UIColorExt::mediumGreyColor(), Qt::AlignCenter));
    emptyTitleLabel_->setObjectName(QStringLiteral("emptyTitleLabel"));
    empty->addWidget(emptyTitleLabel_);
    empty->addStretch(1);
    // The empty view and the main view have the same stretch and take the same place, since at
    // most one of them is visible.
    layout->addWidget(emptyView_, 1);
}

void ApprovalLogController::configTableView()
{
    // Each cell class that cellForRowAtIndexPath dequeues is registered here; a new kind of row
    // needs its class added too.
    tableView_->registerCell<ApprovalLogRequestedTableCell>();
    tableView_->registerCell<ApprovalLogSpaceTableCell>();
    tableView_->registerCell<ApprovalLogHeaderTableCell>();
    tableView_->registerCell<ApprovalLogTableCell>();
    tableView_->registerCell<ApprovalLogWattingTableCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(44);
    // A pull asks for both the document and its log. The log request does not wait for the
    // document's answer and uses the ID held at that moment.
    tableView_->addPullToRefresh(platform::ui::guarded(this, [this] {
        getDetail();
        getApprovalLog(true);
    }));
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void ApprovalLogController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The screen draws its own bar.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // Runs on each appearance, so the inset, the texts and the document's number are read again
    // when the screen comes back.
    setupUI();
}

void ApprovalLogController::viewWillDisappear(bool animated)
{
    // Undoes the hiding done in viewWillAppear, so the next screen on the stack gets its bar back.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    BaseViewController::viewWillDisappear(animated);
}

void ApprovalLogController::setupUI()
{
    navi_->setFixedHeight(int(Helpers::getTopPadding()) + kBarHeight);
    titleNavi_->setText(QStringLiteral("Approval log"));
    emptyTitleLabel_->setText(platform::Localization::shared().localized(
        QStringLiteral("No approval logs for this transaction."), QStringLiteral("Common")));
    // A number 1024 reads "#1024". Without a document or a number the subtitle keeps the text it
    // had.
    if (detail_ && !detail_->transactionNo.isEmpty())
        subtitleNavi_->setText(QLatin1Char('#') + detail_->transactionNo);
}

void ApprovalLogController::backButtonAction()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// --- Requests --------------------------------------------------------------------------------

void ApprovalLogController::getApprovalLog(bool refresh)
{
    if (!detail_) {
        // Nothing to ask about: the empty state stands.
        hideEmptyView();
        return;
    }
    // This is the main view's own method, not the controller's method of the same name.
    mainView_->hideEmptyView();
    // The loading indicator is for the first load and its retries; a pull already shows its own
    // control.
    if (!refresh)
        setLoadingVisible(true);
    transactionVM_->getApprovalLog(
        detail_->ID, platform::ui::guarded(this, [this, refresh](const std::shared_ptr<ApprovalLogResult>& log,
                                                                 const TransactionViewModel::Error& error) {
            if (!refresh)
                setLoadingVisible(false);
            // Done before the error check, so the control also stops when the request fails. It
            // may be null.
            if (auto* control = tableView_->pullToRefreshControl())
                control->stopAnimating();
            if (error) {
                // Before any stage came the error view with Retry takes the log's place.
                const bool nothingShown = approvalLog_->approvalLogs.isEmpty();
                if (nothingShown) {
                    emptyView_->hide();
                    mainView_->show();
                }
                // Retry repeats the request with the same `refresh`, so a failed first load shows
                // the loading indicator again. When stages are already on screen they stay, and
                // the error is only a toast.
                showErrorMessage(*error, [this, refresh] { getApprovalLog(refresh); },
                                 nothingShown ? ErrorPresentation::toldBesideView(mainView_, true) : ErrorPresentation::toast());
                return;
            }
            // No error and no log: the previous log is kept, and the view is chosen from it.
            if (!log) {
                hideEmptyView();
                return;
            }
            // Stored before hideEmptyView, which reads the new stages to choose the view.
            approvalLog_ = log;
            hideEmptyView();
            // The reload is queued instead of run inside the answer, so the table may be gone by
            // then; the QPointer turns null in that case.
            QPointer<TableView> table(tableView_);
            platform::MainQueue::after(0, [table] {
                if (table)
                    table->reloadData();
            });
        }));
}

void ApprovalLogController::getDetail()
{
    if (!detail_)
        return;
    transactionVM_->getDetail(*detail_, platform::ui::guarded(this, [this](const std::shared_ptr<TransInvoice>& document,
                                                                            const TransactionViewModel::Error& error) {
                                  if (error) {
                                      showErrorMessage(*error, [this] { getDetail(); });
                                      return;
                                  }
                                  // An answer without a document keeps the current one, so detail_
                                  // never goes back to null here.
                                  if (document)
                                      detail_ = document;
                              }));
}

// Despite its name, this chooses between the two views: the table when the log has at least one
// stage, the empty text otherwise.
void ApprovalLogController::hideEmptyView()
{
    const bool hasStages = !approvalLog_->approvalLogs.isEmpty();
    emptyView_->setVisible(!hasStages);
    mainView_->setVisible(hasStages);
}

// --- Rows ------------------------------------------------------------------------------------

int ApprovalLogController::numberOfStep() const
{
    // One section more than there are stages, for the request at the top: three stages give four
    // sections. An empty log gives none, so the request row does not show alone.
    return approvalLog_->approvalLogs.isEmpty() ? 0 : int(approvalLog_->approvalLogs.size()) + 1;
}

qint64 ApprovalLogController::currentStep() const
{
    return approvalLog_->currentStep;
}

bool ApprovalLogController::isSuccess(int section) const
{
    // With a current step of 2, sections 0 and 1 are done and section 2 is not; a current step of
    // -1 makes every section done.
    return section < currentStep() || currentStep() == -1;
}

bool ApprovalLogController::lastSection(int section) const
{
    return numberOfStep() > 0 && section + 1 == numberOfStep();
}

int ApprovalLogController::numberRowInSection(int section) const
{
    // The spacer separates a section from the next one, so the last section has none.
    const int spacer = section + 1 == numberOfStep() ? 0 : 1;
    if (section == 0)
        return 1 + spacer;
    // Keeps the index section - 1 below within the list of stages.
    if (section < 1 || section > approvalLog_->approvalLogs.size())
        return 0;
    const ApprovalLogObject& stage = *approvalLog_->approvalLogs[section - 1];
    // One header and one entry: either a single row of awaited names or, when any one approver is
    // enough, the first approval.
    if (stage.isOperatorOr() || stage.approvedBy.isEmpty())
        return 2 + spacer;
    const qsizetype approvals = stage.approvedBy.size();
    // When all must approve: a header, a row per approval, and one waiting row while fewer have
    // approved than are listed. With one approval out of three listed names in a middle section
    // this is 1 + 1 + 1 + 1 = 4.
    return int(1 + approvals + (approvals < stage.currentApprovers.size() ? 1 : 0) + spacer);
}

QList<ApprovalLogController::DataDetail> ApprovalLogController::getDataDetailInSection(int section) const
{
    if (section < 1 || section > approvalLog_->approvalLogs.size())
        return {};
    const ApprovalLogObject& stage = *approvalLog_->approvalLogs[section - 1];
    const bool english = Helper::isEnglishLanguage();
    const bool any = stage.isOperatorOr();
    QList<DataDetail> rows;
    // Nobody has approved yet: all awaited names share a single waiting row.
    if (stage.approvedBy.isEmpty()) {
        if (!stage.currentApprovers.isEmpty())
            rows.append(DataDetail{stage.currentApprovers, true, any, QString()});
        return rows;
    }
    // One approval settles such a stage, so later ones are not listed.
    if (any) {
        const UserApproval& first = *stage.approvedBy.first();
        rows.append(DataDetail{{first.approvalName}, false, true,
                               ApprovalLogTime::displayText(first.approvalDateString, english)});
        return rows;
    }
    QStringList approvers;
    for (const auto& approval : stage.approvedBy) {
        approvers.append(approval->approvalName);
        rows.append(DataDetail{{approval->approvalName}, false, false,
                               ApprovalLogTime::displayText(approval->approvalDateString, english)});
    }
    // The names in exactly one of the two lists, each once: those awaited first, in the
    // service's order, then approvers the service no longer lists.
    const QSet<QString> approved(approvers.begin(), approvers.end());
    // The sets serve only for lookup; the loops walk the lists, because a QSet has no fixed order.
    const QSet<QString> current(stage.currentApprovers.begin(), stage.currentApprovers.end());
    QStringList awaited;
    for (const QString& name : stage.currentApprovers)
        if (!approved.contains(name) && !awaited.contains(name))
            awaited.append(name);
    for (const QString& name : approvers)
        if (!current.contains(name) && !awaited.contains(name))
            awaited.append(name);
    // The waiting row goes first, above the approvals. With A, B and C listed and only A approved,
    // the rows are the waiting row of B and C, then A. When the service lists nobody, no waiting
    // row is added, although every approver would count as being in one list only.
    if (!awaited.isEmpty() && !stage.currentApprovers.isEmpty())
        rows.prepend(DataDetail{awaited, true, false, QString()});
    return rows;
}

QString ApprovalLogController::getTransactionDateStr() const
{
    // Without a document a null QDateTime is passed on, and the formatter has to cope with it.
    return ApprovalLogTime::requestedText(detail_ ? detail_->updatedAt : QDateTime(), Helper::isEnglishLanguage());
}

int ApprovalLogController::numberOfSections(TableView*)
{
    return numberOfStep();
}

int ApprovalLogController::numberOfRowsInSection(TableView*, int section)
{
    return numberRowInSection(section);
}

TableViewCell* ApprovalLogController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const int section = indexPath.section;
    const int row = indexPath.row;
    // Section 0 has no stage behind it: its first row tells when approval was requested, and its
    // other row can only be the spacer.
    if (section == 0) {
        if (row == 0) {
            auto* cell = tableView->dequeueCell<ApprovalLogRequestedTableCell>(indexPath);
            cell->configure(getTransactionDateStr());
            return cell;
        }
        return tableView->dequeueCell<ApprovalLogSpaceTableCell>(indexPath);
    }
    if (row == 0) {
        auto* cell = tableView->dequeueCell<ApprovalLogHeaderTableCell>(indexPath);
        // The section number doubles as the stage's number, since section 1 is the first stage.
        cell->configure(section, isSuccess(section), !lastSection(section));
        return cell;
    }
    // Tested before the entries are looked up, because the spacer has no entry in
    // getDataDetailInSection.
    if (row == numberRowInSection(section) - 1 && !lastSection(section))
        return tableView->dequeueCell<ApprovalLogSpaceTableCell>(indexPath);
    const QList<DataDetail> rows = getDataDetailInSection(section);
    // Row 0 is the header, so row r shows entry r - 1; with two entries, row 2 is the last that
    // has one.
    if (row > rows.size())
        return nullptr;
    const DataDetail& entry = rows[row - 1];
    if (entry.isWaiting) {
        auto* cell = tableView->dequeueCell<ApprovalLogWattingTableCell>(indexPath);
        cell->configure(entry.operatorOr ? QStringLiteral("or") : QStringLiteral("all"), entry.names,
                        !lastSection(section), firstInSection(row));
        return cell;
    }
    // An approval entry carries exactly one name, so the first is the whole list.
    auto* cell = tableView->dequeueCell<ApprovalLogTableCell>(indexPath);
    cell->configure(entry.names.isEmpty() ? QString() : entry.names.first(), entry.time, !lastSection(section),
                    firstInSection(row));
    return cell;
}
