/*
 * Lays out a report row with a stretching name and an amount, and refills both on configuration.
 * configureCellWithName() starts with runInitialization(), since it writes through label pointers
 * that initialization() sets.
 */
#include "view_screens/reports/cells/report_data_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/report_line_label.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

ReportDataCell::ReportDataCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportDataCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    // No margin above or below, so the text has the row's full height to itself.
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    // One line, ending in "…" when too long: every row is 32 points high.
    auto* data = new ReportLineLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::captionGreyColor(),
                                                                     Qt::AlignLeft | Qt::AlignVCenter));
    data->setObjectName(QStringLiteral("lblData"));
    auto* balance = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::black,
                                                                Qt::AlignRight | Qt::AlignVCenter));
    balance->setObjectName(QStringLiteral("lblBalance"));
    balance->setWordWrap(false);
    row->addWidget(data, 1);
    row->addWidget(balance);
    // The members are set last, from locals of the concrete label types; the amount is kept as a
    // plain QLabel, which is enough for setting its text.
    lblData_ = data;
    lblBalance_ = balance;
}

void ReportDataCell::configureCellWithName(const QString& name, const QString& value, bool clickable)
{
    runInitialization();
    // The flag decides the name's colour and nothing else; handling the tap is not done here.
    platform::ui::setTextColor(lblData_, clickable ? UIColorExt::dodgerBlueColor() : UIColorExt::captionGreyColor());
    platform::ui::setTextColor(lblBalance_, Qt::black);
    // The label is given the uncut name and does the shortening itself.
    lblData_->setFullText(name);
    lblBalance_->setText(value);
}
