/*
 * Builds the rows of the balance sheet from the block, group and total helpers of
 * ReportAccountGroupsView and keeps the total labels for later. Account groups are tied to their
 * ChartOfAccount value, while the totals arrive from outside as finished texts through the
 * setters. The setters use the kept labels without a null check, so buildBlocks must have run
 * before them.
 */
#include "view_screens/reports/report_detail_balance_sheet_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "utils/service_codes.h"

#include <QVBoxLayout>

ReportDetailBalanceSheetView::ReportDetailBalanceSheetView(QWidget* parent) : ReportAccountGroupsView(parent) {}

void ReportDetailBalanceSheetView::buildBlocks(QWidget* content, QVBoxLayout* column)
{
    // Set by addBlock through its last argument and used as the parent of the rows that follow.
    // The second addBlock call overwrites it, so a row for the asset block has to be added before
    // that call.
    QWidget* block = nullptr;
    QVBoxLayout* asset = addBlock(content, column, QStringLiteral("containerAsset"), QStringLiteral("lblAssetHeader"),
                                  "ChartOfAccount-Asset", &block);
    addGroup(block, asset, ChartOfAccountCurrentAssets, QStringLiteral("CurrentAsset"), "ChartOfAccount-CurrentAsset",
             "ChartOfAccountTotal-CurrentAsset");
    addGroup(block, asset, ChartOfAccountFixedAssets, QStringLiteral("FixedAsset"), "ChartOfAccount-FixedAsset",
             "ChartOfAccountTotal-FixedAsset");
    addGroup(block, asset, ChartOfAccountOtherAssets, QStringLiteral("OtherAsset"), "ChartOfAccount-OtherAsset",
             "ChartOfAccountTotal-OtherAsset");
    addGroup(block, asset, ChartOfAccountDepreciations, QStringLiteral("Depreciation"),
             "ChartOfAccount-DepreciationAmotization", "ChartOfAccountTotal-DepreciationAmotization");
    // addTotalRow hands back the amount label, not the caption; it is kept so that setAssetTotal
    // can fill it.
    lblAssetTotal_ = addTotalRow(block, asset, QStringLiteral("lblAssetTotalTitle"), "ChartOfAccountTotal-Asset",
                                 QStringLiteral("lblAssetTotal"));

    QVBoxLayout* liabilities =
        addBlock(content, column, QStringLiteral("containerLiabilitiesEquity"), QStringLiteral("lblLiabilitiesEquityHeader"),
                 "ChartOfAccount-LiabilityEquity", &block);
    addSubHeader(block, liabilities, QStringLiteral("lblLiabilitesSubheader"), "Reports-Liability");
    addGroup(block, liabilities, ChartOfAccountCurrentLiabilities, QStringLiteral("CurrentLiabilities"),
             "ChartOfAccount-CurrentLiabilities", "ChartOfAccountTotal-CurrentLiabilities");
    addGroup(block, liabilities, ChartOfAccountLongLiabilities, QStringLiteral("LongTerm"),
             "ChartOfAccount-LongLiabilities", "ChartOfAccountTotal-LongLiabilities");
    // Placed before the equity group, so the row closes the two liability groups only. No setter
    // here writes to this label.
    lblLiabilitiesTotal_ = addTotalRow(block, liabilities, QStringLiteral("lblLiabilitiesTotalTitle"),
                                       "ChartOfAccountTotal-Liabilities", QStringLiteral("lblLiabilitiesTotal"));
    addGroup(block, liabilities, ChartOfAccountEquity, QStringLiteral("Equity"), "ChartOfAccount-Equity",
             "ChartOfAccountTotal-Equity");
    // Closes the whole block, after equity, and is the label that setLiabilityEquityTotal fills.
    lblLiabilitiesEquityTotal_ =
        addTotalRow(block, liabilities, QStringLiteral("lblLiabilitiesEquityTotalTitle"),
                    "ChartOfAccountTotal-LiabilityEquity", QStringLiteral("lblLiabilitiesEquityTotal"));
}

QString ReportDetailBalanceSheetView::footerText() const
{
    return platform::localized("ReportDetail-Footer");
}

// Shows the text as given: nothing is added up or formatted here, so the caller supplies the
// finished amount.
void ReportDetailBalanceSheetView::setAssetTotal(const QString& text)
{
    lblAssetTotal_->setText(text);
}

void ReportDetailBalanceSheetView::setLiabilityEquityTotal(const QString& text)
{
    lblLiabilitiesEquityTotal_->setText(text);
}
