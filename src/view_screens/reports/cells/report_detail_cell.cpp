/*
 * Stacks a header, a variable block of account lines, a rule and a footer with a total. The frame
 * is built once in initialization(), while the lines are pulled from the data source each time
 * configureCellRows() runs. configureCellWithHeader() sets the three frame texts and leaves the
 * lines alone, so a reused cell needs both calls. rows_ positions the line widgets and rowList_
 * remembers them for the next rebuild; the two must change together.
 */
#include "view_screens/reports/cells/report_detail_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Used for the rule's height and again in the gap beneath it, so a thicker rule does not push the
// footer texts down.
constexpr int kFooterLineHeight = 2;

LKLabelStyle boldStyle(Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Bold, Qt::black, alignment);
}

}  // namespace

ReportDetailCell::ReportDetailCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportDetailCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    // The sides have no margin here; header, lines, rule and footer each bring their own kPadding.
    column->setContentsMargins(0, kPadding, 0, kPadding);
    column->setSpacing(0);
    lblHeader_ = new LKLabel(this, boldStyle());
    lblHeader_->setObjectName(QStringLiteral("lblHeader"));
    lblHeader_->setContentsMargins(kPadding, 0, kPadding, 0);
    column->addWidget(lblHeader_);
    rows_ = new QVBoxLayout;
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // The empty layout takes its place between header and rule now, so lines added later land
    // there without an index.
    column->addLayout(rows_);

    auto* separator = new QHBoxLayout;
    separator->setContentsMargins(kPadding, 0, kPadding, 0);
    lblFooterSeparator_ = new QWidget(this);
    lblFooterSeparator_->setObjectName(QStringLiteral("lblFooterSeparator"));
    lblFooterSeparator_->setFixedHeight(kFooterLineHeight);
    platform::ui::setBackgroundColor(lblFooterSeparator_, Qt::black);
    separator->addWidget(lblFooterSeparator_);
    column->addLayout(separator);

    auto* footer = new QHBoxLayout;
    // The footer texts stand 8 below the top of the footer line, so 6 below its foot.
    footer->setContentsMargins(kPadding, kPaddingSmall - kFooterLineHeight, kPadding, 0);
    footer->setSpacing(0);
    lblFooter_ = new LKLabel(this, boldStyle());
    lblFooter_->setObjectName(QStringLiteral("lblFooter"));
    lblFooterValue_ = new LKLabel(this, boldStyle(Qt::AlignRight | Qt::AlignVCenter));
    lblFooterValue_->setObjectName(QStringLiteral("lblFooterValue"));
    // Title and amount split the width in two.
    footer->addWidget(lblFooter_, 1);
    footer->addWidget(lblFooterValue_, 1);
    column->addLayout(footer);
}

void ReportDetailCell::configureCellWithHeader(const QString& header, const QString& footer, const QString& total)
{
    runInitialization();
    lblHeader_->setText(header);
    lblFooter_->setText(footer);
    lblFooterValue_->setText(total);
}

void ReportDetailCell::configureCellRows()
{
    runInitialization();
    // deleteLater() destroys a line only once control is back in the event loop. Until then it is
    // still a child of the cell, so it is taken out of the layout and hidden at once to keep it
    // from showing among the new lines.
    for (QWidget* row : std::as_const(rowList_)) {
        rows_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rowList_.clear();
    ReportDetailCellDataSource* source = dataSource_.get();
    // Without a data source there are no lines, and the source is not touched in the loop. The
    // count is held between 0 and 65536: -1 gives 0 and 100000 gives 65536.
    const qint64 count = source ? std::clamp<qint64>(source->numberOfAccountsAtReportDetailCell(this), 0, 1 << 16) : 0;
    for (qint64 index = 0; index < count; ++index) {
        // The depth is asked for; every line stands at the same margin.
        source->indentOfAccountAtIndex(this, index);
        // C++ does not fix which of the two arguments is evaluated first, so a data source must
        // not rely on the title being asked before the value.
        QWidget* row = makeRow(source->titleOfAccountAtIndex(this, index), source->valueOfAccountAtIndex(this, index),
                               index == count - 1);
        rows_->addWidget(row);
        // Shown at once, so that the cell is measured with its lines.
        row->show();
        rowList_.append(row);
    }
}

// Builds one line as a child of the cell; the caller still has to add it to rows_ and rowList_ and
// show it.
QWidget* ReportDetailCell::makeRow(const QString& title, const QString& value, bool last)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("accountRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    column->setSpacing(kPaddingSmall);
    auto* texts = new QHBoxLayout;
    texts->setSpacing(0);
    const LKLabelStyle style = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    auto* titleLabel = new LKLabel(row, style);
    titleLabel->setObjectName(QStringLiteral("lblAccountTitle"));
    titleLabel->setText(title);
    auto* valueLabel = new LKLabel(row, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                  Qt::AlignRight | Qt::AlignVCenter));
    valueLabel->setObjectName(QStringLiteral("lblAccountValue"));
    valueLabel->setText(value);
    texts->addWidget(titleLabel, 1);
    texts->addWidget(valueLabel, 1);
    column->addLayout(texts);
    auto* divider = new QWidget(row);
    divider->setObjectName(QStringLiteral("divider"));
    platform::ui::setBackgroundColor(divider, UIColorExt::lightGreyColor());
    // Only the last line has no divider.
    divider->setFixedHeight(last ? 0 : 1);
    // The divider is added even at height 0, so the last line has the same structure as the
    // others. Of three lines, indexes 0 and 1 get a height of 1 and index 2 gets 0.
    column->addWidget(divider);
    return row;
}
