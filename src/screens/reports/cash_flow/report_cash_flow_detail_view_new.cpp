/*
 * Draws the cash-flow report as one scrolling page with a header, three activity blocks with a
 * table each, four summary rows and a floating export button, under a loading view that can cover
 * it. The widgets are built once, and reloadData() then stores a report, sizes the tables and
 * fills in the texts. One number from 0 to 2 links an activity's enum value, its slot in
 * activities_ and its group in the report's dataList, and the table callbacks find it again with
 * tagOf(). Pulls, row taps and export choices go out through the delegate.
 */
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "models/account_total.h"
#include "models/report_cash_flow.h"
#include "models/report_data.h"
#include "models/report_setting.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cash_flow/cells/report_data_cell_new.h"
#include "screens/reports/report_page_parts.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/service_codes.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kDownloadButtonSize = 50;
constexpr int kDownloadButtonPaddingY = 80;  // from the bottom edge
constexpr int kItemIconSize = 24;
constexpr int kItemTitleSize = 14;
// The page runs on this far below the end-of-page line, so the line can be scrolled up clear of
// the download button.
constexpr int kRoomBelowEndOfPage = 105;

const QString kCashBank = QStringLiteral("Cash&Bank");

QString text(const char* key)
{
    return platform::localized(key, kCashBank);
}

}  // namespace

// Checks a raw number before the cast, so the result can index activities_: 2 gives a type, while
// -1 and 3 give nullopt.
std::optional<ReportCashFlowActivityType> reportCashFlowActivityType(int rawValue)
{
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return static_cast<ReportCashFlowActivityType>(rawValue);
}

ReportCashFlowDetailViewNew::ReportCashFlowDetailViewNew(QWidget* parent) : BaseView(parent) {}

void ReportCashFlowDetailViewNew::initialization()
{
    BaseView::initialization();
    // build() comes first: setupLocalization() writes into labels it creates, and
    // setupActionButton() raises its button above the views made there.
    build();
    setupActionButton();
    setupLocalization();
}

void ReportCashFlowDetailViewNew::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    root->addWidget(scrollView_);
    // The callback is held by the scroll view, so it keeps a QPointer instead of a bare this, and
    // looks the delegate up at the time of the pull.
    QPointer<ReportCashFlowDetailViewNew> self(this);
    scrollView_->addPullToRefresh([self] {
        if (self && self->delegate_)
            self->delegate_->pullToRefresh();
    });

    auto* content = new QWidget;
    platform::ui::setBackgroundColor(content, Qt::white);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kPadding, 0, 0);
    column->setSpacing(0);

    ReportPageParts::addHeader(column, content, lblReportName_, "lblReportName", lblCurrencyIdentifier_,
                               "lblCurrencyIdentifier", lblReportDate_, "lblReportDate");
    ReportPageParts::addHeading(column, content, lblAccountAndCategories_, "lblAccountAndCategories");

    // These calls run in page order, top to bottom, but the type decides which slot is filled and
    // so which group of the report is shown.
    addActivity(content, column, ReportCashFlowActivityType::ReportCashFlowTypeOperating, "Operating");
    addActivity(content, column, ReportCashFlowActivityType::ReportCashFlowTypeInvesting, "Investing");
    addActivity(content, column, ReportCashFlowActivityType::ReportCashFlowTypeFinancing, "Financing");

    column->addSpacing(kPaddingSmall);
    lblNetCashMovement_ = addSummaryRow(content, column, "NetCashMovement", lblNetCashMovementTitle_);
    lblNetBankRevaluation_ = addSummaryRow(content, column, "NetBankRevaluation", lblNetBankRevaluationTitle_);
    lblOpeningBalance_ = addSummaryRow(content, column, "OpeningBalance", lblOpeningBalanceTitle_);
    lblClosingBalance_ = addSummaryRow(content, column, "ClosingBalance", lblClosingBalanceTitle_);

    endOfPageView_ = ReportPageParts::addEndOfPage(column, content, lblEndOfPage_, "endOfPageView");
    column->addSpacing(kRoomBelowEndOfPage);
    scrollView_->setContentWidget(content);

    // The loading view covers the page until a report or a failure comes.
    loadingView_ = BaseView::create<BaseScreenView>(this);
    loadingView_->setObjectName(QStringLiteral("loadingView"));
    // The loading view is a child of this view and not of the page's layout, so it covers the
    // scroll view and does not scroll away with it.
    platform::ui::pin(loadingView_, platform::ui::fillParent());
    loadingView_->hide();
}

void ReportCashFlowDetailViewNew::addActivity(QWidget* content, QVBoxLayout* column, ReportCashFlowActivityType type,
                                              const char* name)
{
    // The enum value is used as an index without a check, so it has to stay within the three
    // slots.
    Activity& activity = activities_[int(type)];
    // The kind names the widgets: "Operating" gives lblOperatingActivitiesTitle, tblOperating,
    // lblOperatingBalanceTitle and lblOperatingBalance.
    const QString kind = QLatin1String(name);
    activity.title = new LKLabel(content, LKLabelStyle::forSizeCode(2, LabelWeight::Bold));
    activity.title->setObjectName(QStringLiteral("lbl%1ActivitiesTitle").arg(kind));
    activity.title->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);
    column->addWidget(activity.title);

    auto* table = new TableView(content);
    table->setObjectName(QStringLiteral("tbl%1").arg(kind));
    // The lines × 32 points tall, with the rows the page shows alive.
    table->setFitsRowsInPage(true);
    table->setRowHeight(kCommonCellHeight);
    table->registerCell<ReportDataCellNew>();
    // The three tables share this view as data source and delegate, so the callbacks must ask
    // tagOf() which activity a table belongs to.
    table->setDataSource(this);
    table->setDelegate(this);
    // tagOf() compares against this pointer; until it is set, the table is not recognised and
    // counts as having no rows.
    activity.table = table;
    column->addWidget(table);

    ReportPageParts::addAmountRow(column, content, activity.balanceTitle, QStringLiteral("lbl%1BalanceTitle").arg(kind),
                                  activity.balance, QStringLiteral("lbl%1Balance").arg(kind), true, kPaddingSmall);
}

// Hands back two labels: the title through the reference and the amount as the result.
// "OpeningBalance" gives lblOpeningBalanceTitle and lblOpeningBalance.
QLabel* ReportCashFlowDetailViewNew::addSummaryRow(QWidget* content, QVBoxLayout* column, const char* name,
                                                   QLabel*& title)
{
    QLabel* amount = nullptr;
    ReportPageParts::addAmountRow(column, content, title, QStringLiteral("lbl%1Title").arg(QLatin1String(name)), amount,
                                  QStringLiteral("lbl%1").arg(QLatin1String(name)), false, kPaddingTiny);
    return amount;
}

void ReportCashFlowDetailViewNew::setupActionButton()
{
    btnDownload_ = new FloatingActionButton(this);
    btnDownload_->setObjectName(QStringLiteral("btnDownload"));
    btnDownload_->setSize(kDownloadButtonSize);
    btnDownload_->setButtonColor(UIColorExt::blueColor());
    btnDownload_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
    QColor overlay = UIColorExt::navyBlueColor();
    // 70 per cent opaque, so the page still shows faintly behind the open menu.
    overlay.setAlphaF(0.7f);
    btnDownload_->setOverlayColor(overlay);
    btnDownload_->setSticky(true);
    btnDownload_->setPaddingY(kDownloadButtonPaddingY);
    btnDownload_->setDelegate(this);
    btnDownload_->setRotationDegrees(0);
    // The last argument is the export type passed to the delegate, not a position: the items are
    // added as Excel, CSV, PDF with the types 1, 0, 2.
    itemExcel_ = setupFloatingItem("itemExcel", text("ReportDetail-ExportExcel"), QStringLiteral("ExportExcel"), 1);
    itemCSV_ = setupFloatingItem("itemCSV", text("ReportDetail-ExportCSV"), QStringLiteral("ExportCSV"), 0);
    itemPDF_ = setupFloatingItem("itemPDF", text("ReportDetail-ExportPDF"), QStringLiteral("ExportPDF"), 2);
    // Puts the button on top of the sibling views that build() created.
    btnDownload_->raise();
}

FloatingActionButtonItem* ReportCashFlowDetailViewNew::setupFloatingItem(const char* name, const QString& title,
                                                                         const QString& icon, qint64 reportExportType)
{
    auto* item = new FloatingActionButtonItem;
    item->setObjectName(QLatin1String(name));
    item->setTitleFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kItemTitleSize));
    item->setTitle(title);
    item->setIconName(icon);
    item->setIcon(UIImageExt::imageNamed(icon));
    item->setIconSize(QSize(kItemIconSize, kItemIconSize));
    item->setTitleShadowColor(Qt::transparent);
    // The handler is stored in the item, so it checks both this view and its delegate when tapped.
    // The export type is captured by value, since the parameter is gone by then.
    QPointer<ReportCashFlowDetailViewNew> self(this);
    item->handler = [self, reportExportType](FloatingActionButtonItem*) {
        if (self && self->delegate_)
            self->delegate_->exportFile(reportExportType);
    };
    btnDownload_->addItem(item);
    return item;
}

void ReportCashFlowDetailViewNew::setupLocalization()
{
    lblAccountAndCategories_->setText(text("CashFlow-AccountAndCategories"));
    // The slots are addressed by plain numbers here, which must stay in step with the enum values
    // that addActivity() used to fill them.
    activities_[0].title->setText(text("CashFlow-OperatingActivities"));
    activities_[1].title->setText(text("CashFlow-InvestingActivities"));
    activities_[2].title->setText(text("CashFlow-FinancingActivities"));
    activities_[0].balanceTitle->setText(text("CashFlow-NetCashOperating"));
    activities_[1].balanceTitle->setText(text("CashFlow-NetCashInvesting"));
    activities_[2].balanceTitle->setText(text("CashFlow-NetCashFinancing"));
    lblNetCashMovementTitle_->setText(text("CashFlow-NetCashMovement"));
    lblNetBankRevaluationTitle_->setText(text("CashFlow-NetBankRevaluation"));
    lblOpeningBalanceTitle_->setText(text("CashFlow-OpeningBalance"));
    lblClosingBalanceTitle_->setText(text("CashFlow-ClosingBalance"));
    lblEndOfPage_->setText(platform::localized("Common-EndOfPage", "Common"));
}

QLabel* ReportCashFlowDetailViewNew::activityTitle(ReportCashFlowActivityType type) const
{
    return activities_[int(type)].title;
}

QLabel* ReportCashFlowDetailViewNew::balanceTitle(ReportCashFlowActivityType type) const
{
    return activities_[int(type)].balanceTitle;
}

QLabel* ReportCashFlowDetailViewNew::balance(ReportCashFlowActivityType type) const
{
    return activities_[int(type)].balance;
}

TableView* ReportCashFlowDetailViewNew::table(ReportCashFlowActivityType type) const
{
    return activities_[int(type)].table;
}

// Finds an activity's group in the current report. The result is null without a report, for
// tagOf()'s -1, and for a report with too few groups: with two groups, tag 2 gives null. Callers
// must check it.
std::shared_ptr<ReportData> ReportCashFlowDetailViewNew::activity(int tag) const
{
    if (!report_ || tag < 0 || tag >= report_->dataList.size())
        return nullptr;
    return report_->dataList.at(tag);
}

int ReportCashFlowDetailViewNew::tagOf(const TableView* tableView) const
{
    for (int tag = 0; tag < 3; ++tag) {
        if (activities_[tag].table == tableView)
            return tag;
    }
    // No slot holds this table; activity() turns -1 into null, so the callbacks treat such a table
    // as empty.
    return -1;
}

void ReportCashFlowDetailViewNew::reloadData(const std::shared_ptr<ReportCashFlow>& report)
{
    // Stored first, because activity() and the table callbacks read the report from this member
    // and not from the argument.
    report_ = report;
    for (int tag = 0; tag < 3; ++tag) {
        const auto node = activity(tag);
        const int lines = node ? int(node->dataList.size()) : 0;
        // The tables do not scroll on their own, so each is made exactly as tall as its lines: 5
        // lines of 32 give 160, and a missing activity gives 0, which closes the gap in the page.
        activities_[tag].table->setFixedHeight(lines * kCommonCellHeight);
    }
    // Without a report the tables empty out, while the header and the totals keep their earlier
    // texts.
    if (report_) {
        reloadHeader(*report_);
        reloadTotal(*report_);
    }
    // Done after the heights are set, so the rows are laid out in a table that already has its new
    // size.
    for (const Activity& each : activities_)
        each.table->reloadData();
    // Ends the wait for a first load, a submitted filter and a pull alike, so callers need no
    // hideLoading() of their own after a reload.
    hideLoading();
}

void ReportCashFlowDetailViewNew::reloadHeader(const ReportCashFlow& report)
{
    // The report's name comes from its setting, which may be absent; the label is then blanked so
    // that no earlier name remains.
    lblReportName_->setText(report.setting ? report.setting->reportName : QString());
    lblCurrencyIdentifier_->setText(report.currencyString);
    lblReportDate_->setText(report.period);
}

void ReportCashFlowDetailViewNew::reloadTotal(const ReportCashFlow& report)
{
    for (int tag = 0; tag < 3; ++tag) {
        const auto node = activity(tag);
        // Unlike the summary rows below, an activity missing from the report has its amount
        // cleared.
        activities_[tag].balance->setText(node ? node->balanceStr : QString());
    }
    // A summary the report lacks leaves its amount as it was.
    const std::pair<const QString&, QLabel*> summary[] = {
        {kChartOfAccountTotalNetCashMovement, lblNetCashMovement_},
        {kChartOfAccountTotalNetBankRevaluation, lblNetBankRevaluation_},
        {kChartOfAccountTotalOpeningBalance, lblOpeningBalance_},
        {kChartOfAccountTotalClosingBalance, lblClosingBalance_},
    };
    for (const auto& [key, label] : summary) {
        // A key that is not in the list yields a null entry, which the check below skips.
        const auto total = report.balanceList.value(key);
        if (total)
            label->setText(total->balance);
    }
}

// Switches between the covered and the usable page. The export button is hidden while covered, so
// no further export can be started from it, and an open menu is closed so that it does not come
// back open. Showing raises the loading view over its siblings; hiding raises the button again.
void ReportCashFlowDetailViewNew::setLoadingVisible(bool visible)
{
    btnDownload_->setVisible(!visible);
    if (visible && btnDownload_->isOpen())
        btnDownload_->close();
    loadingView_->setVisible(visible);
    if (visible)
        loadingView_->raise();
    loadingView_->setActivityIndicatorVisible(visible);
    if (!visible)
        btnDownload_->raise();
}

void ReportCashFlowDetailViewNew::showLoading()
{
    setLoadingVisible(true);
}

void ReportCashFlowDetailViewNew::hideLoading()
{
    setLoadingVisible(false);
    // The pull control is stopped here whether or not a pull started the load; it may also be
    // missing.
    if (platform::ui::ScrollActionControl* refresh = scrollView_->pullToRefreshControl())
        refresh->stopAnimating();
}

void ReportCashFlowDetailViewNew::showLoadingFile()
{
    setLoadingVisible(true);
}

void ReportCashFlowDetailViewNew::hideLoadingFile()
{
    // Leaves the pull control alone, unlike hideLoading(), since an export is not started by a
    // pull.
    setLoadingVisible(false);
}

int ReportCashFlowDetailViewNew::numberOfRowsInSection(TableView* tableView, int)
{
    const auto node = activity(tagOf(tableView));
    // Must give the same count that reloadData() used for the table's fixed height, or rows would
    // be cut off or leave empty space.
    return node ? int(node->dataList.size()) : 0;
}

TableViewCell* ReportCashFlowDetailViewNew::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ReportDataCellNew>(indexPath);
    const auto node = activity(tagOf(tableView));
    // A row outside the current lines leaves the cell unfilled instead of reading past the end of
    // the list.
    if (cell && node && indexPath.row >= 0 && indexPath.row < node->dataList.size()) {
        const auto& line = node->dataList.at(indexPath.row);
        // The flag decides the label's colour: a line with at least one account is shown in blue.
        cell->updateData(line->label, line->balanceStr, !line->accountList.isEmpty());
    }
    return cell;
}

int ReportCashFlowDetailViewNew::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    // The same height that is set on the table and multiplied in reloadData(); the three have to
    // change together.
    return kCommonCellHeight;
}

void ReportCashFlowDetailViewNew::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected before the checks, so the row does not stay highlighted when the tap leads
    // nowhere.
    tableView->deselectRowAtIndexPath(indexPath);
    const auto node = activity(tagOf(tableView));
    ReportCashFlowDetailViewNewDelgate* target = delegate_.get();
    if (!report_ || !target || !node || indexPath.row < 0 || indexPath.row >= node->dataList.size())
        return;
    // The currency and period go along with the line because they belong to the whole report, not
    // to the line itself.
    target->showDetailScreen(platform::localized("Reports-CashFlow", kCashBank), node->dataList.at(indexPath.row),
                             report_->currencyString, report_->period);
}

void ReportCashFlowDetailViewNew::floatingButtonOpened(FloatingActionButton* button)
{
    // While the menu is open the button serves to close it, and its picture says so;
    // floatingButtonClosed() brings the download picture back.
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
}

void ReportCashFlowDetailViewNew::floatingButtonClosed(FloatingActionButton* button)
{
    // The same image that setupActionButton() gave the button at the start.
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
}
