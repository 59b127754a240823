/*
 * Lays out the profit and loss report in three blocks, primary, other and comprehensive, using the
 * helpers of ReportAccountGroupsView. Groups are tied to ChartOfAccount values, and the subtotals
 * between and below them are labels kept as members. The setters write finished texts into those
 * labels and calculate nothing. They need buildBlocks to have run first, since the labels are null
 * until then.
 */
#include "view_screens/reports/report_detail_profit_loss_view.h"

#include "components/lk_label.h"
#include "utils/service_codes.h"

#include <QVBoxLayout>

ReportDetailProfitLossView::ReportDetailProfitLossView(QWidget* parent) : ReportAccountGroupsView(parent) {}

void ReportDetailProfitLossView::buildBlocks(QWidget* content, QVBoxLayout* column)
{
    // Receives the new block from each addBlock call and serves as parent for its rows, so the
    // calls for one block must stay together.
    QWidget* block = nullptr;
    QVBoxLayout* primary = addBlock(content, column, QStringLiteral("containerPrimary"), QStringLiteral("lblPrimaryHeader"),
                                    "ChartOfAccount-PrimaryIncomeExpense", &block);
    addGroup(block, primary, ChartOfAccountPrimaryIncome, QStringLiteral("PrimaryIncome"), "ChartOfAccount-PrimaryIncome",
             "ChartOfAccountTotal-PrimaryIncome");
    addGroup(block, primary, ChartOfAccountCostOfGoodSold, QStringLiteral("CostOfSales"), "ChartOfAccount-CostOfSales",
             "ChartOfAccountTotal-CostOfSales");
    // Stands between cost of sales and operational expense, inside the primary block. The extra
    // last argument also keeps the caption label, which setGrossProfitVisible needs in order to
    // hide the caption together with the amount.
    lblGrossProfit_ = addTotalRow(block, primary, QStringLiteral("lblGrossProfitTitle"), "ChartOfAccountTotal-GrossProfit",
                                  QStringLiteral("lblGrossProfit"), &lblGrossProfitTitle_);
    addGroup(block, primary, ChartOfAccountExpense, QStringLiteral("OperationalExpense"),
             "ChartOfAccount-OperationalExpense", "ChartOfAccountTotal-OperationalExpense");
    // The primary block closes with net operating income, so that is the amount setTotalPrimary
    // expects.
    lblPrimaryTotal_ = addTotalRow(block, primary, QStringLiteral("lblPrimaryTotalTitle"), "Net-OperatingIncome",
                                   QStringLiteral("lblPrimaryTotal"));

    QVBoxLayout* other = addBlock(content, column, QStringLiteral("containerOther"), QStringLiteral("lblOtherHeader"),
                                  "ChartOfAccount-OtherIncomeExpense", &block);
    addGroup(block, other, ChartOfAccountOtherIncome, QStringLiteral("OtherIncome"), "ChartOfAccount-OtherIncome",
             "ChartOfAccountTotal-OtherIncome");
    addGroup(block, other, ChartOfAccountOtherExpense, QStringLiteral("OtherExpense"), "ChartOfAccount-OtherExpense",
             "ChartOfAccountTotal-OtherExpense");
    // Captioned as net income although the label and its setter speak of the other block; the text
    // passed to setTotalOther is read by the user as net income.
    lblOtherTotal_ = addTotalRow(block, other, QStringLiteral("lblOtherTotalTitle"), "Net-Income",
                                 QStringLiteral("lblOtherTotal"));

    QVBoxLayout* comprehensive =
        addBlock(content, column, QStringLiteral("containerOtherComprehensive"),
                 QStringLiteral("lblOtherComprehensiveHeader"), "ChartOfAccount-ComprehensiveIncomeExpense", &block);
    addGroup(block, comprehensive, ChartOfAccountOtherComprehensiveIncomeLoss, QStringLiteral("OtherComprehensiveIncome"),
             "ChartOfAccount-OtherComprehensiveIncome", "ChartOfAccountTotal-OtherComprehensiveIncome");
    // The block has a single group but still gets a total row of its own, filled by
    // setTotalComprehensive.
    lblOtherComprehensiveTotal_ =
        addTotalRow(block, comprehensive, QStringLiteral("lblOtherComprehensiveTotalTitle"),
                    "ChartOfAccountTotal-ComprehensiveIncomeExpense", QStringLiteral("lblOtherComprehensiveTotal"));
}

void ReportDetailProfitLossView::setGrossProfit(const QString& text)
{
    lblGrossProfit_->setText(text);
}

// Switches amount and caption together, as hiding only one would leave half a row on screen. The
// text is untouched, so showing the row again brings back the last amount set.
void ReportDetailProfitLossView::setGrossProfitVisible(bool visible)
{
    lblGrossProfit_->setVisible(visible);
    lblGrossProfitTitle_->setVisible(visible);
}

void ReportDetailProfitLossView::setTotalPrimary(const QString& text)
{
    lblPrimaryTotal_->setText(text);
}

void ReportDetailProfitLossView::setTotalOther(const QString& text)
{
    lblOtherTotal_->setText(text);
}

void ReportDetailProfitLossView::setTotalComprehensive(const QString& text)
{
    lblOtherComprehensiveTotal_->setText(text);
}
