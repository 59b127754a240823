/*
 * Lays out the cash flow report as operating activities, non-operating activities, net cash
 * movement and a summary, using the helpers of ReportAccountGroupsView. The three total labels are
 * created in buildBlocks and filled later by the setters, which do not check for null and so must
 * come after it. The summary needs extra steps, because its whole block, not just its rows, acts
 * as the group's container.
 */
#include "view_screens/reports/report_detail_cash_flow_view.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/ui/widget_colors.h"
#include "utils/service_codes.h"

#include <QVBoxLayout>

ReportDetailCashFlowView::ReportDetailCashFlowView(QWidget* parent) : ReportAccountGroupsView(parent) {}

void ReportDetailCashFlowView::buildBlocks(QWidget* content, QVBoxLayout* column)
{
    // Points to the block being filled; each addBlock call replaces it, so rows must be added
    // before the next block is opened.
    QWidget* block = nullptr;
    QVBoxLayout* operating =
        addBlock(content, column, QStringLiteral("containerOperatingActivities"),
                 QStringLiteral("lblOperatingActivitiesHeader"), "ChartOfAccount-OperatingActivities", &block);
    addGroup(block, operating, ChartOfAccountPrimaryIncome, QStringLiteral("Income"), "ChartOfAccount-Income",
             "ChartOfAccountTotal-Income");
    addGroup(block, operating, ChartOfAccountExpense, QStringLiteral("Expense"), "ChartOfAccount-LessExpense",
             "ChartOfAccountTotal-Expense");
    lblOperatingActivitiesTotal_ =
        addTotalRow(block, operating, QStringLiteral("lblOperatingActivitiesTotalTitle"),
                    "ChartOfAccountTotal-OperatingActivities", QStringLiteral("lblOperatingActivitiesTotal"));

    QVBoxLayout* nonOperating =
        addBlock(content, column, QStringLiteral("containerNonOperatingActivities"),
                 QStringLiteral("lblNonOperatingActivitiesHeader"), "ChartOfAccount-NonOperatingActivities", &block);
    // The group shown under the plain caption Other is the other expense group; account lookups
    // for it use ChartOfAccountOtherExpense.
    addGroup(block, nonOperating, ChartOfAccountOtherExpense, QStringLiteral("Other"), "ChartOfAccount-Other",
             "ChartOfAccountTotal-Other");
    lblNonOperatingActivitiesTotal_ =
        addTotalRow(block, nonOperating, QStringLiteral("lblNonOperatingActivitiesTotalTitle"),
                    "ChartOfAccountTotal-NonOperatingActivities", QStringLiteral("lblNonOperatingActivitiesTotal"));

    // The net cash movement stands on its own white strip between the activities and the summary.
    QVBoxLayout* movement = addBlock(content, column, QStringLiteral("containerNetCashMovement"), QString(), nullptr, &block);
    lblNetCashMovement_ = addTotalRow(block, movement, QStringLiteral("lblNetCashMovementTitle"),
                                      "ChartOfAccountTotal-NetCashMovement", QStringLiteral("lblNetCashMovement"));

    // The summary block is its group's container: it collapses as a whole.
    QVBoxLayout* summary = addBlock(content, column, QStringLiteral("blockSummary"), QString(), nullptr, &block);
    // The total caption is null because the summary's closing row is added by hand below, without
    // an amount.
    addGroup(block, summary, ChartOfAccountSummary, QStringLiteral("Summary"), "ChartOfAccount-Summary", nullptr);
    // Works only after addGroup has created the group. The cast below relies on the rows being
    // laid out by a QVBoxLayout; another layout type there would make it undefined behaviour.
    if (QWidget* rows = containerWithCOA(ChartOfAccountSummary)) {
        // The name containerSummary goes to the outer block below, so the inner rows get a
        // different one and a search by object name can tell the two apart.
        rows->setObjectName(QStringLiteral("containerSummaryRows"));
        // Its caption closes the rows; the summary has no amount of its own.
        addTotalRow(rows, static_cast<QVBoxLayout*>(rows->layout()), QStringLiteral("lblSummaryTotalTitle"),
                    "ChartOfAccountTotal-Summary", QString());
    }
    block->setObjectName(QStringLiteral("containerSummary"));
    // Kept after the lookup above, which needs the rows container that addGroup made and not the
    // outer block registered here.
    setGroupContainer(ChartOfAccountSummary, block);
}

// True for the PDF type alone: of the export types 0, 1 and 2, only 2 is delayed.
bool ReportDetailCashFlowView::delaysExport(qint64 reportExportType) const
{
    return reportExportType == ReportExportTypePDF;
}

void ReportDetailCashFlowView::setTotalOperatingActivities(const QString& text)
{
    lblOperatingActivitiesTotal_->setText(text);
}

void ReportDetailCashFlowView::setTotalNonOperatingActivities(const QString& text)
{
    lblNonOperatingActivitiesTotal_->setText(text);
}

void ReportDetailCashFlowView::setNetCashMovement(const QString& text)
{
    lblNetCashMovement_->setText(text);
}
