/*
 * Lays out one report line as a row of two labels and refills it on request. The labels are made
 * in initialization(), so updateData() must not be called before that has run.
 */
#include "screens/reports/cash_flow/cells/report_data_cell_new.h"

#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/report_line_label.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

ReportDataCellNew::ReportDataCellNew(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportDataCellNew::initialization()
{
    // The base sets itself up before this class adds its border and row layout.
    BaseTableViewCell::initialization();
    KitStyles::box(this, {.fillColor = Qt::white, .borderColor = UIColorExt::rowLineColor(), .bottomBorderOnly = true});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    lblData_ = new ReportLineLabel(this, LKLabelStyle::forSizeCode(1));
    lblData_->setObjectName(QStringLiteral("lblData"));
    lblBalance_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::black,
                                                             Qt::AlignRight | Qt::AlignVCenter));
    lblBalance_->setObjectName(QStringLiteral("lblBalance"));
    lblBalance_->setWordWrap(false);
    // The stretch of 1 gives spare width to the label, while the amount keeps the width its text
    // needs.
    row->addWidget(lblData_, 1);
    row->addWidget(lblBalance_);
}

void ReportDataCellNew::updateData(const QString& label, const QString& balance, bool hasAccounts)
{
    // Both colours are set on each update because table cells are reused: one that showed a blue
    // line may next show a grey one.
    platform::ui::setTextColor(lblData_, hasAccounts ? UIColorExt::dodgerBlueColor() : UIColorExt::captionGreyColor());
    platform::ui::setTextColor(lblBalance_, Qt::black);
    lblData_->setFullText(label);
    lblBalance_->setText(balance);
}
