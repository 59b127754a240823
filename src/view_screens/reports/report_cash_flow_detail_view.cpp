/*
 * Lays out the cash-flow report as one scrolling column and fills it with text pulled from a data
 * source. initialization() creates the widgets, so it has to run before endLoading(), reloadData()
 * or the other reload methods, which use them unchecked. The view is itself the data source and
 * delegate of its three activity tables; a table's position in activities_ is its activity type,
 * and rows and taps are passed on to the screen under that number. Data source and delegate are
 * looked up at the moment of use, and their absence is tolerated. The end-of-page marker is
 * reconsidered when the content or the view changes size.
 */
#include "view_screens/reports/report_cash_flow_detail_view.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_page_parts.h"
#include "utils/constants_layout.h"
#include "view_screens/reports/cells/report_data_cell.h"

#include <algorithm>
#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

// Builds no widgets: a call from the base constructor could not reach this class's
// initialization() override, so the building is left to that method.
ReportCashFlowDetailView::ReportCashFlowDetailView(QWidget* parent) : BaseScreenView(parent) {}

void ReportCashFlowDetailView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    root->addWidget(scrollView_);
    // Callbacks hold this guarded pointer, which turns null once the view is destroyed. They read
    // delegate_ when they fire, so a delegate set after initialization() is still reached.
    QPointer<ReportCashFlowDetailView> self(this);
    scrollView_->addPullToRefresh([self] {
        if (self && self->delegate_)
            self->delegate_->scrollScreenShouldRefresh();
    });

    // Created without a parent; it is handed to the scroll view below, once the column is filled.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("contentView"));
    platform::ui::setBackgroundColor(content, Qt::white);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kPadding, 0, 0);
    column->setSpacing(0);
    ReportPageParts::addHeader(column, content, lblReportName_, "lblReportName", lblCurrencyIdentifier_,
                               "lblCurrencyIdentifier", lblReportDate_, "lblReportDate");
    QLabel* caption = nullptr;
    ReportPageParts::addHeading(column, content, caption, "lblAccountAndCategories");
    caption->setText(platform::localized("CashFlow-AccountAndCategories"));

    // The numbers 0, 1 and 2 must stay in step with reloadTotal() and with the types the data
    // source and delegate understand.
    addActivity(content, column, 0, QStringLiteral("Operating"), "CashFlow-OperatingActivities",
                "CashFlow-NetCashOperating");
    addActivity(content, column, 1, QStringLiteral("Investing"), "CashFlow-InvestingActivities",
                "CashFlow-NetCashInvesting");
    addActivity(content, column, 2, QStringLiteral("Financing"), "CashFlow-FinancingActivities",
                "CashFlow-NetCashFinancing");
    column->addSpacing(kPaddingSmall);
    lblNetCashMovement_ = addSummaryRow(content, column, QStringLiteral("NetCashMovement"), "CashFlow-NetCashMovement");
    lblNetBankRevaluation_ =
        addSummaryRow(content, column, QStringLiteral("NetBankRevaluation"), "CashFlow-NetBankRevaluation");
    lblOpeningBalance_ = addSummaryRow(content, column, QStringLiteral("OpeningBalance"), "CashFlow-OpeningBalance");
    lblClosingBalance_ = addSummaryRow(content, column, QStringLiteral("ClosingBalance"), "CashFlow-ClosingBalance");
    QLabel* endOfPage = nullptr;
    containerEndOfPage_ = ReportPageParts::addEndOfPage(column, content, endOfPage, "containerEndOfPage");
    endOfPage->setText(platform::localized("Common-EndOfPage"));
    column->addStretch(1);
    scrollView_->setContentWidget(content);
    // Content can grow or shrink without the view being resized, for example when the tables
    // reload, so resizeEvent() alone would leave the marker out of date.
    connect(scrollView_, &platform::ui::ScrollView::contentSizeChanged, this, [this] { updateEndOfPage(); });

    // The spreadsheet goes at once; PDF and CSV wait with the button away.
    btnDownload_ = ReportPageParts::makeExportButton(
        this, [](qint64 type) { return type != ReportExportTypeExcel; },
        [self](qint64 type) {
            if (ReportCashFlowDetailViewDelegate* target = self ? self->delegate_.get() : nullptr)
                target->reportShouldExportWithType(type);
        });
}

// Adds title, table and net cash row to the column in that order. The name yields the object
// names: "Operating" gives lblOperatingActivitiesTitle, tblOperating, lblOperatingBalanceTitle and
// lblOperatingBalance.
void ReportCashFlowDetailView::addActivity(QWidget* content, QVBoxLayout* column, int type, const QString& name,
                                           const char* titleKey, const char* balanceKey)
{
    auto* title = new LKLabel(content, LKLabelStyle::forSizeCode(2, LabelWeight::Bold));
    title->setObjectName(QStringLiteral("lbl%1ActivitiesTitle").arg(name));
    title->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);
    title->setText(platform::localized(QLatin1String(titleKey)));
    column->addWidget(title);

    auto* table = new TableView(content);
    table->setObjectName(QStringLiteral("tbl") + name);
    // As tall as its rows, with the rows the page shows alive; an activity without rows keeps its
    // title and net cash.
    table->setFitsRowsInPage(true);
    // Must equal what heightForRowAtIndexPath() answers; both use kRowHeight.
    table->setRowHeight(kRowHeight);
    // cellForRowAtIndexPath() dequeues this cell class, so it is registered before the table gets
    // its data source.
    table->registerCell<ReportDataCell>();
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table);
    // typeOf() recognises a table by this pointer. Until it is stored, the table would be answered
    // with zero rows.
    activities_[type].table = table;

    QLabel* balanceTitle = nullptr;
    ReportPageParts::addAmountRow(column, content, balanceTitle, QStringLiteral("lbl%1BalanceTitle").arg(name),
                                  activities_[type].balance, QStringLiteral("lbl%1Balance").arg(name), true,
                                  kPaddingSmall);
    balanceTitle->setText(platform::localized(QLatin1String(balanceKey)));
}

// Returns the amount label for reloadTotal() to fill; the title is set here once and not kept.
// "OpeningBalance" gives the object names lblOpeningBalanceTitle and lblOpeningBalance.
QLabel* ReportCashFlowDetailView::addSummaryRow(QWidget* content, QVBoxLayout* column, const QString& name,
                                                const char* titleKey)
{
    QLabel* title = nullptr;
    QLabel* amount = nullptr;
    ReportPageParts::addAmountRow(column, content, title, QStringLiteral("lbl%1Title").arg(name), amount,
                                  QStringLiteral("lbl") + name, false, kPaddingTiny);
    title->setText(platform::localized(QLatin1String(titleKey)));
    return amount;
}

// --- What the screen calls ---

void ReportCashFlowDetailView::endLoading()
{
    setActivityIndicatorVisible(false);
    if (platform::ui::ScrollActionControl* refresh = scrollView_->pullToRefreshControl())
        refresh->stopAnimating();
}

// Without a data source the header and totals keep their last texts, while the tables drop to zero
// rows.
void ReportCashFlowDetailView::reloadData()
{
    reloadHeader();
    reloadTotal();
    for (const Activity& activity : activities_)
        activity.table->reloadData();
}

void ReportCashFlowDetailView::reloadHeader()
{
    ReportCashFlowDetailViewDataSource* source = dataSource_.get();
    if (!source)
        return;
    lblReportName_->setText(source->nameOfReport());
    lblCurrencyIdentifier_->setText(source->currencyIdentifierOfReport());
    lblReportDate_->setText(source->periodOfReport());
}

// Takes the amounts as finished text and does no arithmetic, so the net cash movement is not
// summed here from the three activities.
void ReportCashFlowDetailView::reloadTotal()
{
    ReportCashFlowDetailViewDataSource* source = dataSource_.get();
    if (!source)
        return;
    activities_[0].balance->setText(source->balanceOfOperatingActivities());
    activities_[1].balance->setText(source->balanceOfInvestingActivities());
    activities_[2].balance->setText(source->balanceOfFinancingActivities());
    lblNetCashMovement_->setText(source->balanceOfNetCashMovement());
    lblNetBankRevaluation_->setText(source->balanceOfNetBankRevaluation());
    lblOpeningBalance_->setText(source->balanceOfOpeningBalance());
    lblClosingBalance_->setText(source->balanceOfClosingBalance());
}

TableView* ReportCashFlowDetailView::tableOfType(qint64 type) const
{
    // The range is tested before the array is indexed: type 2 gives the financing table, while -1
    // and 3 give null.
    return type >= 0 && type < 3 ? activities_[type].table : nullptr;
}

// Finds the type by comparing table addresses. Callers must handle kNotFound before using the
// result as a type.
qint64 ReportCashFlowDetailView::typeOf(const TableView* table) const
{
    for (int type = 0; type < 3; ++type) {
        if (activities_[type].table == table)
            return type;
    }
    return EnumUtil::kNotFound;
}

// --- The activity tables ---

int ReportCashFlowDetailView::numberOfRowsInSection(TableView* tableView, int)
{
    ReportCashFlowDetailViewDataSource* source = dataSource_.get();
    if (!source)
        return 0;
    qint64 count = 0;
    switch (typeOf(tableView)) {
    case 0:
        count = source->numberOfOperatingActivitiesData();
        break;
    case 1:
        count = source->numberOfInvestingActivitiesData();
        break;
    case 2:
        count = source->numberOfFinancingActivitiesData();
        break;
    default:
        break;
    }
    // The clamp keeps the narrowing to int from overflowing: -5 becomes 0 and 2,000,000 becomes
    // 1,048,576.
    return int(std::clamp<qint64>(count, 0, 1 << 20));
}

TableViewCell* ReportCashFlowDetailView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ReportDataCell>(indexPath);
    QString name;
    QString value;
    bool clickable = false;
    const qint64 type = typeOf(tableView);
    if (ReportCashFlowDetailViewDataSource* source = dataSource_.get(); source && type != EnumUtil::kNotFound) {
        name = source->nameOfReportDataForType(type, indexPath.row);
        value = source->valueOfReportDataForType(type, indexPath.row);
        clickable = source->isClickableDataForType(type, indexPath.row);
    }
    // Runs even when nothing was found, so a reused cell is reset to empty, unclickable content
    // instead of keeping another row's text.
    cell->configureCellWithName(name, value, clickable);
    return cell;
}

int ReportCashFlowDetailView::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kRowHeight;
}

void ReportCashFlowDetailView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Clears the selection before telling the delegate, which may open another screen in response.
    tableView->deselectRowAtIndexPath(indexPath);
    const qint64 type = typeOf(tableView);
    if (ReportCashFlowDetailViewDelegate* target = delegate_.get(); target && type != EnumUtil::kNotFound)
        target->didSelectAccountForActivityType(type, indexPath.row);
}

// --- The end of the page ---

void ReportCashFlowDetailView::resizeEvent(QResizeEvent* event)
{
    BaseScreenView::resizeEvent(event);
    // The view's height is one side of the comparison in updateEndOfPage(), so a resize can change
    // the outcome even with the same content.
    updateEndOfPage();
}

void ReportCashFlowDetailView::updateEndOfPage()
{
    // A resize can arrive before initialization() has created these widgets.
    if (!containerEndOfPage_ || !scrollView_)
        return;
    // Measured without the marker itself, so that showing it never hides it again.
    const int markerHeight = containerEndOfPage_->isVisible() ? containerEndOfPage_->sizeHint().height() : 0;
    const int contentHeight = scrollView_->contentSize().height() - markerHeight;
    // With a view 600 high and 590 of content, the marker stays hidden. At 610 it shows, and its
    // own height is then subtracted, so the next call compares 610 again. Equal heights show it
    // too.
    containerEndOfPage_->setVisible(contentHeight >= height());
}
