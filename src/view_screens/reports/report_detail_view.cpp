/*
 * Shows a report as a grouped table by translating between the table and an outer data source. The
 * table asks this view for sections, rows, headers and footers, and each cell in turn asks it for
 * account lines; the view passes the questions on with group, chart and account indexes. The outer
 * source is held weakly and looked up anew for each question, so a missing one gives zero counts
 * and empty texts. After the report changes, reloadData makes the table ask again.
 */
#include "view_screens/reports/report_detail_view.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/cells/report_detail_section_views.h"

#include <algorithm>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kEstimatedRowHeight = 44;

}  // namespace

ReportDetailView::ReportDetailView(QWidget* parent) : BaseScreenView(parent) {}

// Creates the label and the table, which are null before this runs; setReportCurrencyFormat and
// reloadData use them without a check.
void ReportDetailView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPaddingSmall, 0, 0);
    column->setSpacing(kPaddingSmall);
    lblCurrencyFormat_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, Qt::black,
                                                                     Qt::AlignRight | Qt::AlignVCenter));
    lblCurrencyFormat_->setObjectName(QStringLiteral("lblCurrencyFormat"));
    lblCurrencyFormat_->setContentsMargins(kPadding, 0, kPadding, 0);
    column->addWidget(lblCurrencyFormat_);
    tblReport_ = new TableView(this);
    tblReport_->setObjectName(QStringLiteral("tblReport"));
    tblReport_->setAllowsSelection(false);
    tblReport_->setEstimatedRowHeight(kEstimatedRowHeight);
    // Registered before the table is given its data source, so that dequeueCell can supply this
    // cell type as soon as rows are requested.
    tblReport_->registerCell<ReportDetailCell>();
    // The table's data source is this view itself, not the outer one in dataSource_; that one can
    // be set or replaced later without touching the table.
    tblReport_->setDataSource(this);
    tblReport_->setDelegate(this);
    // The stretch of 1 gives the table the spare height, while the currency label keeps its own.
    column->addWidget(tblReport_, 1);
}

void ReportDetailView::setReportCurrencyFormat(const QString& text)
{
    lblCurrencyFormat_->setText(text);
}

void ReportDetailView::setReportTitle(const QString& title, const QString& currencyFormat, const QString& period)
{
    Q_UNUSED(title);
    Q_UNUSED(period);
    setReportCurrencyFormat(currencyFormat);
}

void ReportDetailView::reloadData()
{
    tblReport_->reloadData();
}

// --- The table ---

int ReportDetailView::numberOfSections(TableView*)
{
    ReportDetailViewDataSource* source = dataSource_.get();
    // Clamped while still 64 bits wide, because narrowing first could turn a large count into a
    // wrong or negative one. A count of -3 becomes 0, and 5000000000 becomes 65536.
    return source ? int(std::clamp<qint64>(source->numberOfChartOfAccountGroups(), 0, 1 << 16)) : 0;
}

int ReportDetailView::numberOfRowsInSection(TableView*, int section)
{
    ReportDetailViewDataSource* source = dataSource_.get();
    // Same limits as for the sections, applied to the charts of one group.
    return source ? int(std::clamp<qint64>(source->numberOfChartOfAccountsAtGroupIndex(section), 0, 1 << 16)) : 0;
}

TableViewCell* ReportDetailView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ReportDetailCell>(indexPath);
    QString header;
    QString footer;
    QString total;
    // Without a source the three texts stay empty and are still written to the cell below, so a
    // reused cell does not keep the texts of an earlier row.
    if (ReportDetailViewDataSource* source = dataSource_.get()) {
        header = source->headerTitleOfAccountAtGroupIndex(indexPath.section, indexPath.row);
        footer = source->footerTitleOfAccountAtGroupIndex(indexPath.section, indexPath.row);
        total = source->totalTitleOfAccountAtGroupIndex(indexPath.section, indexPath.row);
    }
    // The source and the index path must be set before the rows are configured: the cell's
    // questions about its accounts come back to this view, which reads the index path from the
    // cell to find the group and chart.
    cell->setDataSource(this);
    cell->setIndexPath(indexPath);
    cell->configureCellWithHeader(header, footer, total);
    cell->configureCellRows();
    return cell;
}

QWidget* ReportDetailView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<ReportDetailHeader>();
    ReportDetailViewDataSource* source = dataSource_.get();
    // The section header is still built without a source, only with an empty title.
    header->configureHeaderWithTitle(source ? source->headerTitleOfChartOfAccountGroupsAtGroupIndex(section) : QString());
    return header;
}

int ReportDetailView::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

QWidget* ReportDetailView::viewForFooterInSection(TableView*, int section)
{
    auto* footer = BaseView::create<ReportDetailFooter>();
    ReportDetailViewDataSource* source = dataSource_.get();
    // Title and total are two separate questions to the source, and each falls back to an empty
    // text.
    footer->configureFooterWithTitle(source ? source->footerTitleOfChartOfAccountGroupsAtGroupIndex(section) : QString(),
                                     source ? source->totalOfChartOfAccountGroupsAtGroupIndex(section) : QString());
    return footer;
}

int ReportDetailView::heightForFooterInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

// --- The lines of a chart of accounts ---

qint64 ReportDetailView::numberOfAccountsAtReportDetailCell(ReportDetailCell* cell)
{
    // The cell's section is the group and its row is the chart. For a cell at section 1, row 2,
    // this asks for the number of accounts in chart 2 of group 1.
    ReportDetailViewDataSource* source = dataSource_.get();
    return source ? source->numberOfAccountAtGroupIndex(cell->indexPath().section, cell->indexPath().row) : 0;
}

QString ReportDetailView::titleOfAccountAtIndex(ReportDetailCell* cell, qint64 index)
{
    ReportDetailViewDataSource* source = dataSource_.get();
    // The index counts account lines inside the cell, not table rows: index 3 in a cell at section
    // 1, row 2 is account 3 of chart 2 in group 1.
    return source ? source->titleOfAccountAtGroupIndex(cell->indexPath().section, cell->indexPath().row, index) : QString();
}

QString ReportDetailView::valueOfAccountAtIndex(ReportDetailCell* cell, qint64 index)
{
    ReportDetailViewDataSource* source = dataSource_.get();
    return source ? source->valueOfAccountAtGroupIndex(cell->indexPath().section, cell->indexPath().row, index) : QString();
}

qint64 ReportDetailView::indentOfAccountAtIndex(ReportDetailCell* cell, qint64 index)
{
    ReportDetailViewDataSource* source = dataSource_.get();
    // Falls back to depth 0, the same default the data source interface gives.
    return source ? source->indentOfAccountAtGroupIndex(cell->indexPath().section, cell->indexPath().row, index) : 0;
}
